#pragma once

#include <array>
#include <cstdint>

namespace wuxin {

// The card furnace's levels 1 to 9. At level L the furnace decomposes up to L cards at once
// and fuses from bags of LEVEL up to L.
namespace furnace_levels {

constexpr std::int64_t top_level = 9;

// Furnace fragments to go from level L to L + 1: the whole part of 1.6^L + 5, as a table so
// that no rounding of a power can move a price.
constexpr std::array<std::int64_t, 8> prices = {6, 7, 9, 11, 15, 21, 31, 47};

// 0 at the top level and outside the table.
constexpr std::int64_t upgrade_price(std::int64_t level) {
  return level >= 1 && level < top_level ? prices[static_cast<std::size_t>(level - 1)] : 0;
}

constexpr std::int64_t cards_at_once(std::int64_t level) { return level; }

}  // namespace furnace_levels

}  // namespace wuxin
