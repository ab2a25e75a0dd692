/*
 * Converts numbers to saved text and back through two templates, Format and Parse, which the typed
 * functions at the end instantiate. Integers use the standard conversions and floating-point types
 * the compat ones. Parse trims white space, drops one plus sign and then demands that the
 * conversion consume what is left. No state is kept between calls.
 */
#include "storage/NumberText.h"

#include <charconv>
#include <system_error>
#include <type_traits>

#include "engine/Compat.h"

namespace ww::storage {

namespace {

template <class T>
std::string Format(T value) {
    // The longest 64-bit integer, "-9223372036854775808", takes 20 characters, so integers always
    // fit.
    char buffer[64];
    std::to_chars_result result;
    if constexpr (std::is_floating_point_v<T>)
        result = compat::ToChars(buffer, buffer + sizeof buffer, value);
    else
        result = std::to_chars(buffer, buffer + sizeof buffer, value);
    auto [end, ec] = result;
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// The range '\t' to '\r' covers the five control characters 9 to 13. std::isspace would bring in
// the locale.
bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// from_chars takes "-" but not "+"; after a "+" there must be no second sign.
std::optional<std::string_view> StripPlus(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this test "+-5" would lose its plus and parse as -5.
        if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
    }
    return text;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    auto body = StripPlus(Trim(text));
    if (!body || body->empty()) return std::nullopt;
    T value{};
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<T>)
        result = compat::FromChars(body->data(), body->data() + body->size(), value);
    else
        result = std::from_chars(body->data(), body->data() + body->size(), value, 10);
    auto [end, ec] = result;
    // The end check turns down trailing text: "12x" converts to 12 but stops at the x, so the
    // result is nothing.
    if (ec != std::errc() || end != body->data() + body->size()) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatInt(std::int64_t value) {
    return Format(value);
}
std::string FormatFloat(float value) {
    return Format(value);
}
std::string FormatDouble(double value) {
    return Format(value);
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    return Parse<std::int32_t>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

}  // namespace ww::storage
