#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wuxin {

// One record file as it lies on disk: its relative path and its sealed bytes. The bytes stay
// sealed, and sealed for that path, so the path travels with them unchanged.
struct ArchivedRecord {
  std::string rel;
  std::string bytes;
  friend bool operator==(const ArchivedRecord&, const ArchivedRecord&) = default;
};

// A whole save in one file, to move it to another machine (integers little-endian):
//   "WXEXPORT" | version u32 | body length u64 | BLAKE2b-256 of the body
//   body: record count u32, then per record: path length u32 | path | length u64 | bytes
inline constexpr std::uint32_t save_archive_version = 1;
inline constexpr std::size_t save_archive_header_bytes = 8 + 4 + 8 + 32;

std::string pack_save_archive(const std::vector<ArchivedRecord>& records);

// The records, or nothing when the bytes are not a whole, unedited archive of this version
// with safe relative paths, each at most once. why receives a short reason for the player.
std::optional<std::vector<ArchivedRecord>> unpack_save_archive(std::string_view bytes,
                                                               std::string* why = nullptr);

// '/'-separated, relative, without empty, "." or ".." parts: a path that stays inside the
// data folder wherever it is unpacked.
bool is_safe_record_path(std::string_view rel);

}  // namespace wuxin
