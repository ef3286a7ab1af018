#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace wuxin {

// Records keep their keys in the order they were written.
using Json = nlohmann::ordered_json;

// Limits past which a record is taken as damaged rather than parsed.
inline constexpr std::size_t max_record_bytes = 64u * 1024u * 1024u;
inline constexpr int max_record_depth = 64;

// Parses a record's JSON text. Returns nothing for text that is not JSON, nests deeper than
// max_record_depth or is larger than max_record_bytes. A key given twice keeps its later value.
std::optional<Json> parse_record(std::string_view text);

// Serializes without indentation, UTF-8, as every record file stores it.
std::string dump_record(const Json& value);

// Tolerant readers for fields written by us or by an older build: whole numbers may come back
// as reals (249.0), integer keys as text ("12").
std::optional<std::int64_t> as_whole(const Json& v);  // integers, and reals holding whole values
std::optional<double> as_real(const Json& v);
std::optional<std::string> as_text(const Json& v);
std::optional<bool> as_bool(const Json& v);
std::optional<std::int64_t> parse_whole_key(std::string_view key);  // "12" -> 12, "x" -> none

// Field lookups on an object with a fallback when the key is absent or of the wrong kind.
std::int64_t get_whole(const Json& obj, std::string_view key, std::int64_t fallback);
double get_real(const Json& obj, std::string_view key, double fallback);
// A count or figure: a whole number from 0 to max_count, the largest a JSON real holds
// exactly, so that adding to it never overflows; anything else gives the fallback.
inline constexpr std::int64_t max_count = std::int64_t{1} << 53;
std::int64_t get_count(const Json& obj, std::string_view key, std::int64_t fallback);
std::string get_text(const Json& obj, std::string_view key, std::string fallback);
bool get_bool(const Json& obj, std::string_view key, bool fallback);

}  // namespace wuxin
