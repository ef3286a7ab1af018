/*
 * Runs the question step between pressing a talisman button and its effect on the enemy. A show
 * call stores the enemy, the talisman and the mode, builds the texts from the current GoodsInfo
 * counts and emits changed; confirm() or confirm_ad() then acts on what was stored last. Both read
 * the counts afresh, so a coin that arrives while the panel is open can be used by the next press.
 * After retire() the show calls and presses do nothing.
 */
#include "screens/scene/check_panel.h"

#include "game/game.h"
#include "goods/fu_press.h"
#include "goods/goods_info.h"
#include "platform/ad.h"
#include "world/events/enemy_base.h"
#include "world/global.h"

namespace wuxin {

namespace {

QString fu_question(EnemyFu fu, std::int64_t held) {
  const QString name = enemy_fu_name(fu);
  // Shortage is tested before the kind, so with none held each talisman gets the same offer to buy
  // one for a coin.
  if (held <= 0) return QStringLiteral("%1不足，是否使用1枚广告币购买？").arg(name);
  switch (fu) {
    case EnemyFu::tancha:
      return QStringLiteral("消耗1张%1探查敌人信息?").arg(name);
    case EnemyFu::zhenhun:
      return QStringLiteral("消耗1张%1冻结敌人行动?").arg(name);
    case EnemyFu::qusan:
      break;
  }
  return QStringLiteral("消耗1张%1延时战斗时间?").arg(name);
}

QString ad_question(EnemyFu fu, std::int64_t ad_coin) {
  const QString name = enemy_fu_name(fu);
  if (ad_coin > 0) return QStringLiteral("消耗1枚广告币，购买一张%1?").arg(name);
  return QStringLiteral("购买一张%1,需消耗1枚广告币，当前广告币不足，是否获取?").arg(name);
}

QString ad_coin_info(std::int64_t ad_coin) {
  return QStringLiteral("当前拥有广告币：%1").arg(ad_coin);
}

}  // namespace

CheckPanel::CheckPanel(Game& game, QObject* parent) : QObject(parent), game_(game) {
  connect(&game_.goods_info(), &GoodsInfo::ad_coin_change, this, &CheckPanel::on_ad_coin_change);
}

CheckPanel::~CheckPanel() { retire(); }

void CheckPanel::retire() {
  // The flag stops calls that still arrive from the view or the card; the disconnect stops coin
  // news from GoodsInfo.
  retired_ = true;
  visible_ = false;
  disconnect(&game_.goods_info(), nullptr, this, nullptr);
}

// The boxes are the inverse of the saved flags: check_fuzhuan true means the question is still
// asked, so its box is unticked.
bool CheckPanel::box_fuzhuan_ticked() const { return !game_.global().check_fuzhuan; }
bool CheckPanel::box_ad_ticked() const { return !game_.global().check_ad; }

QString CheckPanel::ad_confirm_text() const {
  return game_.goods_info().ad_coin > 0 ? QStringLiteral("购买") : QStringLiteral("获取");
}

void CheckPanel::show_check_panel(std::shared_ptr<EnemyBase> enemy, EnemyFu fu) {
  // Refusing a null enemy here is what lets apply_and_hide() use enemy_ unchecked: a visible panel
  // has one.
  if (retired_ || !enemy) return;
  enemy_ = std::move(enemy);
  fu_ = fu;
  ad_mode_ = false;
  show_fu_texts();
  visible_ = true;
  emit changed();
}

void CheckPanel::show_check_ad_panel(std::shared_ptr<EnemyBase> enemy, EnemyFu fu) {
  if (retired_ || !enemy) return;
  enemy_ = std::move(enemy);
  fu_ = fu;
  ad_mode_ = true;
  show_ad_texts();
  visible_ = true;
  emit changed();
}

void CheckPanel::show_fu_texts() {
  const std::int64_t held = game_.goods_info().fu_count(fu_);
  info_text_ = QStringLiteral("当前拥有%1：%2").arg(enemy_fu_name(fu_)).arg(held);
  fu_question_ = fu_question(fu_, held);
}

void CheckPanel::show_ad_texts() {
  const std::int64_t ad_coin = game_.goods_info().ad_coin;
  info_text_ = ad_coin_info(ad_coin);
  ad_question_ = ad_question(fu_, ad_coin);
}

// Past the question already asked: what the card's own press does with the question off.
void CheckPanel::confirm() {
  if (retired_ || !visible_ || ad_mode_) return;
  GoodsInfo& goods = game_.goods_info();
  // The two false values say that the figures are not yet shown and that the talisman question is
  // off, so the routing does not ask again what was just answered.
  const FuPressState s{fu_,          false, false, game_.global().check_ad, goods.fu_count(fu_),
                       goods.ad_coin};
  switch (route_fu_press(s)) {
    case FuPress::spend_fu:
      --goods.fu_count(fu_);
      goods.save_goods();
      apply_and_hide();
      return;
    case FuPress::confirm_ad:
      show_check_ad_panel(enemy_, fu_);
      return;
    case FuPress::spend_ad_coin:
      // If the coin cannot be taken, nothing is applied and the panel stays open.
      if (goods.less_ad_coin(1)) apply_and_hide();
      return;
    case FuPress::request_ad:
    case FuPress::show_figures:
    case FuPress::confirm_fu:
      break;
  }
  game_.ad().ShowRewardAD();  // the panel stays; the coin's arrival changes its texts
}

void CheckPanel::confirm_ad() {
  if (retired_ || !visible_ || !ad_mode_) return;
  GoodsInfo& goods = game_.goods_info();
  // Tested before the talisman is added, so none is handed out without a coin to pay for it.
  if (goods.ad_coin < 1) {
    game_.ad().ShowRewardAD();
    return;
  }
  ++goods.fu_count(fu_);
  goods.less_ad_coin(1);  // saves the talisman with it
  // A retire() during the calls above must not be followed by another change on the panel.
  if (retired_) return;
  // Buying does not use the talisman. With the question on, the panel goes back to talisman mode:
  // 0 held becomes 1, and the player is asked whether to spend it. With it off, the panel closes
  // and the talisman stays in stock.
  if (game_.global().check_fuzhuan) {
    show_check_panel(enemy_, fu_);
    return;
  }
  visible_ = false;
  emit changed();
}

void CheckPanel::close() {
  if (retired_ || !visible_) return;
  visible_ = false;
  emit changed();
}

void CheckPanel::press_box_fuzhuan() {
  if (retired_) return;
  Global& global = game_.global();
  global.check_fuzhuan = !global.check_fuzhuan;
  global.save_game();
  emit changed();
}

void CheckPanel::press_box_ad() {
  if (retired_) return;
  Global& global = game_.global();
  global.check_ad = !global.check_ad;
  global.save_game();
  emit changed();
}

void CheckPanel::apply_and_hide() {
  // The effect comes before check_over, because the card rebuilds its buttons and figures from the
  // enemy when it hears that signal.
  enemy_->use_fu(fu_);
  visible_ = false;
  emit changed();
  emit check_over();
}

void CheckPanel::on_ad_coin_change() {
  // A hidden panel can skip this, since the show calls build their texts from the current counts.
  if (retired_ || !visible_) return;
  const std::int64_t ad_coin = game_.goods_info().ad_coin;
  info_text_ = ad_coin_info(ad_coin);
  ad_question_ = ad_question(fu_, ad_coin);
  emit changed();
}

}  // namespace wuxin
