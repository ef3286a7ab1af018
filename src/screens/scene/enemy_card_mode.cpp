/*
 * Decides what an opened enemy card offers and carries out its button presses. press() maps an
 * objectName to the fight or to a talisman, and press_fu() lets route_fu_press() choose between
 * acting at once, asking through the CheckPanel and requesting an ad. Buttons and figures are
 * lists rebuilt from the enemy after each handled press. An effect is reported by enemy_changed,
 * either directly from press_fu() or by way of the panel's check_over.
 */
#include "screens/scene/enemy_card_mode.h"

#include <QDebug>
#include <QVariantMap>

#include "battle/game_tool.h"
#include "game/game.h"
#include "goods/fu_press.h"
#include "goods/goods_info.h"
#include "platform/ad.h"
#include "screens/scene/card_host.h"
#include "screens/scene/card_text.h"
#include "world/events/enemy_base.h"
#include "world/global.h"
#include "world/signal_bus.h"

namespace wuxin {

namespace {

const QString& button_of(EnemyFu fu) {
  switch (fu) {
    case EnemyFu::tancha:
      return EnemyCardMode::tancha_button;
    case EnemyFu::qusan:
      return EnemyCardMode::qusan_button;
    case EnemyFu::zhenhun:
      break;
  }
  return EnemyCardMode::zhenhun_button;
}

QVariantMap entry(const char* key, const QString& a, const char* key2, const QString& b) {
  return {{QLatin1String(key), a}, {QLatin1String(key2), b}};
}

}  // namespace

EnemyCardMode::EnemyCardMode(Game& game, CardHost& host, std::shared_ptr<EnemyBase> enemy,
                             QObject* parent)
    : QObject(parent), game_(game), host_(host), enemy_(std::move(enemy)), panel_(game) {
  connect(&panel_, &CheckPanel::check_over, this, &EnemyCardMode::on_check_over);
  // The first build reads the enemy at once, so the constructor needs a non-null one.
  rebuild();
}

EnemyCardMode::~EnemyCardMode() { retire(); }

void EnemyCardMode::retire() {
  retired_ = true;
  panel_.retire();
}

// Both lists are made from scratch. A hidden, unfrozen enemy gives four buttons and no figures;
// one that is revealed and frozen leaves the fight button and five figures.
void EnemyCardMode::rebuild() {
  buttons_.clear();
  buttons_ << entry("name", fight_button, "text", QStringLiteral("开始战斗"));
  if (!enemy_->show_event_refer)
    buttons_ << entry("name", tancha_button, "text", enemy_fu_button(EnemyFu::tancha));
  if (!enemy_->is_frozen()) {
    buttons_ << entry("name", qusan_button, "text", enemy_fu_button(EnemyFu::qusan));
    buttons_ << entry("name", zhenhun_button, "text", enemy_fu_button(EnemyFu::zhenhun));
  }
  figures_visible_ = enemy_->show_event_refer;
  figures_.clear();
  if (figures_visible_) {
    const auto figure = [this](const char* caption, std::int64_t value) {
      figures_ << entry("caption", QString::fromUtf8(caption), "value", QString::number(value));
    };
    figure("等级", enemy_->level);
    figure("生命", enemy_->HP);
    figure("体力", enemy_->AP);
    figure("精神", enemy_->MP);
    figure("先手", GameTool::get_xianshou_by_skill(enemy_->hasSkill));
  }
  emit changed();
}

QStringList EnemyCardMode::button_names() const {
  QStringList out;
  for (const QVariant& b : buttons_) out << b.toMap().value(QStringLiteral("name")).toString();
  return out;
}

void EnemyCardMode::press(const QString& button) {
  if (button == fight_button) return fight();
  for (const EnemyFu fu : all_enemy_fu)
    if (button == button_of(fu)) return press_fu(fu);
  qWarning() << "EnemyCardMode: no button" << button;
}

void EnemyCardMode::fight() {
  if (retired_) return;
  host_.player_attacks(enemy_);
}

void EnemyCardMode::press_fu(EnemyFu fu) {
  if (retired_) return;
  // Revealing still works on a frozen enemy; the other two talismans stop here before anything is
  // spent.
  if (fu != EnemyFu::tancha && enemy_->is_frozen()) {
    // Its buttons are gone; a press that still arrives is told why nothing happens.
    emit game_.signal_bus().show_info_dia(card_text::frozen_opened, QStringLiteral("T5"));
    return;
  }
  GoodsInfo& goods = game_.goods_info();
  const Global& global = game_.global();
  // A snapshot taken before anything is spent; the counts in it do not follow the changes made
  // below.
  const FuPressState s{fu,
                       enemy_->show_event_refer,
                       global.check_fuzhuan,
                       global.check_ad,
                       goods.fu_count(fu),
                       goods.ad_coin};
  bool applied = false;
  switch (route_fu_press(s)) {
    case FuPress::show_figures:
      break;
    case FuPress::confirm_fu:
      // The panel only opens here, so applied stays false. If the player agrees, on_check_over()
      // does the rebuild and reports the effect.
      panel_.show_check_panel(enemy_, fu);
      break;
    case FuPress::spend_fu:
      --goods.fu_count(fu);
      goods.save_goods();
      enemy_->use_fu(fu);
      applied = true;
      break;
    case FuPress::confirm_ad:
      panel_.show_check_ad_panel(enemy_, fu);
      break;
    case FuPress::spend_ad_coin:
      // The talisman takes effect only if the coin was really taken, so a refused payment changes
      // nothing on the enemy.
      if (goods.less_ad_coin(1)) {
        enemy_->use_fu(fu);
        applied = true;
      }
      break;
    case FuPress::request_ad:
      game_.ad().ShowRewardAD();  // the player presses again once the coin is in
      break;
  }
  // The calls above may have led to retire(); a card on its way out must not emit again.
  if (retired_) return;
  // Rebuilt before enemy_changed, so listeners find buttons and figures that already match the
  // enemy.
  rebuild();
  if (applied) emit enemy_changed();
}

void EnemyCardMode::on_check_over() {
  if (retired_) return;
  rebuild();
  emit enemy_changed();
}

}  // namespace wuxin
