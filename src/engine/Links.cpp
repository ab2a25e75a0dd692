/*
 * Decides by text checks alone whether a URL may go to the system browser, and hands accepted ones
 * to the installed opener. Open() runs IsAllowed() first, which cuts the URL down in steps:
 * characters, scheme, authority, port, then host. The small predicates above it each judge one of
 * those pieces. Accepted links gather in opened_ until TakeOpened() empties it.
 */
#include "engine/Links.h"

#include <algorithm>
#include <cctype>

#include "engine/Ascii.h"
#include "engine/Log.h"

namespace ww::engine {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           ascii::EqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool IsAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Dot-separated labels of letters, digits and inner hyphens (punycode labels are of this
// form too); a trailing dot is the DNS root and allowed.
bool IsHostName(std::string_view host) {
    // The length limit counts a trailing dot, as it is tested before that dot is removed.
    if (host.empty() || host.size() > 253) return false;
    if (host.back() == '.') host.remove_suffix(1);
    std::size_t start = 0;
    // Running up to and including size() makes an empty last label visible: "a.." loses one dot,
    // then "a." yields "a" and an empty label, so it is refused. A lone "." ends up empty and
    // fails the same way.
    while (start <= host.size()) {
        std::size_t end = std::min(host.find('.', start), host.size());
        std::string_view label = host.substr(start, end - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
            return false;
        if (!std::all_of(label.begin(), label.end(), [](char c) { return IsAlnum(c) || c == '-'; }))
            return false;
        start = end + 1;
    }
    return true;
}

bool IsIpv6Literal(std::string_view host) {
    // Four characters is the shortest form, "[::]".
    if (host.size() < 4 || host.front() != '[' || host.back() != ']') return false;
    std::string_view inner = host.substr(1, host.size() - 2);
    return inner.find(':') != std::string_view::npos &&
           std::all_of(inner.begin(), inner.end(), [](char c) {
               // The cast matters because isxdigit is undefined for negative char values.
               return std::isxdigit((unsigned char)c) || c == ':' || c == '.';
           });
}

bool IsPort(std::string_view port) {
    if (port.empty() || port.size() > 5) return false;
    if (!std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // At most five digits get here, so stoi sees no more than 99999 and cannot throw.
    int value = std::stoi(std::string(port));
    return value >= 1 && value <= 65535;
}

}  // namespace

bool Links::IsAllowed(std::string_view url) {
    if (url.size() > MAX_LENGTH) return false;
    // Printable ASCII only: no white space, no control characters, no raw non-ASCII bytes.
    if (!std::all_of(url.begin(), url.end(),
                     [](unsigned char c) { return c > 0x20 && c < 0x7f && c != '\\'; }))
        return false;
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    // The authority ends at the first slash, question mark or hash, so an '@' or ':' later in the
    // path or query is not mistaken for user information or a port.
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) return false;  // user information
    std::string_view host = authority, port;
    std::size_t colon = authority.rfind(':');
    // A colon with ']' after it belongs to an IPv6 literal: "[::1]" has no port, while "[::1]:80"
    // splits into "[::1]" and "80".
    if (colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
        if (!IsPort(port)) return false;
    }
    return IsHostName(host) || IsIpv6Literal(host);
}

std::string Links::ShortForLog(std::string_view url, std::size_t limit) {
    std::string out;
    for (std::size_t i = 0; i < url.size() && i < limit; ++i) {
        unsigned char c = static_cast<unsigned char>(url[i]);
        out += c < 0x20 || c == 0x7f ? '?' : char(c);
    }
    // The full length is appended, so a 3000-character URL logs its first 80 characters and then
    // "... (3000 characters)".
    if (url.size() > limit) out += "... (" + std::to_string(url.size()) + " characters)";
    return out;
}

bool Links::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        Log::Error("Links: refused a link that is not a plain http or https URL: \"" +
                   ShortForLog(url) + "\"");
        return false;
    }
    std::string text(url);
    // Recorded before the opener runs, so a link the system fails to open is listed too.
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
