// Names of preference entries shared between services. Only CURRENCY names an entry the game
// keeps; the other two are reserved names that no saved state uses.
#pragma once

namespace ww::storage {

struct PrefKeys {
    static constexpr const char* CURRENCY = "coins";
    static constexpr const char* SAVE_VERSION_CODE = "save_version_code";
    static constexpr const char* CURRENT_LEVEL = "current_level";
};

}  // namespace ww::storage
