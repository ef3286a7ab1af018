#pragma once

#include <cstdint>

#include <QStringList>

#include "progression/exp_tool.h"

namespace wuxin {

// The spoils of beating an enemy.
struct ResultInfo {
  ExpReward add_exp;
  std::int64_t add_suipian = 0;
  std::int64_t add_goid_icon = 0;  // gold; the record key is spelled so
  QStringList card_get;            // the two cards offered, possibly the same
};

}  // namespace wuxin
