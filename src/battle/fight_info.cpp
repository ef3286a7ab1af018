/*
 * Keeps the state of one fight and decides who acts next. begin_fight clears the old state and
 * sets the enemy; from then on each end of turn goes through try_change_round, which either asks
 * for a new contest or hands the turn over by change_round. The other methods refuse, forward or
 * log what the two sides do, and the wait flags make one part hold back while another is still
 * busy.
 */
#include "battle/fight_info.h"

#include "battle/battle_log.h"
#include "battle/card_play.h"
#include "battle/combatant.h"
#include "foundation/timer.h"
#include "progression/tanyu.h"

namespace wuxin {

Q_LOGGING_CATEGORY(lc_fight, "wuxin.fight", QtWarningMsg)

FightInfo::FightInfo(QObject* parent) : QObject(parent) {
  // First of all receivers: every other one sees the new side's counter already raised.
  connect(this, &FightInfo::change_round, this, &FightInfo::on_round_changed);
}

FightInfo::~FightInfo() = default;

// The reset comes first because it also clears enemy_current and start_by, which are set right
// after it.
void FightInfo::begin_fight(std::shared_ptr<EnemyBase> enemy, QString by) {
  reset_fight_info();
  enemy_current = std::move(enemy);
  start_by = std::move(by);
}

// is_replay must survive this: FightReplay sets it before calling begin_fight, which runs through
// here. The dice and the two combatant pointers are left as they are too.
void FightInfo::reset_fight_info() {
  enemy_current.reset();
  round_current.clear();
  player_round_num = 0;
  enemy_round_num = 0;
  on_enemy_is_use_card = false;
  wait_player_gedang = false;
  start_by.clear();
  enemy_hold_card.clear();
  player_hold_card.clear();
  player_has_card.clear();
  enemy_has_card.clear();
  player_all_card.clear();
  enemy_all_card.clear();
}

void FightInfo::try_change_round() {
  qCDebug(lc_fight) << "回合即将改变";
  // Both counters drop to 0 before the signal, and on_round_changed then raises the new side's. A
  // player on turn 2 who passes leaves 0 and 0, and listeners see the enemy at 1.
  const auto pass_to = [this](const QString& side) {
    player_round_num = 0;
    enemy_round_num = 0;
    round_current = side;
    emit change_round();
  };
  if (round_current == u"enemy") {
    // A restart returns before pass_to, so round_current and both counters keep their values while
    // the contest is held.
    if (enemy_current && Tanyu::re_round(enemy_current->hasSkill)) {
      emit try_restart_round();
      return;
    }
    pass_to(QStringLiteral("player"));
  } else if (round_current == u"player") {
    if (player_combatant && Tanyu::re_round(player_combatant->skills())) {
      emit try_restart_round();
      return;
    }
    pass_to(QStringLiteral("enemy"));
  }
}

// Only the side named in round_current is counted, so further turns of one side add up until
// pass_to zeroes them.
void FightInfo::on_round_changed() {
  qCDebug(lc_fight) << "回合改变";
  if (round_current == u"player") ++player_round_num;
  if (round_current == u"enemy") ++enemy_round_num;
}

// A refused card never reaches card_used, so false here means nothing was played.
bool FightInfo::player_use_card(const CardPtr& card) {
  qCDebug(lc_fight) << "玩家打出牌";
  if (wait_enemy_use_buff || wait_player_delete_hold_card) {
    emit play_info_ani(waiting_for_buff);
    return false;
  }
  return card_play::card_used(card);
}

void FightInfo::player_get_card(const std::vector<CardPtr>& cards) {
  qCDebug(lc_fight) << "玩家获取牌";
  player_has_card = cards;
}

void FightInfo::enemy_get_card(const std::vector<CardPtr>& cards) {
  qCDebug(lc_fight) << "敌人获取牌";
  enemy_has_card = cards;
}

void FightInfo::on_player_reset_info_over_wait_enemy_use_debuff(Timer& t) {
  qCDebug(lc_fight) << "玩家信息重置完成，正在等待敌人debuff卡牌生效";
  // Raised before the phase starts, so player_use_card already refuses cards while start_fight
  // runs. This method does not lower it again.
  wait_enemy_use_buff = true;
  if (player_combatant) player_combatant->start_fight(t);
}

void FightInfo::on_enemy_reset_info_over_wait_enemy_use_debuff(Timer& t) {
  qCDebug(lc_fight) << "敌人信息重置完成，正在等待玩家debuff卡牌生效";
  if (enemy_combatant) enemy_combatant->start_fight(t);
}

// The side named is the one that acts, so the cards leave the opposite row. Any name other than
// "player" counts as the enemy.
void FightInfo::broke_mp_card(const QString& card_haver, std::int64_t num) {
  qCDebug(lc_fight) << card_haver;
  if (card_haver == u"player")
    emit remove_enemy_hold_card(num);
  else
    emit remove_player_hold_card(num);
}

void FightInfo::on_some_one_attact(const QString& name_of, std::int64_t hit_num) {
  qCDebug(lc_fight).noquote() << QStringLiteral("%1发出攻击%2点").arg(name_of).arg(hit_num);
}

void FightInfo::on_some_one_gedang(const QString& name_of, std::int64_t gedang_num) {
  qCDebug(lc_fight).noquote() << QStringLiteral("%1格挡伤害%2点").arg(name_of).arg(gedang_num);
}

void FightInfo::player_use_tili_card() { qCDebug(lc_fight) << "玩家打出体力牌"; }
void FightInfo::player_use_jish_card() { qCDebug(lc_fight) << "玩家打出精神牌"; }
void FightInfo::enemy_use_card() { qCDebug(lc_fight) << "敌人打出牌"; }
void FightInfo::enemy_use_tili_card() { qCDebug(lc_fight) << "敌人打出体力牌"; }
void FightInfo::enemy_use_jish_card() { qCDebug(lc_fight) << "敌人打出精神牌"; }

}  // namespace wuxin
