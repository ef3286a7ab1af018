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

// While one lives, warnings that contain its text are printed but not counted: a test that
// makes the game warn on purpose says which warning, and still fails on any other.
class ExpectedWarning {
 public:
  explicit ExpectedWarning(QString part);
  ~ExpectedWarning();
  ExpectedWarning(const ExpectedWarning&) = delete;
  ExpectedWarning& operator=(const ExpectedWarning&) = delete;
  // How many such warnings came.
  int seen() const;

 private:
  QString part_;
};

}  // namespace qt_messages
}  // namespace wuxin
