/*
 * Converts bytes to and from Base64 through OpenSSL, and text between UTF-8 and UTF-16, with no
 * state kept between calls. Both UTF-8 readers take code points from one decoder that shrinks the
 * caller's view, so the length count and the real conversion cannot disagree. The text conversions
 * replace malformed input with U+FFFD and carry on, while the Base64 and UTF-16 byte decoders
 * return nothing. Surrogates in raw UTF-16 bytes are not checked on decoding; IsWellFormedUtf16 is
 * the separate test for that.
 */
#include "storage/TextEncoding.h"

#include <openssl/evp.h>

#include <array>

namespace ww::storage {

namespace {

// EVP_EncodeBlock and EVP_DecodeBlock take int lengths; chunking keeps any size in range.
constexpr std::size_t ENCODE_CHUNK = 3 * 16384;
// Both chunk sizes must stay whole groups, 3 bytes or 4 characters. Otherwise padding would appear
// in the middle of the encoded text, or a group would be split between two decode calls.
constexpr std::size_t DECODE_CHUNK = 4 * 16384;

constexpr char32_t REPLACEMENT = 0xFFFD;

bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

// One code point from the front of `in`, advancing it; REPLACEMENT (one byte consumed) for
// anything malformed.
char32_t DecodeUtf8(std::string_view& in) {
    // The input must not be empty, since the first byte is read unconditionally. The cast keeps
    // bytes from 0x80 up positive where char is signed.
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(in[i]); };
    unsigned char b0 = byte(0);
    if (b0 < 0x80) {
        in.remove_prefix(1);
        return b0;
    }
    std::size_t len = 0;
    char32_t cp = 0, min = 0;
    // Lead bytes C0 and C1 could only start overlong forms, and F5 and above would pass U+10FFFF,
    // so they fall through to the replacement.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        in.remove_prefix(1);
        return REPLACEMENT;
    }
    if (in.size() < len) {
        in.remove_prefix(1);
        return REPLACEMENT;
    }
    for (std::size_t i = 1; i < len; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            in.remove_prefix(1);
            return REPLACEMENT;
        }
        // Six bits come from each continuation byte: E2 82 AC gives 2, then 0x82, then 0x20AC.
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, below its minimum of
    // 0x800, ED A0 80 to the surrogate 0xD800, and F4 90 80 80 to 0x110000.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        in.remove_prefix(1);
        return REPLACEMENT;
    }
    in.remove_prefix(len);
    return cp;
}

// Expects a code point that is no surrogate and at most 0x10FFFF, which Utf16ToUtf8 ensures before
// calling.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

std::string ToBase64(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    // The extra byte holds the NUL that EVP_EncodeBlock writes after its output.
    std::array<unsigned char, ENCODE_CHUNK / 3 * 4 + 1> buffer;
    for (std::size_t pos = 0; pos < bytes.size(); pos += ENCODE_CHUNK) {
        std::size_t n = std::min(ENCODE_CHUNK, bytes.size() - pos);
        int written = EVP_EncodeBlock(buffer.data(), bytes.data() + pos, int(n));
        out.append(reinterpret_cast<const char*>(buffer.data()), std::size_t(written));
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // Reading the second-last character is in range because a non-empty text has at least 4 here.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    // An "=" before the counted padding fails this check, and so does whitespace, which
    // EVP_DecodeBlock would otherwise trim at the ends of a chunk.
    for (std::size_t i = 0; i < text.size() - padding; ++i)
        if (!IsBase64Char(text[i])) return std::nullopt;

    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    std::array<unsigned char, DECODE_CHUNK / 4 * 3> buffer;
    for (std::size_t pos = 0; pos < text.size(); pos += DECODE_CHUNK) {
        std::size_t n = std::min(DECODE_CHUNK, text.size() - pos);
        int written = EVP_DecodeBlock(
            buffer.data(), reinterpret_cast<const unsigned char*>(text.data() + pos), int(n));
        if (written < 0) return std::nullopt;
        out.insert(out.end(), buffer.begin(), buffer.begin() + written);
    }
    // EVP_DecodeBlock counts the bytes that the padding stands for.
    out.resize(out.size() - padding);
    return out;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // An upper bound: a 4-byte sequence yields two units, and a malformed byte yields one.
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        char32_t cp = DecodeUtf8(utf8);
        if (cp < 0x10000) {
            out.push_back(char16_t(cp));
        } else {
            // U+1F600 leaves 0xF600, whose top ten bits 0x3D and low ten bits 0x200 give the pair
            // D83D DE00.
            cp -= 0x10000;
            out.push_back(char16_t(0xD800 + (cp >> 10)));
            out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
        }
    }
    return out;
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t n = 0;
    while (!utf8.empty())
        n += DecodeUtf8(utf8) < 0x10000 ? 1 : 2;
    return n;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        // A high surrogate without a low one after it falls to the next branch, and the unit that
        // follows is then judged on its own.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = REPLACEMENT;
        }
        AppendUtf8(out, c);
    }
    return out;
}

bool IsWellFormedUtf16(std::u16string_view utf16) {
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char16_t c = utf16[i];
        // Low surrogates of valid pairs are skipped below, so one met here has no partner.
        if (c >= 0xDC00 && c <= 0xDFFF) return false;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 == utf16.size() || utf16[i + 1] < 0xDC00 || utf16[i + 1] > 0xDFFF)
                return false;
            ++i;
        }
    }
    return true;
}

std::vector<std::uint8_t> ToUtf16LeBytes(std::u16string_view text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() * 2);
    // Splitting by shifts gives the low byte first whatever the byte order of the machine.
    for (char16_t c : text) {
        out.push_back(std::uint8_t(c & 0xFF));
        out.push_back(std::uint8_t(c >> 8));
    }
    return out;
}

std::optional<std::u16string> FromUtf16LeBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::u16string out;
    out.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); i += 2)
        out.push_back(char16_t(bytes[i] | (bytes[i + 1] << 8)));
    return out;
}

}  // namespace ww::storage
