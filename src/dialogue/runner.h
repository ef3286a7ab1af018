#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "dialogue/dia_var.h"
#include "dialogue/dialogue_actions.h"
#include "dialogue/script.h"
#include "foundation/timer.h"

namespace wuxin {

struct DeliveredResponse {
  QString text;
  bool allowed = true;  // its condition holds; a disallowed response is shown but not chosen
};

// A line as the player gets it, {player_name} filled in.
struct DialogueLine {
  QString speaker;  // may be empty
  QString text;     // may be empty
  // The player speaks ({player_name} alone as the speaker): a player named like a character
  // of the story is still told apart from that character.
  bool by_player = false;
  LineTiming timing;
  std::vector<DeliveredResponse> responses;
  int source_line = 0;

  // The wait of a timed line after its typing ends: "auto" allows 0.02 s per character.
  Micros display_time() const;
};

class DialogueListener {
 public:
  virtual ~DialogueListener() = default;
  virtual void line_delivered(const DialogueLine& line) = 0;
  // A game action is about to run; the line stays current until the next delivery.
  virtual void action_started(ActionKind kind) { (void)kind; }
  // The end. fault is empty for a normal end, else "file:line: what went wrong". The runner
  // may be destroyed from here.
  virtual void dialogue_ended(const QString& fault) = 0;
};

// Runs one dialogue of a parsed script, from a title to its end. Between lines it runs the
// script's statements at once; it stops at a line (until next() or choose()), at input_name
// (until name_confirmed()) and at the end. A fault ends the dialogue like the end would, and
// takes the cover down if the script had not done so yet, so that the game is never left
// dimmed and paused behind a dead dialogue.
class DialogueRunner {
 public:
  enum class State { idle, line, waiting_for_name, ended };

  DialogueRunner(Clock& clock, DialogueActions& actions, DiaVar& vars);
  DialogueRunner(const DialogueRunner&) = delete;
  DialogueRunner& operator=(const DialogueRunner&) = delete;
  ~DialogueRunner();

  void set_listener(DialogueListener* listener) { listener_ = listener; }

  // From idle only. A missing script or title is a fault.
  bool start(ScriptPtr script, const QString& title);
  // Goes on from a line without responses (also what a timed line does by itself).
  bool next();
  // Picks an allowed response of the current line by its position in the line's list.
  bool choose(int index);
  // The name entry accepted a name: the dialogue goes on after input_name.
  bool name_confirmed();
  // The current line is fully on screen: a timed line starts counting now.
  void line_presented();

  State state() const { return state_; }
  const DialogueLine& line() const { return line_; }  // the current or last line
  const QString& fault() const { return fault_; }
  bool waiting_out_line() const { return timer_.is_active(); }

 private:
  void pump();
  void execute();
  // Each returns false when the dialogue stopped (line, wait or end) or the runner died.
  bool run_action(const Statement& st, const RunAction& action);
  bool run_assign(const Statement& st, const AssignVar& assign);
  void deliver(int pc, const SayLine& say);
  void go_to(const Target& target, int after_pc);
  void finish(const QString& fault);
  QString where(int source_line) const;
  QString fill(const QString& text) const;

  DialogueActions& actions_;
  DiaVar& vars_;
  DialogueListener* listener_ = nullptr;
  Timer timer_;
  ScriptPtr script_;
  State state_ = State::idle;
  DialogueLine line_;
  int line_pc_ = -1;  // statement of the current line
  int pc_ = 0;        // next statement to run
  int end_ = 0;       // end of the current title
  bool run_wanted_ = false;
  bool busy_ = false;
  bool name_arrived_ = false;
  bool cover_hidden_ = false;
  bool presented_ = false;
  QString fault_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace wuxin
