#pragma once

#include <QString>

namespace wuxin {

// What a game action answers: done, or failed with a reason for the fault report.
class ActionResult {
 public:
  static ActionResult done() { return {}; }
  static ActionResult failed(QString reason) { return ActionResult(std::move(reason)); }
  bool ok() const { return reason_.isEmpty(); }
  const QString& reason() const { return reason_; }

 private:
  ActionResult() = default;
  explicit ActionResult(QString reason)
      : reason_(reason.isEmpty() ? QStringLiteral("failed") : std::move(reason)) {}
  QString reason_;
};

// The game's side of the scripts: the only things a script can make happen. The game
// implements it over Global and SignalBus; tests implement it with a recorder.
class DialogueActions {
 public:
  virtual ~DialogueActions() = default;

  virtual ActionResult first_load_game_over() = 0;
  virtual ActionResult set_force(const QString& force_name) = 0;
  virtual ActionResult set_event_over() = 0;
  // Opens the name entry. The dialogue waits until DialogueRunner::name_confirmed().
  virtual ActionResult input_name() = 0;
  virtual ActionResult hide_cover_layer() = 0;

  // Fills {player_name}; empty before a name is set.
  virtual QString player_name() const = 0;
};

}  // namespace wuxin
