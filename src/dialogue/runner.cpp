/*
 * Runs a dialogue script: execute() works through statements until a line is delivered, a name is
 * awaited or the dialogue ends. pc_ is the next statement and end_ the end of the current title.
 * next(), choose(), name_confirmed() and the line timer only set where to go on and call pump(),
 * which alone calls execute(). Callbacks may re-enter or destroy the runner, so busy_ and alive_
 * are checked around them. Faults go through finish(), which tells the listener.
 */
#include "dialogue/runner.h"

#include <exception>
#include <limits>

#include "dialogue/characters.h"

namespace wuxin {

namespace {

// A script that jumps around this long without a line or a wait is stuck in a loop.
constexpr int kMaxStepsBetweenLines = 10'000;

}  // namespace

// Automatic timing gives 20 ms per character, so 25 characters stay for 500 ms.
Micros DialogueLine::display_time() const {
  switch (timing.kind) {
    case LineTiming::Kind::none:
      return 0;
    case LineTiming::Kind::automatic:
      return millis(20) * static_cast<Micros>(character_count(text));
    case LineTiming::Kind::seconds:
      return seconds(timing.seconds);
  }
  return 0;
}

DialogueRunner::DialogueRunner(Clock& clock, DialogueActions& actions, DiaVar& vars)
    : actions_(actions), vars_(vars), timer_(clock, [this] { next(); }) {}

// Functions that call out hold their own copy of the shared flag, so they can still read it after
// the runner is gone.
DialogueRunner::~DialogueRunner() { *alive_ = false; }

bool DialogueRunner::start(ScriptPtr script, const QString& title) {
  if (state_ != State::idle) return false;
  script_ = std::move(script);
  const int t = script_ ? script_->find_title(title) : -1;
  // A null script is handled like a missing title. The caller gets false, and the listener is told
  // of the end as well.
  if (t < 0) {
    state_ = State::line;  // so that finish() runs once
    finish(
        QStringLiteral("%1: no title '%2'").arg(script_ ? script_->file_name : QString(), title));
    return false;
  }
  const Title& found = script_->titles[static_cast<std::size_t>(t)];
  pc_ = found.first;
  end_ = found.end;
  state_ = State::line;
  pump();
  return true;
}

bool DialogueRunner::next() {
  // Refused between lines, on a line that needs a choice, and while an earlier advance is still
  // pending; a second call in the same callback therefore skips no line.
  if (state_ != State::line || line_pc_ < 0 || !line_.responses.empty() || run_wanted_)
    return false;
  pc_ = line_pc_ + 1;
  pump();
  return true;
}

bool DialogueRunner::choose(int index) {
  if (state_ != State::line || line_pc_ < 0 || run_wanted_ || index < 0 ||
      index >= static_cast<int>(line_.responses.size()) ||
      !line_.responses[static_cast<std::size_t>(index)].allowed)
    return false;
  // line_.responses holds an entry for every response of the statement, allowed or not, so the
  // same index fits both lists.
  const auto& say = std::get<SayLine>(script_->statements[static_cast<std::size_t>(line_pc_)].body);
  go_to(say.responses[static_cast<std::size_t>(index)].target, line_pc_ + 1);
  pump();
  return true;
}

bool DialogueRunner::name_confirmed() {
  if (state_ != State::waiting_for_name || name_arrived_) return false;
  name_arrived_ = true;
  if (!busy_) {  // else run_action is still inside input_name() and goes on by itself
    state_ = State::line;
    pump();
  }
  return true;
}

// Time runs from the moment the line is fully shown, and only the first call counts. A line with
// responses gets no timer, even when timed, because it waits for a choice.
void DialogueRunner::line_presented() {
  if (state_ != State::line || line_pc_ < 0 || presented_ || run_wanted_) return;
  presented_ = true;
  if (line_.timing.timed() && line_.responses.empty()) timer_.start(line_.display_time(), false);
}

// Only moves the position and runs nothing. Going to a title replaces end_ too, so the script does
// not come back to the title it left. The end target puts pc_ at end_, which makes execute()
// finish normally.
void DialogueRunner::go_to(const Target& target, int after_pc) {
  switch (target.kind) {
    case Target::Kind::title: {
      const Title& t = script_->titles[static_cast<std::size_t>(target.title)];
      pc_ = t.first;
      end_ = t.end;
      break;
    }
    case Target::Kind::end:
      pc_ = end_;
      break;
    case Target::Kind::next:
      pc_ = after_pc;
      break;
  }
}

// Listeners may call back into the runner; those calls only set where to go, and this loop
// runs them one after another, so the stack does not grow with the length of a dialogue.
void DialogueRunner::pump() {
  // A timer left over from the old line would otherwise advance the next one.
  timer_.stop();
  line_pc_ = -1;
  run_wanted_ = true;
  // In a nested call the request stays in run_wanted_ for the outer loop to pick up.
  if (busy_) return;
  const auto alive = alive_;
  busy_ = true;
  while (run_wanted_ && state_ == State::line) {
    run_wanted_ = false;
    execute();
    // The runner was destroyed in a callback, so not even busy_ may be touched.
    if (!*alive) return;
  }
  busy_ = false;
}

void DialogueRunner::execute() {
  for (int steps = 0; pc_ < end_; ++steps) {
    // Stepped on before the statement runs, so a skipped statement needs no further work and a
    // jump to "next" can use pc_ as it is.
    const int pc = pc_++;
    const Statement& st = script_->statements[static_cast<std::size_t>(pc)];
    if (steps >= kMaxStepsBetweenLines)
      return finish(where(st.source_line) + QStringLiteral(": the script loops without a line"));
    if (st.condition && !st.condition->eval(vars_)) continue;
    if (const auto* say = std::get_if<SayLine>(&st.body)) return deliver(pc, *say);
    if (const auto* action = std::get_if<RunAction>(&st.body)) {
      if (!run_action(st, *action)) return;
    } else if (const auto* assign = std::get_if<AssignVar>(&st.body)) {
      if (!run_assign(st, *assign)) return;
    } else {
      go_to(std::get<Jump>(st.body).target, pc_);
    }
  }
  // Running past the last statement of a title is the normal end, without a fault.
  finish({});
}

// Returns true only if execute() may go on; false means the runner is gone, a fault has ended the
// dialogue, or the name is still awaited.
bool DialogueRunner::run_action(const Statement& st, const RunAction& action) {
  const auto alive = alive_;
  if (listener_) listener_->action_started(action.kind);
  if (!*alive) return false;
  const bool waits = action.kind == ActionKind::input_name;
  if (waits) {
    // Set before input_name() is called, so that a confirmation arriving from inside that call is
    // accepted.
    state_ = State::waiting_for_name;
    name_arrived_ = false;
  }
  QString failure;
  try {
    ActionResult r = ActionResult::done();
    switch (action.kind) {
      case ActionKind::first_load_game_over:
        r = actions_.first_load_game_over();
        break;
      case ActionKind::set_force:
        r = actions_.set_force(action.argument);
        break;
      case ActionKind::set_event_over:
        r = actions_.set_event_over();
        break;
      case ActionKind::input_name:
        r = actions_.input_name();
        break;
      case ActionKind::hide_cover_layer:
        cover_hidden_ = true;  // attempted: a failed take-down is not tried again
        r = actions_.hide_cover_layer();
        break;
    }
    if (!r.ok()) failure = r.reason();
  } catch (const std::exception& e) {
    failure = QString::fromUtf8(e.what());
  } catch (...) {
    failure = QStringLiteral("unknown error");
  }
  if (!*alive) return false;
  if (!failure.isEmpty()) {
    // Leaves the waiting state first, so a name_confirmed() made during finish() is refused.
    state_ = State::line;
    finish(QStringLiteral("%1: %2 failed: %3")
               .arg(where(st.source_line), action_name(action.kind), failure));
    return false;
  }
  if (!waits) return true;
  if (!name_arrived_) return false;  // name_confirmed() resumes
  state_ = State::line;
  return true;
}

bool DialogueRunner::run_assign(const Statement& st, const AssignVar& assign) {
  // Computed in long long, so that 2147483647 + 1 is seen as out of range instead of overflowing.
  // The variable then keeps its old value.
  long long v = assign.value;
  const long long old = vars_.get(assign.var);
  if (assign.op == AssignVar::Op::add) v = old + v;
  if (assign.op == AssignVar::Op::subtract) v = old - v;
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
    finish(QStringLiteral("%1: %2 leaves the whole-number range")
               .arg(where(st.source_line), DiaVar::name_of(assign.var)));
    return false;
  }
  vars_.set(assign.var, static_cast<int>(v));
  return true;
}

void DialogueRunner::deliver(int pc, const SayLine& say) {
  DialogueLine line{
      fill(say.speaker), fill(say.text), say.speaker == u"{player_name}", say.timing, {}, 0};
  line.source_line = script_->statements[static_cast<std::size_t>(pc)].source_line;
  bool any_allowed = say.responses.empty();
  for (const auto& r : say.responses) {
    // Conditions are judged once, with the variables as they stand at delivery. A refused response
    // stays in the list, marked as not allowed.
    const bool allowed = !r.condition || r.condition->eval(vars_);
    any_allowed = any_allowed || allowed;
    line.responses.push_back({fill(r.text), allowed});
  }
  if (!any_allowed)
    return finish(where(line.source_line) +
                  QStringLiteral(": no response of this line is allowed"));
  // The line is fully recorded before the listener hears of it, because the listener may call
  // next() or line_presented() at once. Nothing is touched afterwards, as it may also destroy the
  // runner.
  line_ = std::move(line);
  line_pc_ = pc;
  presented_ = false;
  if (listener_) listener_->line_delivered(line_);
}

void DialogueRunner::finish(const QString& fault) {
  if (state_ == State::ended) return;
  timer_.stop();
  line_pc_ = -1;
  run_wanted_ = false;
  const auto alive = alive_;
  // After a fault the script can no longer take the cover down itself, so it is done here unless
  // it was already tried.
  if (!fault.isEmpty() && !cover_hidden_) {
    cover_hidden_ = true;
    try {
      (void)actions_.hide_cover_layer();
    } catch (...) {  // the fault being reported is the one that matters
    }
    if (!*alive) return;
  }
  // Set before the listener is told, so calls it makes back into the runner are refused.
  state_ = State::ended;
  fault_ = fault;
  if (listener_) listener_->dialogue_ended(fault_);
}

QString DialogueRunner::where(int source_line) const {
  return QStringLiteral("%1:%2").arg(script_->file_name).arg(source_line);
}

QString DialogueRunner::fill(const QString& text) const {
  // Text without a brace is returned without asking for the player's name.
  if (!text.contains(u'{')) return text;
  QString out = text;
  return out.replace(QStringLiteral("{player_name}"), actions_.player_name());
}

}  // namespace wuxin
