/*
 * Parses without exceptions: malformed text gives an empty optional and, if `error` is non-null, a
 * fixed message.
 */
#include "engine/Json.h"

namespace ww::engine {

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error) {
    auto value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) {
        if (error) *error = "not valid JSON";
        return std::nullopt;
    }
    return value;
}

}  // namespace ww::engine
