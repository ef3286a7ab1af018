#pragma once

#include <cstdint>

#include <QString>

#include "world/log_game.h"

namespace wuxin::bench {

// The entries a long play leaves, in their usual mix of lengths.
inline void fill_log(LogGame& log, std::int64_t n) {
  for (std::int64_t i = 0; i < n; ++i) {
    if (i % 2 == 0)
      log.add_log(QStringLiteral("刀锯狱——探索结束。\n探索进度 + %1").arg(i),
                  QStringLiteral("基本"), QStringLiteral("T1"));
    else
      log.add_log(QStringLiteral("查看 —— 小工"), QStringLiteral("查看"), QStringLiteral("T3"));
  }
}

}  // namespace wuxin::bench
