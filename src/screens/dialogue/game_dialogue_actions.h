#pragma once

#include "dialogue/dialogue_actions.h"

namespace wuxin {

class Global;
class SignalBus;

// What the dialogue scripts may make happen in the running game.
class GameDialogueActions : public DialogueActions {
 public:
  GameDialogueActions(Global& global, SignalBus& bus) : global_(global), bus_(bus) {}

  ActionResult first_load_game_over() override;
  ActionResult set_force(const QString& force_name) override;
  // Refused when only the scene is on the stack: a scene is never ended this way.
  ActionResult set_event_over() override;
  ActionResult input_name() override;
  ActionResult hide_cover_layer() override;
  QString player_name() const override;

 private:
  Global& global_;
  SignalBus& bus_;
};

}  // namespace wuxin
