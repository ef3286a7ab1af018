/*
 * Keeps a horizontal strip of card views, a list of goods counts and one large card view.
 * rebuild() recreates the strip from the player's ids and runs at construction and on
 * hide_kapai_ronglu. The drag methods turn the pointer into a strip offset, and a release without
 * movement goes through card_at to open_big_card. Replaced views are kept for one more round, so
 * that a view still bound to them does not hold a dangling pointer.
 */
#include "screens/panels/bag_panel.h"

#include <algorithm>
#include <cmath>

#include <QVariantMap>

#include "battle/card_manager.h"
#include "battle/player_info.h"
#include "goods/goods_info.h"
#include "screens/battle/card_main.h"
#include "world/signal_bus.h"

namespace wuxin {

namespace {

// Ties a name and a label to a GoodsInfo member through a pointer to member, so goods() reads the
// current value by looping over the table.
struct Count {
  const char* name;
  const char* label;
  std::int64_t GoodsInfo::*field;
};
constexpr Count counts[] = {
    {"suipian", "卡牌碎片", &GoodsInfo::suipian},
    {"ad_coin", "广告币", &GoodsInfo::ad_coin},
    {"tanchafu", "探查符", &GoodsInfo::tanchafu},
    {"zhenhunfu", "镇魂符", &GoodsInfo::zhenhunfu},
    {"qusanfu", "驱散符", &GoodsInfo::qusanfu},
    {"ronghefu", "融合符", &GoodsInfo::ronghefu},
    {"fenjiefu", "分解符", &GoodsInfo::fenjiefu},
    {"saodangfu", "扫荡符", &GoodsInfo::saodangfu},
    {"kabaosuipian", "卡包碎片", &GoodsInfo::kabaosuipian},
    {"ronglusuipian", "熔炉碎片", &GoodsInfo::ronglusuipian},
};

}  // namespace

BagPanel::BagPanel(Clock& clock, PlayerInfo& player, GoodsInfo& goods, SignalBus& bus,
                   QObject* parent)
    : QObject(parent), clock_(clock), player_(player), goods_(goods), bus_(bus) {
  connect(&bus_, &SignalBus::hide_kapai_ronglu, this, &BagPanel::rebuild);
  rebuild();
}

BagPanel::~BagPanel() = default;

void BagPanel::rebuild() {
  // This assignment destroys the views kept by the rebuild before; the ones just replaced live
  // until the next rebuild.
  previous_cards_ = std::move(cards_);
  cards_.clear();
  cards_.reserve(static_cast<std::size_t>(player_.hasCard.size()));
  for (const QString& id : player_.hasCard) {
    auto view = std::make_unique<CardMain>(clock_);
    view->set_card_res(CardManager::getCard(id, &player_));
    // On the strip a press belongs to the strip; the large view shows the flags' meaning.
    view->set_buuton_disabled(true);
    cards_.push_back(std::move(view));
  }
  // A press begun on the old strip must not open a card of the new one.
  pressed_ = false;
  emit cards_changed();
  emit goods_changed();
  // Fewer cards may have lowered the maximum, so the present offset is clamped again.
  set_strip_x(strip_x_);
}

QList<QObject*> BagPanel::cards() const {
  QList<QObject*> out;
  out.reserve(static_cast<qsizetype>(cards_.size()));
  for (const auto& c : cards_) out.append(c.get());
  return out;
}

QString BagPanel::cards_caption() const { return QStringLiteral("卡牌（%1）").arg(cards_.size()); }

QVariantList BagPanel::goods() const {
  QVariantList out;
  for (const Count& c : counts)
    out.append(QVariantMap{{QStringLiteral("name"), QStringLiteral("bag_count_") + c.name},
                           {QStringLiteral("label"), QString::fromUtf8(c.label)},
                           {QStringLiteral("count"), QString::number(goods_.*c.field)}});
  return out;
}

double BagPanel::max_strip_x() const {
  // Each card takes a full slot of 280: four cards make 1120, and a strip 840 wide can then scroll
  // by 280.
  const double content = static_cast<double>(cards_.size()) * pitch;
  return std::max(0.0, content - strip_width_);
}

void BagPanel::set_strip_x(double x) {
  const double clamped = std::clamp(x, 0.0, max_strip_x());
  if (clamped == strip_x_) return;
  strip_x_ = clamped;
  emit strip_changed();
}

void BagPanel::set_strip_width(double width) {
  strip_width_ = std::max(0.0, width);
  set_strip_x(strip_x_);
}

void BagPanel::drag_press(double x) {
  pressed_ = true;
  moved_ = false;
  press_x_ = x;
  press_strip_x_ = strip_x_;
}

void BagPanel::drag_move(double x) {
  if (!pressed_) return;
  // Stays set until the next press, so a drag that returns to its starting point is still no tap.
  if (x != press_x_) moved_ = true;
  set_strip_x(press_strip_x_ - (x - press_x_));
}

void BagPanel::drag_release(double x) {
  if (!pressed_) return;
  pressed_ = false;
  if (moved_ || x != press_x_) return;
  if (const int index = card_at(x); index >= 0) open_big_card(index);
}

int BagPanel::card_at(double x) const {
  const double on_strip = x + strip_x_;
  // Checked before the cast, since converting a negative double to an unsigned type is undefined.
  if (on_strip < 0) return -1;
  const auto index = static_cast<std::size_t>(std::floor(on_strip / pitch));
  // With the strip at 0, x = 300 falls in slot 1 at 20, inside the card's 10 to 270. x = 275 falls
  // in slot 0 beyond 270, so it hits the gap and gives -1.
  const double in_slot = on_strip - static_cast<double>(index) * pitch;
  if (index >= cards_.size() || in_slot < inset || in_slot > inset + card_w) return -1;
  return static_cast<int>(index);
}

void BagPanel::open_big_card(int index) {
  if (index < 0 || index >= static_cast<int>(cards_.size())) return;
  // The view shown until now survives the signal below and is freed when the next large view is
  // opened or closed.
  previous_big_card_ = std::move(big_card_);
  big_card_ = std::make_unique<CardMain>(clock_);
  // A card of its own, so the large view never shares state with the strip's.
  const CardPtr& shown = cards_[static_cast<std::size_t>(index)]->card_res();
  // The card is fetched again by its identifier; a strip view without a card gives a large view
  // without one.
  big_card_->set_card_res(shown ? CardManager::getCard(shown->identifier(), &player_) : nullptr);
  emit big_card_changed();
}

void BagPanel::close_big_card() {
  if (!big_card_) return;
  // The move leaves big_card_ null, so big_card_visible already reads false when the signal goes
  // out.
  previous_big_card_ = std::move(big_card_);
  emit big_card_changed();
}

void BagPanel::open_furnace() {
  close_big_card();
  emit bus_.show_kapai_ronglu();
}

QObject* BagPanel::big_card_object() const { return big_card_.get(); }

}  // namespace wuxin
