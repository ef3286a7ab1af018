#include "foundation/data_dir_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace wuxin {

DataDirLock::DataDirLock(const std::filesystem::path& dir, Mode mode) {
  const std::filesystem::path file = dir / file_name;
  // O_NONBLOCK: a FIFO planted under the lock file's name must not hang the start.
  constexpr int flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  if (mode == Mode::exclusive) {
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | flags, 0600);
    // flock does not care how the file was opened: a lock file that exists in a folder we may
    // not write still guards it.
    if (fd_ < 0 && (errno == EACCES || errno == EROFS))
      fd_ = ::open(file.c_str(), O_RDONLY | flags);
  } else {
    fd_ = ::open(file.c_str(), O_RDONLY | flags);
    if (fd_ < 0 && errno == ENOENT) {
      state_ = State::held;  // no game has locked this folder, so none plays on it
      return;
    }
  }
  if (fd_ < 0) {
    what_ = std::strerror(errno);
    return;
  }
  int rc;
  do {
    rc = ::flock(fd_, (mode == Mode::exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) {
    state_ = State::held;
    return;
  }
  state_ = errno == EWOULDBLOCK ? State::busy : State::unavailable;
  if (state_ == State::unavailable) what_ = std::strerror(errno);
  ::close(fd_);
  fd_ = -1;
}

DataDirLock::~DataDirLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace wuxin
