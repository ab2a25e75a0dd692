/*
 * Claims a data folder for one running copy by taking a non-blocking flock on a file in it, or on
 * the folder itself when that file cannot be opened. A failed open or lock comes back as a state,
 * not as an exception. The returned object owns the descriptor and so the lock, which means the
 * caller must keep it for as long as it uses the folder.
 */
#include "app/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace ww::app {

namespace {

constexpr const char* LOCK_FILE = "wordwheel.lock";

class FileLock final : public InstanceLock {
  public:
    FileLock(int fd, State state, std::string reason)
        : fd_(fd), state_(state), reason_(std::move(reason)) {}
    ~FileLock() override {
        if (fd_ >= 0) close(fd_);  // releases the lock
    }
    // A copy would close the same descriptor twice, the second time perhaps after it was reused
    // for another file.
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    State state() const override { return state_; }
    std::string reason() const override { return reason_; }

  private:
    int fd_;
    State state_;
    std::string reason_;
};

}  // namespace

std::unique_ptr<InstanceLock> LockDataFolder(const std::filesystem::path& dataDir) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    const std::string file = (dataDir / LOCK_FILE).string();
    // O_NOFOLLOW: a planted link must not make the game create or lock another file.
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    // flock needs no write access, so a lock file that can only be read still serves.
    if (fd < 0) fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    // A read-only folder without a lock file: the folder itself carries the lock.
    if (fd < 0) fd = open(dataDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return std::make_unique<FileLock>(-1, InstanceLock::State::Unavailable,
                                          "cannot open " + file + ": " + std::strerror(errno));
    if (flock(fd, LOCK_EX | LOCK_NB) == 0)
        return std::make_unique<FileLock>(fd, InstanceLock::State::Held, "");
    // Kept before close, which may overwrite errno.
    int error = errno;
    close(fd);
    if (error == EWOULDBLOCK)
        return std::make_unique<FileLock>(-1, InstanceLock::State::TakenElsewhere, "");
    return std::make_unique<FileLock>(-1, InstanceLock::State::Unavailable,
                                      "cannot lock " + file + ": " + std::strerror(error));
}

}  // namespace ww::app
