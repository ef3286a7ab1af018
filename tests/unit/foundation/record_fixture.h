#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/file_ops.h"
#include "support/temp_dir.h"

namespace wuxin::testing {

inline constexpr char test_pass_phrase[] = "test-pass-phrase-0123456789a";

std::string read_bytes(const std::filesystem::path& file);
void write_bytes(const std::filesystem::path& file, const std::string& bytes);

// Real disk access that notes every call, can fail chosen steps, count writes per file and
// hold the writer thread inside a write until the test lets it go.
class FaultyFileOps : public FileOps {
 public:
  std::atomic<bool> fail_open{false};
  std::atomic<bool> fail_write{false};       // EIO on every write
  std::atomic<bool> fill_disk{false};        // half of the first write lands, then ENOSPC
  std::atomic<bool> stall_write{false};      // writes that write nothing and say no error
  std::atomic<std::size_t> short_writes{0};  // writes land at most this many bytes (0: all)
  std::atomic<bool> fail_sync{false};
  std::atomic<bool> fail_close{false};
  std::atomic<bool> fail_rename{false};
  std::atomic<bool> fail_sync_dir{false};
  std::atomic<int> read_errno{0};  // reads fail with this error (0: they do not)

  int writes_of(const std::string& file_name);  // open_write calls for "<file_name>.tmp"
  void hold_next_write();                       // the next open_write waits for release()
  void wait_until_held();
  void release();
  // The calls since the last take, as "open a.sav.tmp", "write 7", "sync", "close",
  // "rename a.sav.tmp a.sav", "sync_dir info", with file names relative to root.
  std::vector<std::string> take_calls(const std::filesystem::path& root);

  std::error_code open_write(const std::filesystem::path& file, int& fd) override;
  std::error_code write(int fd, const char* data, std::size_t size, std::size_t& written) override;
  std::error_code sync(int fd) override;
  std::error_code close(int fd) override;
  std::error_code rename(const std::filesystem::path& from,
                         const std::filesystem::path& to) override;
  std::error_code sync_dir(const std::filesystem::path& dir) override;
  std::error_code read_file(const std::filesystem::path& file, std::size_t max_bytes,
                            std::string& out) override;
  std::error_code create_directories(const std::filesystem::path& dir) override;

 private:
  void note(std::string call);

  std::mutex mutex_;
  std::condition_variable cv_;
  std::map<std::string, int> writes_;
  std::vector<std::string> calls_;  // with absolute paths
  bool hold_ = false;
  bool held_ = false;
  bool disk_filled_ = false;
};

}  // namespace wuxin::testing
