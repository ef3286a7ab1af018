#pragma once

#include <filesystem>
#include <string>

namespace wuxin {

// One game per data folder: an advisory lock (flock) on the lock file in the folder, held while
// the object lives. The kernel drops it when the process ends however it ends, so a killed game
// never leaves the folder locked. Readers that only look (wuxin-save verify) take it shared.
class DataDirLock {
 public:
  enum class Mode {
    exclusive,  // the game: creates the lock file when missing
    shared,     // a reader: never creates or writes anything
  };
  enum class State {
    held,         // ours (shared: also when there is no lock file, so no game holds it)
    busy,         // another process holds it in a mode that excludes ours
    unavailable,  // the lock file cannot be opened or locked; what() says why
  };

  static constexpr const char* file_name = "wuxin.lock";

  DataDirLock(const std::filesystem::path& dir, Mode mode);
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;
  ~DataDirLock();

  State state() const { return state_; }
  const std::string& what() const { return what_; }

 private:
  int fd_ = -1;
  State state_ = State::unavailable;
  std::string what_;
};

}  // namespace wuxin
