#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace wuxin {

// Every disk access of the RecordStore goes through here, so tests can make any step fail.
// The default implementation uses POSIX calls. Methods may be called from the store's writer
// thread and from the thread that reads at the same time (on different files): overrides must
// be thread-safe. An empty error_code means success.
class FileOps {
 public:
  virtual ~FileOps() = default;

  // Creates or truncates the file and writes all of bytes to it.
  virtual std::error_code write_file(const std::filesystem::path& file, std::string_view bytes);
  virtual std::error_code sync_file(const std::filesystem::path& file);
  // Replaces to atomically when it exists.
  virtual std::error_code rename(const std::filesystem::path& from,
                                 const std::filesystem::path& to);
  virtual std::error_code sync_dir(const std::filesystem::path& dir);
  // The whole file; std::errc::file_too_large when it holds more than max_bytes.
  virtual std::error_code read_file(const std::filesystem::path& file, std::size_t max_bytes,
                                    std::string& out);
  // A file that is already gone is not an error.
  virtual std::error_code remove(const std::filesystem::path& file);
  virtual bool exists(const std::filesystem::path& file);
  virtual std::error_code create_directories(const std::filesystem::path& dir);
};

}  // namespace wuxin
