// The member definitions of ArrayPrefs, included only where a backend instantiates it
// (CryptoPrefsX.cpp, PrefsXScript.cpp).
#pragma once

#include <algorithm>

#include "engine/Compat.h"
#include "engine/Log.h"
#include "storage/ArrayPrefs.h"
#include "storage/TextEncoding.h"

namespace ww::storage {

namespace array_detail {

// Numbers go byte by byte through shifts, so the stored order is little-endian whatever the
// host's order is.
inline void ConvertTo4Bytes(std::uint32_t value, std::uint8_t* out) {
    for (int i = 0; i < 4; ++i)
        out[i] = std::uint8_t(value >> (8 * i));
}
inline std::uint32_t ConvertFrom4Bytes(const std::uint8_t* in) {
    return std::uint32_t(in[0]) | std::uint32_t(in[1]) << 8 | std::uint32_t(in[2]) << 16 |
           std::uint32_t(in[3]) << 24;
}

inline void ConvertFromFloat(float v, std::uint8_t* out) {
    ConvertTo4Bytes(compat::BitCast<std::uint32_t>(v), out);
}
inline float ConvertToFloat(const std::uint8_t* in) {
    return compat::BitCast<float>(ConvertFrom4Bytes(in));
}
inline void ConvertFromInt(std::int32_t v, std::uint8_t* out) {
    ConvertTo4Bytes(std::uint32_t(v), out);
}
inline std::int32_t ConvertToInt(const std::uint8_t* in) {
    return std::int32_t(ConvertFrom4Bytes(in));
}
inline void ConvertFromVector2(engine::Vec2 v, std::uint8_t* out) {
    ConvertFromFloat(v.x, out);
    ConvertFromFloat(v.y, out + 4);
}
inline engine::Vec2 ConvertToVector2(const std::uint8_t* in) {
    return {ConvertToFloat(in), ConvertToFloat(in + 4)};
}
inline void ConvertFromVector3(engine::Vec3 v, std::uint8_t* out) {
    ConvertFromFloat(v.x, out);
    ConvertFromFloat(v.y, out + 4);
    ConvertFromFloat(v.z, out + 8);
}
inline engine::Vec3 ConvertToVector3(const std::uint8_t* in) {
    return {ConvertToFloat(in), ConvertToFloat(in + 4), ConvertToFloat(in + 8)};
}
inline void ConvertFromQuaternion(engine::Quaternion q, std::uint8_t* out) {
    ConvertFromFloat(q.x, out);
    ConvertFromFloat(q.y, out + 4);
    ConvertFromFloat(q.z, out + 8);
    ConvertFromFloat(q.w, out + 12);
}
inline engine::Quaternion ConvertToQuaternion(const std::uint8_t* in) {
    return {ConvertToFloat(in), ConvertToFloat(in + 4), ConvertToFloat(in + 8),
            ConvertToFloat(in + 12)};
}
inline void ConvertFromColor(engine::Color c, std::uint8_t* out) {
    ConvertFromFloat(c.r, out);
    ConvertFromFloat(c.g, out + 4);
    ConvertFromFloat(c.b, out + 8);
    ConvertFromFloat(c.a, out + 12);
}
inline engine::Color ConvertToColor(const std::uint8_t* in) {
    return {ConvertToFloat(in), ConvertToFloat(in + 4), ConvertToFloat(in + 8),
            ConvertToFloat(in + 12)};
}

// Every array starts its elements just after the tag byte.
inline std::size_t Initialize() {
    return 1;
}

inline std::string Corrupt(std::string_view key) {
    return "Corrupt preference file for " + std::string(key);
}
inline std::string Corrupt(std::string_view key, std::string_view reason) {
    return Corrupt(key) + " (" + std::string(reason) + ")";
}
inline std::string RefusedEmpty(std::string_view typeName, std::string_view key) {
    return "The " + std::string(typeName) + " array cannot have 0 entries when setting " +
           std::string(key);
}

template <class T>
std::vector<T> Logged(ReadResult<std::vector<T>> result) {
    if (result) return std::move(result).value();
    engine::Log::Error(result.error());
    return {};
}

template <class T>
std::vector<T> Filled(T value, int size) {
    return std::vector<T>(std::size_t(std::max(size, 0)), value);
}

constexpr std::size_t BOOL_HEADER_BYTES = 5;
constexpr std::size_t MAX_STRING_UNITS = 255;

}  // namespace array_detail

template <class Backend>
bool ArrayPrefs<Backend>::SaveBytes(std::string_view key, const std::vector<std::uint8_t>& bytes) {
    return Backend::WriteText(key, ToBase64(bytes));
}

template <class Backend>
ReadResult<std::vector<std::uint8_t>> ArrayPrefs<Backend>::ReadBytes(std::string_view key) {
    using Result = ReadResult<std::vector<std::uint8_t>>;
    auto text = Backend::ReadText(key);
    if (!text) return Result::Failure(array_detail::Corrupt(key, text.error()));
    auto bytes = FromBase64(text.value());
    if (!bytes) return Result::Failure(array_detail::Corrupt(key, "not Base64 text"));
    return std::move(*bytes);
}

template <class Backend>
template <class T, std::size_t COMPONENTS, class Convert>
bool ArrayPrefs<Backend>::SetValue(std::string_view key, std::span<const T> values, ArrayType type,
                                   Convert convert) {
    if (Backend::REFUSES_EMPTY_ARRAYS && values.empty()) {
        engine::Log::Error(array_detail::RefusedEmpty(ArrayTypeName(std::uint8_t(type)), key));
        return false;
    }
    constexpr std::size_t ELEMENT_BYTES = 4 * COMPONENTS;
    std::vector<std::uint8_t> bytes(1 + ELEMENT_BYTES * values.size());
    bytes[0] = std::uint8_t(type);
    std::size_t idx = array_detail::Initialize();
    for (const T& value : values) {
        convert(value, bytes.data() + idx);
        idx += ELEMENT_BYTES;
    }
    return SaveBytes(key, bytes);
}

template <class Backend>
template <class T, std::size_t COMPONENTS, class Convert>
ReadResult<std::vector<T>> ArrayPrefs<Backend>::GetValue(std::string_view key, ArrayType type,
                                                         Convert convert) {
    using Result = ReadResult<std::vector<T>>;
    if (!Backend::HasKey(key)) return std::vector<T>{};
    auto bytes = ReadBytes(key);
    if (!bytes) return Result::Failure(bytes.error());
    const std::vector<std::uint8_t>& b = bytes.value();
    constexpr std::size_t ELEMENT_BYTES = 4 * COMPONENTS;
    if (b.empty() || (b.size() - 1) % ELEMENT_BYTES != 0)
        return Result::Failure(array_detail::Corrupt(key));
    if (b[0] != std::uint8_t(type))
        return Result::Failure(std::string(key) + " is not a " + ArrayTypeName(std::uint8_t(type)) +
                               " array");
    std::vector<T> out;
    out.reserve((b.size() - 1) / ELEMENT_BYTES);
    for (std::size_t idx = array_detail::Initialize(); idx < b.size(); idx += ELEMENT_BYTES)
        out.push_back(convert(b.data() + idx));
    return out;
}

template <class Backend>
template <class T, std::size_t COMPONENTS, class Convert>
std::vector<T> ArrayPrefs<Backend>::GetLogged(std::string_view key, ArrayType type,
                                              Convert convert) {
    return array_detail::Logged(GetValue<T, COMPONENTS>(key, type, convert));
}

// Numeric members.

template <class Backend>
bool ArrayPrefs<Backend>::SetFloatArray(std::string_view key, std::span<const float> values) {
    return SetValue<float, 1>(key, values, ArrayType::Float, array_detail::ConvertFromFloat);
}
template <class Backend>
bool ArrayPrefs<Backend>::SetIntArray(std::string_view key, std::span<const std::int32_t> values) {
    return SetValue<std::int32_t, 1>(key, values, ArrayType::Int32, array_detail::ConvertFromInt);
}
template <class Backend>
bool ArrayPrefs<Backend>::SetVector2Array(std::string_view key, std::span<const Vector2> values) {
    return SetValue<Vector2, 2>(key, values, ArrayType::Vector2, array_detail::ConvertFromVector2);
}
template <class Backend>
bool ArrayPrefs<Backend>::SetVector3Array(std::string_view key, std::span<const Vector3> values) {
    return SetValue<Vector3, 3>(key, values, ArrayType::Vector3, array_detail::ConvertFromVector3);
}
template <class Backend>
bool ArrayPrefs<Backend>::SetQuaternionArray(std::string_view key,
                                             std::span<const Quaternion> values) {
    return SetValue<Quaternion, 4>(key, values, ArrayType::Quaternion,
                                   array_detail::ConvertFromQuaternion);
}
template <class Backend>
bool ArrayPrefs<Backend>::SetColorArray(std::string_view key, std::span<const Color> values) {
    return SetValue<Color, 4>(key, values, ArrayType::Color, array_detail::ConvertFromColor);
}

template <class Backend>
std::vector<float> ArrayPrefs<Backend>::GetFloatArray(std::string_view key) {
    return GetLogged<float, 1>(key, ArrayType::Float, array_detail::ConvertToFloat);
}
template <class Backend>
std::vector<std::int32_t> ArrayPrefs<Backend>::GetIntArray(std::string_view key) {
    return GetLogged<std::int32_t, 1>(key, ArrayType::Int32, array_detail::ConvertToInt);
}
template <class Backend>
std::vector<engine::Vec2> ArrayPrefs<Backend>::GetVector2Array(std::string_view key) {
    return GetLogged<Vector2, 2>(key, ArrayType::Vector2, array_detail::ConvertToVector2);
}
template <class Backend>
std::vector<engine::Vec3> ArrayPrefs<Backend>::GetVector3Array(std::string_view key) {
    return GetLogged<Vector3, 3>(key, ArrayType::Vector3, array_detail::ConvertToVector3);
}
template <class Backend>
std::vector<engine::Quaternion> ArrayPrefs<Backend>::GetQuaternionArray(std::string_view key) {
    return GetLogged<Quaternion, 4>(key, ArrayType::Quaternion, array_detail::ConvertToQuaternion);
}
template <class Backend>
std::vector<engine::Color> ArrayPrefs<Backend>::GetColorArray(std::string_view key) {
    return GetLogged<Color, 4>(key, ArrayType::Color, array_detail::ConvertToColor);
}

template <class Backend>
std::vector<float> ArrayPrefs<Backend>::GetFloatArray(std::string_view key, float defaultValue,
                                                      int defaultSize) {
    return Backend::HasKey(key) ? GetFloatArray(key)
                                : array_detail::Filled(defaultValue, defaultSize);
}
template <class Backend>
std::vector<std::int32_t> ArrayPrefs<Backend>::GetIntArray(std::string_view key,
                                                           std::int32_t defaultValue,
                                                           int defaultSize) {
    return Backend::HasKey(key) ? GetIntArray(key)
                                : array_detail::Filled(defaultValue, defaultSize);
}
template <class Backend>
std::vector<engine::Vec2> ArrayPrefs<Backend>::GetVector2Array(std::string_view key,
                                                               Vector2 defaultValue,
                                                               int defaultSize) {
    return Backend::HasKey(key) ? GetVector2Array(key)
                                : array_detail::Filled(defaultValue, defaultSize);
}
template <class Backend>
std::vector<engine::Vec3> ArrayPrefs<Backend>::GetVector3Array(std::string_view key,
                                                               Vector3 defaultValue,
                                                               int defaultSize) {
    return Backend::HasKey(key) ? GetVector3Array(key)
                                : array_detail::Filled(defaultValue, defaultSize);
}
template <class Backend>
std::vector<engine::Quaternion> ArrayPrefs<Backend>::GetQuaternionArray(std::string_view key,
                                                                        Quaternion defaultValue,
                                                                        int defaultSize) {
    return Backend::HasKey(key) ? GetQuaternionArray(key)
                                : array_detail::Filled(defaultValue, defaultSize);
}
template <class Backend>
std::vector<engine::Color> ArrayPrefs<Backend>::GetColorArray(std::string_view key,
                                                              Color defaultValue, int defaultSize) {
    return Backend::HasKey(key) ? GetColorArray(key)
                                : array_detail::Filled(defaultValue, defaultSize);
}

// Bool arrays.

template <class Backend>
bool ArrayPrefs<Backend>::SetBoolArray(std::string_view key, const std::vector<bool>& values) {
    if (Backend::REFUSES_EMPTY_ARRAYS && values.empty()) {
        engine::Log::Error("The bool array cannot have 0 entries when setting " + std::string(key));
        return false;
    }
    std::vector<std::uint8_t> bytes(array_detail::BOOL_HEADER_BYTES + (values.size() + 7) / 8);
    bytes[0] = std::uint8_t(ArrayType::Bool);
    array_detail::ConvertFromInt(std::int32_t(values.size()), bytes.data() + 1);
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i])
            bytes[array_detail::BOOL_HEADER_BYTES + i / 8] |= std::uint8_t(1u << (i % 8));
    return SaveBytes(key, bytes);
}

template <class Backend>
std::vector<bool> ArrayPrefs<Backend>::GetBoolArray(std::string_view key) {
    if (!Backend::HasKey(key)) return {};
    auto bytes = ReadBytes(key);
    if (!bytes) {
        engine::Log::Error(bytes.error());
        return {};
    }
    const std::vector<std::uint8_t>& b = bytes.value();
    if (b.size() < Backend::MIN_BOOL_BYTES) {
        engine::Log::Error(array_detail::Corrupt(key));
        return {};
    }
    if (b[0] != std::uint8_t(ArrayType::Bool)) {
        engine::Log::Error(std::string(key) + " is not a boolean array");
        return {};
    }
    // The count comes from the stored bytes: it must be exactly what the packed bits hold,
    // or a damaged entry could ask for a negative or huge array.
    std::int64_t count = array_detail::ConvertToInt(b.data() + 1);
    if (count < 0 || std::size_t((count + 7) / 8) != b.size() - array_detail::BOOL_HEADER_BYTES) {
        engine::Log::Error(array_detail::Corrupt(key, "the count does not fit the stored bits"));
        return {};
    }
    std::vector<bool> out(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = (b[array_detail::BOOL_HEADER_BYTES + i / 8] >> (i % 8)) & 1;
    return out;
}

template <class Backend>
std::vector<bool> ArrayPrefs<Backend>::GetBoolArray(std::string_view key, bool defaultValue,
                                                    int defaultSize) {
    return Backend::HasKey(key)
               ? GetBoolArray(key)
               : std::vector<bool>(std::size_t(std::max(defaultSize, 0)), defaultValue);
}

// String arrays.

template <class Backend>
bool ArrayPrefs<Backend>::SetStringArray(std::string_view key,
                                         std::span<const std::string> values) {
    if (Backend::REFUSES_EMPTY_ARRAYS && values.empty()) {
        engine::Log::Error("The string array cannot have 0 entries when setting " +
                           std::string(key));
        return false;
    }
    std::vector<std::uint8_t> header(1 + values.size());
    header[0] = std::uint8_t(ArrayType::String);
    std::string joined;
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::size_t units = Utf16Length(values[i]);
        if (units > array_detail::MAX_STRING_UNITS) {
            engine::Log::Error("Strings cannot be longer than 255 characters when setting " +
                               std::string(key));
            return false;
        }
        header[1 + i] = std::uint8_t(units);
        joined += values[i];
    }
    return Backend::WriteText(key, ToBase64(header) + "|" + joined);
}

template <class Backend>
ReadResult<std::vector<std::string>> ArrayPrefs<Backend>::TryGetStringArray(std::string_view key) {
    using Result = ReadResult<std::vector<std::string>>;
    if (!Backend::HasKey(key)) return std::vector<std::string>{};
    auto stored = Backend::ReadText(key);
    if (!stored) return Result::Failure(array_detail::Corrupt(key, stored.error()));
    std::string_view text = stored.value();
    // Base64 never holds "|", so the first one ends the header; the texts may hold more.
    std::size_t bar = text.find('|');
    if (bar == std::string_view::npos || bar < 4)
        return Result::Failure(array_detail::Corrupt(key));
    auto header = FromBase64(text.substr(0, bar));
    if (!header) return Result::Failure(array_detail::Corrupt(key, "not Base64 text"));
    if (header->empty() || (*header)[0] != std::uint8_t(ArrayType::String))
        return Result::Failure(std::string(key) + " is not a string array");

    std::u16string units = Utf8ToUtf16(text.substr(bar + 1));
    std::vector<std::string> out;
    out.reserve(header->size() - 1);
    std::size_t pos = 0;
    for (std::size_t i = 1; i < header->size(); ++i) {
        std::size_t length = (*header)[i];
        if (pos + length > units.size()) return Result::Failure(array_detail::Corrupt(key));
        std::u16string_view piece(units.data() + pos, length);
        if (!IsWellFormedUtf16(piece))
            return Result::Failure(array_detail::Corrupt(key, "a length splits a character"));
        out.push_back(Utf16ToUtf8(piece));
        pos += length;
    }
    return out;
}

template <class Backend>
std::vector<std::string> ArrayPrefs<Backend>::GetStringArray(std::string_view key) {
    return array_detail::Logged(TryGetStringArray(key));
}

template <class Backend>
std::vector<std::string> ArrayPrefs<Backend>::GetStringArray(std::string_view key,
                                                             std::string_view defaultValue,
                                                             int defaultSize) {
    return Backend::HasKey(key) ? GetStringArray(key)
                                : array_detail::Filled(std::string(defaultValue), defaultSize);
}

// Single values.

template <class Backend>
bool ArrayPrefs<Backend>::SetVector2(std::string_view key, Vector2 v) {
    const float values[] = {v.x, v.y};
    return SetFloatArray(key, values);
}
template <class Backend>
bool ArrayPrefs<Backend>::SetVector3(std::string_view key, Vector3 v) {
    const float values[] = {v.x, v.y, v.z};
    return SetFloatArray(key, values);
}
template <class Backend>
bool ArrayPrefs<Backend>::SetQuaternion(std::string_view key, Quaternion q) {
    const float values[] = {q.x, q.y, q.z, q.w};
    return SetFloatArray(key, values);
}
template <class Backend>
bool ArrayPrefs<Backend>::SetColor(std::string_view key, Color c) {
    const float values[] = {c.r, c.g, c.b, c.a};
    return SetFloatArray(key, values);
}

template <class Backend>
engine::Vec2 ArrayPrefs<Backend>::GetVector2(std::string_view key) {
    auto f = GetFloatArray(key);
    return f.size() < 2 ? Vector2{} : Vector2{f[0], f[1]};
}
template <class Backend>
engine::Vec2 ArrayPrefs<Backend>::GetVector2(std::string_view key, Vector2 defaultValue) {
    return Backend::HasKey(key) ? GetVector2(key) : defaultValue;
}
template <class Backend>
engine::Vec3 ArrayPrefs<Backend>::GetVector3(std::string_view key) {
    auto f = GetFloatArray(key);
    return f.size() < 3 ? Vector3{} : Vector3{f[0], f[1], f[2]};
}
template <class Backend>
engine::Vec3 ArrayPrefs<Backend>::GetVector3(std::string_view key, Vector3 defaultValue) {
    return Backend::HasKey(key) ? GetVector3(key) : defaultValue;
}
template <class Backend>
engine::Quaternion ArrayPrefs<Backend>::GetQuaternion(std::string_view key) {
    auto f = GetFloatArray(key);
    return f.size() < 4 ? Quaternion{0, 0, 0, 1} : Quaternion{f[0], f[1], f[2], f[3]};
}
template <class Backend>
engine::Quaternion ArrayPrefs<Backend>::GetQuaternion(std::string_view key,
                                                      Quaternion defaultValue) {
    return Backend::HasKey(key) ? GetQuaternion(key) : defaultValue;
}
template <class Backend>
engine::Color ArrayPrefs<Backend>::GetColor(std::string_view key) {
    auto f = GetFloatArray(key);
    return f.size() < 4 ? Color{0, 0, 0, 0} : Color{f[0], f[1], f[2], f[3]};
}
template <class Backend>
engine::Color ArrayPrefs<Backend>::GetColor(std::string_view key, Color defaultValue) {
    return Backend::HasKey(key) ? GetColor(key) : defaultValue;
}

// Single booleans.

template <class Backend>
bool ArrayPrefs<Backend>::SetBool(std::string_view key, bool value) {
    Backend::WriteInt(key, value ? 1 : 0);
    return true;
}
template <class Backend>
bool ArrayPrefs<Backend>::GetBool(std::string_view key) {
    return Backend::ReadBool(key, false);
}
template <class Backend>
bool ArrayPrefs<Backend>::GetBool(std::string_view key, bool defaultValue) {
    return Backend::ReadBool(key, defaultValue);
}

template <class Backend>
void ArrayPrefs<Backend>::ShowArrayType(std::string_view key) {
    if (!Backend::HasKey(key)) return;
    auto bytes = ReadBytes(key);
    if (!bytes) {
        engine::Log::Error(bytes.error());
        return;
    }
    if (!bytes.value().empty())
        engine::Log::Info(std::string(key) + " is a " + ArrayTypeName(bytes.value()[0]) + " array");
}

}  // namespace ww::storage
