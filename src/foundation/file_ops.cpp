/*
 * Carries out disk steps with POSIX and std::filesystem calls and reports a failed call as an
 * error_code. write_synced chains open_write, write, sync and close through the FileOps it is
 * given, so an override of any step takes part in the whole write. Renaming the file and syncing
 * its directory are left to the caller.
 */
#include "foundation/file_ops.h"

#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/utf8_path.h"

namespace wuxin {

namespace {

// Call this straight after the failed system call, as a later one may overwrite errno. On an early
// return the code is built before Fd's destructor closes the descriptor, so that close cannot
// change it.
std::error_code last_error() { return {errno, std::generic_category()}; }

class FileOpsCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "wuxin.file_ops"; }
  std::string message(int) const override { return "not a regular file"; }
};

// Closes on every path of a read.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }

 private:
  int fd_;
};

}  // namespace

// Error categories compare by address, so the one static object makes the codes from separate
// calls equal. The value is 1 because 0 would read as success.
std::error_code not_a_regular_file() {
  static const FileOpsCategory category;
  return {1, category};
}

std::error_code FileOps::open_write(const std::filesystem::path& file, int& fd) {
  fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  return fd >= 0 ? std::error_code() : last_error();
}

std::error_code FileOps::write(int fd, const char* data, std::size_t size, std::size_t& written) {
  written = 0;
  for (;;) {
    const ssize_t n = ::write(fd, data, size);
    if (n >= 0) {
      written = static_cast<std::size_t>(n);
      return {};
    }
    // EINTR means a signal came before any byte was written, so the same call can be repeated
    // whole.
    if (errno != EINTR) return last_error();
  }
}

std::error_code FileOps::sync(int fd) {
  return ::fsync(fd) == 0 ? std::error_code() : last_error();
}

std::error_code FileOps::close(int fd) {
  // Linux releases the descriptor even when close fails, so it is never retried.
  return ::close(fd) == 0 ? std::error_code() : last_error();
}

std::error_code FileOps::rename(const std::filesystem::path& from,
                                const std::filesystem::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : last_error();
}

// A rename changes the directory, not the file, so its lasting through a crash depends on syncing
// the directory itself.
std::error_code FileOps::sync_dir(const std::filesystem::path& dir) {
  Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.ok()) return last_error();
  return ::fsync(fd.get()) == 0 ? std::error_code() : last_error();
}

std::error_code FileOps::read_file(const std::filesystem::path& file, std::size_t max_bytes,
                                   std::string& out) {
  out.clear();
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever. The type
  // is then checked on what was opened, so nothing can be swapped in between.
  Fd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.ok()) return last_error();
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return last_error();
  if (!S_ISREG(st.st_mode)) return not_a_regular_file();
  // Checked before the resize below, so an oversized file costs no memory. A file of exactly
  // max_bytes is accepted.
  if (static_cast<std::uint64_t>(st.st_size) > max_bytes) {
    return std::make_error_code(std::errc::file_too_large);
  }
  // Records are replaced by rename, so the file opened here does not change while it is read.
  out.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  // One read may return less than asked: for a 10-byte file, a first read of 6 leaves got at 6 and
  // the next asks for 4.
  while (got < out.size()) {
    const ssize_t n = ::read(fd.get(), out.data() + got, out.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      out.clear();
      return last_error();
    }
    // The file ended before the size fstat gave; the final resize cuts off the unread tail.
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  out.resize(got);
  return {};
}

std::error_code FileOps::remove(const std::filesystem::path& file) {
  if (::unlink(file.c_str()) == 0 || errno == ENOENT) return {};
  return last_error();
}

bool FileOps::exists(const std::filesystem::path& file) {
  struct stat st {};
  // lstat looks at a link itself, not its target. Any failure, such as a folder that may not be
  // searched, also answers false.
  return ::lstat(file.c_str(), &st) == 0;
}

std::error_code FileOps::create_directories(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return ec;
}

std::error_code FileOps::list_dir(const std::filesystem::path& dir,
                                  std::vector<std::string>& names) {
  names.clear();
  std::error_code ec;
  auto it = std::filesystem::directory_iterator(dir, ec);
  if (ec == std::errc::no_such_file_or_directory) return {};
  for (; !ec && it != std::filesystem::end(it); it.increment(ec))
    names.push_back(utf8_of(it->path().filename()));
  // A listing broken off half way is dropped, so part of the names is never taken for all of them.
  if (ec) names.clear();
  return ec;
}

std::error_code write_synced(FileOps& ops, const std::filesystem::path& file,
                             std::string_view bytes) {
  int fd = -1;
  if (const auto ec = ops.open_write(file, fd)) return ec;
  for (std::size_t done = 0; done < bytes.size();) {
    std::size_t n = 0;
    auto ec = ops.write(fd, bytes.data() + done, bytes.size() - done, n);
    // A count of 0 could loop for ever and one past the remainder would push done beyond the end.
    // With 10 bytes and done at 6, only 1 to 4 is accepted.
    if (!ec && (n == 0 || n > bytes.size() - done)) ec = std::make_error_code(std::errc::io_error);
    if (ec) {
      ops.close(fd);
      return ec;
    }
    done += n;
  }
  if (const auto ec = ops.sync(fd)) {
    ops.close(fd);
    return ec;
  }
  return ops.close(fd);
}

}  // namespace wuxin
