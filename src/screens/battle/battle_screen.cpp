/*
 * Sets up a fight on the screen and takes it down again, either live on the game's own state or as
 * a replay on state of its own. Both constructors point rules_, clock_ and fight_ at their source
 * and call build(), which makes the same set of presenters for either. A live fight is recorded as
 * it runs and begins with core.start(), while a replay is moved forward from the game's frame
 * callback. leave() ends both kinds and clears rules_, which the turn properties test before they
 * touch the rules.
 */
#include "screens/battle/battle_screen.h"

#include "battle/battle_core.h"
#include "battle/fight_info.h"
#include "battle/fight_recorder.h"
#include "battle/fight_records.h"
#include "battle/fight_replay.h"
#include "battle/player_info.h"
#include "game/game.h"
#include "game/play_stats_hooks.h"
#include "game/scene_router.h"
#include "platform/audio_port.h"
#include "screens/battle/ani_info_lebel.h"
#include "screens/battle/battle_piles.h"
#include "screens/battle/discard_panel.h"
#include "screens/battle/end_turn_button.h"
#include "screens/battle/enemy_fan.h"
#include "screens/battle/gauge_panel.h"
#include "screens/battle/hold_card_bc.h"
#include "screens/battle/initiative_panel.h"
#include "screens/battle/mind_state_legend.h"
#include "screens/battle/player_fan.h"
#include "screens/battle/result_panel.h"
#include "screens/battle/reveal_panel.h"
#include "screens/battle/surrender_button.h"
#include "world/events/enemy_base.h"
#include "world/global.h"
#include "world/log_game.h"

namespace wuxin {

BattleScreen::BattleScreen(Game& game, SceneRouter& router, QObject* parent)
    : QObject(parent),
      game_(game),
      router_(&router),
      speed_(static_cast<int>(game.global().battle_speed)),
      pace_(game.clock(), speed_),
      clock_(&pace_),
      fight_(&game.fight_info()),
      views_(pace_) {
  FightInfo& fight = game.fight_info();
  enemy_name_ = fight.enemy_current->event_name;
  enemy_pic_ = fight.enemy_current->event_pic;
  // Every fight is written down for the log's replays; the recorder draws what the game's dice
  // would have drawn anyway. Its entry in the log names the record it was kept as.
  recorder_ = std::make_unique<FightRecorder>(pace_, game.random(), fight, game.player_info());
  // Keeps the finished record and logs the fight under the id it was given. The result panel's
  // callback below uses the same id to attach its figures.
  recorder_->on_done = [this](const FightRecord& r) {
    record_id_ = game_.fight_records().add(r);
    game_.log_game().add_log(fight_log_text(r.enemy_name, r.winner == u"player"),
                             QStringLiteral("基本"), QStringLiteral("T5"), record_id_);
  };
  // The core draws from dice the recorder owns, so the recorder is made before it and, in leave(),
  // destroyed after it.
  core_ = std::make_unique<BattleCore>(pace_, recorder_->dice(), fight, game.player_info());
  BattleCore& core = *core_;
  rules_ = &core;
  // This has to come before build(), because setting up the gauges already draws the first hands
  // and the recorder must be attached by then.
  recorder_->begin(core);
  build(core, game.player_info(), fight.enemy_current->hasSkill, [this, &game, &fight] {
    return std::make_unique<ResultPanel>(
        ResultPanel::Services{fight, game.player_info(), game.global(), game.random(),
                              game.fight_purse(), game.ad(), pace_,
                              [this] {
                                // The fight is gone before the game scene that replaces it starts.
                                leave();
                                // leave() has disconnected the router but not cleared the pointer,
                                // so the call still works and the scene change does not come back
                                // into leave().
                                router_->show_scene();
                              },
                              [this](const ResultFigures& figures) {
                                // The id stays 0 until on_done has kept a record; without one
                                // there is nothing to attach the figures to.
                                if (record_id_ > 0)
                                  game_.fight_records().set_result(record_id_, figures.to_json());
                              }});
  });
  // Whatever replaces this screen, the fight stops with it.
  connect(router_, &SceneRouter::current_changed, this, &BattleScreen::leave);

  set_music_state();
  play_time_ = count_play_time(game);
  // Started only after build(), so that every presenter is already connected when the first events
  // of the fight arrive.
  core.start();
  recorder_->started();
}

// clock_, fight_ and views_ are all taken from replay_, and replay_ is built on replay_clock_.
// This works because members are initialised in the order the header declares them, so moving
// those declarations would read objects that do not exist yet. router_ stays null here, which
// leave() allows for, and core_ stays empty because the replay owns its core.
BattleScreen::BattleScreen(Game& game, const FightRecord& record, std::function<void()> close,
                           QObject* parent)
    : QObject(parent),
      game_(game),
      enemy_name_(record.enemy_name),
      enemy_pic_(record.enemy_pic),
      speed_(static_cast<int>(game.global().battle_speed)),
      replay_(std::make_unique<FightReplay>(record, replay_clock_, game.global().context())),
      clock_(&replay_->pace()),
      fight_(&replay_->fight()),
      views_(replay_->pace()),
      close_(std::move(close)) {
  BattleCore& core = replay_->build_core();
  rules_ = &core;
  const auto recorded = ResultFigures::from_json(record.result);
  build(core, replay_->player(), replay_->enemy().hasSkill, [this, recorded] {
    return std::make_unique<ResultPanel>(*fight_, *clock_, recorded, [this] { close_replay(); });
  });
  player_fan_->make_read_only();
  end_turn_->make_read_only();
  surrender_->make_read_only();
  discard_->make_read_only();
  // A replay that does not end as the fight did is a fault of the game, never of the player.
  const auto check = [this] {
    if (replay_ && !replay_->ended_as_recorded())
      qWarning("the replay of fight %lld ended otherwise than the fight",
               static_cast<long long>(replay_->record().id));
  };
  connect(fight_, &FightInfo::player_win, this, check);
  connect(fight_, &FightInfo::player_lose, this, check);

  // The replay's clock follows the game's, its fight at the speed chosen now: the fight's own
  // clock runs at the recorded speed over the replay's.
  replay_from_ = game.clock().now();
  replay_frames_ = game.clock().on_frame([this] {
    if (!replay_) return;
    const Micros played = game_.clock().now() - replay_from_;
    // With speed_ 1 and a record made at speed 2, 3000000 played gives 1500000 due, which the
    // fight's own clock doubles back to 3000000. The sum starts from the whole time played, not
    // from the last frame, so rounding does not add up.
    const Micros due = played * speed_ / replay_->record().speed;
    if (due > replay_clock_.now()) replay_->advance(due - replay_clock_.now());
  });
  replay_->start();
}

// Besides the first hands, the arguments fix the order: both rows and the reveal panel take a fan
// by reference, so the fans must exist before them. The result panel comes from make_result, since
// a live fight and a replay build it differently; it is called once here and not stored.
void BattleScreen::build(BattleCore& core, PlayerInfo& player, const SkillLevels& enemy_skills,
                         const std::function<std::unique_ptr<ResultPanel>()>& make_result) {
  FightInfo& fight = *fight_;
  Clock& clock = *clock_;
  // The hands and rows first: the gauges' set-up draws the first hands into them.
  enemy_fan_ = std::make_unique<EnemyFan>(core, views_);
  player_fan_ = std::make_unique<PlayerFan>(core, views_);
  enemy_row_ = std::make_unique<HoldCardBc>(core, Side::enemy, views_, *enemy_fan_);
  player_row_ = std::make_unique<HoldCardBc>(core, Side::player, views_, *player_fan_);
  end_turn_ = std::make_unique<EndTurnButton>(core, fight);
  piles_ = std::make_unique<BattlePiles>(core, fight);
  surrender_ = std::make_unique<SurrenderButton>(core);
  discard_ = std::make_unique<DiscardPanel>(core, views_);
  reveal_ = std::make_unique<RevealPanel>(core, views_, *enemy_fan_);
  initiative_ = std::make_unique<InitiativePanel>(core, fight, clock);
  enemy_gauges_ = std::make_unique<GaugePanel>(core, fight, Side::enemy, clock);
  player_gauges_ = std::make_unique<GaugePanel>(core, fight, Side::player, clock);
  message_ =
      std::make_unique<AniInfoLebel>(fight, replaying() ? quiet_bus_ : game_.signal_bus(), clock);
  result_ = make_result();
  legend_ = std::make_unique<MindStateLegend>(player.hasSkill, enemy_skills);
  connect(legend_.get(), &MindStateLegend::legend_changed, this, &BattleScreen::layers_changed);

  connect(&fight, &FightInfo::change_round, this, &BattleScreen::turn_changed);
  // A repeated contest starts while the side that ended its turn is still the current one.
  connect(&core, &BattleCore::initiative_changed, this, [this] {
    // The signal can come without the contest starting or ending, so contest_shown_ keeps the last
    // state and turn_changed goes out only when it flips. After leave() rules_ is null and this
    // counts as no contest.
    const bool contest = rules_ && rules_->contest_running();
    if (contest == contest_shown_) return;
    contest_shown_ = contest;
    emit turn_changed();
  });
  connect(&fight, &FightInfo::player_win, this, &BattleScreen::turn_changed);
  connect(&fight, &FightInfo::player_lose, this, &BattleScreen::turn_changed);
}

QString BattleScreen::fight_log_text(const QString& enemy, bool won) {
  return (won ? QStringLiteral("战斗胜利 —— %1") : QStringLiteral("战斗失败 —— %1")).arg(enemy);
}

void BattleScreen::close_replay() {
  // leave() sets left_, so close_ runs at most once, and not at all if the screen was already left
  // by another way.
  if (!replaying() || left_) return;
  leave();
  if (close_) close_();
}

BattleScreen::~BattleScreen() { leave(); }

void BattleScreen::set_music_state() {
  // Read once: the setting cannot change during a fight.
  if (game_.global().open_music)
    game_.audio().play_music(music);
  else
    game_.audio().stop_music();
}

void BattleScreen::leave() {
  if (left_) return;
  // Set first, so that a signal raised during the teardown that leads back here finds nothing to
  // do.
  left_ = true;
  play_time_.reset();
  replay_frames_.reset();
  disconnect(fight_, nullptr, this, nullptr);
  if (router_) disconnect(router_, nullptr, this, nullptr);
  // The presenters are retired while the core still exists, because they may need it to
  // disconnect, as BattlePiles::retire_core() does. The objects themselves stay alive for the view
  // until the screen is destroyed.
  result_->retire();
  piles_->retire_core();
  message_->retire();
  player_gauges_->retire_core();
  enemy_gauges_->retire_core();
  initiative_->retire_core();
  reveal_->retire_core();
  discard_->retire_core();
  end_turn_->retire_core();
  surrender_->retire_core();
  player_row_->retire_core();
  enemy_row_->retire_core();
  player_fan_->retire_core();
  enemy_fan_->retire_core();
  // Cleared before the core is freed, so turn_text() and player_turn() cannot reach a dead core.
  // The signal at the end makes the view read them again, now as empty and false.
  rules_ = nullptr;
  core_.reset();
  recorder_.reset();
  // The replay's core goes with it; its fight state stays for the views until they go.
  if (replay_) replay_->retire();
  emit turn_changed();
}

QString BattleScreen::turn_text() const {
  if (!rules_ || rules_->is_over()) return {};
  // Tested before the side, because round_current still names the side that ended its turn while a
  // repeated contest runs. The last return covers a round_current that names neither side.
  if (rules_->contest_running()) return QStringLiteral("先手比拼");
  const QString& side = fight_->round_current;
  if (side == u"player") return QStringLiteral("我方回合");
  if (side == u"enemy") return QStringLiteral("敌方回合");
  return QStringLiteral("先手比拼");
}

bool BattleScreen::player_turn() const {
  // These are the same tests as in turn_text(), so this is true exactly when that text names the
  // player's turn.
  return rules_ && !rules_->is_over() && !rules_->contest_running() &&
         fight_->round_current == u"player";
}

bool BattleScreen::hands_on_top() const { return !legend_->shown(); }

// These accessors are defined here because turning a presenter pointer into a QObject pointer
// needs the full class, and the header only declares the names.
QObject* BattleScreen::player_fan_object() const { return player_fan_.get(); }
QObject* BattleScreen::enemy_fan_object() const { return enemy_fan_.get(); }
QObject* BattleScreen::end_turn_object() const { return end_turn_.get(); }
QObject* BattleScreen::surrender_object() const { return surrender_.get(); }
QObject* BattleScreen::discard_object() const { return discard_.get(); }
QObject* BattleScreen::player_row_object() const { return player_row_.get(); }
QObject* BattleScreen::enemy_row_object() const { return enemy_row_.get(); }
QObject* BattleScreen::initiative_object() const { return initiative_.get(); }
QObject* BattleScreen::reveal_object() const { return reveal_.get(); }
QObject* BattleScreen::player_gauges_object() const { return player_gauges_.get(); }
QObject* BattleScreen::enemy_gauges_object() const { return enemy_gauges_.get(); }
QObject* BattleScreen::message_object() const { return message_.get(); }
QObject* BattleScreen::result_object() const { return result_.get(); }
QObject* BattleScreen::legend_object() const { return legend_.get(); }
QObject* BattleScreen::piles_object() const { return piles_.get(); }

}  // namespace wuxin
