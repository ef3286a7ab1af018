/*
 * Sells goods for ad coins from one fixed price table that both the rows and the purchases read. A
 * press looks its price up by name, and the price alone decides what follows: nothing, an ad, a
 * notice or a purchase. The coin line is kept as text and rebuilt from the goods on each
 * ad_coin_change.
 */
#include "screens/panels/shop_panel.h"

#include <QVariantMap>

#include "goods/goods_info.h"
#include "platform/ad.h"
#include "world/signal_bus.h"

namespace wuxin {

const ShopPanel::Item (&ShopPanel::items())[9] {
  static const Item table[9] = {
      {"tancha", "探查符", 1},  {"zhenhun", "镇魂符", 1},  {"qusan", "驱散符", 1},
      {"ronghe", "融合符", 1},  {"fenjie", "分解符", 1},   {"saodang", "扫荡符", 2},
      {"kabao", "卡包碎片", 1}, {"ronglu", "熔炉碎片", 1}, {"guankan", "观看广告", 0},
  };
  return table;
}

// Returns -1 for an unknown name because 0 is already taken by the ad entry.
std::int64_t ShopPanel::price_of(const QString& name) {
  for (const Item& item : items())
    if (name == QLatin1String(item.name)) return item.price;
  return -1;
}

ShopPanel::ShopPanel(GoodsInfo& goods, Ad& ad, SignalBus& bus, QObject* parent)
    : QObject(parent), goods_(goods), ad_(ad), bus_(bus) {
  connect(&goods_, &GoodsInfo::ad_coin_change, this, &ShopPanel::show_coins);
  show_coins();
}

void ShopPanel::show_coins() {
  coin_line_ = QStringLiteral("当前拥有广告币：%1").arg(goods_.ad_coin);
  emit coin_line_changed();
}

void ShopPanel::press(const QString& name) {
  const std::int64_t price = price_of(name);
  if (price < 0) return;
  if (price == 0) {
    ad_.ShowRewardAD();  // the coin arrives through the goods, whenever the ad completes
    return;
  }
  // A balance equal to the price is enough: "saodang" costs 2, so 1 coin brings the notice and 2
  // coins reach add_shop_good.
  if (goods_.ad_coin < price) {
    emit bus_.show_info_dia(short_of_ad_coin, QStringLiteral("T9"));
    return;
  }
  goods_.add_shop_good(name, price);
}

QVariantList ShopPanel::rows() const {
  QVariantList out;
  for (const Item& item : items()) {
    // The zero price marks the ad here as in press(), so both have to change together.
    const bool ad = item.price == 0;
    out.append(QVariantMap{
        {QStringLiteral("name"), QString::fromLatin1(item.name)},
        {QStringLiteral("title"), QString::fromUtf8(item.title)},
        {QStringLiteral("price_text"),
         ad ? QStringLiteral("得 1 广告币") : QStringLiteral("%1 广告币").arg(item.price)},
        {QStringLiteral("button_text"), ad ? QStringLiteral("观看") : QStringLiteral("购买")},
    });
  }
  return out;
}

}  // namespace wuxin
