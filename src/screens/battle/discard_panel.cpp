/*
 * Mirrors the core's discard choice into the panel's properties and sends button presses back to
 * the core. Each discard_changed runs refresh, which builds new entries when the choice goes from
 * closed to open and otherwise only updates the existing ones. Once retire_core has cleared the
 * pointer, refresh and both button handlers return early and the last state stays on show.
 */
#include "screens/battle/discard_panel.h"

#include "battle/battle_core.h"
#include "screens/battle/card_views.h"

namespace wuxin {

QObject* DiscardEntry::card() const { return &card_; }

void DiscardEntry::set(bool chosen, QString text, bool shown) {
  if (chosen == chosen_ && text == text_ && shown == shown_) return;
  chosen_ = chosen;
  text_ = std::move(text);
  shown_ = shown;
  emit entry_changed();
}

DiscardPanel::DiscardPanel(BattleCore& core, CardViews& views, QObject* parent)
    : QObject(parent), core_(&core), views_(views) {
  connect(&core, &BattleCore::discard_changed, this, &DiscardPanel::refresh);
}

DiscardPanel::~DiscardPanel() = default;

void DiscardPanel::retire_core() {
  disconnect(core_, nullptr, this, nullptr);
  core_ = nullptr;
}

void DiscardPanel::refresh() {
  if (!core_) return;
  const DiscardChoice& d = core_->discard();
  const bool opening = d.is_open() && !shown_;
  shown_ = d.is_open();
  if (opening) {
    // Entries of an earlier opening stay alive until this one is shown in their place.
    model_.sync({});
    // The move frees the entries kept from the opening before; the model was emptied first, so it
    // lists none of them.
    old_entries_ = std::move(entries_);
    entries_.clear();
    int i = 0;
    for (const CardPtr& card : d.all_card())
      entries_.push_back(std::make_unique<DiscardEntry>(*views_.view_of(card), i++));
  }
  for (std::size_t i = 0; i < entries_.size(); ++i)
    entries_[i]->set(d.is_chosen(i), d.is_chosen(i) ? unchoose_text : choose_text,
                     d.button_shown(i));
  // The model gets the new entries only after set has filled in their captions, so no row appears
  // with an empty button.
  if (opening) {
    std::vector<QObject*> items;
    for (const auto& e : entries_) items.push_back(e.get());
    model_.sync(items);
  }
  text_ = QStringLiteral("总可保留手卡：%1张\n当前拥有手卡：%2张\n需选择丢弃手卡张数：%3张")
              .arg(d.can())
              .arg(d.has())
              .arg(d.need_diuqi());
  confirm_enabled_ = d.confirm_enabled();
  emit panel_changed();
}

void DiscardPanel::bu_pressed_by(int index) {
  if (read_only_ || !core_ || !shown_ || index < 0 ||
      static_cast<std::size_t>(index) >= entries_.size())
    return;
  // A valid index is not enough: an entry whose button is hidden ignores the press.
  if (!entries_[static_cast<std::size_t>(index)]->button_shown()) return;
  core_->discard_toggle(static_cast<std::size_t>(index));
}

void DiscardPanel::hide_button_pressed() {
  if (!read_only_ && core_ && confirm_enabled_) core_->discard_confirm();
}

}  // namespace wuxin
