#pragma once

#include <cstdint>
#include <map>

#include <QString>

#include "progression/player_figures.h"

namespace wuxin {

class SignalBus;

// Doubt (疑正): more experience and card fragments after a won fight.
class Yizheng {
 public:
  static constexpr MindState state = MindState::yizheng;
  static inline const QString name = QStringLiteral("疑正");

  struct Level {
    QString curr;
    QString total;
    std::int64_t exp_percent;  // the extra experience in hundredths of the base
    std::int64_t suipian_add;  // extra card fragments
    double exp_add() const { return static_cast<double>(exp_percent) / 100.0; }
  };

  static const std::map<std::int64_t, Level>& yizheng_dir();

  static double get_exp_add(std::int64_t num);
  // The same in whole hundredths, so that rewards are reckoned without rounding drift.
  static std::int64_t get_exp_percent(std::int64_t num);
  static std::int64_t get_suipian_add(std::int64_t num);

  static void add_level(PlayerFigures& player, SignalBus& bus);
  static void reset(PlayerFigures& player, SignalBus& bus);
};

}  // namespace wuxin
