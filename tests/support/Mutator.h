// A small seeded mutator for the fuzz tests: bit flips, random and interesting bytes,
// insertions, deletions, truncation and splices of other seeds. Same seed, same inputs.
#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace ww::test {

// Applies one to four random edits to `s`. Every choice draws from `random`, so adding or
// reordering draws changes the inputs a given seed produces. `seeds` must not be empty, since the
// splice case picks from it.
inline std::string Mutate(std::string s, const std::vector<std::string>& seeds,
                          std::mt19937& random) {
    static constexpr std::string_view INTERESTING = "|=A/+0-9 \x00\x80\xED\xF0\xFF";
    // Both bounds are inclusive, so n must be at least 1; 0 would wrap to the largest size_t.
    auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    int mutations = 1 + int(pick(4));
    for (int m = 0; m < mutations; ++m) {
        std::size_t at = s.empty() ? 0 : pick(s.size());
        switch (pick(8)) {
            case 0:
                // Flips one bit: 'A' (0x41) with bit 5 becomes 'a' (0x61).
                if (!s.empty()) s[at] = char(s[at] ^ (1 << pick(8)));
                break;
            case 1:
                if (!s.empty()) s[at] = char(random());
                break;
            case 2:
                if (!s.empty()) s[at] = INTERESTING[pick(INTERESTING.size())];
                break;
            case 3:
                s.insert(s.begin() + std::ptrdiff_t(at), INTERESTING[pick(INTERESTING.size())]);
                break;
            case 4:
                // erase stops at the end of the string if fewer bytes remain.
                if (!s.empty()) s.erase(at, 1 + pick(4));
                break;
            case 5:
                s.resize(at);
                break;
            case 6: {
                const std::string& other = seeds[pick(seeds.size())];
                if (!other.empty()) s.insert(at, other.substr(pick(other.size())));
                break;
            }
            default:
                // Repeats a short run in place: "abc" at 1 with length 2 becomes "abcbc".
                if (!s.empty()) s.insert(at, s.substr(at, 1 + pick(8)));
                break;
        }
    }
    return s;
}

}  // namespace ww::test
