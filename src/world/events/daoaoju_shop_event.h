#pragma once

#include <memory>

#include "world/event_base.h"

namespace wuxin {

// What the shop event asks of its stock. The stock (cards, prices and record) lives above the
// world and is attached once it is built.
class ShopStock {
 public:
  virtual ~ShopStock() = default;
  // Drops the old stock and its record, then draws and stores a new one.
  virtual void renew_stock() = 0;
};

// 志公商店. Open for 250 s, then closed for 250 s while it restocks, kept in the progress
// fields: open, event_max_pro 250 and event_pro the seconds left; closed, event_max_pro 0 and
// event_pro minus the seconds left before reopening.
class DaoaojuShopEvent final : public Event_Base {
 public:
  static inline const QString own_name = QStringLiteral("志公商店");
  static constexpr std::int64_t open_seconds = 250;
  static constexpr std::int64_t closed_seconds = 250;

  enum class Tick { ticked, closed, reopened };

  explicit DaoaojuShopEvent(const WorldContext& ctx) : Event_Base(ctx, own_name) {}

  // The card owner marker of the cards on sale.
  QString class_info() const { return QStringLiteral("shop"); }

  void set_stock(std::shared_ptr<ShopStock> stock) { stock_ = std::move(stock); }
  ShopStock* stock() const { return stock_.get(); }

  bool is_open() const { return event_max_pro > 0; }
  // One second of the cycle. The record is not written: the card's periodic save does that.
  Tick shop_tick();
  // "{countdown}后补货" while open, "{countdown}后营业" while closed.
  QString time_text() const;

 protected:
  void set_initial_data() override;
  bool has_body() const override { return true; }

 private:
  std::shared_ptr<ShopStock> stock_;
};

}  // namespace wuxin
