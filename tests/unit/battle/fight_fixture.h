#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QStringList>

#include "battle/battle_core.h"
#include "battle/card_manager.h"
#include "battle/fight_info.h"
#include "battle/hand.h"
#include "battle/player_info.h"
#include "foundation/clock.h"
#include "foundation/random.h"
#include "foundation/record_store.h"
#include "support/temp_dir.h"
#include "unit/battle/qt_print.h"
#include "world/events/enemy_base.h"
#include "world/global.h"
#include "world/log_game.h"
#include "world/signal_bus.h"

namespace wuxin::testing {

// The lowest value of every range unless a test queued one: piles keep the order of the
// cards owned, and an enemy's mind-state points all go to doubt.
class LowRandom final : public Random {
 public:
  std::vector<std::int64_t> queue;
  std::int64_t range(std::int64_t lo, std::int64_t hi) override {
    if (queue.empty()) return lo;
    const std::int64_t v = queue.front();
    queue.erase(queue.begin());
    EXPECT_TRUE(v >= lo && v <= std::max(lo, hi)) << v << " outside " << lo << ".." << hi;
    return v;
  }
  double real() override { return 0.0; }
};

// A fight against one enemy on a fresh data directory, run by hand on the virtual clock.
// Battle messages and end signals are written down.
struct FightFixture : ::testing::Test {
  static constexpr const char* pass = "test-pass-phrase-0123456789a";

  TempDir dir;
  Clock clock;
  LowRandom random;
  SignalBus bus;
  std::unique_ptr<RecordStore> store = std::make_unique<RecordStore>(dir.path(), pass);
  std::unique_ptr<LogGame> log = std::make_unique<LogGame>(*store);
  std::unique_ptr<Global> global = std::make_unique<Global>(*store, bus, *log, random, clock);
  FightInfo fight;
  std::unique_ptr<PlayerInfo> player = std::make_unique<PlayerInfo>(*store, random, fight, *global);
  std::shared_ptr<EnemyBase> enemy;
  std::unique_ptr<BattleCore> core;
  QStringList messages;
  int wins = 0, losses = 0;

  FightFixture() {
    QObject::connect(&fight, &FightInfo::play_info_ani,
                     [this](const QString& t) { messages << t; });
    QObject::connect(&fight, &FightInfo::player_win, [this] { ++wins; });
    QObject::connect(&fight, &FightInfo::player_lose, [this] { ++losses; });
  }
  ~FightFixture() override { core.reset(); }

  const WorldContext& ctx() const { return global->context(); }

  // The enemy E, with its figures on file changed as a test needs before the fight reads them.
  template <typename E>
  EnemyBase& meet(const QStringList& cards = {}, SkillLevels skills = {}) {
    enemy = std::make_shared<E>(ctx());
    enemy->init_event_data();
    if (!cards.isEmpty()) enemy->hasCard = cards;
    enemy->hasSkill = skills;
    enemy->save_enemy_info();
    return *enemy;
  }

  void begin(const QString& start_by = QStringLiteral("player")) {
    fight.begin_fight(enemy, start_by);
    core = std::make_unique<BattleCore>(clock, random, fight, *player);
    core->start();
  }

  void run(double s) { clock.advance(seconds(s)); }
  double now() const { return static_cast<double>(clock.now()) / 1e6; }
  // Advances in small steps until cond holds; false if it never does within limit seconds.
  template <typename Cond>
  bool run_until(Cond cond, double limit = 60.0) {
    for (double t = 0; t < limit; t += 0.01) {
      if (cond()) return true;
      clock.advance(seconds(0.01));
    }
    return cond();
  }
  bool player_can_play() const {
    return core->end_turn_enabled() && !fight.wait_enemy_use_buff &&
           !fight.wait_player_delete_hold_card;
  }
  QStringList names(const std::vector<CardPtr>& cards) const {
    QStringList out;
    for (const auto& c : cards) out << c->identifier();
    return out;
  }
  QStringList hand() const { return names(core->player_hand().cards()); }
  QStringList enemy_hand() const { return names(core->enemy_hand().cards()); }
  // Plays the first card with that identifier.
  bool play(const QString& id) {
    const auto& cards = core->player_hand().cards();
    for (std::size_t i = 0; i < cards.size(); ++i)
      if (cards[i]->identifier() == id) return core->play_card(i);
    ADD_FAILURE() << "no " << id.toStdString() << " in hand";
    return false;
  }
  std::int64_t gauge(Side s, Gauge g) const { return core->gauge(s, g); }
};

}  // namespace wuxin::testing
