#pragma once

#include <QString>
#include <QStringView>

namespace wuxin {

// Removes the leading blanks (spaces, tabs) that all lines with text share. Lines of blanks
// only neither count nor change.
QString remove_common_indent(QStringView text);

// The name as it is stored: the common indentation removed, then every ASCII space, tab and
// line feed, wherever it stands. Every other character stays (full-width spaces too); no limit.
QString clean_player_name(QStringView text);

// What the name entry shows after an edit.
struct NameEntryState {
  bool accept_enabled = true;
  bool hint_visible = false;
  bool preview_visible = false;
  QString preview;  // the cleaned name
};

NameEntryState name_entry_after_edit(QStringView text);

}  // namespace wuxin
