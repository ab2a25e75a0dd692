// Settings shipped beside the game in assets/settings.json that saved state depends on: the
// two salts of the encrypted preference store. Every released save was written under them,
// so they never change once released; the same values are compiled in as the fallback for a
// missing or damaged file. Read once by the encrypted store when it is first used.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Resources.h"

namespace ww::storage {

struct Settings {
    static constexpr const char* FILE_NAME = "settings.json";
    static constexpr std::int32_t DEFAULT_PREFS_SALT = 1598373257;
    static constexpr std::string_view DEFAULT_PREFS_DERIVATION_SALT = "a3d682f680499553dbca76e8d0";
    using DerivationSalt = std::array<std::uint8_t, 13>;

    std::int32_t prefsSalt = DEFAULT_PREFS_SALT;
    DerivationSalt prefsDerivationSalt = *ParseDerivationSalt(DEFAULT_PREFS_DERIVATION_SALT);

    // Members that are absent keep their default; a malformed text or member is logged and
    // keeps its default too, so a damaged file never yields salts that fit no save.
    static Settings Parse(std::string_view jsonText);
    // Parse of the resources' settings file (the defaults when it cannot be read).
    static Settings Load(const engine::Resources& resources);

    // Exactly 26 lowercase hexadecimal digits.
    static constexpr std::optional<DerivationSalt> ParseDerivationSalt(std::string_view hex) {
        DerivationSalt out{};
        if (hex.size() != out.size() * 2) return std::nullopt;
        auto digit = [](char c) {
            return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        };
        for (std::size_t i = 0; i < out.size(); ++i) {
            int hi = digit(hex[2 * i]), lo = digit(hex[2 * i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out[i] = std::uint8_t(hi * 16 + lo);
        }
        return out;
    }
};

static_assert(Settings::ParseDerivationSalt(Settings::DEFAULT_PREFS_DERIVATION_SALT).has_value());

}  // namespace ww::storage
