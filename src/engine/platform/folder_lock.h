#pragma once
// Keeps a data folder to one copy of the game: a lock on a file in the folder, held for the life
// of the lock object and released by the operating system when the process ends in any way.

#include <memory>
#include <string>

namespace engine {

class FolderLock {
 public:
  // The name of the lock file inside the folder.
  static constexpr const char* kFileName = "drelmoor.lock";

  // Takes the lock of `folder`. Null when another process holds it (`why` says so and `inUse` is
  // set) or when the lock file cannot be made or opened (`why` says why).
  static std::unique_ptr<FolderLock> Acquire(const std::string& folder, std::string& why,
                                             bool& inUse);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace engine
