/*
 * Wraps real file operations so that tests can log them, make them fail or pause them. Most
 * overrides note the call, check their fault switch and otherwise pass on to FileOps. The log, the
 * write counts and the hold flags share one mutex, and a single condition variable serves both
 * sides of a hold: the test calls hold_next_write, starts a save, waits until it is held, then
 * releases it.
 */
#include "unit/foundation/record_fixture.h"

#include <fstream>
#include <iterator>

#include "foundation/utf8_path.h"

namespace wuxin::testing {

std::string read_bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const std::filesystem::path& file, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the bytes can be read back as
  // soon as the function returns.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

int FaultyFileOps::writes_of(const std::string& file_name) {
  const std::lock_guard lock(mutex_);
  // Counts are keyed by the temp file's bare name, so files of the same name in different folders
  // share a count. A name not yet opened gives 0.
  return writes_[file_name + ".tmp"];
}

void FaultyFileOps::hold_next_write() {
  const std::lock_guard lock(mutex_);
  hold_ = true;
}

void FaultyFileOps::wait_until_held() {
  std::unique_lock lock(mutex_);
  cv_.wait(lock, [this] { return held_; });
}

void FaultyFileOps::release() {
  {
    const std::lock_guard lock(mutex_);
    hold_ = false;
  }
  cv_.notify_all();
}

std::vector<std::string> FaultyFileOps::take_calls(const std::filesystem::path& root) {
  std::vector<std::string> calls;
  {
    const std::lock_guard lock(mutex_);
    calls.swap(calls_);
  }
  // Paths were noted whole; the root is dropped so tests read like the store's own names.
  const std::string prefix = utf8_of(root) + "/";
  for (auto& c : calls) {
    // Loops because a rename entry holds two paths. This must run before the bare root is replaced
    // by ".", or "root/a.sav" would become "./a.sav".
    for (std::size_t at; (at = c.find(prefix)) != std::string::npos;) c.erase(at, prefix.size());
    for (std::size_t at; (at = c.find(utf8_of(root))) != std::string::npos;)
      c.replace(at, utf8_of(root).size(), ".");
  }
  return calls;
}

void FaultyFileOps::note(std::string call) {
  const std::lock_guard lock(mutex_);
  calls_.push_back(std::move(call));
}

std::error_code FaultyFileOps::open_write(const std::filesystem::path& file, int& fd) {
  // Noted before taking the lock below, since note locks the same non-recursive mutex; it also
  // puts the open in the log while the call is still held.
  note("open " + utf8_of(file));
  {
    std::unique_lock lock(mutex_);
    // Counted before any failure is chosen, so a refused open counts too.
    ++writes_[file.filename().string()];
    // Each open starts a new disk-full sequence: its first write lands half, later ones are
    // refused.
    disk_filled_ = false;
    if (hold_) {
      held_ = true;
      cv_.notify_all();
      // Waiting frees the mutex, so the test can still use the counts, the log and release()
      // meanwhile.
      cv_.wait(lock, [this] { return !hold_; });
      held_ = false;
    }
  }
  if (fail_open) return std::make_error_code(std::errc::permission_denied);
  return FileOps::open_write(file, fd);
}

std::error_code FaultyFileOps::write(int fd, const char* data, std::size_t size,
                                     std::size_t& written) {
  note("write");
  written = 0;
  if (fail_write) return std::make_error_code(std::errc::io_error);
  // Success with written left at 0: a caller that loops until all bytes are out must notice the
  // lack of progress itself.
  if (stall_write) return {};
  if (fill_disk) {
    // A full disk takes part of the data, then refuses the rest.
    const std::lock_guard lock(mutex_);
    if (disk_filled_) return std::make_error_code(std::errc::no_space_on_device);
    disk_filled_ = true;
    size /= 2;
  }
  // The cap applies after any halving: with a cap of 97, a 200-byte request lands 97 bytes, and
  // the caller sees that in written.
  if (const std::size_t most = short_writes; most > 0 && size > most) size = most;
  return FileOps::write(fd, data, size, written);
}

std::error_code FaultyFileOps::sync(int fd) {
  note("sync");
  if (fail_sync) return std::make_error_code(std::errc::io_error);
  return FileOps::sync(fd);
}

std::error_code FaultyFileOps::close(int fd) {
  note("close");
  // The real close comes first even when failure is to be reported, so the descriptor does not
  // leak.
  const auto ec = FileOps::close(fd);
  if (fail_close) return std::make_error_code(std::errc::io_error);
  return ec;
}

std::error_code FaultyFileOps::rename(const std::filesystem::path& from,
                                      const std::filesystem::path& to) {
  note("rename " + utf8_of(from) + " " + utf8_of(to));
  if (fail_rename) return std::make_error_code(std::errc::permission_denied);
  return FileOps::rename(from, to);
}

std::error_code FaultyFileOps::sync_dir(const std::filesystem::path& dir) {
  note("sync_dir " + utf8_of(dir));
  if (fail_sync_dir) return std::make_error_code(std::errc::io_error);
  return FileOps::sync_dir(dir);
}

std::error_code FaultyFileOps::read_file(const std::filesystem::path& file, std::size_t max_bytes,
                                         std::string& out) {
  // Copied once, so the value tested is the value returned even if the test changes it meanwhile.
  // Reads are not noted in the log.
  if (const int e = read_errno) {
    out.clear();
    return {e, std::generic_category()};
  }
  return FileOps::read_file(file, max_bytes, out);
}

std::error_code FaultyFileOps::create_directories(const std::filesystem::path& dir) {
  note("mkdir " + utf8_of(dir));
  return FileOps::create_directories(dir);
}

}  // namespace wuxin::testing
