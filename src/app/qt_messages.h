#pragma once

#include <QString>

namespace wuxin {

// Qt's and QML's own messages. Every one is printed with the file and line it came from;
// warnings and worse are also counted, so scripted play can treat them as failures.
namespace qt_messages {

void install();
// Warnings since the start or the last forget(). Those about the machine rather than the game
// (no runtime folder, a platform plugin that cannot do something) are printed, not counted.
int warnings();
// For a test that makes Qt warn on purpose.
void forget();
// The text of the last warning, with its source.
QString last_warning();

}  // namespace qt_messages
}  // namespace wuxin
