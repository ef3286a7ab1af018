/*
 * Test doubles for the two interfaces around the dialogue runner: one stands in for the game
 * actions, the other collects what is reported. Both turn each call into a short text in a list,
 * so a test can compare whole sequences. The public fields let a test choose a failure or an
 * exception and hook in callbacks that run in the middle of a call.
 */
#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

#include <QString>
#include <QStringList>

#include "dialogue/dialogue_actions.h"
#include "dialogue/runner.h"

namespace wuxin::test {

// Records the actions a script runs ("set_force 守门人"); can fail or throw on one of them.
class FakeDialogueActions : public DialogueActions {
 public:
  QStringList calls;
  QString name;
  QString name_after_entry = QStringLiteral("沈拾");
  QString fail_on;   // action name that reports failure
  QString throw_on;  // action name that throws
  // Mutable because player_name is const yet has to note an early read.
  mutable bool name_read_before_entry = false;
  std::function<void()> on_input_name;  // e.g. confirm at once

  ActionResult first_load_game_over() override {
    return record(QStringLiteral("first_load_game_over"));
  }
  ActionResult set_force(const QString& force_name) override {
    return record(QStringLiteral("set_force"), force_name);
  }
  ActionResult set_event_over() override { return record(QStringLiteral("set_event_over")); }
  ActionResult input_name() override {
    auto r = record(QStringLiteral("input_name"));
    // The name changes only if the action succeeded. The callback runs after a reported failure
    // too, but not after a throw, which leaves the function earlier.
    if (r.ok()) name = name_after_entry;
    if (on_input_name) on_input_name();
    return r;
  }
  ActionResult hide_cover_layer() override { return record(QStringLiteral("hide_cover_layer")); }
  QString player_name() const override {
    // An input_name call that failed also counts as entry here, since it is recorded all the same.
    if (!calls.contains(QStringLiteral("input_name"))) name_read_before_entry = true;
    return name;
  }

  // Matches the bare action or the action followed by a space. So "set_force" counts "set_force
  // 守门人" but not a longer action name that begins the same way.
  int count(const QString& action) const {
    int n = 0;
    for (const auto& c : calls)
      if (c == action || c.startsWith(action + u' ')) ++n;
    return n;
  }

 private:
  ActionResult record(const QString& action, const QString& arg = {}) {
    // Logged before the throw and failure checks, so calls also shows attempts that did not
    // succeed. If both fields name the same action, the throw wins.
    calls << (arg.isEmpty() ? action : action + u' ' + arg);
    if (action == throw_on) throw std::runtime_error("boom");
    if (action == fail_on) return ActionResult::failed(QStringLiteral("栈顶不是事件"));
    return ActionResult::done();
  }
};

// Keeps what the runner reported, in order, as short texts that tests compare whole.
class RecordingListener : public DialogueListener {
 public:
  QStringList log;  // "line 狱卒|醒了？|a,(b)" ; "action input_name" ; "end" / "fault ..."
  std::vector<DialogueLine> lines;
  bool ended = false;
  QString fault;
  std::function<void(const DialogueLine&)> on_line;

  void line_delivered(const DialogueLine& line) override {
    // Stored as a copy, so tests can look at lines after delivery is over.
    lines.push_back(line);
    QStringList responses;
    for (const auto& r : line.responses) responses << (r.allowed ? r.text : u'(' + r.text + u')');
    log << QStringLiteral("line %1|%2|%3").arg(line.speaker, line.text, responses.join(u','));
    // Comes last, so if the callback moves the dialogue on, this line is already in the log ahead
    // of what follows.
    if (on_line) on_line(line);
  }
  void action_started(ActionKind kind) override {
    log << QStringLiteral("action ") + action_name(kind).toString();
  }
  // An empty fault means a normal end. ended is set in both cases, so tests must check fault to
  // tell them apart.
  void dialogue_ended(const QString& f) override {
    ended = true;
    fault = f;
    log << (f.isEmpty() ? QStringLiteral("end") : QStringLiteral("fault ") + f);
  }
};

}  // namespace wuxin::test
