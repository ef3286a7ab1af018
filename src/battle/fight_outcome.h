#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include <QString>

#include "battle/result_info.h"

namespace wuxin {

class FightInfo;
class Global;
class PlayerInfo;
class Random;

// The goods the outcome pays into and takes from. The Game binds it to its GoodsInfo.
struct FightPurse {
  std::function<void(std::int64_t suipian, std::int64_t gold)> add_spoils;  // added and saved
  std::function<std::int64_t()> ad_coin;
  std::function<void()> less_ad_coin;  // one coin, saved
  // The fight against that enemy ended, told once when its outcome is paid: a win with its
  // spoils, a loss with the revival or the retreat.
  std::function<void(const QString& enemy, bool won)> fight_settled;
};

// What a fight's end does to the records, step by step as the result panel shows it: after a
// win the spoils, the reward card and the experience counted point by point into level-ups,
// then the enemy's event ends; after a loss a revival for an ad coin or a retreat at 1 HP.
// The panel owns the timing; each step here is done once however often it is asked.
class FightOutcome {
 public:
  static constexpr double count_step_seconds = 0.025;

  FightOutcome(FightInfo& fight, PlayerInfo& player, Global& global, Random& random,
               FightPurse purse);

  // The spoils of the current enemy, drawn the first time they are asked for.
  const ResultInfo& result_info();
  // Fragments and gold into the goods, saved.
  void pay_goods();
  // The card offered at `index` joins the player's cards, saved. Only one choice is taken.
  bool choose_card(std::size_t index);
  bool card_chosen() const { return card_chosen_; }

  struct CountStep {
    bool done;      // nothing left: the enemy's event is over and the player saved
    bool level_up;  // this point completed a level
  };
  // One point of the won experience; every started point counts.
  CountStep count_exp_step();
  std::int64_t exp_left() const { return exp_left_.value_or(0); }

  enum class Revival { revived, no_ad_coin };
  // One ad coin: full HP and the enemy attacks 30 s later. Without a coin nothing changes.
  Revival fuhuo();
  // Leave the lost fight with 1 HP.
  void retreat();

 private:
  FightInfo& fight_;
  PlayerInfo& player_;
  Global& global_;
  Random& random_;
  FightPurse purse_;
  std::optional<ResultInfo> result_;
  std::optional<std::int64_t> exp_left_;
  bool paid_ = false;
  bool card_chosen_ = false;
  bool event_over_ = false;
  bool settled_ = false;

  void settle(bool won);
};

}  // namespace wuxin
