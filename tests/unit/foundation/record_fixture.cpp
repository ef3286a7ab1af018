#include "unit/foundation/record_fixture.h"

#include <fstream>
#include <iterator>

namespace wuxin::testing {

std::string read_bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

int FaultyFileOps::writes_of(const std::string& file_name) {
  const std::lock_guard lock(mutex_);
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

std::error_code FaultyFileOps::write_file(const std::filesystem::path& file,
                                          std::string_view bytes) {
  {
    std::unique_lock lock(mutex_);
    ++writes_[file.filename().string()];
    if (hold_) {
      held_ = true;
      cv_.notify_all();
      cv_.wait(lock, [this] { return !hold_; });
      held_ = false;
    }
  }
  if (fail_write) {
    // A full disk leaves part of the file behind.
    FileOps::write_file(file, bytes.substr(0, bytes.size() / 2));
    return std::make_error_code(std::errc::no_space_on_device);
  }
  return FileOps::write_file(file, bytes);
}

std::error_code FaultyFileOps::sync_file(const std::filesystem::path& file) {
  if (fail_sync) return std::make_error_code(std::errc::io_error);
  return FileOps::sync_file(file);
}

std::error_code FaultyFileOps::rename(const std::filesystem::path& from,
                                      const std::filesystem::path& to) {
  if (fail_rename) return std::make_error_code(std::errc::permission_denied);
  return FileOps::rename(from, to);
}

}  // namespace wuxin::testing
