/*
 * Turns the text of a play script into checked commands and stops at the first bad line.
 * parse_script hands each line to parse_command, which splits off the verb and checks the
 * arguments that verb needs. The verbs with a body recurse, through parse_body for until and
 * until-not and directly for try, so inner commands pass the same checks and carry the line number
 * of the outer one.
 */
#include "app/script.h"

#include <cmath>

#include <QRegularExpression>
#include <Qt>

namespace wuxin {

namespace {

// Without a command, error says why; with one, error is empty.
struct Parsed {
  std::optional<ScriptCommand> command;
  QString error;
};

Parsed fail(QString what) { return {std::nullopt, std::move(what)}; }

// QString::toDouble takes "inf", "nan" and 1e308; a wait of those would never end or round to
// nothing, and a drag by them goes nowhere.
constexpr double longest_wait = 24 * 60 * 60;
constexpr double longest_drag = 100000;

// Both bounds are allowed. NaN needs the isfinite test, since its comparisons with lo and hi are
// both false.
std::optional<double> number_in(const QString& word, double lo, double hi) {
  bool ok = false;
  const double v = word.toDouble(&ok);
  if (!ok || !std::isfinite(v) || v < lo || v > hi) return std::nullopt;
  return v;
}

Parsed parse_command(const QString& text, int line);

Parsed parse_body(ScriptCommand c, const QString& text, int line) {
  // Every semicolon splits, whatever the verb: the body "until B click C; wait 1" gives an inner
  // until holding the click, and a wait that belongs to the outer command. Empty pieces are
  // skipped, so a trailing semicolon does no harm.
  for (const QString& part : text.split(QLatin1Char(';'))) {
    if (part.trimmed().isEmpty()) continue;
    Parsed p = parse_command(part.trimmed(), line);
    if (!p.command) return p;
    c.body.push_back(std::move(*p.command));
  }
  return {std::move(c), {}};
}

Parsed parse_command(const QString& text, int line) {
  ScriptCommand c;
  c.line = line;
  const qsizetype space = text.indexOf(QRegularExpression(QStringLiteral("\\s")));
  c.verb = space < 0 ? text : text.left(space);
  // Inner spacing survives here but not in words: "type a  b" gives the rest "a  b" and the words
  // "a" and "b".
  c.rest = space < 0 ? QString() : text.mid(space).trimmed();
  c.words = c.rest.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  const QString& v = c.verb;
  const auto n = c.words.size();

  if (v == QLatin1String("wait")) {
    const auto seconds = n == 1 ? number_in(c.words[0], 0, longest_wait) : std::nullopt;
    if (!seconds) return fail(QStringLiteral("wait needs a number of seconds"));
    c.seconds = *seconds;
  } else if (v == QLatin1String("click")) {
    if (n < 1) return fail(QStringLiteral("click needs a control name"));
  } else if (v == QLatin1String("drag")) {
    if (n != 3 || !number_in(c.words[1], -longest_drag, longest_drag) ||
        !number_in(c.words[2], -longest_drag, longest_drag))
      return fail(QStringLiteral("drag needs NAME DX DY"));
  } else if (v == QLatin1String("type")) {
    if (c.rest.isEmpty()) return fail(QStringLiteral("type needs a text"));
  } else if (v == QLatin1String("key")) {
    // ScriptPlayer::key dereferences script_key's result unchecked and relies on this test.
    if (n != 1 || !script_key(c.words[0]))
      return fail(QStringLiteral("key needs one of Return, Escape, Back, Up, Down, Tab"));
  } else if (v == QLatin1String("shot")) {
    if (!c.rest.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
      return fail(QStringLiteral("shot needs a FILE.png"));
  } else if (v == QLatin1String("until") || v == QLatin1String("until-not")) {
    if (n < 1) return fail(v + QStringLiteral(" needs a control name"));
    // rest is trimmed and so begins with words[0]; cutting that length leaves the commands. The
    // text is copied out before c is moved away.
    const QString body = c.rest.mid(c.words[0].size()).trimmed();
    return parse_body(std::move(c), body, line);
  } else if (v == QLatin1String("try")) {
    if (c.rest.isEmpty()) return fail(QStringLiteral("try needs a command"));
    // The rest is read as one command, not split at semicolons, so body holds exactly the one
    // element that the player takes with front().
    Parsed p = parse_command(c.rest, line);
    if (!p.command) return p;
    c.body.push_back(std::move(*p.command));
  } else if (v == QLatin1String("monkey")) {
    bool ok = false, seed_ok = true;
    // With a wrong number of words ok stays false, so the test below also catches a bad count.
    c.seconds = n >= 1 && n <= 2 ? c.words[0].toDouble(&ok) : 0;
    if (n == 2) c.words[1].toULongLong(&seed_ok);
    if (!ok || !seed_ok || c.seconds < 0)
      return fail(QStringLiteral("monkey needs SECONDS [SEED]"));
  } else if (v == QLatin1String("quit")) {
    if (n != 0) return fail(QStringLiteral("quit takes nothing"));
  } else {
    return fail(QStringLiteral("unknown command '%1'").arg(v));
  }
  return {std::move(c), {}};
}

}  // namespace

std::optional<int> script_key(const QString& name) {
  static const struct {
    const char* name;
    int key;
  } keys[] = {{"Return", Qt::Key_Return}, {"Escape", Qt::Key_Escape}, {"Back", Qt::Key_Back},
              {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},     {"Tab", Qt::Key_Tab}};
  for (const auto& k : keys)
    if (name == QLatin1String(k.name)) return k.key;
  return std::nullopt;
}

ParsedScript parse_script(const QString& text) {
  ParsedScript script;
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    // Blank and comment lines are counted too, so the number is the line's place in the file,
    // starting at 1.
    Parsed p = parse_command(line, static_cast<int>(i + 1));
    if (!p.command) {
      script.error_line = static_cast<int>(i + 1);
      script.error = p.error;
      // Commands read before the bad line stay in the result, so a caller must look at error
      // first.
      return script;
    }
    script.commands.push_back(std::move(*p.command));
  }
  return script;
}

}  // namespace wuxin
