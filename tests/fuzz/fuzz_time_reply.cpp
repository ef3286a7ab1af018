// links: wuxin_platform
// The time service's reply: any body gives either nothing or a well-formed date.

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QRegularExpression>

#include "platform/time_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const QRegularExpression shape(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
  const auto date = wuxin::parse_time_reply(
      QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  if (date && !shape.match(*date).hasMatch()) __builtin_trap();
  return 0;
}
