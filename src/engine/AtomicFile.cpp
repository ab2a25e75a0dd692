/*
 * Writes, flushes and renames in that order; a failure after the temporary file is opened removes
 * it and reports errno's text.
 */
#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ww::engine {

bool WriteFileAtomically(const std::filesystem::path& file, const std::string& text,
                         std::string& error) {
    std::filesystem::path tmp = file;
    // The temporary stays in the target's folder because rename cannot cross file systems:
    // a/b.json gives a/b.json.tmp.
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const char* p = text.data();
    std::size_t left = text.size();
    // write may take fewer bytes than asked: with 10 left and n = 4, p moves on 4 and 6 remain.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Read before close and unlink, which may overwrite errno.
            error = std::strerror(errno);
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        p += n;
        left -= std::size_t(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        error = std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    // Renaming before the flush could leave an incomplete file after a power cut.
    if (std::rename(tmp.c_str(), file.c_str()) != 0) {
        error = std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself reaches the disk with its folder.
    if (int dir = ::open(file.parent_path().empty() ? "." : file.parent_path().c_str(),
                         O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace ww::engine
