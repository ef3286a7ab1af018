/*
 * Presents one dialogue line at a time and passes the player's answers to the runner.
 * line_delivered resets the view state and starts the typing; typing_finished then opens the menu,
 * waits for a press or leaves a timed line to the runner. press_box and press_response send
 * control back to the runner, which delivers the next line, starts an action or ends the dialogue.
 * The changed signal tells the view to read the state again.
 */
#include "screens/dialogue/dialogue_window.h"

#include <QVariantMap>

#include "dialogue/characters.h"

namespace wuxin {

DialogueWindow::DialogueWindow(Clock& clock, DialogueActions& actions, DiaVar& vars,
                               QObject* parent)
    : QObject(parent),
      actions_(actions),
      runner_(clock, actions, vars),
      typing_timer_(clock, [this] { type_one(); }),
      hide_timer_(clock, [this] { hide_if_still_pending(); }) {
  runner_.set_listener(this);
}

// Detached first, so the runner cannot call back into a window that is being destroyed.
DialogueWindow::~DialogueWindow() { runner_.set_listener(nullptr); }

void DialogueWindow::start(ScriptPtr script, const QString& title) {
  runner_.start(std::move(script), title);
}

QString DialogueWindow::shown_text() const {
  return first_characters(line_.text, typed_).toString();
}

QVariantList DialogueWindow::responses() const {
  QVariantList out;
  // Disallowed responses stay in the list, so a view's index matches the one that press_response
  // and the runner use.
  for (const auto& r : line_.responses)
    out.push_back(QVariantMap{{"text", r.text},
                              {"allowed", r.allowed},
                              {"opacity", r.allowed ? 1.0 : kDisallowedOpacity}});
  return out;
}

void DialogueWindow::line_delivered(const DialogueLine& line) {
  waiting_ = false;
  line_ = line;
  focused_ = -1;
  menu_visible_ = false;
  box_has_focus_ = false;
  if (line_.speaker.isEmpty())
    portrait_.clear();
  else
    portrait_ = line_.by_player ? QStringLiteral("player") : QStringLiteral("other");
  box_visible_ = true;
  // This calls off a hide requested by an earlier action, even if its timer still fires.
  hide_pending_ = false;
  typed_ = 0;
  length_ = character_count(line_.text);
  // An empty line has nothing to type and finishes at once; type_one would count one character too
  // many.
  if (length_ == 0) {
    typing_finished();
  } else {
    typing_timer_.start(kTypingInterval);
    emit changed();
  }
}

void DialogueWindow::type_one() {
  ++typed_;
  if (typed_ < length_) {
    emit changed();
    return;
  }
  typing_timer_.stop();
  typing_finished();
}

void DialogueWindow::typing_finished() {
  // Also reached from press_box in mid-line, where this brings up the rest of the text.
  typed_ = length_;
  if (!line_.responses.empty()) {
    menu_visible_ = true;
    // Starting at -1 finds the first allowed response. If none is allowed the focus stays -1, and
    // the focus keys and accept do nothing.
    focused_ = step_focus(-1, +1);
  } else if (!line_.timing.timed()) {
    waiting_ = true;
    box_has_focus_ = true;
  }
  emit changed();
  runner_.line_presented();  // a timed line starts its wait from here
}

void DialogueWindow::action_started(ActionKind) {
  waiting_ = false;
  hide_pending_ = true;
  hide_timer_.start(kActionHideDelay, false);
  emit changed();
}

// A quick action is followed by its next line within the delay and the box never blinks.
void DialogueWindow::hide_if_still_pending() {
  if (!hide_pending_) return;
  hide_pending_ = false;
  box_visible_ = false;
  box_has_focus_ = false;
  emit changed();
}

void DialogueWindow::dialogue_ended(const QString& fault) {
  typing_timer_.stop();
  hide_timer_.stop();
  open_ = false;
  waiting_ = false;
  menu_visible_ = false;
  box_visible_ = false;
  box_has_focus_ = false;
  focused_ = -1;
  emit changed();
  // Sent last, when both timers are stopped and the state is closed, because the receiver takes
  // the window out of its list.
  emit closed(fault);
}

void DialogueWindow::press_box() {
  if (typing()) {
    typing_timer_.stop();
    typing_finished();
  } else if (waiting_) {
    // Cleared before next, because an empty line delivered during that call may set waiting_
    // again, and clearing it afterwards would lose that.
    waiting_ = false;
    runner_.next();
  }
}

void DialogueWindow::accept() {
  if (menu_visible_ && focused_ >= 0)
    press_response(focused_);
  else if (typing() || (waiting_ && box_has_focus_))
    press_box();
}

void DialogueWindow::press_response(int index) {
  if (!menu_visible_ || !allowed(index)) return;
  // Closed before the choice is passed on, so a second press is ignored and a menu opened by the
  // next line is not hidden.
  menu_visible_ = false;
  runner_.choose(index);
}

void DialogueWindow::point_at_response(int index) {
  if (!menu_visible_ || !allowed(index) || focused_ == index) return;
  focused_ = index;
  emit changed();
}

void DialogueWindow::focus_previous() {
  if (!menu_visible_ || focused_ < 0) return;
  focused_ = step_focus(focused_, -1);
  emit changed();
}

void DialogueWindow::focus_next() {
  if (!menu_visible_ || focused_ < 0) return;
  focused_ = step_focus(focused_, +1);
  emit changed();
}

void DialogueWindow::name_confirmed() { runner_.name_confirmed(); }

bool DialogueWindow::allowed(int index) const {
  return index >= 0 && index < static_cast<int>(line_.responses.size()) &&
         line_.responses[static_cast<std::size_t>(index)].allowed;
}

// The nearest allowed response from `from` in `direction`; the ends keep their own focus.
int DialogueWindow::step_focus(int from, int direction) const {
  for (int i = from + direction; i >= 0 && i < static_cast<int>(line_.responses.size());
       i += direction)
    if (allowed(i)) return i;
  return from;
}

}  // namespace wuxin
