/*
 * Passes files between the game and the page through calls into JavaScript. Offer hands over the
 * bytes and is done. Pick only starts a request: it keeps the handler and gives the page this
 * object's address, and the page's later call to wordwheel_file_picked leads through Answer to
 * that handler. The object must stay at that address until then.
 */
#include "app/web/BrowserFileExchange.h"

#include <emscripten.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/Log.h"

namespace ww::app {

using engine::Log;

// slice copies the bytes out of the program's memory, so the page does not depend on text after
// the return.
BrowserFileExchange::Offered BrowserFileExchange::Offer(const std::string& name,
                                                        const std::string& text) {
    // clang-format off
    EM_ASM({ Module.wordwheelOfferFile(UTF8ToString($0), HEAPU8.slice($1, $1 + $2)); },
           name.c_str(), text.data(), text.size());
    // clang-format on
    return {};
}

bool BrowserFileExchange::Pick(const Wanted& wanted, PickedHandler picked) {
    // A second pick before the answer replaces the first one's handler, which is then never
    // called.
    wanted_ = wanted;
    picked_ = std::move(picked);
    // clang-format off
    EM_ASM({ Module.wordwheelPickFile($0, UTF8ToString($1), $2); },
           this, wanted.extension.c_str(), double(wanted.maxBytes));
    // clang-format on
    return true;
}

void BrowserFileExchange::Answer(const std::string& path, const std::string& name,
                                 const std::string& error) {
    Picked file{name, {}, error};
    if (!path.empty()) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        file.text = bytes.str();
        in.close();
        std::error_code ec;
        std::filesystem::remove(path, ec);
        // One byte over the limit is kept so that the handler can tell the file was too large:
        // with maxBytes 100, 500 bytes arrive as 101.
        if (file.text.size() > wanted_.maxBytes + 1) file.text.resize(wanted_.maxBytes + 1);
    }
    // Emptied before the call, so the handler can start a new pick of its own, and a repeated
    // answer finds nothing to run.
    PickedHandler picked = std::exchange(picked_, nullptr);
    if (!picked) return;
    // Called from the page between frames, outside the engine's callback boundary.
    try {
        picked(std::move(file));
    } catch (const std::exception& e) {
        Log::Error(std::string("Files: handling the picked file failed: ") + e.what());
    } catch (...) {
        Log::Error("Files: handling the picked file failed");
    }
}

}  // namespace ww::app

// The page calls this with the exchange it was handed by Pick.
extern "C" {
EMSCRIPTEN_KEEPALIVE void wordwheel_file_picked(void* exchange, const char* path, const char* name,
                                                const char* error) {
    // Null becomes an empty string, since a std::string cannot be built from null.
    static_cast<ww::app::BrowserFileExchange*>(exchange)->Answer(path ? path : "", name ? name : "",
                                                                 error ? error : "");
}
}
