#pragma once

#include <QString>

namespace wuxin {

// Qt's and QML's own messages. Every one is printed with the file and line it came from;
// warnings and worse are also counted, so scripted play can treat them as failures.
namespace qt_messages {

void install();
int warnings();
// The text of the last warning, with its source.
QString last_warning();

}  // namespace qt_messages
}  // namespace wuxin
