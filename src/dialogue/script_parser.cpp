/*
 * Turns the text of a dialogue script into a DialogueScript, or into a list of errors. A
 * ScriptParser reads it line by line as titles, statements and responses, and last_line_ remembers
 * which spoken line a following response joins. Statements go into one flat list, of which each
 * title marks a range. Jump targets are looked up and unreachable statements reported once the
 * reading is over. A single error withholds the script.
 */
#include "dialogue/script_parser.h"

#include <cmath>

#include <QFile>
#include <QStringDecoder>

#include "dialogue/condition_parser.h"

namespace wuxin {

namespace {

// At this count run() stops reading and error() drops what still comes.
constexpr std::size_t kMaxErrors = 50;
constexpr double kMaxWaitSeconds = 3600;

bool is_space(QChar c) { return c == u' ' || c == u'\t'; }

QStringView trimmed(QStringView s) {
  while (!s.isEmpty() && is_space(s.front())) s = s.sliced(1);
  while (!s.isEmpty() && is_space(s.back())) s.chop(1);
  return s;
}

// Any non-ASCII character but a space counts, so full-width punctuation also joins the word.
bool is_name_char(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         c == u'_' || (c.unicode() > 0x7f && !c.isSpace());
}

// "word rest": the leading run of name characters, then the rest without leading blanks.
QStringView leading_word(QStringView s, QStringView* rest) {
  qsizetype i = 0;
  while (i < s.size() && is_name_char(s[i])) ++i;
  if (rest) *rest = trimmed(s.sliced(i));
  return s.first(i);
}

// The keyword must end there: 'do hide_cover_layer' matches 'do', while 'done: hi' does not and is
// read as a spoken line.
bool starts_with_keyword(QStringView s, QStringView keyword) {
  return s.startsWith(keyword) && (s.size() == keyword.size() || is_space(s[keyword.size()]));
}

QString unescape(QStringView s) {
  QString out;
  out.reserve(s.size());
  for (qsizetype i = 0; i < s.size(); ++i) {
    // Other backslashes stay as they are, one at the end included. Skipping the second character
    // keeps it from starting another pair: \\n gives a backslash and the letter n, not a line
    // break.
    if (s[i] == u'\\' && i + 1 < s.size() && (s[i + 1] == u'n' || s[i + 1] == u'\\')) {
      out += s[i + 1] == u'n' ? QChar(u'\n') : QChar(u'\\');
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

class ScriptParser {
 public:
  explicit ScriptParser(const QString& file_name) : file_(file_name) {
    script_.file_name = file_name;
  }

  ParseResult run(QStringView text) {
    if (text.startsWith(QChar(0xfeff))) text = text.sliced(1);
    int number = 0;
    // tokenize() keeps empty parts, so blank lines are counted too and the numbers match the file.
    for (QStringView raw : text.tokenize(u'\n')) {
      ++number;
      if (errors_.size() >= kMaxErrors) break;
      line_ = number;
      QStringView s = raw;
      if (s.endsWith(u'\r')) s.chop(1);
      parse_line(trimmed(s));
    }
    finish();
    ParseResult result;
    if (errors_.empty()) result.script = std::make_shared<const DialogueScript>(std::move(script_));
    result.errors = std::move(errors_);
    return result;
  }

 private:
  void error(const QString& message, int line = -1) {
    if (errors_.size() < kMaxErrors) errors_.push_back({file_, line < 0 ? line_ : line, message});
  }
  bool fail(const QString& message) {
    error(message);
    return false;
  }

  void parse_line(QStringView s) {
    // Blank lines and comments leave last_line_ alone, so they may stand between a line and its
    // responses.
    if (s.isEmpty() || s.startsWith(u'#')) return;
    if (s.startsWith(u'-')) return parse_response(trimmed(s.sliced(1)));
    const auto before = errors_.size();
    parse_statement(s);
    // The responses of a broken line would only repeat its error.
    if (errors_.size() != before) last_line_ = kBrokenLine;
  }

  // An optional "[if CONDITION]" in front of a statement or a response text.
  bool take_condition(QStringView& s, std::optional<Condition>& out) {
    if (!s.startsWith(u'[')) return true;
    if (!s.startsWith(u"[if ")) return fail(QStringLiteral("expected '[if CONDITION]'"));
    // The first ']' ends the condition, so it cannot contain one itself. For '[if a] do x' close
    // is 5 and sliced(4, 1) gives 'a'.
    const qsizetype close = s.indexOf(u']');
    if (close < 0) return fail(QStringLiteral("bad condition: missing ']'"));
    auto parsed = parse_condition(s.sliced(4, close - 4));
    if (!parsed.condition) return fail(parsed.error);
    out = std::move(parsed.condition);
    s = trimmed(s.sliced(close + 1));
    if (s.isEmpty()) return fail(QStringLiteral("a condition needs something after it"));
    return true;
  }

  // The prefixes are tried first and parse_say() takes what is left, so a speaker whose name
  // begins with the word 'do' or 'set' is read as a command.
  void parse_statement(QStringView s) {
    Statement st;
    if (!take_condition(s, st.condition)) return;
    if (s.startsWith(u'~')) {
      if (st.condition) return error(QStringLiteral("a title cannot have a condition"));
      return parse_title(trimmed(s.sliced(1)));
    }
    if (s.startsWith(u'-'))
      return error(QStringLiteral("a response's condition goes after the '-'"));
    if (!titles_open()) return error(QStringLiteral("statement before the first title"));
    st.source_line = line_;
    bool ok = false;
    if (s.startsWith(u"=>"))
      ok = parse_jump(trimmed(s.sliced(2)), st);
    else if (starts_with_keyword(s, u"do"))
      ok = parse_action(trimmed(s.sliced(2)), st);
    else if (starts_with_keyword(s, u"set"))
      ok = parse_assign(trimmed(s.sliced(3)), st);
    else
      ok = parse_say(s, st);
    if (!ok) return;
    // The size before push_back is the index this statement is about to get. Anything but a spoken
    // line stores -1, which makes a response after it an error.
    last_line_ =
        std::holds_alternative<SayLine>(st.body) ? static_cast<int>(script_.statements.size()) : -1;
    script_.statements.push_back(std::move(st));
  }

  bool titles_open() const { return !script_.titles.empty(); }

  void parse_title(QStringView name) {
    last_line_ = -1;
    if (!valid_title_name(name)) return;
    if (const int old = script_.find_title(name); old >= 0)
      return error(QStringLiteral("duplicate title '%1' (first at line %2)")
                       .arg(name)
                       .arg(script_.titles[static_cast<std::size_t>(old)].source_line));
    // Ranges touch: with 5 statements so far, the old title ends at 5 and the new one starts at 5.
    // Its own end stays 0 until it is closed in turn.
    close_title();
    script_.titles.push_back(
        {name.toString(), static_cast<int>(script_.statements.size()), 0, line_});
  }

  bool valid_title_name(QStringView name) {
    QStringView rest;
    if (name.isEmpty()) return fail(QStringLiteral("a title needs a name"));
    if (leading_word(name, &rest).size() != name.size())
      return fail(QStringLiteral("bad title name '%1' (one word: letters, digits, '_')").arg(name));
    // parse_target() reads END as the end of the dialogue, so no jump could reach a title of that
    // name.
    if (name == u"END") return fail(QStringLiteral("'END' is reserved and cannot be a title"));
    return true;
  }

  void close_title() {
    if (titles_open()) script_.titles.back().end = static_cast<int>(script_.statements.size());
  }

  // A target is a title name or END; titles are looked up once the whole file is read.
  bool parse_target(QStringView text, Target& out) {
    if (text == u"END") {
      out.kind = Target::Kind::end;
      return true;
    }
    QStringView rest;
    if (text.isEmpty() || leading_word(text, &rest).size() != text.size()) {
      error(QStringLiteral("bad target '%1' (a title name or END)").arg(text));
      return false;
    }
    out.kind = Target::Kind::title;
    out.name = text.toString();
    return true;
  }

  bool parse_jump(QStringView text, Statement& st) {
    Jump jump;
    if (!parse_target(text, jump.target)) return false;
    st.body = jump;
    return true;
  }

  bool parse_action(QStringView text, Statement& st) {
    QStringView arg;
    const QStringView name = leading_word(text, &arg);
    if (name.isEmpty()) return fail(QStringLiteral("expected an action after 'do'"));
    const auto kind = action_by_name(name);
    // The leading word stops at the first character that cannot be in a name, so
    // 'hide_cover_layer!' would match without the test for a blank after it.
    if (!kind || (name.size() < text.size() && !is_space(text[name.size()])))
      return fail(QStringLiteral("unknown action '%1'").arg(text));
    if (action_takes_argument(*kind) && arg.isEmpty())
      return fail(QStringLiteral("%1 needs a force name").arg(name));
    if (!action_takes_argument(*kind) && !arg.isEmpty())
      return fail(QStringLiteral("%1 takes no argument").arg(name));
    st.body = RunAction{*kind, arg.toString()};
    return true;
  }

  bool parse_assign(QStringView text, Statement& st) {
    QStringView rest;
    const QStringView name = leading_word(text, &rest);
    if (name.isEmpty()) return fail(QStringLiteral("expected a variable after 'set'"));
    const auto var = DiaVar::id_of(name);
    if (!var) return fail(QStringLiteral("unknown variable '%1'").arg(name));
    AssignVar a{*var};
    if (rest.startsWith(u"+="))
      a.op = AssignVar::Op::add;
    else if (rest.startsWith(u"-="))
      a.op = AssignVar::Op::subtract;
    else if (!rest.startsWith(u'=') || rest.startsWith(u"=="))
      return fail(QStringLiteral("expected '=', '+=' or '-=' after %1").arg(name));
    const QStringView number = trimmed(rest.sliced(a.op == AssignVar::Op::assign ? 1 : 2));
    const auto value = parse_script_int(number);
    if (!value) return fail(QStringLiteral("expected a whole number, found '%1'").arg(number));
    a.value = *value;
    st.body = a;
    return true;
  }

  bool parse_say(QStringView s, Statement& st) {
    // The first colon splits, so the text may hold more of them: 'Guard: at 10:30' gives 'Guard'
    // and 'at 10:30'.
    const qsizetype colon = s.indexOf(u':');
    if (colon < 0) {
      const bool wide = s.contains(QChar(0xff1a));
      error(wide ? QStringLiteral("expected 'speaker: text' with an ASCII ':' after the speaker")
                 : QStringLiteral("expected 'speaker: text' (start with ':' for no speaker)"));
      return false;
    }
    SayLine say;
    say.speaker = trimmed(s.first(colon)).toString();
    QStringView text = trimmed(s.sliced(colon + 1));
    // A wait counts only at the very end of the text. In 'Hello [wait 2]' open is 6,
    // parse_timing() gets ' 2' and the text becomes 'Hello'. Other text ending in ']' is kept, but
    // '[wait]' without a time is an error.
    if (text.endsWith(u']')) {
      if (const qsizetype open = text.lastIndexOf(u"[wait"); open >= 0) {
        if (!parse_timing(text.sliced(open + 5).chopped(1), say.timing)) return false;
        text = trimmed(text.first(open));
      }
    }
    say.text = unescape(text);
    if (!placeholders_ok(say.speaker) || !placeholders_ok(say.text)) return false;
    st.body = std::move(say);
    return true;
  }

  bool parse_timing(QStringView wait, LineTiming& out) {
    wait = trimmed(wait);
    if (wait == u"auto") {
      out.kind = LineTiming::Kind::automatic;
      return true;
    }
    bool ok = false;
    const double s = wait.toDouble(&ok);
    if (!ok || !std::isfinite(s) || s <= 0 || s > kMaxWaitSeconds || wait.contains(u' ')) {
      error(QStringLiteral("bad wait time '%1' (a number of seconds or auto)").arg(wait));
      return false;
    }
    out = {LineTiming::Kind::seconds, s};
    return true;
  }

  // {player_name} is the only placeholder; braces around anything but an ASCII word are text.
  bool placeholders_ok(QStringView text) {
    // Each '{' is tested by itself, so in '{{player_name}' the second one is found. '{}', '{a b}'
    // and an unclosed '{name' are plain text, whereas '{name}' is an error.
    for (qsizetype open = text.indexOf(u'{'); open >= 0; open = text.indexOf(u'{', open + 1)) {
      qsizetype close = open + 1;
      while (close < text.size() && text[close].unicode() < 0x80 && is_name_char(text[close]))
        ++close;
      if (close == open + 1 || close == text.size() || text[close] != u'}') continue;
      const QStringView word = text.sliced(open + 1, close - open - 1);
      if (word != u"player_name") {
        error(QStringLiteral("unknown placeholder '{%1}' (only {player_name})").arg(word));
        return false;
      }
    }
    return true;
  }

  void parse_response(QStringView s) {
    if (last_line_ == kBrokenLine) return;
    if (last_line_ < 0) return error(QStringLiteral("response outside a line"));
    Response r;
    if (!take_condition(s, r.condition)) return;
    r.source_line = line_;
    QStringView text = s;
    // The last arrow splits: 'a => b => c' has the text 'a => b' and the target 'c'. Without an
    // arrow the target keeps its default, Kind::next.
    if (const qsizetype arrow = s.lastIndexOf(u"=>"); arrow >= 0) {
      text = trimmed(s.first(arrow));
      if (!parse_target(trimmed(s.sliced(arrow + 2)), r.target)) return;
    }
    if (text.isEmpty()) return error(QStringLiteral("a response needs a text"));
    if (!placeholders_ok(text)) return;
    r.text = text.toString();
    // An index survives push_back moving the statements, where a pointer would not. From 0 up it
    // names a SayLine, as parse_statement() sets it, so std::get cannot throw.
    auto& say = std::get<SayLine>(script_.statements[static_cast<std::size_t>(last_line_)].body);
    // A timed line moves on by itself, which would take the choice from the player.
    if (say.timing.timed())
      return error(QStringLiteral("a line with responses cannot have a wait time"));
    say.responses.push_back(std::move(r));
  }

  // No later title closes the last one, and check_reachable() needs its end. The missing title is
  // reported only if nothing else was, since a statement before any title has its own error.
  void finish() {
    close_title();
    if (script_.titles.empty() && errors_.empty())
      error(QStringLiteral("the script has no title (a line '~ name')"), 1);
    resolve_targets();
    check_reachable();
  }

  // Titles may be named before they are defined, so targets are looked up at the end.
  void resolve_targets() {
    // These errors follow those of the reading, so the list need not be in line order.
    auto resolve = [&](Target& t, int line) {
      if (t.kind != Target::Kind::title) return;
      t.title = script_.find_title(t.name);
      if (t.title < 0) error(QStringLiteral("jump to missing title '%1'").arg(t.name), line);
    };
    for (auto& st : script_.statements) {
      if (auto* jump = std::get_if<Jump>(&st.body)) resolve(jump->target, st.source_line);
      if (auto* say = std::get_if<SayLine>(&st.body))
        for (auto& r : say->responses) resolve(r.target, r.source_line);
    }
  }

  // Catches text stranded after an unconditional jump or after a menu that always leaves.
  void check_reachable() {
    for (const auto& title : script_.titles) {
      // Only neighbours within one title are compared: in a title [3, 6) with an unconditional
      // jump at 4, statement 5 is reported.
      for (int i = title.first + 1; i < title.end; ++i) {
        const Statement& prev = script_.statements[static_cast<std::size_t>(i - 1)];
        // An unmet condition skips prev, so a conditional jump can still lead on to the next
        // statement.
        if (prev.condition || !always_leaves(prev)) continue;
        error(QStringLiteral("unreachable: nothing leads past line %1").arg(prev.source_line),
              script_.statements[static_cast<std::size_t>(i)].source_line);
        break;
      }
    }
  }

  // A line without responses goes on, and one response of Kind::next is enough to lead on.
  // Conditions on responses are ignored, because an unmet one opens no other way.
  static bool always_leaves(const Statement& st) {
    if (std::holds_alternative<Jump>(st.body)) return true;
    const auto* say = std::get_if<SayLine>(&st.body);
    if (!say || say->responses.empty()) return false;
    for (const auto& r : say->responses)
      if (r.target.kind == Target::Kind::next) return false;
    return true;
  }

  QString file_;
  int line_ = 0;
  // Kept apart from -1: after a broken line responses are skipped silently, after a title or
  // another statement they are errors.
  static constexpr int kBrokenLine = -2;
  int last_line_ = -1;  // the statement that a following response belongs to, or -1
  DialogueScript script_;
  std::vector<ScriptError> errors_;
};

}  // namespace

QString ScriptError::to_string() const {
  if (line <= 0) return QStringLiteral("%1: %2").arg(file, message);
  return QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(message);
}

QString ParseResult::error_text() const {
  QStringList lines;
  for (const auto& e : errors) lines << e.to_string();
  return lines.join(u'\n');
}

ParseResult parse_dialogue_script(QStringView text, const QString& file_name) {
  return ScriptParser(file_name).run(text);
}

ParseResult parse_dialogue_script_utf8(QByteArrayView bytes, const QString& file_name) {
  // Decoding line by line lets a bad byte be reported where it is.
  QString text;
  ParseResult bad;
  int line = 0;
  // Cutting at newline bytes never splits a character, since UTF-8 uses that byte for nothing
  // else. The loop ends on a null view, so a final newline is followed by one empty piece.
  for (QByteArrayView rest = bytes; !rest.isNull();) {
    ++line;
    const qsizetype nl = rest.indexOf('\n');
    const QByteArrayView piece = nl < 0 ? rest : rest.first(nl + 1);
    rest = nl < 0 ? QByteArrayView() : rest.sliced(nl + 1);
    // Only the first line drops a byte-order mark; on later lines it stays in the text as a
    // character.
    QStringDecoder decode(QStringDecoder::Utf8, line == 1
                                                    ? QStringDecoder::Flag::Default
                                                    : QStringDecoder::Flag::ConvertInitialBom);
    text += decode(piece);
    // Asked after the append, because the decoder converts only when its result is used.
    if (decode.hasError() && bad.errors.size() < kMaxErrors)
      bad.errors.push_back({file_name, line, QStringLiteral("not valid UTF-8")});
  }
  // Bad bytes are reported alone: the text then holds replacement characters, which parsing could
  // report as further errors.
  if (!bad.ok()) return bad;
  return parse_dialogue_script(text, file_name);
}

ParseResult load_dialogue_script(const QString& path, const QString& file_name) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ParseResult r;
    r.errors.push_back({file_name, 0, QStringLiteral("cannot read: %1").arg(file.errorString())});
    return r;
  }
  return parse_dialogue_script_utf8(file.readAll(), file_name);
}

}  // namespace wuxin
