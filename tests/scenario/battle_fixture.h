#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <QObject>
#include <QStringList>

#include "battle/battle_core.h"
#include "battle/card_manager.h"
#include "battle/enemy_combat.h"
#include "battle/enemy_hold_row.h"
#include "battle/fight_info.h"
#include "battle/fight_outcome.h"
#include "battle/fight_recorder.h"
#include "battle/fight_records.h"
#include "battle/fight_replay.h"
#include "battle/hand.h"
#include "battle/hold_card.h"
#include "battle/player_hold_row.h"
#include "battle/player_info.h"
#include "foundation/clock.h"
#include "foundation/random.h"
#include "game/game.h"
#include "goods/goods_info.h"
#include "support/plain_player.h"
#include "support/temp_dir.h"
#include "world/events/enemy_base.h"
#include "world/global.h"

namespace wuxin::testing {

// Whole fights of a fresh game at virtual time, written down line by line: turns with both
// sides' gauges, hands and held cards, every play, every HP lost, battle messages, the end
// and what the outcome does. A plain player plays the first card it can, half a second
// after the last action, and discards its last cards when it must. Every fight is recorded
// into the game's fight records as the battle screen records it, and can be replayed. At a
// battle speed above 1 the fight runs on a paced clock and the player thinks and looks that many
// times as fast.
class BattleScenario {
 public:
  static constexpr double think = 0.5;
  static constexpr double step = 0.05;

  explicit BattleScenario(std::uint64_t seed, int speed = 1) : seed_(seed), speed_(speed) {
    make_game();
    scene_ = game->global().get_event_by_name(QStringLiteral("刀锯狱"));
    game->global().add_main_event(scene_);
  }

  // Quits (the records are flushed) and starts the game again on the same data folder, with
  // only what the records kept.
  void restart() {
    core.reset();
    recorder_.reset();
    plays_.reset();
    scene_.reset();
    game.reset();
    make_game();
    game->fight_records().load();
  }
  ~BattleScenario() {
    core.reset();
    recorder_.reset();
    plays_.reset();
  }

  std::unique_ptr<Game> game;
  std::unique_ptr<Clock> pace;  // the battle's clock, game time at the battle speed
  std::unique_ptr<BattleCore> core;
  QStringList transcript;
  Micros fight_length = 0;  // game time from the start to the last fight's win or loss

  PlayerInfo& player() { return game->player_info(); }
  FightInfo& fight() { return game->fight_info(); }

  // The enemy of that name, on top of the main-event stack as its attack leaves it.
  std::shared_ptr<EnemyBase> enemy(const QString& name) {
    auto e = std::dynamic_pointer_cast<EnemyBase>(game->global().get_event_by_name(name));
    game->global().add_main_event(e);
    return e;
  }

  // Fights until one side is beaten, or the player gives up on its turn number give_up_on;
  // the winner.
  Side fight_to_the_end(const std::shared_ptr<EnemyBase>& e, const QString& start_by,
                        int give_up_on = 0) {
    give_up_on_ = give_up_on;
    player_turns_ = 0;
    game->clock().advance(seconds(1) - game->clock().now() % seconds(1));
    fight_start_ = game->clock().now();
    fight().begin_fight(e, start_by);
    watched_ = &fight();
    clock_ = &game->clock();
    watch_plays();
    recorder_ = std::make_unique<FightRecorder>(*pace, game->random(), fight(), player());
    recorder_->on_done = [this](const FightRecord& r) { game->fight_records().add(r); };
    core = std::make_unique<BattleCore>(*pace, recorder_->dice(), fight(), player());
    recorder_->begin(*core);
    watch_core();
    const qsizetype first_line = transcript.size();
    note(QStringLiteral("fight %1, started by %2, player level %3")
             .arg(e->event_name, start_by)
             .arg(player().level));
    core->start();
    recorder_->started();
    note_enemy(*e);
    const double speed = pace->speed();
    double next_action = 0;
    for (int i = 0; i < 20000 && !core->is_over(); ++i) {
      if (now() >= next_action && act()) next_action = now() + think / speed;
      game->clock().advance(seconds(step / speed));
    }
    EXPECT_TRUE(core->is_over()) << "the fight did not end";
    game->clock().advance(seconds(3 / speed));  // the board clears itself
    fights_.push_back({transcript.mid(first_line), game->fight_records().fights().back().id});
    return core->winner().value_or(Side::enemy);
  }

  // Every fight of this scenario played again from its record as read back from the JSON it is
  // kept in, on a clock of its own: each one must give the same lines as the live fight.
  void expect_replays_match() {
    ASSERT_FALSE(fights_.empty());
    for (const auto& [lines, id] : fights_) {
      const FightRecord* kept = game->fight_records().find(id);
      ASSERT_NE(kept, nullptr) << id;
      const auto back = FightRecord::from_json(parse_record(dump_record(kept->to_json())).value());
      ASSERT_TRUE(back.has_value());
      EXPECT_EQ(*back, *kept);
      Clock replay_clock;
      replay_clock.advance(seconds(5));  // its own time line: it need not start at 0
      FightReplay replay(*back, replay_clock, game->global().context());
      const QStringList live = transcript;
      transcript.clear();
      watched_ = &replay.fight();
      clock_ = &replay_clock;
      fight_start_ = replay_clock.now();
      core.reset();
      watch_plays();
      replay.build_core();
      watch_core(replay.core());
      // The live player's own lines, told as the replay does its actions again.
      replay.core().on_action = [this, &replay](BattleCore::Action a, std::int64_t) {
        if (a == BattleCore::Action::end_turn) note(QStringLiteral("end turn"));
        if (a == BattleCore::Action::surrender) note(QStringLiteral("player gives up"));
        if (a == BattleCore::Action::discard_confirm)
          note(QStringLiteral("discard, keeping %1").arg(replay.core().discard().can()));
      };
      note(QStringLiteral("fight %1, started by %2, player level %3")
               .arg(back->enemy_name, back->start_by)
               .arg(replay.player().level));
      replay.start();
      note_enemy(*replay.fight().enemy_current);
      replay.run_to_end(seconds(2000));
      replay_clock.advance(seconds(3));
      EXPECT_TRUE(replay.ended_as_recorded()) << back->enemy_name.toStdString();
      EXPECT_EQ(transcript.join('\n').toStdString(), lines.join('\n').toStdString());
      plays_.reset();
      transcript = live;
    }
  }

  // After a win, what the result panel does: the spoils, the first card, the count-up.
  void collect(FightOutcome& outcome) {
    const ResultInfo& r = outcome.result_info();
    note(QStringLiteral("spoils: exp %1 (shown %2), fragments %3, gold %4, cards %5")
             .arg(r.add_exp.value())
             .arg(r.add_exp.whole())
             .arg(r.add_suipian)
             .arg(r.add_goid_icon)
             .arg(faces(r.card_get)));
    outcome.choose_card(0);
    outcome.pay_goods();
    int points = 0;
    while (true) {
      const auto s = outcome.count_exp_step();
      if (s.done) break;
      ++points;
      if (s.level_up)
        note(QStringLiteral("level up to %1 after %2 points").arg(player().level).arg(points));
    }
    const GoodsInfo& goods = game->goods_info();
    note(QStringLiteral("counted %1 points: level %2, exp %3, HP %4/%5, cards %6; gold %7, "
                        "fragments %8; over: %9")
             .arg(points)
             .arg(player().level)
             .arg(player().exp)
             .arg(player().HP)
             .arg(player().max_hp)
             .arg(faces(player().hasCard))
             .arg(goods.gold_coin)
             .arg(goods.suipian)
             .arg(game->global().over_event().empty()
                      ? QString()
                      : game->global().over_event().rbegin()->second));
  }

  void note_enemy(const EnemyBase& e) {
    note(QStringLiteral("%1 level %2 %3").arg(e.event_name).arg(e.level).arg(skills(e.hasSkill)));
  }

  FightOutcome outcome() {
    return FightOutcome(fight(), player(), game->global(), game->random(), game->fight_purse());
  }

  void note(const QString& line) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%7.2f",
                  static_cast<double>(clock_->now() - fight_start_) / 1e6);
    transcript << QString::fromLatin1(buf) + QStringLiteral("  ") + line;
  }

  // Compares with tests/scenario/expected/<name>.txt; WUXIN_UPDATE_GOLDEN=1 rewrites it.
  void expect_golden(const std::string& name) {
    const std::string path =
        std::string(WUXIN_SOURCE_DIR) + "/tests/scenario/expected/" + name + ".txt";
    const std::string got = transcript.join('\n').toStdString() + "\n";
    if (qEnvironmentVariableIsSet("WUXIN_UPDATE_GOLDEN")) {
      std::ofstream(path, std::ios::binary) << got;
      GTEST_SKIP() << "golden transcript rewritten";
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing " << path;
    std::stringstream want;
    want << in.rdbuf();
    EXPECT_EQ(got, want.str());
  }

  static QString skills(const SkillLevels& k) {
    return QStringLiteral("(贪欲 %1 嗔忿 %2 痴念 %3 慢傲 %4 疑正 %5)")
        .arg(k.tanyu)
        .arg(k.chenfen)
        .arg(k.chinian)
        .arg(k.manao)
        .arg(k.yizheng);
  }

  static QString faces(const QStringList& ids) {
    QStringList out;
    for (const QString& id : ids) out << CardManager::getCard(id, nullptr)->name_of_card;
    return out.join(' ');
  }

 private:
  void make_game() {
    GameOptions options;
    options.data_dir = dir_.path();
    options.pass_phrase = "test-pass-phrase-0123456789a";
    options.random = std::make_unique<SeededRandom>(seed_);
    game = std::make_unique<Game>(std::move(options));
    pace = std::make_unique<Clock>(game->clock(), speed_);
    clock_ = &game->clock();
  }

  double now() const { return static_cast<double>(clock_->now()) / 1e6; }

  bool act() {
    if (!core->end_turn_enabled() || fight().wait_enemy_use_buff ||
        fight().wait_player_delete_hold_card)
      return false;
    if (give_up_on_ > 0 && player_turns_ >= give_up_on_) {
      note(QStringLiteral("player gives up"));
      core->surrender();
      return true;
    }
    const PlainMove move = plain_move(*core, fight(), [this](PlainMove m) {
      if (m == PlainMove::discarded)
        note(QStringLiteral("discard, keeping %1").arg(core->discard().can()));
      else if (m == PlainMove::ended_turn)
        note(QStringLiteral("end turn"));
    });
    return move != PlainMove::none;
  }

  QString held(const Side side) const {
    const auto& row =
        side == Side::player ? cur_->player_row().held_slots() : cur_->enemy_row().held_slots();
    QStringList out;
    for (const auto& s : row) {
      QString t = s->card_res->name_of_card;
      if (s->card_res->has_effect(CardKey::gedang))
        t += QStringLiteral("(%1)").arg(s->card_res->effect(CardKey::gedang));
      out << t;
    }
    return out.join(' ');
  }

  QString hand(const Hand& h) const {
    QStringList out;
    for (const auto& c : h.cards()) out << c->name_of_card;
    return out.join(' ');
  }

  QString gauges(Side side) const {
    return QStringLiteral("HP %1/%2 AP %3/%4 MP %5/%6")
        .arg(cur_->gauge(side, Gauge::hp))
        .arg(cur_->cells(side, Gauge::hp))
        .arg(cur_->gauge(side, Gauge::ap))
        .arg(cur_->cells(side, Gauge::ap))
        .arg(cur_->gauge(side, Gauge::mp))
        .arg(cur_->cells(side, Gauge::mp));
  }

  QString enemy_name() const {
    return watched().enemy_current ? watched().enemy_current->event_name : QString();
  }
  FightInfo& watched() const { return *watched_; }

  // Ahead of the core: a play or a hit is told before what it leads to.
  void watch_plays() {
    plays_ = std::make_unique<QObject>();
    FightInfo* f = &watched();
    const auto play = [this](const QString& who) {
      return [this, who](const CardPtr& card) {
        note(QStringLiteral("%1 plays %2")
                 .arg(who == "enemy" ? enemy_name() : who, card->name_of_card));
      };
    };
    QObject::connect(f, &FightInfo::on_player_use_tili_card, plays_.get(), play("player"));
    QObject::connect(f, &FightInfo::on_player_use_jish_card, plays_.get(), play("player"));
    QObject::connect(f, &FightInfo::on_enemy_use_tili_card, plays_.get(), play("enemy"));
    QObject::connect(f, &FightInfo::on_enemy_use_jish_card, plays_.get(), play("enemy"));
    QObject::connect(f, &FightInfo::less_player_hp, plays_.get(),
                     [this](std::int64_t n) { note(QStringLiteral("player loses %1 HP").arg(n)); });
    QObject::connect(f, &FightInfo::less_enemy_hp, plays_.get(), [this](std::int64_t n) {
      note(QStringLiteral("%1 loses %2 HP").arg(enemy_name()).arg(n));
    });
  }

  // Connected after the core's own receivers, so every line tells what the core has done.
  void watch_core() { watch_core(*core); }
  void watch_core(BattleCore& watched_core) {
    BattleCore* c = &watched_core;
    cur_ = c;
    FightInfo* f = &watched();
    QObject::connect(f, &FightInfo::play_info_ani, c, [this](const QString& t) {
      note(QStringLiteral("message ") + QString(t).replace('\n', '/'));
    });
    QObject::connect(f, &FightInfo::change_round, c, [this] {
      if (cur_->is_over()) return;
      const bool mine = watched().round_current == u"player";
      if (mine) ++player_turns_;
      note(QStringLiteral("turn %1 (%2 in a row)")
               .arg(mine ? QStringLiteral("player") : enemy_name())
               .arg(mine ? watched().player_round_num : watched().enemy_round_num));
      note(QStringLiteral("  player %1 | hand %2 | held %3")
               .arg(gauges(Side::player), hand(cur_->player_hand()), held(Side::player)));
      note(QStringLiteral("  %1 %2 | %3 cards in hand | held %4")
               .arg(enemy_name(), gauges(Side::enemy))
               .arg(cur_->enemy_hand().size())
               .arg(held(Side::enemy)));
    });
    QObject::connect(f, &FightInfo::try_restart_round, c,
                     [this] { note(QStringLiteral("initiative contest again")); });
    QObject::connect(f, &FightInfo::player_win, c, [this] {
      fight_length = game->clock().now() - fight_start_;
      note(QStringLiteral("player wins"));
    });
    QObject::connect(f, &FightInfo::player_lose, c, [this] {
      fight_length = game->clock().now() - fight_start_;
      note(QStringLiteral("player loses"));
    });
    QObject::connect(c, &BattleCore::row_changed, [this](Side side) {
      const QString now_held = held(side);
      QString& before = side == Side::player ? player_held_ : enemy_held_;
      if (now_held != before)
        note(QStringLiteral("%1 holds [%2]")
                 .arg(side == Side::player ? QStringLiteral("player") : enemy_name(), now_held));
      before = now_held;
    });
    player_held_.clear();
    enemy_held_.clear();
  }

  std::uint64_t seed_;
  int speed_ = 1;
  TempDir dir_;
  FightInfo* watched_ = nullptr;  // the live fight, or the replay's
  BattleCore* cur_ = nullptr;
  Clock* clock_ = nullptr;
  std::unique_ptr<FightRecorder> recorder_;
  std::vector<std::pair<QStringList, std::int64_t>> fights_;  // each fight's lines, its record
  EventPtr scene_;
  std::unique_ptr<QObject> plays_;
  Micros fight_start_ = 0;
  int give_up_on_ = 0;
  int player_turns_ = 0;
  QString player_held_, enemy_held_;
};

}  // namespace wuxin::testing
