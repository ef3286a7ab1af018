#pragma once

#include <cstdint>
#include <variant>

#include <QString>

namespace wuxin {

// An amount printed on a card: a number, or the text "x" (all the owner has) until the card
// is played.
using CardValue = std::variant<std::int64_t, QString>;

inline bool is_text(const CardValue& v) { return std::holds_alternative<QString>(v); }

// A text counts as 0: only a played card's amounts are ever acted on.
inline std::int64_t number_of(const CardValue& v) {
  const auto* n = std::get_if<std::int64_t>(&v);
  return n ? *n : 0;
}

inline QString text_of(const CardValue& v) {
  const auto* t = std::get_if<QString>(&v);
  return t ? *t : QString::number(std::get<std::int64_t>(v));
}

}  // namespace wuxin
