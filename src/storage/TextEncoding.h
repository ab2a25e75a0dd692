// Byte and text encodings of saved entries: standard Base64 (RFC 4648, "=" padding, no line
// breaks) and UTF-8 <-> UTF-16 (little-endian bytes, no byte-order mark). The encrypted store
// and the typed arrays use these; decoders are strict and report malformed input instead of
// guessing, because their input is whatever a damaged save file holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ww::storage {

std::string ToBase64(std::span<const std::uint8_t> bytes);
// Nothing unless the text is canonical Base64: the standard alphabet, a length that is a
// multiple of 4, and "=" only as the last one or two characters.
std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text);

// Malformed UTF-8 (stray continuation bytes, overlong forms, encoded surrogates, values past
// U+10FFFF, cut sequences) becomes U+FFFD, one per offending byte, so any bytes convert.
std::u16string Utf8ToUtf16(std::string_view utf8);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);
// No unpaired surrogates.
bool IsWellFormedUtf16(std::u16string_view utf16);
// Length in UTF-16 code units of a UTF-8 text, counted as Utf8ToUtf16 would convert it.
std::size_t Utf16Length(std::string_view utf8);

std::vector<std::uint8_t> ToUtf16LeBytes(std::u16string_view text);
// Nothing for an odd number of bytes.
std::optional<std::u16string> FromUtf16LeBytes(std::span<const std::uint8_t> bytes);

}  // namespace ww::storage
