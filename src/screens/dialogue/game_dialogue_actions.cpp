/*
 * Carries out dialogue-script requests on the running game: state changes go to global_, while
 * screen changes are emitted on bus_. An action reports done as soon as its call or signal has
 * returned; only ending an event can be refused here.
 */
#include "screens/dialogue/game_dialogue_actions.h"

#include "world/global.h"
#include "world/signal_bus.h"

namespace wuxin {

ActionResult GameDialogueActions::first_load_game_over() {
  global_.first_load_game_over();
  return ActionResult::done();
}

ActionResult GameDialogueActions::set_force(const QString& force_name) {
  global_.set_force(force_name);
  // The attribute panel would otherwise show the force only at its next refresh.
  emit bus_.show_user_attr();
  return ActionResult::done();
}

ActionResult GameDialogueActions::set_event_over() {
  // Counts of 0 and 1 are refused before global_ is touched; 2 or more goes through.
  if (global_.event_num() < 2)
    return ActionResult::failed(QStringLiteral("no found event on top of the scene"));
  global_.set_event_over();
  return ActionResult::done();
}

ActionResult GameDialogueActions::input_name() {
  emit bus_.input_name();
  return ActionResult::done();
}

ActionResult GameDialogueActions::hide_cover_layer() {
  emit bus_.hide_cover_layer();
  return ActionResult::done();
}

QString GameDialogueActions::player_name() const { return global_.player_name.value_or(QString()); }

}  // namespace wuxin
