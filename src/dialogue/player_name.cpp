#include "dialogue/player_name.h"

#include <QStringList>

namespace wuxin {

namespace {

bool is_blank(QChar c) { return c == u' ' || c == u'\t'; }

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
    qsizetype k = 0;
    while (k < common.size() && k < indent.size() && common[k] == indent[k]) ++k;
    common = common.first(k);
  }
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i) out += u'\n';
    const QStringView line = lines[i];
    out += indent_of(line) == line.size() ? line : line.sliced(common.size());
  }
  return out;
}

QString clean_player_name(QStringView text) {
  QString out = remove_common_indent(text);
  out.removeIf([](QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; });
  return out;
}

NameEntryState name_entry_after_edit(QStringView text) {
  if (remove_common_indent(text).isEmpty()) return {false, true, false, {}};
  return {true, false, true, clean_player_name(text)};
}

}  // namespace wuxin
