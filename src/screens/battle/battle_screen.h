#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <QObject>
#include <QString>

#include "foundation/clock.h"
#include "foundation/json_record.h"
#include "screens/battle/card_views.h"
#include "world/signal_bus.h"

namespace wuxin {

class AniInfoLebel;
class BattleCore;
class BattlePiles;
class DiscardPanel;
class EndTurnButton;
class EnemyFan;
class FightInfo;
class FightRecorder;
class FightReplay;
class Game;
class GaugePanel;
class HoldCardBc;
class InitiativePanel;
class MindStateLegend;
class PlayerFan;
class PlayerInfo;
class Random;
struct SkillLevels;
class ResultPanel;
class RevealPanel;
class SceneRouter;
class SurrenderButton;
struct FightRecord;

// The battle screen (fight_main): one fight against FightInfo's current enemy, from the
// moment it is built to the result panel that leaves it. It owns the fight's rules
// (BattleCore) and a presenter for every part the view draws, built in the order the fight
// needs them: the hands and rows, then the gauges, and last the screen, which starts the
// fight. Leaving, or any change of screen, stops everything of the fight for good.
//
// The whole screen, rules and presenters alike, runs on a clock paced at the battle speed
// the player chose (read once, when the fight starts); the views divide their animations'
// durations by `speed`. The rules see the same events in the same order at every speed.
//
// The same screen plays a kept fight again from its record, read-only: the fight, its sides
// and its dice are the replay's own, the recorded actions are done at their recorded times,
// the player's controls do nothing, and it ends on the result panel showing the recorded
// figures. It pays nothing, writes nothing and leaves the game's fight, player, dice and music
// alone.
class BattleScreen : public QObject {
  Q_OBJECT
  Q_PROPERTY(int speed READ speed CONSTANT)
  Q_PROPERTY(bool replaying READ replaying CONSTANT)
  Q_PROPERTY(QString replay_text READ replay_text CONSTANT)
  Q_PROPERTY(QString replay_close_text READ replay_close_text CONSTANT)
  Q_PROPERTY(QString enemy_name READ enemy_name CONSTANT)
  Q_PROPERTY(QString enemy_pic READ enemy_pic CONSTANT)
  Q_PROPERTY(QString turn_text READ turn_text NOTIFY turn_changed)
  Q_PROPERTY(bool player_turn READ player_turn NOTIFY turn_changed)
  Q_PROPERTY(bool hands_on_top READ hands_on_top NOTIFY layers_changed)
  Q_PROPERTY(QObject* player_fan READ player_fan_object CONSTANT)
  Q_PROPERTY(QObject* enemy_fan READ enemy_fan_object CONSTANT)
  Q_PROPERTY(QObject* end_turn READ end_turn_object CONSTANT)
  Q_PROPERTY(QObject* surrender READ surrender_object CONSTANT)
  Q_PROPERTY(QObject* discard READ discard_object CONSTANT)
  Q_PROPERTY(QObject* player_row READ player_row_object CONSTANT)
  Q_PROPERTY(QObject* enemy_row READ enemy_row_object CONSTANT)
  Q_PROPERTY(QObject* initiative READ initiative_object CONSTANT)
  Q_PROPERTY(QObject* reveal READ reveal_object CONSTANT)
  Q_PROPERTY(QObject* player_gauges READ player_gauges_object CONSTANT)
  Q_PROPERTY(QObject* enemy_gauges READ enemy_gauges_object CONSTANT)
  Q_PROPERTY(QObject* message READ message_object CONSTANT)
  Q_PROPERTY(QObject* result READ result_object CONSTANT)
  Q_PROPERTY(QObject* legend READ legend_object CONSTANT)
  Q_PROPERTY(QObject* piles READ piles_object CONSTANT)
 public:
  static inline const QString music = QStringLiteral("battle_bgm");

  // FightInfo's enemy_current and start_by must be set. The fight starts at once.
  BattleScreen(Game& game, SceneRouter& router, QObject* parent = nullptr);
  // The replay of a kept fight, at the battle speed the player has chosen now. close is called
  // when the player closes it.
  BattleScreen(Game& game, const FightRecord& record, std::function<void()> close,
               QObject* parent = nullptr);
  ~BattleScreen() override;

  int speed() const { return speed_; }
  bool replaying() const { return static_cast<bool>(replay_); }
  QString replay_text() const { return replaying() ? QStringLiteral("回放") : QString(); }
  QString replay_close_text() const { return QStringLiteral("退\n出\n回\n放"); }
  // The log's entry of a fight.
  static QString fight_log_text(const QString& enemy, bool won);
  // The clock every timer of the fight runs on.
  Clock& pace() { return *clock_; }
  // The replay, while it plays; null for a live fight.
  FightReplay* replay() const { return replay_.get(); }
  QString enemy_name() const { return enemy_name_; }
  QString enemy_pic() const { return enemy_pic_; }
  QString turn_text() const;
  bool player_turn() const;
  bool hands_on_top() const;
  bool has_left() const { return left_; }

  // For tests and the other presenters; the core is gone once the screen is left.
  BattleCore* core() const { return rules_; }
  FightInfo& fight() const { return *fight_; }
  PlayerFan& player_fan() const { return *player_fan_; }
  EnemyFan& enemy_fan() const { return *enemy_fan_; }
  EndTurnButton& end_turn() const { return *end_turn_; }
  SurrenderButton& surrender() const { return *surrender_; }
  DiscardPanel& discard() const { return *discard_; }
  HoldCardBc& player_row() const { return *player_row_; }
  HoldCardBc& enemy_row() const { return *enemy_row_; }
  InitiativePanel& initiative() const { return *initiative_; }
  RevealPanel& reveal() const { return *reveal_; }
  GaugePanel& player_gauges() const { return *player_gauges_; }
  GaugePanel& enemy_gauges() const { return *enemy_gauges_; }
  AniInfoLebel& message() const { return *message_; }
  ResultPanel& result() const { return *result_; }
  MindStateLegend& legend() const { return *legend_; }
  BattlePiles& piles() const { return *piles_; }

  // Stops a replay and calls its close; nothing for a live fight.
  Q_INVOKABLE void close_replay();
  // The screen is going: nothing of the fight runs any more.
  void retire() { leave(); }

 signals:
  void turn_changed();
  void layers_changed();

 private:
  QObject* player_fan_object() const;
  QObject* enemy_fan_object() const;
  QObject* end_turn_object() const;
  QObject* surrender_object() const;
  QObject* discard_object() const;
  QObject* player_row_object() const;
  QObject* enemy_row_object() const;
  QObject* initiative_object() const;
  QObject* reveal_object() const;
  QObject* player_gauges_object() const;
  QObject* enemy_gauges_object() const;
  QObject* message_object() const;
  QObject* result_object() const;
  QObject* legend_object() const;
  QObject* piles_object() const;
  // The presenters of every part, on the core and the fight's state; the core has not started.
  void build(BattleCore& core, PlayerInfo& player, const SkillLevels& enemy_skills,
             const std::function<std::unique_ptr<ResultPanel>()>& make_result);
  // Stops the fight: no presenter listens or runs a timer any more, the rules are gone.
  void leave();
  void set_music_state();

  Game& game_;
  SceneRouter* router_ = nullptr;  // the live fight's
  QString enemy_name_;
  QString enemy_pic_;
  int speed_ = 1;
  Clock pace_;          // the live fight's: the game's clock at the battle speed
  Clock replay_clock_;  // a replay's own, moved on with the game's at its pace
  std::unique_ptr<FightReplay> replay_;
  Clock* clock_ = nullptr;  // outlives every timer of the fight
  FightInfo* fight_ = nullptr;
  SignalBus quiet_bus_;  // a replay hears no notice of the game
  CardViews views_;
  std::unique_ptr<FightRecorder> recorder_;  // before core_: the core draws through it
  std::unique_ptr<BattleCore> core_;         // the live fight's
  BattleCore* rules_ = nullptr;  // the live core or the replay's, until the screen is left
  std::unique_ptr<PlayerFan> player_fan_;
  std::unique_ptr<EnemyFan> enemy_fan_;
  std::unique_ptr<HoldCardBc> player_row_;
  std::unique_ptr<HoldCardBc> enemy_row_;
  std::unique_ptr<EndTurnButton> end_turn_;
  std::unique_ptr<SurrenderButton> surrender_;
  std::unique_ptr<DiscardPanel> discard_;
  std::unique_ptr<RevealPanel> reveal_;
  std::unique_ptr<InitiativePanel> initiative_;
  std::unique_ptr<GaugePanel> enemy_gauges_;
  std::unique_ptr<GaugePanel> player_gauges_;
  std::unique_ptr<AniInfoLebel> message_;
  std::unique_ptr<ResultPanel> result_;
  std::unique_ptr<MindStateLegend> legend_;
  std::unique_ptr<BattlePiles> piles_;
  FrameSubscription play_time_;
  FrameSubscription replay_frames_;
  Micros replay_from_ = 0;  // the game's time when the replay started
  std::function<void()> close_;
  std::int64_t record_id_ = 0;  // the live fight's record, once kept
  bool contest_shown_ = false;
  bool left_ = false;
};

}  // namespace wuxin
