/*
 * Mirrors a shop's stock as rows for the view and sells them for gold. The rows are copies of the
 * shop's list: show_state() rebuilds them all, follow() calls it when the shop's state or stock
 * has drifted from them, and buy() relists after a sale. Each new state reaches the view through
 * changed().
 */
#include "screens/scene/shop_stock_panel.h"

#include "battle/card_manager.h"
#include "battle/player_info.h"
#include "game/game.h"
#include "goods/goods_info.h"
#include "screens/battle/card_main.h"
#include "world/events/daoaoju_shop_event.h"
#include "world/signal_bus.h"

namespace wuxin {

// The shop is no side of a fight: its cards belong to no combatant, and the card view shows
// them as neither the player's nor an enemy's.
ShopStockItem::ShopStockItem(Game& game, ShopItem item, QObject* parent)
    : QObject(parent), item_(std::move(item)), card_(std::make_unique<CardMain>(game.clock())) {
  card_->set_card_res(CardManager::getCard(item_.card, nullptr));
}

// Defined here because deleting the card needs CardMain as a complete type.
ShopStockItem::~ShopStockItem() = default;

QObject* ShopStockItem::card_object() const { return card_.get(); }

ShopStockPanel::ShopStockPanel(Game& game, std::shared_ptr<DaoaojuShopEvent> shop, QObject* parent)
    : QObject(parent), game_(game), shop_(std::move(shop)) {}

ShopStockPanel::~ShopStockPanel() = default;

// Null when there is no shop, no stock, or a stock that is not a ShopBase; callers test for it.
ShopBase* ShopStockPanel::stock_base() const {
  return shop_ ? dynamic_cast<ShopBase*>(shop_->stock()) : nullptr;
}

void ShopStockPanel::show_state() {
  open_ = shop_ && shop_->is_open();
  ShopBase* base = stock_base();
  if (open_ && base) {
    list(base->load_shop_card());
    keeper_line_ = line_open;
  } else {
    list({});
    keeper_line_ = line_closed;
  }
  emit changed();
}

void ShopStockPanel::follow() {
  if (!shop_) return;
  if (open_ != shop_->is_open()) return show_state();
  const ShopBase* base = stock_base();
  if (!open_ || !base) return;
  // Comparing sizes first guards the indexing below: with 3 cards in the shop and 2 rows here, the
  // loop never runs.
  bool same = base->shop_info().size() == items_.size();
  for (std::size_t i = 0; same && i < items_.size(); ++i)
    same = base->shop_info()[i] == items_[i]->item();
  if (!same) show_state();  // restocked while it looked the same from here
}

void ShopStockPanel::list(const std::vector<ShopItem>& stock) {
  retired_ = std::move(items_);
  items_.clear();
  for (const ShopItem& item : stock) items_.push_back(std::make_unique<ShopStockItem>(game_, item));
}

QList<QObject*> ShopStockPanel::items() const {
  QList<QObject*> out;
  for (const auto& item : items_) out.append(item.get());
  return out;
}

void ShopStockPanel::buy(int index) {
  ShopBase* base = stock_base();
  if (!open_ || !base || index < 0 || index >= static_cast<int>(items_.size())) return;
  const ShopItem item = items_[static_cast<std::size_t>(index)]->item();
  GoodsInfo& goods = game_.goods_info();
  // Exactly the price is enough: 30 gold buys a card at 30, 29 does not. The refusal returns
  // before gold, cards or stock change.
  if (goods.gold_coin < item.price) {
    emit game_.signal_bus().show_info_dia(short_of_gold, QStringLiteral("T9"));
    keeper_line_ = line_short;
    emit changed();
    return;
  }
  goods.change_gold_coin(QStringLiteral("less"), item.price);
  PlayerInfo& player = game_.player_info();
  player.hasCard.append(item.card);
  player.save_player_info();
  base->less_shop_card(item);
  // Relisting from the shop's own list keeps the rows equal to it, so the next follow() finds
  // nothing to rebuild.
  list(base->shop_info());
  keeper_line_ = line_bought;
  emit changed();
}

}  // namespace wuxin
