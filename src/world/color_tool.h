#pragma once

#include <cstdint>

#include <QString>

namespace wuxin {

// An 8-bit RGB colour. Rules stay free of Qt Gui; views take the "#rrggbb" text.
struct Rgb {
  std::uint8_t r = 255, g = 255, b = 255;
  QString name() const;  // "#rrggbb", lower case
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The game's three colour tables.
namespace ColorTool {

// Colour of an exploration gain; the table of twelve repeats every 120.
Rgb getColor(long long num);
// Tint of a log tier badge ("T1" to "T9"); an unknown tier is white.
Rgb get_T_color(const QString& tier);
// Colour of a notice type ("base", "BASE", "find", "T4" to "T9"); an unknown type is white.
Rgb get_color_by_type(const QString& type);

}  // namespace ColorTool
}  // namespace wuxin
