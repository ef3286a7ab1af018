#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace wuxin {

// What read_file answers for a directory, FIFO, socket or device named like a record: there is
// a thing in the record's place, but it was never one of ours.
std::error_code not_a_regular_file();

// Every disk access of the RecordStore goes through here, one call per system call that
// matters, so tests can see the order of the steps and make any of them fail. The default
// implementation uses POSIX calls. Methods may be called from the store's writer thread and
// from the thread that reads at the same time (on different files): overrides must be
// thread-safe. An empty error_code means success.
class FileOps {
 public:
  virtual ~FileOps() = default;

  // Creates or truncates the file for writing; fd is the handle the calls below take.
  virtual std::error_code open_write(const std::filesystem::path& file, int& fd);
  // Writes at most size bytes and says how many in written; fewer than size is a short write.
  virtual std::error_code write(int fd, const char* data, std::size_t size, std::size_t& written);
  virtual std::error_code sync(int fd);
  // Always releases fd; an error means what was written may not have landed.
  virtual std::error_code close(int fd);
  // Replaces to atomically when it exists.
  virtual std::error_code rename(const std::filesystem::path& from,
                                 const std::filesystem::path& to);
  virtual std::error_code sync_dir(const std::filesystem::path& dir);
  // The whole file; std::errc::file_too_large when it holds more than max_bytes,
  // not_a_regular_file() when it is no plain file. Never blocks on a FIFO.
  virtual std::error_code read_file(const std::filesystem::path& file, std::size_t max_bytes,
                                    std::string& out);
  // A file that is already gone is not an error.
  virtual std::error_code remove(const std::filesystem::path& file);
  // Whether anything at all (a dangling link too) has that name.
  virtual bool exists(const std::filesystem::path& file);
  virtual std::error_code create_directories(const std::filesystem::path& dir);
  // The names of what lies in dir (UTF-8), in no order; none when dir does not exist.
  virtual std::error_code list_dir(const std::filesystem::path& dir,
                                   std::vector<std::string>& names);
};

// Writes the whole of bytes into file (created or truncated) through ops, then syncs it on the
// descriptor that wrote it and closes it. A short write is carried on; one that makes no
// progress is an error.
std::error_code write_synced(FileOps& ops, const std::filesystem::path& file,
                             std::string_view bytes);

}  // namespace wuxin
