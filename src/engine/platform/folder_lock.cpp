#include "engine/platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

std::unique_ptr<FolderLock> FolderLock::Acquire(const std::string& folder, std::string& why,
                                                bool& inUse) {
  inUse = false;
  const std::string path = (std::filesystem::path(folder) / kFileName).string();
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A folder the game may only read still takes the lock, so that a copy that can write does not
  // start beside it.
  if (fd < 0) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    why = "cannot open the lock file " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  int rc;
  do {
    rc = flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const int error = errno;
    close(fd);
    if (error == EWOULDBLOCK) {
      inUse = true;
      why = "the data folder " + folder + " is in use by another copy of the game";
    } else {
      why = "cannot lock " + path + ": " + std::strerror(error);
    }
    return nullptr;
  }
  return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

FolderLock::~FolderLock() {
  close(fd_);
}

}  // namespace engine
