#include "engine/Links.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"

namespace ww::engine {

bool Links::IsAllowed(std::string_view url) {
    auto lower = [](std::string_view s) {
        std::string out(s);
        std::transform(out.begin(), out.end(), out.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        return out;
    };
    std::string_view rest;
    if (lower(url.substr(0, 8)) == "https://")
        rest = url.substr(8);
    else if (lower(url.substr(0, 7)) == "http://")
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/') return false;  // no host
    return std::none_of(url.begin(), url.end(),
                        [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

bool Links::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        Log::Error("Links: refused to open a link that is not an http or https URL: \"" +
                   std::string(url) + "\"");
        return false;
    }
    std::string text(url);
    opened_.push_back(text);
    Log::Info("Links: opening " + text);
    if (opener_ && !opener_(text)) {
        Log::Error("Links: the system could not open " + text);
        return false;
    }
    return true;
}

std::vector<std::string> Links::TakeOpened() {
    std::vector<std::string> out;
    out.swap(opened_);
    return out;
}

}  // namespace ww::engine
