/*
 * Turns the body of a time-service reply into a calendar date at UTC+8. The body is parsed as
 * JSON, the value at "data"."t" is reduced to whole milliseconds, and that count is range-checked
 * and formatted. Each step hands on an empty optional when its input does not fit, so a malformed
 * reply yields no date.
 */
#include "platform/time_reply.h"

#include <charconv>
#include <cmath>
#include <string>

#include <QDateTime>

#include "foundation/json_record.h"

namespace wuxin {

namespace {

// A service's time lies after the epoch, and its year fits four digits.
constexpr std::int64_t latest_ms = 253402271999999;  // 9999-12-31T23:59:59.999 in UTC+8
constexpr std::int64_t utc8_seconds = 28800;

// "1767110399999", also with a fractional part, which is dropped.
std::optional<std::int64_t> whole_of_text(const std::string& s) {
  const std::size_t dot = s.find('.');
  const std::string whole = s.substr(0, dot);
  if (dot != std::string::npos) {
    // A dot needs digits after it and nothing else: "5.", "5.x" and "1.2.3" are all refused.
    const std::string frac = s.substr(dot + 1);
    if (frac.empty() || frac.find_first_not_of("0123456789") != std::string::npos) return {};
  }
  if (whole.empty() || whole.find_first_not_of("0123456789") != std::string::npos) return {};
  std::int64_t v = 0;
  const auto [end, ec] = std::from_chars(whole.data(), whole.data() + whole.size(), v);
  if (ec != std::errc() || end != whole.data() + whole.size()) return {};
  return v;
}

std::optional<std::int64_t> millis_of(const Json& t) {
  if (t.is_number_integer()) {
    // Compared while still unsigned, since a value above the signed range would not survive the
    // conversion below. Negative integers pass here and are refused by date_of_millis.
    if (t.is_number_unsigned() && t.get<std::uint64_t>() > static_cast<std::uint64_t>(latest_ms))
      return {};
    return t.get<std::int64_t>();
  }
  if (t.is_number_float()) {
    const double d = t.get<double>();
    // Casting an out-of-range double to an integer is undefined, so the bounds come first.
    if (!std::isfinite(d) || d < 0 || d > static_cast<double>(latest_ms)) return {};
    return static_cast<std::int64_t>(d);  // the fraction of a millisecond is dropped
  }
  if (t.is_string()) return whole_of_text(t.get<std::string>());
  return {};
}

}  // namespace

std::optional<QString> date_of_millis(std::int64_t ms) {
  if (ms < 0 || ms > latest_ms) return {};
  // Shifting before taking the UTC date gives the UTC+8 day: 1767110399999 becomes 1767139199 s,
  // which is 2025-12-30, and one millisecond more gives 2025-12-31.
  const std::int64_t secs = ms / 1000 + utc8_seconds;  // the remainder is dropped
  const QDate day = QDateTime::fromSecsSinceEpoch(secs, Qt::UTC).date();
  if (!day.isValid()) return {};
  return QStringLiteral("%1-%2-%3")
      .arg(day.year(), 4, 10, QLatin1Char('0'))
      .arg(day.month(), 2, 10, QLatin1Char('0'))
      .arg(day.day(), 2, 10, QLatin1Char('0'));
}

std::optional<QString> parse_time_reply(const QByteArray& body) {
  if (body.isEmpty()) return {};
  const std::optional<Json> doc = parse_record(std::string_view(body.constData(), body.size()));
  if (!doc || !doc->is_object()) return {};
  const auto data = doc->find("data");
  if (data == doc->end() || !data->is_object()) return {};
  const auto t = data->find("t");
  if (t == data->end()) return {};
  const std::optional<std::int64_t> ms = millis_of(*t);
  if (!ms) return {};
  return date_of_millis(*ms);
}

}  // namespace wuxin
