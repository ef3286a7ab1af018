/*
 * Parses condition text into a Condition by recursive descent. The text is first cut into tokens;
 * then parse_or, parse_and, parse_unary and operand consume them through the shared pos_ and add
 * nodes to cond_. The node-building functions return a node index, or -1 once error_ is set, and
 * callers pass the -1 straight up. Children are added before their parents, which leaves the root
 * last, where Condition::eval looks for it.
 */
#include "dialogue/condition_parser.h"

#include <vector>

namespace wuxin {

namespace {

// Hostile input must not blow the stack, neither here nor in Condition::eval.
constexpr int kMaxNesting = 16;
// Chains of "and" and "or" deepen the tree without any nesting, so this cap bounds them. room()
// checks it before each node is added.
constexpr std::size_t kMaxNodes = 64;

// The text is a view into the parsed string, which must outlive the tokens.
struct Token {
  enum class Kind { word, number, op, open, close, end };
  Kind kind = Kind::end;
  QStringView text;
};

bool is_word_char(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         c == u'_';
}

bool is_digit(QChar c) { return c >= u'0' && c <= u'9'; }

class Parser {
 public:
  explicit Parser(QStringView text) : text_(text) {}

  ConditionParse run() {
    if (!tokenize()) return fail();
    // The end token is always there, so a single token means blank input.
    if (tokens_.size() == 1) {
      error_ = QStringLiteral("bad condition: it is empty");
      return fail();
    }
    const int root = parse_or(0);
    if (root < 0) return fail();
    // A complete condition may be followed by leftovers: "JHW 3" parses as the lone operand JHW
    // and then stops at 3.
    if (peek().kind != Token::Kind::end) {
      error_ = QStringLiteral("bad condition: unexpected '%1'").arg(peek().text);
      return fail();
    }
    return {std::move(cond_), {}};
  }

 private:
  ConditionParse fail() { return {std::nullopt, error_}; }

  bool tokenize() {
    qsizetype i = 0;
    const qsizetype n = text_.size();
    while (i < n) {
      const QChar c = text_[i];
      if (c == u' ' || c == u'\t') {
        ++i;
        continue;
      }
      const qsizetype start = i;
      Token::Kind kind;
      if (c == u'(' || c == u')') {
        kind = c == u'(' ? Token::Kind::open : Token::Kind::close;
        ++i;
      } else if (c == u'=' || c == u'!' || c == u'<' || c == u'>') {
        kind = Token::Kind::op;
        ++i;
        // A single "=" or "!" also becomes an operator token, so that compare_op can name it in
        // its error.
        if (i < n && text_[i] == u'=') ++i;
      } else if (is_digit(c) || (c == u'-' && i + 1 < n && is_digit(text_[i + 1]))) {
        // A minus belongs to a number only when a digit follows. The grammar has no subtraction,
        // so "JHW-1" becomes JHW and -1 and is refused as unexpected.
        kind = Token::Kind::number;
        ++i;
        while (i < n && is_digit(text_[i])) ++i;
      } else if (is_word_char(c)) {
        kind = Token::Kind::word;
        while (i < n && is_word_char(text_[i])) ++i;
      } else {
        error_ = QStringLiteral("bad condition: unexpected '%1'").arg(c);
        return false;
      }
      tokens_.push_back({kind, text_.sliced(start, i - start)});
    }
    // The end token lets peek() work without a bounds check, since no parse function steps past
    // it.
    tokens_.push_back({Token::Kind::end, {}});
    return true;
  }

  const Token& peek() const { return tokens_[pos_]; }
  bool at_word(QStringView w) const { return peek().kind == Token::Kind::word && peek().text == w; }

  bool room() {
    if (cond_.nodes().size() < kMaxNodes) return true;
    error_ = QStringLiteral("bad condition: too long");
    return false;
  }

  // Chains group to the left: "a or b or c" becomes (a or b) or c. A negative left skips the loop
  // and is returned as the failure.
  int parse_or(int depth) {
    int left = parse_and(depth);
    while (left >= 0 && at_word(u"or")) {
      ++pos_;
      const int right = parse_and(depth);
      if (right < 0 || !room()) return -1;
      left = cond_.add_either(left, right);
    }
    return left;
  }

  // Sits below parse_or, so "and" binds tighter: "a or b and c" means a or (b and c).
  int parse_and(int depth) {
    int left = parse_unary(depth);
    while (left >= 0 && at_word(u"and")) {
      ++pos_;
      const int right = parse_unary(depth);
      if (right < 0 || !room()) return -1;
      left = cond_.add_both(left, right);
    }
    return left;
  }

  // "not" takes the whole comparison after it but stops before "and": "not JHW == 1 and MJG" means
  // (not (JHW == 1)) and MJG. Each "not" and each "(" adds one to depth, so 15 of them around an
  // operand pass and 16 fail.
  int parse_unary(int depth) {
    if (depth >= kMaxNesting) {
      error_ = QStringLiteral("bad condition: nested too deeply");
      return -1;
    }
    if (at_word(u"not")) {
      ++pos_;
      const int inner = parse_unary(depth + 1);
      if (inner < 0 || !room()) return -1;
      return cond_.add_negate(inner);
    }
    if (peek().kind == Token::Kind::open) {
      ++pos_;
      const int inner = parse_or(depth + 1);
      if (inner < 0) return -1;
      if (peek().kind != Token::Kind::close) {
        error_ = QStringLiteral("bad condition: missing ')'");
        return -1;
      }
      ++pos_;
      // Parentheses add no node of their own; the inner index stands for the group. No operator is
      // looked for after them, so "(JHW) == 1" is refused.
      return inner;
    }
    Condition::Operand left;
    if (!operand(left)) return -1;
    if (peek().kind != Token::Kind::op) {
      if (!room()) return -1;
      return cond_.add_truthy(left);
    }
    Condition::Compare op;
    if (!compare_op(op)) return -1;
    Condition::Operand right;
    if (!operand(right) || !room()) return -1;
    return cond_.add_compare(left, op, right);
  }

  bool operand(Condition::Operand& out) {
    const Token& t = peek();
    if (t.kind == Token::Kind::number) {
      const auto v = parse_script_int(t.text);
      if (!v) {
        error_ = QStringLiteral("bad condition: number out of range '%1'").arg(t.text);
        return false;
      }
      out = *v;
      ++pos_;
      return true;
    }
    // The three keywords cannot be operands, so "JHW and or" reports that a variable or number was
    // expected.
    if (t.kind == Token::Kind::word && t.text != u"and" && t.text != u"or" && t.text != u"not") {
      const auto id = DiaVar::id_of(t.text);
      if (!id) {
        error_ = QStringLiteral("unknown variable '%1'").arg(t.text);
        return false;
      }
      out = *id;
      ++pos_;
      return true;
    }
    error_ = t.kind == Token::Kind::end
                 ? QStringLiteral("bad condition: expected a variable or a number at the end")
                 : QStringLiteral("bad condition: expected a variable or a number, found '%1'")
                       .arg(t.text);
    return false;
  }

  bool compare_op(Condition::Compare& out) {
    const QStringView t = peek().text;
    if (t == u"==")
      out = Condition::Compare::eq;
    else if (t == u"!=")
      out = Condition::Compare::ne;
    else if (t == u"<")
      out = Condition::Compare::lt;
    else if (t == u"<=")
      out = Condition::Compare::le;
    else if (t == u">")
      out = Condition::Compare::gt;
    else if (t == u">=")
      out = Condition::Compare::ge;
    else {
      error_ = QStringLiteral("bad condition: unknown operator '%1' (== != < <= > >=)").arg(t);
      return false;
    }
    ++pos_;
    return true;
  }

  QStringView text_;
  std::vector<Token> tokens_;
  std::size_t pos_ = 0;
  Condition cond_;
  QString error_;
};

}  // namespace

std::optional<int> parse_script_int(QStringView text) {
  bool ok = false;
  const qlonglong v = text.toLongLong(&ok, 10);
  if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    return std::nullopt;
  // toLongLong accepts a leading '+' and surrounding spaces; scripts do not.
  if (text.isEmpty() || !(is_digit(text[0]) || (text[0] == u'-' && text.size() > 1)))
    return std::nullopt;
  // The first character has already been checked as a digit or a minus.
  for (qsizetype i = 1; i < text.size(); ++i)
    if (!is_digit(text[i])) return std::nullopt;
  return static_cast<int>(v);
}

ConditionParse parse_condition(QStringView text) { return Parser(text).run(); }

}  // namespace wuxin
