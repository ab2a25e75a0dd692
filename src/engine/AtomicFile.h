// A file replaced whole. The new content goes to a temporary file created beside the target
// under a fresh name (mkstemp: created exclusively, so a link planted in the folder is never
// followed and nothing else is overwritten), is flushed to the disk and renamed over the
// target: a reader sees the old file or the new one, never half of one. A temporary file that
// is not committed is removed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ww::engine {

class AtomicFile {
  public:
    // Nothing (with the reason) when no temporary file can be made beside `target`.
    static std::optional<AtomicFile> Create(const std::filesystem::path& target,
                                            std::string& error);
    AtomicFile(AtomicFile&& other) noexcept;
    AtomicFile& operator=(AtomicFile&&) = delete;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    // The temporary file, open for writing.
    int fd() const { return fd_; }
    bool Write(const std::string& bytes, std::string& error);
    // Flushes and closes the temporary file and renames it over the target.
    bool Commit(std::string& error);

  private:
    AtomicFile(std::filesystem::path target, std::string temporary, int fd)
        : target_(std::move(target)), temporary_(std::move(temporary)), fd_(fd) {}
    void Discard();

    std::filesystem::path target_;
    std::string temporary_;
    int fd_ = -1;
};

// The whole of `text` as `file`, through an AtomicFile. False with the reason in `error` (the
// old file, if any, is left as it was).
bool WriteFileAtomically(const std::filesystem::path& file, const std::string& text,
                         std::string& error);

}  // namespace ww::engine
