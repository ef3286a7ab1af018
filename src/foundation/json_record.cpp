#include "foundation/json_record.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace wuxin {

namespace {

// Depth of the deepest container, stopping early once past the limit. Brackets inside strings
// do not count; text that is not JSON is left for the parser to reject.
bool nests_within_limit(std::string_view text) {
  int depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (const char c : text) {
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        in_string = true;
        break;
      case '[':
      case '{':
        if (++depth > max_record_depth) return false;
        break;
      case ']':
      case '}':
        if (depth > 0) --depth;
        break;
      default:
        break;
    }
  }
  return true;
}

const Json* member(const Json& obj, std::string_view key) {
  if (!obj.is_object()) return nullptr;
  const auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}

}  // namespace

std::optional<Json> parse_record(std::string_view text) {
  // The tree is only built for text that is known to be small and shallow enough.
  if (text.size() > max_record_bytes || !nests_within_limit(text)) return std::nullopt;
  // ordered_json assigns a repeated key in place: the later value wins at the first position.
  Json value = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::string dump_record(const Json& value) {
  // Invalid UTF-8 in a text field becomes U+FFFD instead of failing the whole save.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::int64_t> as_whole(const Json& v) {
  if (v.is_number_integer() && !v.is_number_unsigned()) return v.get<std::int64_t>();
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return {};
    return static_cast<std::int64_t>(u);
  }
  if (v.is_number_float()) {
    const double d = v.get<double>();
    // 2^63 is exact as a double; anything at or past it does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(d) || std::trunc(d) != d || d < -limit || d >= limit) return {};
    return static_cast<std::int64_t>(d);
  }
  return {};
}

std::optional<double> as_real(const Json& v) {
  if (!v.is_number()) return {};
  return v.get<double>();
}

std::optional<std::string> as_text(const Json& v) {
  if (!v.is_string()) return {};
  return v.get<std::string>();
}

std::optional<bool> as_bool(const Json& v) {
  if (!v.is_boolean()) return {};
  return v.get<bool>();
}

std::optional<std::int64_t> parse_whole_key(std::string_view key) {
  std::int64_t n = 0;
  const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
  if (ec != std::errc() || end != key.data() + key.size()) return {};
  // Only the decimal text a whole number is written as ("7", not "07" or "-0").
  if (std::to_string(n) != key) return {};
  return n;
}

std::int64_t get_whole(const Json& obj, std::string_view key, std::int64_t fallback) {
  const Json* v = member(obj, key);
  return v ? as_whole(*v).value_or(fallback) : fallback;
}

double get_real(const Json& obj, std::string_view key, double fallback) {
  const Json* v = member(obj, key);
  return v ? as_real(*v).value_or(fallback) : fallback;
}

std::string get_text(const Json& obj, std::string_view key, std::string fallback) {
  const Json* v = member(obj, key);
  if (!v || !v->is_string()) return fallback;
  return v->get<std::string>();
}

bool get_bool(const Json& obj, std::string_view key, bool fallback) {
  const Json* v = member(obj, key);
  return v ? as_bool(*v).value_or(fallback) : fallback;
}

}  // namespace wuxin
