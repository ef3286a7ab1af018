/*
 * Turns script action names into ActionKind values and back through one shared table, and finds
 * titles by a linear search.
 */
#include "dialogue/script.h"

#include <array>

namespace wuxin {

namespace {

// Indexed by ActionKind, so the order must follow the enum: action_name(ActionKind::input_name)
// reads entry 3.
constexpr std::array<QStringView, 5> kActionNames = {
    u"first_load_game_over", u"set_force", u"set_event_over", u"input_name", u"hide_cover_layer"};

}  // namespace

QStringView action_name(ActionKind kind) { return kActionNames[static_cast<std::size_t>(kind)]; }

std::optional<ActionKind> action_by_name(QStringView name) {
  for (std::size_t i = 0; i < kActionNames.size(); ++i)
    if (kActionNames[i] == name) return static_cast<ActionKind>(i);
  return std::nullopt;
}

bool action_takes_argument(ActionKind kind) { return kind == ActionKind::set_force; }

int DialogueScript::find_title(QStringView name) const {
  for (std::size_t i = 0; i < titles.size(); ++i)
    if (titles[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace wuxin
