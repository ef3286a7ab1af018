/*
 * Builds one entry per owned card id and keeps the number of selected entries in step with a
 * limit. open() rebuilds the rows from the player, marks the current selection and shows the list;
 * press() then toggles a row and reports the change by signal. Once count_ reaches limit_,
 * unselected rows are disabled until a selected one is given up.
 */
#include "screens/furnace/select_card_list.h"

#include "battle/card_manager.h"
#include "battle/player_info.h"
#include "screens/battle/card_main.h"

namespace wuxin {

SelectEntry::SelectEntry(QString id, std::unique_ptr<CardMain> card, std::int64_t card_level)
    : id_(std::move(id)),
      card_(std::move(card)),
      line_(QStringLiteral("分解获得卡牌碎片：%1").arg(card_level)) {}

SelectEntry::~SelectEntry() = default;

QObject* SelectEntry::card() const { return card_.get(); }

QString SelectEntry::button_text() const {
  return selected_ ? SelectCardList::unselect_text : SelectCardList::select_text;
}

void SelectEntry::set(bool selected, bool enabled) {
  if (selected == selected_ && enabled == enabled_) return;
  selected_ = selected;
  enabled_ = enabled;
  emit changed();
}

SelectCardList::SelectCardList(Clock& clock, PlayerInfo& player, QObject* parent)
    : QObject(parent), clock_(clock), player_(player) {}

SelectCardList::~SelectCardList() = default;

void SelectCardList::open(const QStringList& selection, std::int64_t limit) {
  // The rows of the last opening go once the view has let go of them.
  std::vector<std::unique_ptr<SelectEntry>> old = std::move(entries_);
  entries_.clear();
  entries_.reserve(static_cast<std::size_t>(player_.hasCard.size()));
  // Each match is taken out of to_mark, so duplicates mark as many copies as were selected. With
  // selection a, a, b and owned a, b, two rows are marked and one a is left over.
  QStringList to_mark = selection;
  for (const QString& id : player_.hasCard) {
    CardPtr card = CardManager::getCard(id, &player_);
    // The level is read before the card is moved into its view; an id without a card counts as
    // level 0.
    const std::int64_t level = card ? card->card_level : 0;
    auto view = std::make_unique<CardMain>(clock_);
    view->set_card_res(std::move(card));
    auto entry = std::make_unique<SelectEntry>(id, std::move(view), level);
    // The first listed copy of each selected card is the one that reads "取消选择".
    entry->set(to_mark.removeOne(id), true);
    entries_.push_back(std::move(entry));
  }
  limit_ = limit;
  // Ids that matched no owned copy stay in to_mark and are not counted.
  count_ = static_cast<std::int64_t>(selection.size() - to_mark.size());
  if (count_ >= limit_) set_all_enabled(true);
  std::vector<QObject*> items;
  items.reserve(entries_.size());
  for (const auto& e : entries_) items.push_back(e.get());
  model_.sync(items);
  // The old rows are handed to deleteLater after the model has been synced to the new ones, so the
  // model is not left pointing at destroyed objects.
  for (auto& e : old) e.release()->deleteLater();
  scroll_.reset();
  if (!shown_) {
    shown_ = true;
    emit shown_changed();
  }
}

// Selected rows stay enabled even when full, because pressing one is how a place is freed.
void SelectCardList::set_all_enabled(bool full) {
  for (const auto& e : entries_) e->set(e->selected(), !full || e->selected());
}

void SelectCardList::press(int index) {
  if (!shown_ || index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return;
  SelectEntry& entry = *entries_[static_cast<std::size_t>(index)];
  if (!entry.enabled()) return;
  if (!entry.selected()) {
    entry.set(true, true);
    ++count_;
    emit add_card(entry.id());
    if (count_ >= limit_) {
      set_all_enabled(true);
      emit full_selsect_card();
    }
    return;
  }
  // Taken before count_ drops: with limit 3, going from 3 to 2 is the step that reopens the other
  // rows.
  const bool was_full = count_ >= limit_;
  entry.set(false, true);
  --count_;
  emit less_card(entry.id());
  if (was_full) {
    set_all_enabled(false);
    emit dis_full_selsect_card();
  }
}

void SelectCardList::close() {
  if (!shown_) return;
  shown_ = false;
  emit shown_changed();
  emit close_select_card_panel();
}

}  // namespace wuxin
