#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

#include "battle/card_base.h"
#include "battle/hold_list.h"
#include "world/events/enemy_base.h"

namespace wuxin {

class Combatant;
class Random;
class Timer;

// The state of the current fight and all its traffic. The fight's parts never call each
// other across the screen: they emit and hear these signals and meet at the wait flags.
class FightInfo : public QObject {
  Q_OBJECT
 public:
  explicit FightInfo(QObject* parent = nullptr);
  ~FightInfo() override;

  // Shared with the registry: a fight keeps its enemy even after it leaves the registry.
  std::shared_ptr<EnemyBase> enemy_current;
  QString round_current;              // "player", "enemy"; empty when no fight
  std::int64_t player_round_num = 0;  // consecutive turns; 0 when the turn has just passed
  std::int64_t enemy_round_num = 0;
  bool on_enemy_is_use_card = false;  // revealing, flying into its row, clearing its row
  bool wait_player_gedang = false;    // an enemy card acted; the player's side has not settled
  bool wait_enemy_use_buff = true;    // the player's turn-start phase runs
  bool wait_player_delete_hold_card = false;  // the player's turn-start clean-up runs
  QString start_by;  // "enemy" (its countdown ran out) or "player"; empty when no fight
  HoldList enemy_hold_card;
  HoldList player_hold_card;
  std::vector<CardPtr> player_has_card;  // the hands as recorded after each draw
  std::vector<CardPtr> enemy_has_card;
  QStringList player_all_card;  // draw piles
  QStringList enemy_all_card;

  // The two sides: the player for the whole run, the enemy while its fight is on screen.
  Combatant* player_combatant = nullptr;
  Combatant* enemy_combatant = nullptr;
  // The dice of the fight on screen: the battle core's, so a recorder or a replay sees
  // every draw of both sides. None outside a fight.
  Random* dice = nullptr;
  // The fight is a replay of a recorded one: nothing it does may count, pay or be logged.
  bool is_replay = false;

  // Starts a fight from the reset state: nothing of the last fight carries over.
  void begin_fight(std::shared_ptr<EnemyBase> enemy, QString by);

  // A side has ended its turn: pass it, or hold a new initiative contest when that side's
  // greed allows it. Does nothing outside a fight.
  void try_change_round();
  void on_round_changed();
  // Refused with a message while the player's turn-start phase or clean-up runs.
  bool player_use_card(const CardPtr& card);
  void player_get_card(const std::vector<CardPtr>& cards);
  void enemy_get_card(const std::vector<CardPtr>& cards);
  void on_player_reset_info_over_wait_enemy_use_debuff(Timer& t);
  void on_enemy_reset_info_over_wait_enemy_use_debuff(Timer& t);
  // A "混乱" of card_haver's side removes num held cards of the other side.
  void broke_mp_card(const QString& card_haver, std::int64_t num);
  void reset_fight_info();

  // Console lines only.
  void on_some_one_attact(const QString& name_of, std::int64_t hit_num);
  void on_some_one_gedang(const QString& name_of, std::int64_t gedang_num);
  void player_use_tili_card();
  void player_use_jish_card();
  void enemy_use_card();
  void enemy_use_tili_card();
  void enemy_use_jish_card();

  static inline const QString waiting_for_buff = QStringLiteral("正在等待BUFF类卡牌生效");

 signals:
  void fight_scene_ready();
  void load_enemy_card();
  void load_user_card();
  void less_enemy_ap(std::int64_t ap);
  void less_enemy_mp(std::int64_t mp);
  void less_enemy_hp(std::int64_t hp);
  void less_player_ap(std::int64_t ap);
  void less_player_mp(std::int64_t mp);
  void less_player_hp(std::int64_t hp);
  void add_enemy_ap(std::int64_t ap);
  void add_enemy_mp(std::int64_t mp);
  void add_player_ap(std::int64_t ap);
  void add_player_mp(std::int64_t mp);
  void add_enemy_hp(std::int64_t hp);   // no sender
  void add_player_hp(std::int64_t hp);  // no sender
  void play_info_ani(const QString& txte);
  void try_restart_round();
  void change_round();
  void on_enemy_use_tili_card(const wuxin::CardPtr& card);
  void on_enemy_use_jish_card(const wuxin::CardPtr& card);
  void on_player_use_jish_card(const wuxin::CardPtr& card);
  void on_player_use_tili_card(const wuxin::CardPtr& card);
  void player_win();
  void player_lose();
  void remove_enemy_hold_card(std::int64_t num);
  void remove_player_hold_card(std::int64_t num);
};

}  // namespace wuxin
