// Replacing a file whole: `text` goes to a temporary file beside `file`, is flushed to the
// disk and renamed over `file`, and the rename is flushed with its folder. A reader, or a
// kill at any moment, sees the old file or the new one, never half of one.
#pragma once

#include <filesystem>
#include <string>

namespace ww::engine {

// False with the reason in `error` (the old file, if any, is left as it was).
bool WriteFileAtomically(const std::filesystem::path& file, const std::string& text,
                         std::string& error);

}  // namespace ww::engine
