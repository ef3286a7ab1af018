/*
 * Plays a recorded fight again on its own FightInfo, player and enemy, with dice that return the
 * recorded draws. After start, the caller moves time through advance or run_to_end, which feed the
 * player's recorded actions to the core at their recorded times. The first win or loss signal
 * fixes the winner and whether the dice had strayed, and the verdict methods compare that with the
 * record.
 */
#include "battle/fight_replay.h"

#include <algorithm>

#include "battle/battle_core.h"
#include "battle/card_manager.h"
#include "battle/fight_info.h"
#include "battle/player_info.h"
#include "foundation/clock.h"
#include "world/events/enemy_base.h"

namespace wuxin {

namespace {

// The recorded enemy: its figures come from the record, never from its own file.
class ReplayEnemy final : public EnemyBase {
 public:
  // figures_ is filled before the body runs, which set_enemy_info relies on. Called from this
  // constructor, the virtual call resolves to the version in this class.
  ReplayEnemy(const WorldContext& ctx, const FightRecord& r)
      : EnemyBase(ctx, Profile{r.enemy_name, r.enemy_pro, {}, r.enemy_pic, {}, {}}),
        figures_(r.enemy) {
    event_pic = r.enemy_pic;
    event_pro = r.enemy_pro;
    set_enemy_info();
  }

  // Rebuilds everything from the stored figures, so calling it again restores the enemy's starting
  // state. Missing numbers become 0 and missing lists empty.
  void set_enemy_info() override {
    const Json& r = figures_;
    level = get_count(r, "level", 0);
    HP = get_count(r, "HP", 0);
    AP = get_count(r, "AP", 0);
    MP = get_count(r, "MP", 0);
    hasCard.clear();
    if (const auto it = r.find("hasCard"); it != r.end() && it->is_array())
      for (const Json& c : *it)
        if (c.is_string()) hasCard << QString::fromStdString(c.get<std::string>());
    hasSkill = SkillLevels{};
    if (const auto it = r.find("hasSkill"); it != r.end() && it->is_object())
      hasSkill = SkillLevels::from_json(*it);
  }

 private:
  Json figures_;
};

}  // namespace

// The order matters: the player takes a reference to the fight, and the enemy must exist before
// begin_fight. Steps are timed on clock_, while the core runs on pace_, which applies the recorded
// speed.
FightReplay::FightReplay(const FightRecord& record, Clock& clock, const WorldContext& ctx)
    : record_(record),
      clock_(clock),
      pace_(clock, static_cast<int>(record.speed)),
      dice_(record.draws, record.reals) {
  fight_ = std::make_unique<FightInfo>();
  fight_->is_replay = true;
  player_ = std::make_unique<PlayerInfo>(ctx.records, dice_, *fight_, ctx.global);
  player_->apply_json(record_.player);
  enemy_ = std::make_shared<ReplayEnemy>(ctx, record_);
  fight_->begin_fight(enemy_, record_.start_by);
  fight_->wait_enemy_use_buff = record_.wait_enemy_use_buff;
}

// A second call returns the same core, so a caller may build it ahead of start. The connections
// use the core as context and vanish with it.
BattleCore& FightReplay::build_core() {
  if (core_) return *core_;
  core_ = std::make_unique<BattleCore>(pace_, dice_, *fight_, *player_);
  QObject::connect(fight_.get(), &FightInfo::player_win, core_.get(), [this] {
    winner_ = QStringLiteral("player");
    on_end();
  });
  QObject::connect(fight_.get(), &FightInfo::player_lose, core_.get(), [this] {
    winner_ = QStringLiteral("enemy");
    on_end();
  });
  return *core_;
}

FightReplay::~FightReplay() {
  // The core goes first, as it holds references to the fight, player, dice and pace.
  core_.reset();
  fight_->reset_fight_info();
}

void FightReplay::on_end() {
  if (ended_) return;
  ended_ = true;
  // Taken at the moment of the end, so draws made afterwards cannot alter the verdict.
  dice_diverged_at_end_ = dice_.diverged();
}

void FightReplay::start() {
  build_core();
  start_ = clock_.now();
  core_->start();
}

// With no core and no steps left, advance returns at once and run_to_end does not loop.
void FightReplay::retire() {
  core_.reset();
  next_step_ = record_.steps.size();
}

// Splits the span at each action due in it. For a span from 100 to 150 ms with a step at 120, the
// clock moves 20 ms, the action is played, then the clock moves the other 30.
void FightReplay::advance(Micros d) {
  if (!core_) return;
  const Micros until = clock_.now() + d;
  while (next_step_ < record_.steps.size() && start_ + record_.steps[next_step_].at <= until) {
    const FightRecord::Step& step = record_.steps[next_step_++];
    // Actions of one instant follow each other with no clock step between them.
    if (start_ + step.at > clock_.now()) clock_.advance(start_ + step.at - clock_.now());
    // Actions without a card may carry -1, which would turn into a huge number as an unsigned
    // index.
    const auto index = static_cast<std::size_t>(std::max<std::int64_t>(0, step.index));
    switch (step.action) {
      case BattleCore::Action::play_card:
        core_->play_card(index);
        break;
      case BattleCore::Action::end_turn:
        core_->end_turn();
        break;
      case BattleCore::Action::discard_toggle:
        core_->discard_toggle(index);
        break;
      case BattleCore::Action::discard_confirm:
        core_->discard_confirm();
        break;
      case BattleCore::Action::surrender:
        core_->surrender();
        break;
    }
  }
  if (until > clock_.now()) clock_.advance(until - clock_.now());
}

// Runs in frames of 50 ms, the last one shortened: a limit of 120 ms gives 50, 50 and 20. The
// limit bounds a replay that never reaches an end.
void FightReplay::run_to_end(Micros limit) {
  const Micros stop = clock_.now() + limit;
  const Micros frame = millis(50);
  while (core_ && clock_.now() < stop && (!ended_ || next_step_ < record_.steps.size()))
    advance(std::min(frame, stop - clock_.now()));
}

bool FightReplay::ended_as_recorded() const {
  return ended_ && winner_ == record_.winner && !dice_diverged_at_end_;
}

// Before the end only the dice can be judged; after it the winner must match as well.
bool FightReplay::diverged() const {
  if (ended_) return !ended_as_recorded();
  return dice_.diverged();
}

}  // namespace wuxin
