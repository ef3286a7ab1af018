/*
 * Packs record files into one byte string and unpacks them again, copying each record's bytes as
 * they are. The string holds an 8-byte magic, a u32 version, a u64 body size, a 32-byte hash and
 * the body: a u32 count, then each record's path and bytes, both behind their length. Packing and
 * unpacking must keep to the same field order and widths. Unpacking checks the outer frame, then
 * the hash, then the records, and returns all of them or none.
 */
#include "foundation/save_archive.h"

#include <cstring>
#include <set>

#include <sodium.h>

#include "foundation/json_record.h"
#include "foundation/save_cipher.h"

namespace wuxin {

namespace {

constexpr char magic[8] = {'W', 'X', 'E', 'X', 'P', 'O', 'R', 'T'};
constexpr std::size_t hash_bytes = 32;
constexpr std::size_t max_path_bytes = 4096;
// The same sum as the record store's read limit, so a record accepted here is not too long for the
// store to read.
constexpr std::uint64_t max_sealed_bytes = save_header_bytes + max_record_bytes + save_tag_bytes;

// Shifting fixes the byte order on any machine: 0x01020304 is written as 04 03 02 01.
void put_u32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void put_u64(std::string& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

std::string hash_of(std::string_view body) {
  unsigned char h[hash_bytes];
  crypto_generichash(h, sizeof h, reinterpret_cast<const unsigned char*>(body.data()), body.size(),
                     nullptr, 0);
  return std::string(reinterpret_cast<const char*>(h), sizeof h);
}

// Reads little-endian integers and byte runs off the front, failing once past the end.
class Reader {
 public:
  explicit Reader(std::string_view s) : s_(s) {}
  bool u32(std::uint32_t& v) { return uint(v, 4); }
  bool u64(std::uint64_t& v) { return uint(v, 8); }
  // n is compared before it is narrowed, so a huge length cannot wrap to a small one. out points
  // into the source, which must outlive it.
  bool bytes(std::uint64_t n, std::string_view& out) {
    if (n > s_.size()) return false;
    out = s_.substr(0, static_cast<std::size_t>(n));
    s_.remove_prefix(static_cast<std::size_t>(n));
    return true;
  }
  bool done() const { return s_.empty(); }

 private:
  template <typename T>
  bool uint(T& v, std::size_t n) {
    if (s_.size() < n) return false;
    v = 0;
    for (std::size_t i = 0; i < n; ++i) {
      // Without the unsigned char cast, a byte such as 0xff could sign-extend over the higher
      // bits; widening to T first makes the shift by 56 valid for a u64.
      v |= static_cast<T>(static_cast<unsigned char>(s_[i])) << (8 * i);
    }
    s_.remove_prefix(n);
    return true;
  }
  std::string_view s_;
};

std::optional<std::vector<ArchivedRecord>> fail(std::string* why, const char* what) {
  if (why) *why = what;
  return std::nullopt;
}

}  // namespace

// "/a", "a//b" and "a/" each yield an empty part, so absolute paths and trailing slashes are
// refused too.
bool is_safe_record_path(std::string_view rel) {
  if (rel.empty() || rel.size() > max_path_bytes) return false;
  if (rel.find('\0') != std::string_view::npos || rel.find('\\') != std::string_view::npos) {
    return false;
  }
  std::size_t start = 0;
  while (true) {
    const std::size_t end = rel.find('/', start);
    const std::string_view part =
        rel.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

// Paths must be distinct and pass is_safe_record_path, or unpacking refuses the result.
std::string pack_save_archive(const std::vector<ArchivedRecord>& records) {
  std::string body;
  put_u32(body, static_cast<std::uint32_t>(records.size()));
  for (const ArchivedRecord& r : records) {
    put_u32(body, static_cast<std::uint32_t>(r.rel.size()));
    body += r.rel;
    put_u64(body, r.bytes.size());
    body += r.bytes;
  }
  std::string out(magic, sizeof magic);
  put_u32(out, save_archive_version);
  put_u64(out, body.size());
  out += hash_of(body);
  out += body;
  return out;
}

std::optional<std::vector<ArchivedRecord>> unpack_save_archive(std::string_view bytes,
                                                               std::string* why) {
  if (bytes.size() < sizeof magic || std::memcmp(bytes.data(), magic, sizeof magic) != 0) {
    return fail(why, "not a wuxin save export");
  }
  Reader in(bytes.substr(sizeof magic));
  std::uint32_t version = 0;
  std::uint64_t body_size = 0;
  std::string_view hash, body;
  if (!in.u32(version)) return fail(why, "cut short");
  // Checked before the remaining fields, whose layout may depend on the version.
  if (version != save_archive_version) {
    return fail(why, version > save_archive_version ? "made by a newer version of the game"
                                                    : "of an unknown format version");
  }
  if (!in.u64(body_size) || !in.bytes(hash_bytes, hash) || !in.bytes(body_size, body)) {
    return fail(why, "cut short");
  }
  // The hash covers only the body, so trailing bytes need their own check.
  if (!in.done()) return fail(why, "has bytes past its end");
  if (hash_of(body) != hash) return fail(why, "damaged: its checksum does not match");

  // The checksum held, so what follows is what we wrote; the checks below guard against an
  // archive made on purpose.
  Reader b(body);
  std::uint32_t count = 0;
  if (!b.u32(count)) return fail(why, "malformed");
  std::vector<ArchivedRecord> records;
  std::set<std::string> paths;
  // count reserves nothing: one that is too large fails at the first absent record.
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t path_size = 0;
    std::uint64_t size = 0;
    std::string_view rel, sealed;
    if (!b.u32(path_size) || path_size > max_path_bytes || !b.bytes(path_size, rel) ||
        !b.u64(size) || size > max_sealed_bytes || !b.bytes(size, sealed)) {
      return fail(why, "malformed");
    }
    if (!is_safe_record_path(rel)) return fail(why, "holds a path outside the data folder");
    if (!paths.insert(std::string(rel)).second) return fail(why, "holds a record twice");
    records.push_back({std::string(rel), std::string(sealed)});
  }
  // Catches a count smaller than the records present.
  if (!b.done()) return fail(why, "malformed");
  return records;
}

}  // namespace wuxin
