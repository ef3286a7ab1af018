#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QString>

#include "foundation/json_record.h"
#include "world/events/daoaoju_shop_event.h"

namespace wuxin {

class Random;
class RecordStore;

// One card on sale and its price in gold.
struct ShopItem {
  QString card;
  std::int64_t price = 0;
  bool operator==(const ShopItem&) const = default;
};

// The stock of a shop: three cards for gold, drawn once and kept in info/shop<number>.sav
// until the shop restocks. The record is an array of one-entry objects {card: price}, or the
// single text "over" once everything is sold. A damaged stock record counts as none: the
// stock is drawn anew, nothing else is lost.
class ShopBase final : public ShopStock {
 public:
  static constexpr std::int64_t lowest_price = 25;
  static constexpr std::int64_t highest_price = 49;
  static inline const QString sold_out = QStringLiteral("over");

  ShopBase(std::int64_t number, RecordStore& records, Random& random);

  std::int64_t number() const { return number_; }
  std::string file_name() const;

  // The stock, fetched first if it has not been yet in this run.
  const std::vector<ShopItem>& load_shop_card();
  // The first item equal to c leaves; the last one leaves "over" behind. Written at once.
  void less_shop_card(const ShopItem& c);
  // Forgets the stock and deletes its record: the next load draws anew.
  void clear_shop();

  void save_shop_info();
  // False when there is no usable record.
  bool load_shop_info();

  // What the shop holds now, without fetching.
  const std::vector<ShopItem>& shop_info() const { return items_; }
  bool is_sold_out() const { return over_; }
  bool fetched() const { return over_ || !items_.empty(); }

  Json to_json() const;
  // The record as read; false (and nothing changed) when it holds neither items nor "over".
  bool apply_json(const Json& record);

  // ShopStock: the shop reopened.
  void renew_stock() override;

 private:
  void get_shop_card_used_inself();

  std::int64_t number_;
  RecordStore& records_;
  Random& random_;
  std::vector<ShopItem> items_;
  bool over_ = false;
};

}  // namespace wuxin
