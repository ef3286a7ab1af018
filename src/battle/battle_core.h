#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QObject>
#include <QString>

#include "battle/combatant.h"
#include "battle/discard_choice.h"
#include "battle/side.h"

namespace wuxin {

class Clock;
class EnemyCombat;
class EnemyHoldRow;
class EnemyTurn;
class FightInfo;
class Hand;
class Initiative;
class PlayerHoldRow;
class PlayerInfo;
class Random;
class Reveal;
class Timer;

// One fight, from the battle screen's set-up to its end, run on the game clock. It owns the
// fight's parts (hands, held rows, gauges, initiative contest, the enemy's play loop and
// reveal) and wires them to FightInfo's signals, so the battle screen only shows what it
// reads here and forwards the player's actions: play card i, end the turn, choose discards.
//
// Timeline (from start()): set-up draws both first hands and runs the player's turn-start
// phase; the first initiative contest (0.1 s per point counted, a 1.4 s clash) gives the
// first turn. A turn start refills AP and MP and runs that side's turn-start phase (0.6 s
// steps for the player, 1.5 s for the enemy); the enemy's loop steps every 2.5 s and its
// stamina cards act 1.85 s after being played. player_win or player_lose stops the turns:
// the contest hides, the hands and rows clear themselves, and nothing more is played.
//
// Besides FightInfo's own signals (play_info_ani for battle messages, change_round,
// player_win, player_lose, ...), the signals below say which part to redraw.
class BattleCore : public QObject {
  Q_OBJECT
 public:
  enum class EndTurn { ended, discard_opened, ignored };
  // What the player did, as a recorder writes it down and a replay does it again.
  enum class Action { play_card, end_turn, discard_toggle, discard_confirm, surrender };

  static inline const QString not_your_turn = QStringLiteral("无法使用卡牌。\n当前处于敌方回合！");
  // No side plays while an initiative contest decides who does.
  static inline const QString contest_refusal = QStringLiteral("无法使用卡牌。\n正在比拼先手！");
  static constexpr double player_hand_clear_delay = 1.5;
  static constexpr double player_hand_clear_step = 0.05;
  static constexpr double enemy_hand_clear_step = 0.1;

  // fight.enemy_current and fight.start_by must be set: the fight is against that enemy.
  BattleCore(Clock& clock, Random& random, FightInfo& fight, PlayerInfo& player,
             QObject* parent = nullptr);
  ~BattleCore() override;

  // The battle screen is built: set-up, then the first contest. Every fight starts from the
  // reset state; only the enemy and who started it carry in.
  void start();

  // The player releases card `index` of the hand high enough: it is played, or refused with
  // a battle message (not the player's turn, a turn-start phase running, not affordable).
  bool play_card(std::size_t index);
  // What play_card would answer now without doing it: nothing when the card would be played,
  // else the refusal's message (empty when refused silently).
  std::optional<QString> play_refusal(std::size_t index) const;
  // The end-turn button: ends the turn, or first opens the discard panel when the hand holds
  // more than may be kept.
  EndTurn end_turn();
  void discard_toggle(std::size_t index);
  // Discards the chosen cards and ends the turn; false while the choice is not complete.
  bool discard_confirm();
  // The player gives the fight up during its own turn: it ends as a loss, with the loss's
  // revival and retreat. Without it a fight neither side can win would never end: a new
  // player's two points a turn never get through 陈肥己's block of three, renewed every turn.
  bool surrender();

  const Hand& player_hand() const { return *player_hand_; }
  const Hand& enemy_hand() const { return *enemy_hand_; }
  const PlayerHoldRow& player_row() const { return *player_row_; }
  const EnemyHoldRow& enemy_row() const { return *enemy_row_; }
  const Initiative& initiative() const { return *initiative_; }
  const Reveal& reveal() const { return *reveal_; }
  const EnemyTurn& enemy_turn() const { return *enemy_turn_; }
  const DiscardChoice& discard() const { return discard_; }
  const EnemyCombat& enemy() const { return *enemy_; }
  const Combatant& combatant(Side side) const;
  std::int64_t gauge(Side side, Gauge g) const { return combatant(side).gauge(g); }
  std::int64_t cells(Side side, Gauge g) const { return combatant(side).cells(g); }
  // The cards a player with this hand may keep at the end of a turn.
  std::size_t keep_limit() const;

  bool end_turn_shown() const { return end_turn_shown_; }
  bool end_turn_enabled() const { return end_turn_enabled_; }
  bool is_over() const { return winner_.has_value(); }
  // An initiative contest is deciding who plays next: the first, or a repeated one.
  bool contest_running() const;
  std::optional<Side> winner() const { return winner_; }

  // Told of every action of the player before it is carried out, refused ones included
  // (they show a message), with the card's index where it has one.
  std::function<void(Action, std::int64_t index)> on_action;

 signals:
  void hand_changed(wuxin::Side side);
  void row_changed(wuxin::Side side);
  void gauges_changed(wuxin::Side side);
  void initiative_changed();
  void reveal_changed();
  void end_turn_changed();
  void discard_changed();

 private:
  void connect_fight();
  void told(Action a, std::int64_t index = -1) {
    if (on_action) on_action(a, index);
  }
  void change_gauge(Combatant& side, Gauge g, std::int64_t delta);
  void player_hp_lost(std::int64_t hp);
  void enemy_hp_lost(std::int64_t hp);
  void on_round_changed();
  void refill(Side side);
  EndTurn end_turn_untold();
  void on_end(Side winner);
  void set_end_turn(bool shown, bool enabled);
  const QString& refused_outside_turn() const;

  Clock& clock_;
  FightInfo& fight_;
  PlayerInfo& player_;
  std::unique_ptr<EnemyCombat> enemy_;
  std::unique_ptr<Hand> player_hand_;
  std::unique_ptr<Hand> enemy_hand_;
  std::unique_ptr<PlayerHoldRow> player_row_;
  std::unique_ptr<EnemyHoldRow> enemy_row_;
  std::unique_ptr<Reveal> reveal_;
  std::unique_ptr<EnemyTurn> enemy_turn_;
  std::unique_ptr<Initiative> initiative_;
  std::unique_ptr<Timer> player_phase_;
  std::unique_ptr<Timer> enemy_phase_;
  DiscardChoice discard_;
  bool end_turn_shown_ = false;
  bool end_turn_enabled_ = false;
  std::optional<Side> winner_;
};

}  // namespace wuxin
