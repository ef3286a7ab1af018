/*
 * Cleans and measures the player's name, both as typed and as read back from a save. Cleaning
 * removes the shared indentation first and then the unwanted characters, while length is counted
 * in grapheme clusters. name_entry_after_edit refuses a name that is too long, whereas
 * stored_player_name shortens it.
 */
#include "dialogue/player_name.h"

#include <QStringList>
#include <QTextBoundaryFinder>

namespace wuxin {

namespace {

bool is_blank(QChar c) { return c == u' ' || c == u'\t'; }

// Zero-width joiners build emoji and join letters in some scripts; they reorder nothing.
bool is_joiner(char32_t c) { return c == 0x200C || c == 0x200D; }

// Joiners are format characters too, so they need the exception: without it a joined emoji would
// fall apart into its pieces.
bool is_dropped(char32_t c) {
  const auto cat = QChar::category(c);
  if (cat == QChar::Other_Control) return true;
  return cat == QChar::Other_Format && !is_joiner(c);
}

// Letters and symbols that draw nothing, though they are not spaces.
bool is_blank_letter(char32_t c) {
  return c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || c == 0x2800;
}

// Non-spacing and enclosing marks do not count alone, because they need a base character to sit
// on.
bool draws(char32_t c) {
  if (QChar::isSpace(c) || is_blank_letter(c)) return false;
  switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
      return false;
    default:
      return true;
  }
}

qsizetype indent_of(QStringView line) {
  qsizetype i = 0;
  while (i < line.size() && is_blank(line[i])) ++i;
  return i;
}

}  // namespace

QString remove_common_indent(QStringView text) {
  const auto lines = text.split(u'\n');
  // The common indentation is a shared prefix, so a tab and a space do not match.
  QStringView common;
  bool first = true;
  for (QStringView line : lines) {
    const qsizetype n = indent_of(line);
    if (n == line.size()) continue;
    const QStringView indent = line.first(n);
    if (first) {
      common = indent;
      first = false;
      continue;
    }
    // Keeps the part that both indents share from the start: tab tab space against tab space
    // leaves one tab.
    qsizetype k = 0;
    while (k < common.size() && k < indent.size() && common[k] == indent[k]) ++k;
    common = common.first(k);
  }
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i) out += u'\n';
    const QStringView line = lines[i];
    // A line with text starts with the common indent, so the slice stays within it. Blank lines
    // may be shorter and are copied whole.
    out += indent_of(line) == line.size() ? line : line.sliced(common.size());
  }
  return out;
}

QString clean_player_name(QStringView text) {
  const QString plain = remove_common_indent(text);
  QString out;
  out.reserve(plain.size());
  for (qsizetype i = 0; i < plain.size(); ++i) {
    const QChar c = plain[i];
    if (c == u' ' || c == u'\t' || c == u'\n') continue;
    // A pair is judged as one code point and kept or dropped whole; the extra step passes its low
    // half.
    if (c.isHighSurrogate() && i + 1 < plain.size() && plain[i + 1].isLowSurrogate()) {
      const char32_t code = QChar::surrogateToUcs4(c, plain[i + 1]);
      if (!is_dropped(code)) out.append(plain.mid(i, 2));
      ++i;
      continue;
    }
    if (c.isSurrogate() || is_dropped(c.unicode())) continue;  // a lone half draws as a box
    out += c;
  }
  return out;
}

bool has_visible_character(QStringView text) {
  for (const char32_t c : text.toUcs4())
    if (draws(c)) return true;
  return false;
}

qsizetype player_name_length(QStringView text) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
  qsizetype n = 0;
  while (finder.toNextBoundary() > 0) ++n;
  return n;
}

std::optional<QString> stored_player_name(QStringView text) {
  QString name = clean_player_name(text);
  if (player_name_length(name) > max_player_name_length) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    // Stepping by grapheme boundaries cuts between whole characters, so an accent stays with its
    // letter.
    for (qsizetype i = 0; i < max_player_name_length; ++i) finder.toNextBoundary();
    name.truncate(finder.position());
  }
  // Tested after the cut, as the visible part may be gone: six full-width spaces before a letter
  // leave no name.
  if (!has_visible_character(name)) return std::nullopt;
  return name;
}

NameEntryState name_entry_after_edit(QStringView text) {
  if (remove_common_indent(text).isEmpty()) return {false, true, false, {}, false};
  QString name = clean_player_name(text);
  if (player_name_length(name) > max_player_name_length) return {false, true, false, {}, true};
  return {true, false, true, std::move(name), false};
}

}  // namespace wuxin
