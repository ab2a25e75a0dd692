/*
 * Turns preference entries into a checksummed JSON document and back. Write encodes each value
 * with its type, builds the document and adds the checksum last. Read checks in a fixed order
 * (size, syntax, format, version, checksum, entries), so the first failing check decides which
 * refusal the player sees. It returns either the full contents or a refusal and changes no saved
 * state itself. ReadFile and WriteFile only add the disk access around these.
 */
#include "storage/ProgressFile.h"

#include <openssl/evp.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/AtomicFile.h"
#include "storage/TextEncoding.h"

namespace ww::storage {

namespace {

using engine::PrefType;
using engine::PrefValue;
using nlohmann::json;

// A SHA-256 digest has 32 bytes, so the result is 64 lowercase hex digits, or empty text if the
// digest call fails.
std::string Sha256Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr)) return {};
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of the byte comes first: 0xAF becomes "af".
        out += HEX[digest[i] >> 4];
        out += HEX[digest[i] & 0xF];
    }
    return out;
}

// The document's checksum: over its compact dump without the checksum member.
std::string ChecksumOf(json document) {
    // The document is taken by value, so the erase leaves the caller's copy whole. The JSON
    // library keeps object members sorted by name, so reordering or re-indenting a file by hand
    // does not alter the checksum.
    document.erase("checksum");
    return Sha256Hex(document.dump());
}

// Text passes when the trip to UTF-16 and back returns the same bytes.
bool IsUtf8(const std::string& text) {
    return Utf16ToUtf8(Utf8ToUtf16(text)) == text;
}

// Keys and texts travel as JSON strings, which must be UTF-8; anything else goes as Base64.
json EncodeValue(const PrefValue& value) {
    switch (value.type) {
        case PrefType::Int:
            return {{"type", "int"}, {"value", value.intValue}};
        case PrefType::Float: {
            float f = value.floatValue;
            // Widening a float to double is exact, so the cast back in DecodeValue gives the
            // identical float. JSON has no literal for NaN or the infinities, so those are written
            // as words.
            if (std::isfinite(f)) return {{"type", "float"}, {"value", double(f)}};
            return {{"type", "float"}, {"value", std::isnan(f) ? "nan" : f > 0 ? "inf" : "-inf"}};
        }
        case PrefType::String:
            if (IsUtf8(value.stringValue))
                return {{"type", "string"}, {"value", value.stringValue}};
            {
                // Raw bytes go under "bytes" instead of "value"; DecodeValue tells the two string
                // forms apart by the member name.
                const auto* bytes = reinterpret_cast<const std::uint8_t*>(value.stringValue.data());
                return {{"type", "string"}, {"bytes", ToBase64({bytes, value.stringValue.size()})}};
            }
    }
    return {};
}

// The inverse of EncodeValue. It returns nothing for an unknown type, a missing member or a member
// of the wrong kind, and Read turns that into a refusal.
std::optional<PrefValue> DecodeValue(const json& entry) {
    if (!entry.is_object()) return std::nullopt;
    auto type = entry.find("type");
    if (type == entry.end() || !type->is_string()) return std::nullopt;
    auto value = entry.find("value");
    if (*type == "int") {
        if (value == entry.end() || !value->is_number_integer()) return std::nullopt;
        auto v = value->get<std::int64_t>();
        // The number is read at 64 bits and checked before narrowing, so 2147483648 is refused and
        // does not wrap to -2147483648.
        if (v < std::numeric_limits<std::int32_t>::min() ||
            v > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return PrefValue::Int(std::int32_t(v));
    }
    if (*type == "float") {
        if (value == entry.end()) return std::nullopt;
        if (value->is_number()) {
            double d = value->get<double>();
            // Converting a double beyond the float range is undefined in C++, so a value such as
            // 1e39 must be turned away before the cast.
            if (std::abs(d) > double(std::numeric_limits<float>::max())) return std::nullopt;
            return PrefValue::Float(float(d));
        }
        // Comparing a JSON value of another kind with text is simply false, so true or an array
        // falls through to the refusal below.
        if (*value == "nan") return PrefValue::Float(std::numeric_limits<float>::quiet_NaN());
        if (*value == "inf") return PrefValue::Float(std::numeric_limits<float>::infinity());
        if (*value == "-inf") return PrefValue::Float(-std::numeric_limits<float>::infinity());
        return std::nullopt;
    }
    if (*type == "string") {
        // "value" takes precedence: when it is present, "bytes" is not looked at.
        if (value != entry.end()) {
            if (!value->is_string()) return std::nullopt;
            return PrefValue::String(value->get<std::string>());
        }
        auto bytes = entry.find("bytes");
        if (bytes == entry.end() || !bytes->is_string()) return std::nullopt;
        auto decoded = FromBase64(bytes->get<std::string>());
        if (!decoded) return std::nullopt;
        return PrefValue::String(std::string(decoded->begin(), decoded->end()));
    }
    return std::nullopt;
}

// Pairs a refusal with its standard message. Read replaces the message where it can name the bad
// entry.
ProgressFile::Refused Refuse(ProgressFile::Refusal kind) {
    return {kind, ProgressFile::Message(kind)};
}

}  // namespace

std::string ProgressFile::Message(Refusal kind) {
    switch (kind) {
        case Refusal::TooLarge:
            return "This file is too large to be a progress file.";
        case Refusal::NotJson:
            return "This file is not a progress file.";
        case Refusal::Truncated:
            return "This progress file is cut short: it was not copied whole.";
        case Refusal::Foreign:
            return "This file belongs to another program, not to wordwheel.";
        case Refusal::Newer:
            return "This progress file comes from a newer wordwheel. Update the game to import it.";
        case Refusal::Checksum:
            return "This progress file is damaged: its checksum does not match what it holds.";
        case Refusal::Damaged:
            return "This progress file is damaged: an entry in it cannot be read.";
    }
    return {};
}

std::string ProgressFile::Write(const Entries& entries, const std::string& exported) {
    // Made an object explicitly, because a default json is null. With no entries the file must
    // still hold {}, since Read refuses "entries" that are not an object.
    json values = json::object();
    for (const auto& [key, value] : entries) {
        // A key that is not UTF-8 cannot be a JSON member name; no key the game writes is one.
        if (IsUtf8(key)) values[key] = EncodeValue(value);
    }
    json document = {
        {"format", FORMAT}, {"version", VERSION}, {"exported", exported}, {"entries", values}};
    // Comes after the other members are in place, as the checksum covers them all. ChecksumOf
    // drops the checksum member itself, so writing and reading hash the same content.
    document["checksum"] = ChecksumOf(document);
    // One entry a line: a file a player opens reads as a list.
    return document.dump(1) + "\n";
}

std::variant<ProgressFile::Contents, ProgressFile::Refused> ProgressFile::Read(
    std::string_view text) {
    if (text.size() > MAX_BYTES) return Refuse(Refusal::TooLarge);
    json document;
    try {
        document = json::parse(text);
    } catch (const json::parse_error& e) {
        // A parse that runs out of text (the parser reports the byte past the end) inside
        // an object is a file that stops early; any other failure is no JSON at all.
        auto start = text.find_first_not_of(" \t\r\n");
        // Empty or blank text has no first character, so it counts as not opened and is refused as
        // NotJson. The npos test must come first, as it guards the index.
        bool opened = start != std::string_view::npos && text[start] == '{';
        bool endsEarly = e.byte > text.size();
        return Refuse(opened && endsEarly ? Refusal::Truncated : Refusal::NotJson);
    }
    if (!document.is_object()) return Refuse(Refusal::NotJson);
    auto format = document.find("format");
    if (format == document.end() || *format != FORMAT) return Refuse(Refusal::Foreign);
    auto version = document.find("version");
    // The kind is tested before get(), which throws on a value that is not a number. Versions
    // start at 1, so 0 and negative numbers count as damage.
    if (version == document.end() || !version->is_number_integer() ||
        version->get<std::int64_t>() < 1)
        return Refuse(Refusal::Damaged);
    // Checked ahead of the checksum, so that a file from a newer version gets the advice to update
    // even if its checksum would not match here.
    if (version->get<std::int64_t>() > VERSION) return Refuse(Refusal::Newer);
    auto checksum = document.find("checksum");
    // The document is copied into ChecksumOf, so the iterator to its checksum member stays valid
    // during the comparison.
    if (checksum == document.end() || !checksum->is_string() || *checksum != ChecksumOf(document))
        return Refuse(Refusal::Checksum);

    Contents contents;
    auto exported = document.find("exported");
    // The export label is optional: when it is missing or not text, the field keeps its initial
    // value and the import goes on.
    if (exported != document.end() && exported->is_string())
        contents.exported = exported->get<std::string>();
    auto entries = document.find("entries");
    if (entries == document.end() || !entries->is_object()) return Refuse(Refusal::Damaged);
    for (const auto& [key, entry] : entries->items()) {
        auto value = DecodeValue(entry);
        // One unreadable entry refuses the whole file, and the entries gathered so far are dropped
        // with `contents`, so the caller cannot import half of them.
        if (!value) {
            Refused refused = Refuse(Refusal::Damaged);
            refused.message =
                "This progress file is damaged: its entry \"" + key + "\" cannot be read.";
            return refused;
        }
        contents.entries.emplace_back(key, std::move(*value));
    }
    return contents;
}

std::variant<ProgressFile::Contents, ProgressFile::Refused> ProgressFile::ReadFile(
    const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code form reports a missing path through `ec` instead of throwing, and the
    // system's reason goes into the message.
    auto size = std::filesystem::file_size(path, ec);
    if (ec) return Refused{Refusal::NotJson, "This file cannot be read: " + ec.message() + "."};
    // Tested before opening, so that an oversized file is not loaded into memory. Read tests the
    // length again on the text that was actually read.
    if (size > MAX_BYTES) return Refuse(Refusal::TooLarge);
    // Binary mode hands the bytes over without line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) return Refused{Refusal::NotJson, "This file cannot be read."};
    std::ostringstream text;
    // An empty file leaves the text empty, which Read then refuses as NotJson.
    text << in.rdbuf();
    return Read(text.str());
}

// The result is the error, not the success: nothing means the file was written, and text says why
// it was not.
std::optional<std::string> ProgressFile::WriteFile(const std::filesystem::path& path,
                                                   const std::string& text) {
    std::string error;
    if (engine::WriteFileAtomically(path, text, error)) return std::nullopt;
    return error;
}

}  // namespace ww::storage
