/*
 * Builds a Settings value that starts from the built-in salts: Load fetches the text and Parse
 * replaces each salt on its own, so one bad member does not discard the other.
 */
#include "storage/Settings.h"

#include <limits>
#include <string>

#include "engine/Json.h"
#include "engine/Log.h"

namespace ww::storage {

using engine::Log;

Settings Settings::Parse(std::string_view jsonText) {
    Settings settings;
    std::string error;
    auto json = engine::ParseJson(jsonText, &error);
    if (!json || !json->is_object()) {
        Log::Error(std::string("Settings: ") + FILE_NAME + " is not a JSON object (" + error +
                   "); using the built-in values");
        return settings;
    }
    if (auto it = json->find("prefs_salt"); it != json->end()) {
        // The range is tested in 64 bits before narrowing: 2147483648, one past the maximum, is
        // refused rather than becoming -2147483648. A number written as 5.0 is refused too,
        // because it parses as floating point.
        if (it->is_number_integer() &&
            it->get<long long>() >= std::numeric_limits<std::int32_t>::min() &&
            it->get<long long>() <= std::numeric_limits<std::int32_t>::max())
            settings.prefsSalt = std::int32_t(it->get<long long>());
        else
            Log::Error(
                "Settings: \"prefs_salt\" is not a 32-bit integer; using the built-in value");
    }
    if (auto it = json->find("prefs_derivation_salt"); it != json->end()) {
        std::optional<DerivationSalt> salt;
        // A value that is not a string leaves salt empty, so it ends in the same error as wrong
        // digits.
        if (it->is_string()) salt = ParseDerivationSalt(it->get<std::string>());
        if (salt)
            settings.prefsDerivationSalt = *salt;
        else
            Log::Error(
                "Settings: \"prefs_derivation_salt\" is not 26 lowercase hexadecimal digits; "
                "using the built-in value");
    }
    return settings;
}

Settings Settings::Load(const engine::Resources& resources) {
    const auto& text = resources.ReadKeptText(FILE_NAME);
    if (!text) return Settings{};  // the resources logged why
    return Parse(*text);
}

}  // namespace ww::storage
