#pragma once

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include <QString>

#include "dialogue/condition.h"

namespace wuxin {

// The game actions a script may run; nothing else is reachable from a script.
enum class ActionKind {
  first_load_game_over,
  set_force,
  set_event_over,
  input_name,
  hide_cover_layer
};

QStringView action_name(ActionKind kind);
std::optional<ActionKind> action_by_name(QStringView name);
// Only set_force takes an argument (the force's name).
bool action_takes_argument(ActionKind kind);

// How long a line stays before it moves on by itself, counted from the end of typing.
struct LineTiming {
  enum class Kind { none, automatic, seconds };
  Kind kind = Kind::none;
  double seconds = 0;  // for Kind::seconds
  bool timed() const { return kind != Kind::none; }
};

// Where a response leads: a title, the end, or on to the statement after its line.
struct Target {
  enum class Kind { title, end, next };
  Kind kind = Kind::next;
  QString name;    // for Kind::title
  int title = -1;  // its index into DialogueScript::titles
};

struct Response {
  QString text;  // may hold {player_name}
  Target target;
  std::optional<Condition> condition;  // unmet: shown, but cannot be chosen
  int source_line = 0;
};

struct SayLine {
  QString speaker;  // may be empty; may hold {player_name}
  QString text;
  LineTiming timing;
  std::vector<Response> responses;
};

struct RunAction {
  ActionKind kind{};
  QString argument;
};

struct AssignVar {
  enum class Op { assign, add, subtract };
  DiaVarId var{};
  Op op = Op::assign;
  int value = 0;
};

struct Jump {
  Target target;  // Kind::title or Kind::end
};

struct Statement {
  std::variant<SayLine, RunAction, AssignVar, Jump> body;
  std::optional<Condition> condition;  // unmet: the statement is skipped
  int source_line = 0;
};

// A title runs its statements [first, end); running past end ends the dialogue.
struct Title {
  QString name;
  int first = 0;
  int end = 0;
  int source_line = 0;
};

struct DialogueScript {
  QString file_name;
  std::vector<Title> titles;
  std::vector<Statement> statements;

  int find_title(QStringView name) const;  // -1 when missing
};

using ScriptPtr = std::shared_ptr<const DialogueScript>;

}  // namespace wuxin
