#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

namespace wuxin {

// One command of a play script, checked when the script is read so that a typo fails before
// the game has run for minutes.
struct ScriptCommand {
  int line = 0;
  QString verb;
  QStringList words;                // the arguments, split at white space
  QString rest;                     // the text after the verb as written (type, shot)
  double seconds = 0;               // wait
  std::vector<ScriptCommand> body;  // until: the repeated commands; try: its one command
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  int error_line = 0;
  QString error;  // empty when the whole script is good
};

ParsedScript parse_script(const QString& text);

// The keys `key` knows, as Qt key codes; none for an unknown name.
std::optional<int> script_key(const QString& name);

}  // namespace wuxin
