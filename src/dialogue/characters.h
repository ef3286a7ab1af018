#pragma once

#include <QStringView>

namespace wuxin {

// Text is typed and timed by characters as the player sees them, so a character outside the
// basic plane (a surrogate pair) counts once.
qsizetype character_count(QStringView text);
// The first n characters of text (all of it when it has fewer).
QStringView first_characters(QStringView text, qsizetype n);

}  // namespace wuxin
