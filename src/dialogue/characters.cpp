/*
 * Counts and cuts UTF-16 text by code point, skipping the low half of each surrogate pair.
 */
#include "dialogue/characters.h"

namespace wuxin {

namespace {

bool continues_pair(QStringView text, qsizetype i) {
  return text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate();
}

}  // namespace

qsizetype character_count(QStringView text) {
  qsizetype n = 0;
  for (qsizetype i = 0; i < text.size(); ++i)
    if (!continues_pair(text, i)) ++n;
  return n;
}

QStringView first_characters(QStringView text, qsizetype n) {
  qsizetype seen = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (continues_pair(text, i)) continue;
    // Character n + 1 starts here, so the cut cannot split a pair.
    if (seen == n) return text.first(i);
    ++seen;
  }
  return text;
}

}  // namespace wuxin
