#include "battle/fight_recorder.h"

#include "battle/fight_info.h"
#include "battle/player_info.h"
#include "foundation/clock.h"

namespace wuxin {

FightRecorder::FightRecorder(Clock& clock, Random& dice, FightInfo& fight, PlayerInfo& player)
    : clock_(clock), fight_(fight), player_(player), dice_(dice) {}

FightRecorder::~FightRecorder() = default;

void FightRecorder::begin(BattleCore& core) {
  start_ = clock_.now();
  record_ = FightRecord{};
  // The times are the game's, the fight's clock paced at this speed over them: played again
  // at the same speed, every action falls between the same two timer steps as it did.
  record_.speed = clock_.speed();
  record_.enemy_name = fight_.enemy_current->event_name;
  record_.enemy_pic = fight_.enemy_current->event_pic;
  record_.enemy_pro = fight_.enemy_current->event_pro;
  record_.start_by = fight_.start_by;
  record_.wait_enemy_use_buff = fight_.wait_enemy_use_buff;
  record_.player = player_.to_json();
  core.on_action = [this](BattleCore::Action a, std::int64_t index) {
    if (!done()) record_.steps.push_back({a, index, clock_.now() - start_});
  };
  context_ = std::make_unique<QObject>();
  QObject::connect(&fight_, &FightInfo::player_win, context_.get(),
                   [this] { end(QStringLiteral("player")); });
  QObject::connect(&fight_, &FightInfo::player_lose, context_.get(),
                   [this] { end(QStringLiteral("enemy")); });
}

void FightRecorder::started() {
  // The enemy's figures are set up from its record as the fight starts.
  record_.enemy = fight_.enemy_current->enemy_info_json();
}

void FightRecorder::end(const QString& winner) {
  if (done()) return;
  record_.winner = winner;
  record_.length = clock_.now() - start_;
  record_.draws = dice_.draws();
  record_.reals = dice_.reals();
  if (on_done) on_done(record_);
}

}  // namespace wuxin
