/*
 * Picks display colours from fixed tables, by number, by tier or by type, and turns them into
 * text. The tables store packed 0xRRGGBB values, which hex() splits into an Rgb.
 */
#include "world/color_tool.h"

#include <array>

namespace wuxin {

// Each channel is padded to two lower-case hex digits, so 18, 170, 156 gives "#12aa9c".
QString Rgb::name() const {
  return QStringLiteral("#%1%2%3")
      .arg(r, 2, 16, QLatin1Char('0'))
      .arg(g, 2, 16, QLatin1Char('0'))
      .arg(b, 2, 16, QLatin1Char('0'));
}

namespace {

// Each cast keeps the low 8 bits: 0x12AA9C >> 8 is 0x12AA, which leaves 0xAA for green.
Rgb hex(unsigned v) {
  return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
          static_cast<std::uint8_t>(v)};
}

}  // namespace

namespace ColorTool {

Rgb getColor(long long num) {
  static constexpr std::array<unsigned, 12> table = {
      0xFF8000, 0xFFFF00, 0x800000, 0x00FF00, 0x00FF80, 0x00FFFF,
      0x0000FF, 0xFF0000, 0x8000FF, 0xFF00FF, 0xFF0080, 0xFF0000,
  };
  // Ten numbers share a colour and the cycle repeats after 120: 125 becomes 5, entry 0. The
  // remainder keeps the sign, so -5 becomes 115, entry 11.
  long long m = num % 120;
  if (m < 0) m += 120;  // gains are never negative; stay in the table if one is
  return hex(table[static_cast<std::size_t>(m / 10)]);
}

Rgb get_T_color(const QString& tier) {
  struct Entry {
    const char* tier;
    unsigned rgb;
  };
  static constexpr std::array<Entry, 9> table = {{
      {"T1", 0xBBB5AC},
      {"T2", 0x93D5DC},
      {"T3", 0x12AA9C},
      {"T4", 0x12AA9C},
      {"T5", 0x2F90B9},
      {"T6", 0x1661AB},
      {"T7", 0x61649F},
      {"T8", 0x440E25},
      {"T9", 0xEE4866},
  }};
  // The match is exact and case-sensitive; an unlisted tier gets a default Rgb.
  for (const auto& e : table)
    if (tier == QLatin1String(e.tier)) return hex(e.rgb);
  return {};
}

Rgb get_color_by_type(const QString& type) {
  struct Entry {
    const char* type;
    unsigned rgb;
  };
  // Not interchangeable with the tier table: T9 differs, and T1 to T3 are absent and fall through
  // to the default.
  static constexpr std::array<Entry, 9> table = {{
      {"base", 0x93D5DC},
      {"BASE", 0x93D5DC},
      {"find", 0x12AA9C},
      {"T4", 0x12AA9C},
      {"T5", 0x2F90B9},
      {"T6", 0x1661AB},
      {"T7", 0x61649F},
      {"T8", 0x440E25},
      {"T9", 0xFF0000},
  }};
  for (const auto& e : table)
    if (type == QLatin1String(e.type)) return hex(e.rgb);
  return {};
}

}  // namespace ColorTool
}  // namespace wuxin
