/*
 * Turns JSON text into a tree and back, and takes typed values out of it. parse_record feeds
 * parser events to a TreeBuilder, whose stack holds one frame per open container; a finished value
 * goes into the top frame, or becomes the root when the stack is empty. The as_ readers give
 * nothing for a value of the wrong kind, and the get_ lookups turn that or a missing key into the
 * fallback.
 */
#include "foundation/json_record.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace wuxin {

namespace {

// Builds the tree from parser events. Keys of an object are looked up in a hash index, so an
// object of n keys costs O(n) (the tree's own insert searches linearly: quadratic for a long
// log); a repeated key keeps its later value at the first position. Nesting deeper than the
// limit stops the parse.
class TreeBuilder final : public nlohmann::json_sax<Json> {
 public:
  std::optional<Json> take() { return std::move(root_); }

  bool null() override { return put(Json(nullptr)); }
  bool boolean(bool v) override { return put(Json(v)); }
  bool number_integer(number_integer_t v) override { return put(Json(v)); }
  bool number_unsigned(number_unsigned_t v) override { return put(Json(v)); }
  bool number_float(number_float_t v, const string_t&) override { return put(Json(v)); }
  bool string(string_t& v) override { return put(Json(std::move(v))); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return open(Json::object()); }
  // The key waits in its object's frame until the value is complete; a nested container builds in
  // a frame of its own meanwhile.
  bool key(string_t& k) override {
    stack_.back().key = std::move(k);
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(Json::array()); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  using Members = std::vector<std::pair<const std::string, Json>>;
  // For an object, index maps each key to its position in the member vector, which stays right
  // when the vector reallocates. Arrays leave index and key unused.
  struct Frame {
    Json value;
    std::unordered_map<std::string, std::size_t> index;
    std::string key;
  };

  bool open(Json container) {
    // The stack size is the number of containers already open: with 63 open a 64th still fits, and
    // a 65th is refused. Returning false ends the parse.
    if (static_cast<int>(stack_.size()) >= max_record_depth) return false;
    stack_.push_back(Frame{std::move(container), {}, {}});
    return true;
  }
  bool close() {
    // The frame is popped before put(), so that the finished container lands in its parent and not
    // in itself.
    Json done = std::move(stack_.back().value);
    stack_.pop_back();
    return put(std::move(done));
  }
  bool put(Json v) {
    if (stack_.empty()) {
      root_ = std::move(v);
      return true;
    }
    Frame& f = stack_.back();
    if (f.value.is_array()) {
      f.value.get_ref<Json::array_t&>().push_back(std::move(v));
      return true;
    }
    // The ordered object is a vector of pairs underneath. Appending to it directly skips its own
    // duplicate check, so index must gain an entry with every new member.
    Members& members = f.value.get_ref<Json::object_t&>();
    // For {"a":1,"b":2,"a":3}, a gets position 0 and b position 1; the second a finds 0 and
    // overwrites it, giving a 3, b 2.
    const auto [it, fresh] = f.index.try_emplace(f.key, members.size());
    if (fresh)
      members.emplace_back(f.key, std::move(v));
    else
      members[it->second].second = std::move(v);
    return true;
  }

  std::vector<Frame> stack_;
  std::optional<Json> root_;
};

// The pointer leads into obj, so it is good only while obj lives unchanged.
const Json* member(const Json& obj, std::string_view key) {
  if (!obj.is_object()) return nullptr;
  const auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}

}  // namespace

std::optional<Json> parse_record(std::string_view text) {
  if (text.size() > max_record_bytes) return std::nullopt;
  TreeBuilder builder;
  // sax_parse is strict by default, so anything but whitespace after the first value fails too.
  if (!Json::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
  return builder.take();
}

std::string dump_record(const Json& value) {
  // Invalid UTF-8 in a text field becomes U+FFFD instead of failing the whole save.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::int64_t> as_whole(const Json& v) {
  // is_number_integer() is also true for unsigned numbers. They are held back for the branch
  // below, since converting one above the int64 maximum here would change its value.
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
    // The range is checked before the cast, which is undefined for a value that does not fit.
    // 249.0 gives 249, 249.5 gives nothing, and -2^63 itself still passes.
    if (!std::isfinite(d) || std::trunc(d) != d || d < -limit || d >= limit) return {};
    return static_cast<std::int64_t>(d);
  }
  return {};
}

// Integers are accepted too, but beyond 2^53 they may be rounded to the nearest double.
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
  // from_chars stops at the first character it cannot use, so "12x" yields 12 with end short of
  // the key's end.
  if (ec != std::errc() || end != key.data() + key.size()) return {};
  // Only the decimal text a whole number is written as ("7", not "07" or "-0").
  if (std::to_string(n) != key) return {};
  return n;
}

std::int64_t get_whole(const Json& obj, std::string_view key, std::int64_t fallback) {
  const Json* v = member(obj, key);
  return v ? as_whole(*v).value_or(fallback) : fallback;
}

std::int64_t get_count(const Json& obj, std::string_view key, std::int64_t fallback) {
  const Json* v = member(obj, key);
  const auto n = v ? as_whole(*v) : std::nullopt;
  // Out-of-range values are not clamped: -1 and 2^53 + 1 both give the fallback, while 0 and 2^53
  // pass.
  return n && *n >= 0 && *n <= max_count ? *n : fallback;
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
