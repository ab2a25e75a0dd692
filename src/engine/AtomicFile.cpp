#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace ww::engine {

std::optional<AtomicFile> AtomicFile::Create(const std::filesystem::path& target,
                                             std::string& error) {
    std::string temporary = target.string() + ".tmp-XXXXXX";
    int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = "cannot create a file beside " + target.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    // mkstemp makes it 0600; the file it replaces was readable like any other.
    fchmod(fd, 0644);
    return AtomicFile(target, std::move(temporary), fd);
}

AtomicFile::AtomicFile(AtomicFile&& other) noexcept
    : target_(std::move(other.target_)), temporary_(std::move(other.temporary_)), fd_(other.fd_) {
    other.fd_ = -1;
    other.temporary_.clear();
}

AtomicFile::~AtomicFile() {
    Discard();
}

void AtomicFile::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

bool AtomicFile::Write(const std::string& bytes, std::string& error) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd_, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = "cannot write " + temporary_ + ": " + std::strerror(errno);
            return false;
        }
        p += n;
        left -= std::size_t(n);
    }
    return true;
}

bool AtomicFile::Commit(std::string& error) {
    if (fd_ < 0) {
        error = "nothing to commit";
        return false;
    }
    int fd = std::exchange(fd_, -1);
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        error = "cannot write " + temporary_ + ": " + std::strerror(errno);
        Discard();
        return false;
    }
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        error =
            "cannot rename " + temporary_ + " to " + target_.string() + ": " + std::strerror(errno);
        Discard();
        return false;
    }
    temporary_.clear();
    // The rename itself reaches the disk with its folder.
    const std::filesystem::path folder = target_.parent_path();
    if (int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool WriteFileAtomically(const std::filesystem::path& file, const std::string& text,
                         std::string& error) {
    auto out = AtomicFile::Create(file, error);
    return out && out->Write(text, error) && out->Commit(error);
}

}  // namespace ww::engine
