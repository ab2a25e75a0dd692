// ASCII case folding, the one rule for letters: the catalogue's words, the wheel's letters,
// typed keys and link schemes are plain ASCII, and whether a spelt word matches an answer
// must not hang on the C library's locale. Bytes outside A-Z and a-z pass unchanged.
#pragma once

#include <string>
#include <string_view>

namespace ww::engine::ascii {

constexpr char Upper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

constexpr char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

inline std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = Upper(c);
    return out;
}

inline std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = Lower(c);
    return out;
}

constexpr bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

}  // namespace ww::engine::ascii
