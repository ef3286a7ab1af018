/*
 * Judges a name while it is typed and again on accept, and tells listeners how the panel ended.
 * edit() copies the verdict of name_entry_after_edit into the bound properties; a successful
 * accept() or a hide() sets done_, after which all three calls do nothing.
 */
#include "screens/dialogue/name_entry.h"

#include "dialogue/player_name.h"

namespace wuxin {

static_assert(max_player_name_length == 6, "the hint names the longest name: 名字至多六个字");

void NameEntry::edit(const QString& text) {
  if (done_) return;
  text_ = text;
  const NameEntryState s = name_entry_after_edit(text_);
  accept_enabled_ = s.accept_enabled;
  hint_visible_ = s.hint_visible;
  preview_visible_ = s.preview_visible;
  preview_ = s.preview;
  too_long_ = s.too_long;
  emit changed();
}

void NameEntry::accept() {
  if (done_ || !accept_enabled_) return;
  const QString name = clean_player_name(text_);
  if (text_ != name) {
    text_ = name;
    emit text_written_back();
  }
  // accept_enabled_ starts true, so this can be reached before any edit(). Clearing too_long_
  // selects the empty-name hint.
  if (!has_visible_character(name)) {
    accept_enabled_ = false;
    hint_visible_ = true;
    too_long_ = false;
    preview_visible_ = false;
    preview_.clear();
    emit changed();
    return;
  }
  done_ = true;  // the layer removes the panel; a second press must not name twice
  emit accepted(name);
}

void NameEntry::hide() {
  if (done_) return;
  done_ = true;
  emit hidden();
}

}  // namespace wuxin
