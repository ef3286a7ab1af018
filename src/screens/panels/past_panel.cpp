/*
 * Sorts finished events into card strips once, at construction, and runs a sweep over the enemies
 * among them. The button's caption doubles as the state of the sweep: each press compares it with
 * the fixed texts, then asks, charges or falls back to the next means of payment. A paid sweep
 * sends the enemy names over the signal bus. Tapped cards are copied into the large_ fields, which
 * the view reads after large_changed.
 */
#include "screens/panels/past_panel.h"

#include <QVariantMap>

#include "game/all_event_in_game.h"
#include "game/game.h"
#include "game/play_stats.h"
#include "goods/goods_info.h"
#include "platform/ad.h"
#include "world/global.h"
#include "world/signal_bus.h"

namespace wuxin {

PastPanel::PastPanel(Game& game, QObject* parent)
    : QObject(parent),
      game_(game),
      over_event_(game.global().over_event()),
      stats_page_(game.play_stats()) {
  // The map is ordered by number, so the cards in each strip follow that order.
  for (const auto& [number, name] : over_event_) {
    EventPtr event = game_.all_event_in_game().getEventByName(name);
    if (!event) continue;
    Strip strip = strip_count;
    if (event->event_type == QLatin1String("article")) strip = article_strip;
    if (event->event_type == QLatin1String("enemy")) strip = enemy_strip;
    // Events of another type get no card and are not kept in events_.
    if (strip == strip_count) continue;
    cards_[strip].append(QVariantMap{
        {QStringLiteral("object"), QStringLiteral("past_") + event->event_name},
        {QStringLiteral("name"), event->event_name},
        {QStringLiteral("pic"), event->event_pic},
        {QStringLiteral("refer"), QStringLiteral("  ") + event->event_refer},
    });
    events_.push_back(std::move(event));
    if (strip == enemy_strip) saodang_enabled_ = true;
  }
}

PastPanel::~PastPanel() = default;

QStringList PastPanel::strip_captions() const {
  // The order must match the Strip enum, whose values index cards_ and strips_.
  return {QStringLiteral("场景"), QStringLiteral("物品"), QStringLiteral("敌人"),
          QStringLiteral("商店")};
}

QList<QObject*> PastPanel::strips() {
  QList<QObject*> out;
  for (DragScroll& s : strips_) out << &s;
  return out;
}

QStringList PastPanel::enemy_names() const {
  QStringList out;
  for (const QVariant& card : cards_[enemy_strip])
    out << card.toMap().value(QStringLiteral("name")).toString();
  return out;
}

// With no saodangfu and 3 ad coins, the first press asks for the fu, the second offers the coins
// instead, and the third spends two and sweeps. A press that finds too little changes the question
// and charges nothing.
void PastPanel::press_saodang() {
  if (!saodang_enabled_) return;
  GoodsInfo& goods = game_.goods_info();
  if (saodang_text_ == saodang) {
    set_saodang_text(ask_fu);
  } else if (saodang_text_ == ask_fu) {
    if (goods.saodangfu <= 0) {
      set_saodang_text(ask_ad_coin);
      return;
    }
    // The fu is taken and saved before the sweep is sent out.
    --goods.saodangfu;
    goods.save_goods();
    set_saodang_text(saodang);
    send_saodang();
  } else if (saodang_text_ == ask_ad_coin) {
    // The sweep costs two coins, so one is not enough.
    if (goods.ad_coin <= 1) {
      set_saodang_text(ask_ad);
      return;
    }
    // A refused payment leaves the caption as it is, so the same question can be confirmed again.
    if (!goods.less_ad_coin(2)) return;
    set_saodang_text(saodang);
    send_saodang();
  } else {
    // Back to the offer first: an advertisement that pays at once must find it there.
    set_saodang_text(ask_ad_coin);
    game_.ad().ShowRewardAD();
  }
}

void PastPanel::send_saodang() {
  // One payment covers every enemy; the enemies are not changed, so it can be done again.
  emit game_.signal_bus().get_something_from_saodang(enemy_names());
}

void PastPanel::set_saodang_text(const QString& text) {
  if (text == saodang_text_) return;
  saodang_text_ = text;
  emit saodang_changed();
}

void PastPanel::open_card(int strip, int index) {
  // Also guards the array access below, as strip is a plain int from the view.
  if (strip != article_strip && strip != enemy_strip) return;
  const QVariantList& cards = cards_[strip];
  if (index < 0 || index >= cards.size()) return;
  const QVariantMap card = cards.at(index).toMap();
  large_name_ = card.value(QStringLiteral("name")).toString();
  large_pic_ = card.value(QStringLiteral("pic")).toString();
  large_refer_ = card.value(QStringLiteral("refer")).toString();
  large_shown_ = true;
  emit large_changed();
}

void PastPanel::close_card() {
  if (!large_shown_) return;
  // The texts stay in place; just the visibility changes.
  large_shown_ = false;
  emit large_changed();
}

}  // namespace wuxin
