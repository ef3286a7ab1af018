/*
 * Receives Qt's messages for the whole process, prints each to stderr and counts the warnings that
 * matter. handle adds category and source to the text, prints it, then counts it unless it
 * concerns the machine or a living ExpectedWarning names it. The last text and the expectations
 * share last_lock because messages may come from any thread; the count is atomic and needs no
 * lock.
 */
#include "app/qt_messages.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include <QtGlobal>

namespace wuxin::qt_messages {

namespace {

// Qt hands its messages to one process-wide function, from any thread.
std::atomic<int> warning_count{0};
std::mutex last_lock;
QString last_text;
std::vector<std::pair<QString, int>> expected;  // under last_lock

// Counts the warning against an expectation that names it; false when none does.
bool was_expected(const QString& message) {
  // The first match in order of registration takes the warning: with "size" and then "size hint"
  // expected, "bad size hint" counts for "size" alone.
  const std::lock_guard<std::mutex> hold(last_lock);
  for (auto& [part, seen] : expected) {
    if (!message.contains(part)) continue;
    ++seen;
    return true;
  }
  return false;
}

const char* kind(QtMsgType type) {
  switch (type) {
    case QtDebugMsg:
      return "debug";
    case QtInfoMsg:
      return "info";
    case QtWarningMsg:
      return "warning";
    case QtCriticalMsg:
      return "error";
    case QtFatalMsg:
      return "fatal";
  }
  return "message";
}

bool about_the_machine(const QString& message) {
  // No runtime folder, a plugin that cannot do something, no sound server.
  static const char* const known[] = {"XDG_RUNTIME_DIR", "propagateSizeHints", "PulseAudioService",
                                      "Failed to connect: Connection refused"};
  for (const char* k : known)
    if (message.contains(QLatin1String(k))) return true;
  return false;
}

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  QString text = message;
  if (context.category && qstrcmp(context.category, "default") != 0)
    text = QStringLiteral("[%1] ").arg(QString::fromUtf8(context.category)) + text;
  if (context.file && *context.file)
    text += QStringLiteral(" (%1:%2)").arg(QString::fromUtf8(context.file)).arg(context.line);
  std::fprintf(stderr, "wuxin: Qt %s: %s\n", kind(type), qPrintable(text));
  // The order matters: was_expected raises a seen count, so it runs only for warnings and worse
  // that are not about the machine. Both searches use the raw message, without category or source.
  if ((type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) &&
      !about_the_machine(message) && !was_expected(message)) {
    {
      // was_expected has released the lock by now; std::mutex is not recursive, so still holding
      // it here would deadlock.
      const std::lock_guard<std::mutex> hold(last_lock);
      last_text = text;
    }
    ++warning_count;
  }
}

}  // namespace

void install() { qInstallMessageHandler(handle); }

int warnings() { return warning_count.load(); }

// Only the count is reset; last_warning() still returns the old text.
void forget() { warning_count = 0; }

QString last_warning() {
  const std::lock_guard<std::mutex> hold(last_lock);
  return last_text;
}

ExpectedWarning::ExpectedWarning(QString part) : part_(std::move(part)) {
  const std::lock_guard<std::mutex> hold(last_lock);
  expected.emplace_back(part_, 0);
}

ExpectedWarning::~ExpectedWarning() {
  const std::lock_guard<std::mutex> hold(last_lock);
  for (auto it = expected.begin(); it != expected.end(); ++it) {
    if (it->first != part_) continue;
    expected.erase(it);
    return;
  }
}

int ExpectedWarning::seen() const {
  const std::lock_guard<std::mutex> hold(last_lock);
  for (const auto& [part, seen] : expected)
    if (part == part_) return seen;
  return 0;
}

}  // namespace wuxin::qt_messages
