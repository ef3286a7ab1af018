// links: wuxin_foundation
// The record reader and the save container. The first byte picks what the rest is fed to
// ('0' to '3' in the corpus):
//   0  parse_record, then the tolerant readers; what parses must survive dump and parse again
//   1  opening the bytes as a record file
//   2  sealing the bytes, which must open again to exactly them
//   3  XOR of the bytes into a sealed record, which must open only when nothing changed

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/json_record.h"
#include "foundation/save_cipher.h"

namespace {

constexpr char rel[] = "info/playerInfo.sav";

const wuxin::SaveCipher& cipher() {
  static const wuxin::SaveCipher c("fuzz-pass-phrase-0123456789a");
  return c;
}

void check(bool ok) {
  if (!ok) __builtin_trap();
}

void read_tolerantly(const wuxin::Json& v) {
  if (!v.is_object()) return;
  for (const auto& [key, value] : v.items()) {
    (void)wuxin::parse_whole_key(key);
    (void)wuxin::as_whole(value);
    (void)wuxin::get_real(v, key, 0.0);
    (void)wuxin::get_text(v, key, {});
    (void)wuxin::get_bool(v, key, false);
  }
}

void parse(std::string_view in) {
  const auto v = wuxin::parse_record(in);
  if (!v) return;
  read_tolerantly(*v);
  const auto again = wuxin::parse_record(wuxin::dump_record(*v));
  check(again && *again == *v);
}

void open_as_file(std::string_view in) {
  if (const auto plain = cipher().open(rel, in)) parse(*plain);
}

void seal_and_open(std::string_view in) {
  const std::string sealed = cipher().seal(rel, in);
  check(cipher().open(rel, sealed) == std::string(in));
}

void tamper(std::string_view in) {
  static const std::string sealed = cipher().seal(rel, R"({"HP":249.0,"name":"小工"})");
  std::string bad = sealed;
  bool changed = false;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const auto flip = static_cast<unsigned char>(in[i]);
    bad[i % bad.size()] = static_cast<char>(static_cast<unsigned char>(bad[i % bad.size()]) ^ flip);
  }
  changed = bad != sealed;
  check(cipher().open(rel, bad).has_value() == !changed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view in(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 4) {
    case 0:
      parse(in);
      break;
    case 1:
      open_as_file(in);
      break;
    case 2:
      seal_and_open(in);
      break;
    default:
      tamper(in);
      break;
  }
  return 0;
}
