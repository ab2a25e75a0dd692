/*
 * Writes offered files into a folder and hands back the newest matching file from it. Each
 * operation asks for the folder anew, and Pick runs its handler before returning, whether the read
 * worked or failed.
 */
#include "engine/FolderFileExchange.h"

#include <algorithm>
#include <fstream>
#include <string_view>
#include <system_error>

#include "engine/AtomicFile.h"

namespace ww::engine {

namespace fs = std::filesystem;

namespace {

bool IsWanted(const fs::path& file, const FileExchange::Wanted& wanted) {
    const std::string name = file.filename().string();
    // The length test comes first: it keeps the suffix start below from wrapping under zero, and
    // stops prefix and extension sharing characters, so "ab" fails for prefix "ab" with extension
    // "b".
    return name.size() >= wanted.prefix.size() + wanted.extension.size() &&
           std::string_view(name).substr(0, wanted.prefix.size()) == wanted.prefix &&
           std::string_view(name).substr(name.size() - wanted.extension.size()) == wanted.extension;
}

}  // namespace

fs::path FolderFileExchange::folder() const {
    fs::path dir = folder_();
    return dir.empty() ? fs::path(".") : dir;
}

FileExchange::Offered FolderFileExchange::Offer(const std::string& name, const std::string& text) {
    const fs::path dir = folder();
    std::error_code ec;
    fs::create_directories(dir, ec);
    std::string error;
    if (!WriteFileAtomically(dir / name, text, error)) return {{}, error};
    return {dir, {}};
}

std::optional<fs::path> FolderFileExchange::Newest(const Wanted& wanted) const {
    std::optional<fs::path> newest;
    fs::file_time_type newestTime{};
    std::error_code ec;
    for (fs::directory_iterator it(folder(), ec), end; !ec && it != end; it.increment(ec)) {
        if (!IsWanted(it->path(), wanted) || !it->is_regular_file(ec)) continue;
        auto time = it->last_write_time(ec);
        // An error skips this entry only, since increment resets ec before the loop tests it
        // again.
        if (ec) continue;
        if (!newest || time > newestTime || (time == newestTime && it->path() > *newest)) {
            newest = it->path();
            newestTime = time;
        }
    }
    return newest;
}

bool FolderFileExchange::Pick(const Wanted& wanted, PickedHandler picked) {
    auto file = Newest(wanted);
    if (!file) return false;
    Picked out{file->filename().string(), {}, {}};
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        out.error = "it cannot be opened";
    } else {
        char buffer[1 << 16];
        while (in && out.text.size() <= wanted.maxBytes) {
            // Room shrinks to stop at one byte over the limit: with maxBytes 100000, the reads
            // take 65536 and then 34465 bytes.
            const std::size_t room = wanted.maxBytes + 1 - out.text.size();
            in.read(buffer, std::streamsize(std::min(room, sizeof buffer)));
            out.text.append(buffer, std::size_t(in.gcount()));
        }
        if (in.bad()) out.error = "it cannot be read to its end";
    }
    // A partial read is dropped, so an error arrives with empty text.
    if (!out.error.empty()) out.text.clear();
    picked(std::move(out));
    return true;
}

}  // namespace ww::engine
