// Numbers as saved text, independent of the process locale (std::to_chars/std::from_chars):
// a change of locale never changes what is written or misreads what was. Formatting gives
// the shortest text that reads back to the identical value; parsing takes the whole text or
// nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ww::storage {

std::string FormatInt(std::int64_t value);
std::string FormatFloat(float value);
std::string FormatDouble(double value);

// Decimal digits with an optional leading "+" or "-"; white space (tab, line breaks,
// vertical tab, form feed, space) allowed before and after. Nothing when out of range.
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
// What FormatFloat/FormatDouble write (fixed or exponent form, "inf", "nan"), with the same
// sign and white-space allowance. Nothing when out of range.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace ww::storage
