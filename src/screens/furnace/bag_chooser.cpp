/*
 * Builds the list of card bags and a card preview, and turns a press on a bag into either an
 * unlock paid with fragments or a choice. open() rebuilds the entries from CardManager and the
 * unlocked names in goods_; action() and show_preview() index into that list and do nothing while
 * the chooser is hidden. The objects are owned by vectors and shown through models given raw
 * pointers, so a model is emptied before its objects are dropped.
 */
#include "screens/furnace/bag_chooser.h"

#include "battle/player_info.h"
#include "goods/goods_info.h"
#include "screens/battle/card_main.h"
#include "world/signal_bus.h"

namespace wuxin {

namespace {

// Objects a view may still bind to go once it has let go of them.
template <typename T>
void drop_later(std::vector<std::unique_ptr<T>>& objects) {
  // release() leaves the deletion to the event loop; clear() alone would delete the object at
  // once, while a binding may still read it.
  for (auto& o : objects) o.release()->deleteLater();
  objects.clear();
}

}  // namespace

BagEntry::BagEntry(CardBag bag, bool unlocked) : bag_(std::move(bag)), unlocked_(unlocked) {}

QString BagEntry::text() const {
  if (unlocked_)
    return QStringLiteral("LEVEL:%1\n已解锁\n每次融合新卡片需卡牌碎片 %2 张")
        .arg(bag_.LEVEL)
        .arg(bag_.LEVEL * 5);
  return QStringLiteral("LEVEL:%1\n未解锁\n解锁该卡包需卡包碎片 %2 张")
      .arg(bag_.LEVEL)
      .arg(bag_.LEVEL * 10);
}

QString BagEntry::action_text() const {
  return unlocked_ ? QStringLiteral("选择") : QStringLiteral("兑换");
}

void BagEntry::unlock() {
  if (unlocked_) return;
  unlocked_ = true;
  emit changed();
}

BagChooser::BagChooser(Clock& clock, GoodsInfo& goods, PlayerInfo& player, SignalBus& bus,
                       QObject* parent)
    : QObject(parent), clock_(clock), goods_(goods), player_(player), bus_(bus) {}

BagChooser::~BagChooser() = default;

void BagChooser::open() {
  // The preview is emptied as well, since it shows cards from an earlier look. Calling open()
  // while shown rebuilds both lists without another shown_changed().
  preview_model_.sync({});
  drop_later(preview_);
  entry_model_.sync({});
  drop_later(entries_);
  std::vector<QObject*> items;
  for (const CardBag& bag : CardManager::all_card_bag()) {
    entries_.push_back(std::make_unique<BagEntry>(bag, goods_.has_card_bag.contains(bag.name)));
    items.push_back(entries_.back().get());
  }
  entry_model_.sync(items);
  entry_scroll_.reset();
  preview_scroll_.reset();
  if (!shown_) {
    shown_ = true;
    emit shown_changed();
  }
}

void BagChooser::action(int index) {
  if (!shown_ || index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return;
  BagEntry& entry = *entries_[static_cast<std::size_t>(index)];
  if (entry.unlocked()) {
    // The choice goes out before close(), so a handler of closed() already finds the chosen bag.
    emit chack_card_bag(entry.bag());
    close();
    return;
  }
  // A LEVEL 3 bag costs 3 * 10 = 30 fragments. The entry flips to unlocked only when
  // duihuan_card_bag_func returns true.
  const std::int64_t need = entry.bag().LEVEL * 10;
  if (goods_.duihuan_card_bag_func(entry.name(), need)) {
    entry.unlock();
    emit bus_.show_info_dia(
        QStringLiteral("已花费卡包碎片： %1 ，成功解锁卡包： %2").arg(need).arg(entry.name()),
        QStringLiteral("T5"));
  } else {
    emit bus_.show_info_dia(QStringLiteral("解锁卡包：“%1”所需卡包碎片不足，当前拥有 %2 / %3")
                                .arg(entry.name())
                                .arg(goods_.kabaosuipian)
                                .arg(need),
                            QStringLiteral("T5"));
  }
}

void BagChooser::show_preview(int index) {
  if (!shown_ || index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return;
  preview_model_.sync({});
  drop_later(preview_);
  std::vector<QObject*> items;
  for (const QString& id : entries_[static_cast<std::size_t>(index)]->bag().cards) {
    auto view = std::make_unique<CardMain>(clock_);
    view->set_card_res(CardManager::getCard(id, &player_));
    items.push_back(view.get());
    preview_.push_back(std::move(view));
  }
  preview_model_.sync(items);
  preview_scroll_.reset();
}

void BagChooser::close() {
  if (!shown_) return;
  shown_ = false;
  emit shown_changed();
  emit closed();
}

}  // namespace wuxin
