#pragma once

#include <cstdint>

#include <QObject>
#include <QString>
#include <QVariantList>

namespace wuxin {

class Ad;
class GoodsInfo;
class SignalBus;

// The shop of the bottom bar ("商店"): talismans and fragments for ad coins, and an ad that
// earns one. Its coin line follows every change of the ad coins while it exists.
class ShopPanel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString coin_line READ coin_line NOTIFY coin_line_changed)
  // One row per button: name (the button's objectName), title, price_text, button_text.
  Q_PROPERTY(QVariantList rows READ rows CONSTANT)
 public:
  static inline const QString short_of_ad_coin = QStringLiteral("广告币不足，请先获取广告币！");

  struct Item {
    const char* name;
    const char* title;
    std::int64_t price;  // in ad coins; 0 is the ad
  };
  static const Item (&items())[9];
  // The price of the button of that name; -1 for no such button.
  static std::int64_t price_of(const QString& name);

  ShopPanel(GoodsInfo& goods, Ad& ad, SignalBus& bus, QObject* parent = nullptr);

  // A buy button: the ad for "guankan", else one unit for its price, or a notice.
  Q_INVOKABLE void press(const QString& name);

  const QString& coin_line() const { return coin_line_; }
  QVariantList rows() const;

 signals:
  void coin_line_changed();

 private:
  void show_coins();

  GoodsInfo& goods_;
  Ad& ad_;
  SignalBus& bus_;
  QString coin_line_;
};

}  // namespace wuxin
