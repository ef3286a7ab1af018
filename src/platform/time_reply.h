#pragma once

#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QString>

namespace wuxin {

// The date, YYYY-MM-DD in UTC+8, of an instant in milliseconds since the Unix epoch; nothing
// before the epoch or past the year 9999.
std::optional<QString> date_of_millis(std::int64_t ms);

// The date carried by a time-service reply: a UTF-8 JSON object whose "data"."t" holds the
// milliseconds as a number or as decimal text. Nothing for any other body.
std::optional<QString> parse_time_reply(const QByteArray& body);

}  // namespace wuxin
