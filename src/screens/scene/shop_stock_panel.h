#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QList>
#include <QObject>
#include <QString>

#include "goods/shop_base.h"

namespace wuxin {

class CardMain;
class DaoaojuShopEvent;
class Game;

// One card on sale: its face, its price and its buy button.
class ShopStockItem : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* card READ card_object CONSTANT)
  Q_PROPERTY(QString price_text READ price_text CONSTANT)
  Q_PROPERTY(QString buy_text READ buy_text CONSTANT)
 public:
  ShopStockItem(Game& game, ShopItem item, QObject* parent = nullptr);
  ~ShopStockItem() override;

  const ShopItem& item() const { return item_; }
  CardMain& card() const { return *card_; }
  QString price_text() const { return QStringLiteral("%1 金币").arg(item_.price); }
  QString buy_text() const { return QStringLiteral("购买"); }

 private:
  QObject* card_object() const;

  ShopItem item_;
  std::unique_ptr<CardMain> card_;
};

// The stock panel of the opened shop card: the items on sale while the shop is open, hidden
// while it restocks, and the shopkeeper's line, which answers every purchase.
class ShopStockPanel : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool stock_visible READ stock_visible NOTIFY changed)
  Q_PROPERTY(QList<QObject*> items READ items NOTIFY changed)
  Q_PROPERTY(bool sold_out_visible READ sold_out_visible NOTIFY changed)
  Q_PROPERTY(QString sold_out_text READ sold_out_text CONSTANT)
  Q_PROPERTY(QString keeper_line READ keeper_line NOTIFY changed)
  Q_PROPERTY(QString keeper_caption READ keeper_caption CONSTANT)
 public:
  static inline const QString line_open = QStringLiteral("买定离手，概不退换。");
  static inline const QString line_closed = QStringLiteral("老板好像去进货去了...");
  static inline const QString line_short = QStringLiteral("今天地狱的阳光不错哦~");
  static inline const QString line_bought = QStringLiteral("对对对，就是这样！");
  static inline const QString short_of_gold = QStringLiteral("金币不足，购买失败");

  ShopStockPanel(Game& game, std::shared_ptr<DaoaojuShopEvent> shop, QObject* parent = nullptr);
  ~ShopStockPanel() override;

  // Open: the stock as it stands now (fetched if need be); closed: nothing on sale.
  void show_state();
  // After a second of the cycle: shown again when the shop closed or reopened, whichever card
  // ran the step.
  void follow();
  // Buys item index for its price in gold; a shortfall is a notice and changes nothing.
  Q_INVOKABLE void buy(int index);

  bool stock_visible() const { return open_; }
  QList<QObject*> items() const;
  const std::vector<std::unique_ptr<ShopStockItem>>& stock() const { return items_; }
  bool sold_out_visible() const { return open_ && items_.empty(); }
  QString sold_out_text() const { return QStringLiteral("货已售罄"); }
  const QString& keeper_line() const { return keeper_line_; }
  QString keeper_caption() const { return QStringLiteral("掌柜"); }

 signals:
  void changed();

 private:
  ShopBase* stock_base() const;
  void list(const std::vector<ShopItem>& stock);

  Game& game_;
  std::shared_ptr<DaoaojuShopEvent> shop_;
  bool open_ = false;
  std::vector<std::unique_ptr<ShopStockItem>> items_;
  // Items taken off the panel stay alive until the next listing: the view may still hold them.
  std::vector<std::unique_ptr<ShopStockItem>> retired_;
  QString keeper_line_;
};

}  // namespace wuxin
