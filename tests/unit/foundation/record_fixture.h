#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "foundation/file_ops.h"
#include "support/temp_dir.h"

namespace wuxin::testing {

inline constexpr char test_pass_phrase[] = "test-pass-phrase-0123456789a";

std::string read_bytes(const std::filesystem::path& file);
void write_bytes(const std::filesystem::path& file, const std::string& bytes);

// Real disk access that can fail chosen steps, count writes per file and hold the writer thread
// inside a write until the test lets it go.
class FaultyFileOps : public FileOps {
 public:
  std::atomic<bool> fail_write{false};
  std::atomic<bool> fail_sync{false};
  std::atomic<bool> fail_rename{false};

  int writes_of(const std::string& file_name);  // write_file calls for "<file_name>.tmp"
  void hold_next_write();                       // the next write_file waits for release()
  void wait_until_held();
  void release();

  std::error_code write_file(const std::filesystem::path& file, std::string_view bytes) override;
  std::error_code sync_file(const std::filesystem::path& file) override;
  std::error_code rename(const std::filesystem::path& from,
                         const std::filesystem::path& to) override;

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  std::map<std::string, int> writes_;
  bool hold_ = false;
  bool held_ = false;
};

}  // namespace wuxin::testing
