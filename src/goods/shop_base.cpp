/*
 * Holds a shop's stock and keeps it in step with its record. The stock is fetched lazily:
 * load_shop_card restores the record if it is usable and otherwise draws cards and prices and
 * saves them. items_ and over_ together tell three states apart: not fetched (empty, not over), on
 * sale, and sold out.
 */
#include "goods/shop_base.h"

#include <algorithm>

#include <QDebug>

#include "battle/card_manager.h"
#include "foundation/random.h"
#include "foundation/record_store.h"

namespace wuxin {

ShopBase::ShopBase(std::int64_t number, RecordStore& records, Random& random)
    : number_(number), records_(records), random_(random) {}

std::string ShopBase::file_name() const { return "info/shop" + std::to_string(number_) + ".sav"; }

const std::vector<ShopItem>& ShopBase::load_shop_card() {
  if (!fetched()) get_shop_card_used_inself();
  return items_;
}

void ShopBase::get_shop_card_used_inself() {
  if (load_shop_info()) return;
  items_.clear();
  over_ = false;
  // The three cards first, then their prices, each in draw order.
  for (const QString& card : CardManager::get_shop_result_card(random_))
    items_.push_back({card, 0});
  for (ShopItem& item : items_) item.price = random_.range(lowest_price, highest_price);
  save_shop_info();
}

// Call this on a fetched stock, since an empty items_ is taken as sold out. c may refer into
// items_ itself: it is not used after the erase.
void ShopBase::less_shop_card(const ShopItem& c) {
  const auto it = std::find(items_.begin(), items_.end(), c);
  if (it != items_.end()) items_.erase(it);
  if (items_.empty()) over_ = true;
  save_shop_info();
}

void ShopBase::clear_shop() {
  items_.clear();
  // With both fields reset fetched() is false, and with the record gone too the next load has
  // nothing to restore.
  over_ = false;
  records_.remove(file_name());
}

void ShopBase::renew_stock() {
  clear_shop();
  load_shop_card();
}

// Two cards left at 30 and 41 become [{a: 30}, {b: 41}]. One object per item keeps the order and
// allows the same card twice.
Json ShopBase::to_json() const {
  Json j = Json::array();
  if (over_) {
    j.push_back(sold_out.toStdString());
    return j;
  }
  for (const ShopItem& item : items_) {
    Json entry = Json::object();
    entry[item.card.toStdString()] = item.price;
    j.push_back(std::move(entry));
  }
  return j;
}

bool ShopBase::apply_json(const Json& r) {
  if (!r.is_array()) return false;
  std::vector<ShopItem> items;
  bool over = false;
  for (const Json& e : r) {
    if (as_text(e) == sold_out.toStdString()) {
      over = true;
      continue;
    }
    if (!e.is_object() || e.size() != 1) continue;
    const QString card = QString::fromStdString(e.begin().key());
    const auto price = as_whole(e.begin().value());
    if (!CardManager::is_card(card) || !price || *price < 0) {
      qWarning() << "shop stock: not an item:" << card;
      continue;
    }
    items.push_back({card, *price});
  }
  // Unusable entries were skipped, so a record with one good item still counts. An empty array
  // does not, which leads to a new draw.
  if (items.empty() && !over) return false;
  // The sold-out text outweighs items listed beside it.
  items_ = over ? std::vector<ShopItem>{} : std::move(items);
  over_ = over;
  return true;
}

// At once, with the goods a purchase paid: the stock must not sell the same card twice.
void ShopBase::save_shop_info() {
  records_.write(file_name(), to_json());
  records_.write_now();
}

bool ShopBase::load_shop_info() {
  const RecordRead read = records_.read(file_name(), OnDamage::treat_as_empty);
  return read.found() && apply_json(read.value);
}

}  // namespace wuxin
