#pragma once

#include <vector>

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include "dialogue/script.h"

namespace wuxin {

struct ScriptError {
  QString file;
  int line = 0;  // 1-based; 0 when the error is about the whole file
  QString message;
  QString to_string() const;  // "file:line: message"
};

// Either a script (errors empty) or the errors that stop it from being one.
struct ParseResult {
  ScriptPtr script;
  std::vector<ScriptError> errors;
  bool ok() const { return errors.empty(); }
  QString error_text() const;  // one error per line
};

// The format is described in docs/dialogue-scripts.md. file_name only labels the errors.
ParseResult parse_dialogue_script(QStringView text, const QString& file_name);
// The same from raw bytes, which must be UTF-8 (a leading byte-order mark is ignored).
ParseResult parse_dialogue_script_utf8(QByteArrayView bytes, const QString& file_name);
// Reads and parses a file (a Qt resource path works too).
ParseResult load_dialogue_script(const QString& path, const QString& file_name);

}  // namespace wuxin
