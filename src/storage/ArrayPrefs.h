// Arrays of numbers, vectors, colours, booleans and texts, and single vectors and colours,
// packed into one text value of the preference store and unpacked with checks that reject
// damaged or mistyped entries. The layouts are stable across runs and hosts (little-endian
// numbers, Base64 text):
//   numeric array  tag byte, then every element's components as 4 bytes each   -> Base64
//   bool array     tag 2, count as 4 bytes, bits packed least significant first  -> Base64
//   string array   Base64(tag 3, one length byte per text in UTF-16 units) "|" texts joined
//
// ArrayPrefs holds the operations; the Backend decides where the text goes (CryptoPrefsX:
// the encrypted store, PrefsXScript: the plain store) and the two small differences between
// them. A rejected read is logged at error level (with the key) and reads as empty; a
// rejected write is logged, returns false and leaves the stored value as it was.
// Single-threaded, like the stores below it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "storage/ReadResult.h"

namespace ww::storage {

enum class ArrayType : std::uint8_t {
    Float = 0,
    Int32 = 1,
    Bool = 2,
    String = 3,
    Vector2 = 4,
    Vector3 = 5,
    Quaternion = 6,
    Color = 7
};

// The enumeration name ("Float", "Int32", ...), or the number for a tag outside it.
std::string ArrayTypeName(std::uint8_t tag);

template <class Backend>
class ArrayPrefs {
  public:
    using Vector2 = engine::Vec2;
    using Vector3 = engine::Vec3;
    using Quaternion = engine::Quaternion;
    using Color = engine::Color;

    ArrayPrefs() = delete;

    static bool SetFloatArray(std::string_view key, std::span<const float> values);
    static bool SetIntArray(std::string_view key, std::span<const std::int32_t> values);
    static bool SetVector2Array(std::string_view key, std::span<const Vector2> values);
    static bool SetVector3Array(std::string_view key, std::span<const Vector3> values);
    static bool SetQuaternionArray(std::string_view key, std::span<const Quaternion> values);
    static bool SetColorArray(std::string_view key, std::span<const Color> values);

    // Empty when absent or rejected.
    static std::vector<float> GetFloatArray(std::string_view key);
    static std::vector<std::int32_t> GetIntArray(std::string_view key);
    static std::vector<Vector2> GetVector2Array(std::string_view key);
    static std::vector<Vector3> GetVector3Array(std::string_view key);
    static std::vector<Quaternion> GetQuaternionArray(std::string_view key);
    static std::vector<Color> GetColorArray(std::string_view key);
    // The stored array when the key exists (empty if rejected), else `defaultSize` copies
    // of the default.
    static std::vector<float> GetFloatArray(std::string_view key, float defaultValue,
                                            int defaultSize);
    static std::vector<std::int32_t> GetIntArray(std::string_view key, std::int32_t defaultValue,
                                                 int defaultSize);
    static std::vector<Vector2> GetVector2Array(std::string_view key, Vector2 defaultValue,
                                                int defaultSize);
    static std::vector<Vector3> GetVector3Array(std::string_view key, Vector3 defaultValue,
                                                int defaultSize);
    static std::vector<Quaternion> GetQuaternionArray(std::string_view key, Quaternion defaultValue,
                                                      int defaultSize);
    static std::vector<Color> GetColorArray(std::string_view key, Color defaultValue,
                                            int defaultSize);

    static bool SetBoolArray(std::string_view key, const std::vector<bool>& values);
    static std::vector<bool> GetBoolArray(std::string_view key);
    static std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, int defaultSize);

    // Texts of at most 255 UTF-16 code units each; they may contain "|".
    static bool SetStringArray(std::string_view key, std::span<const std::string> values);
    static std::vector<std::string> GetStringArray(std::string_view key);
    static std::vector<std::string> GetStringArray(std::string_view key,
                                                   std::string_view defaultValue, int defaultSize);
    // The failure carries the message the default form logs.
    static ReadResult<std::vector<std::string>> TryGetStringArray(std::string_view key);

    // Single values are float arrays (tag Float) of their components. Too few stored values
    // (or an absent key) read as the zero vector, the identity quaternion or (0, 0, 0, 0); the
    // forms with a default return it when the key is absent.
    static bool SetVector2(std::string_view key, Vector2 value);
    static bool SetVector3(std::string_view key, Vector3 value);
    static bool SetQuaternion(std::string_view key, Quaternion value);
    static bool SetColor(std::string_view key, Color value);
    static Vector2 GetVector2(std::string_view key);
    static Vector2 GetVector2(std::string_view key, Vector2 defaultValue);
    static Vector3 GetVector3(std::string_view key);
    static Vector3 GetVector3(std::string_view key, Vector3 defaultValue);
    static Quaternion GetQuaternion(std::string_view key);
    static Quaternion GetQuaternion(std::string_view key, Quaternion defaultValue);
    static Color GetColor(std::string_view key);
    static Color GetColor(std::string_view key, Color defaultValue);

    // The integer 1 or 0; true exactly when the stored integer is 1.
    static bool SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key);
    static bool GetBool(std::string_view key, bool defaultValue);

    // Logs at information level which array type the key holds (numeric and bool arrays).
    static void ShowArrayType(std::string_view key);

  protected:
    template <class T, std::size_t COMPONENTS, class Convert>
    static bool SetValue(std::string_view key, std::span<const T> values, ArrayType type,
                         Convert convert);
    template <class T, std::size_t COMPONENTS, class Convert>
    static ReadResult<std::vector<T>> GetValue(std::string_view key, ArrayType type,
                                               Convert convert);
    template <class T, std::size_t COMPONENTS, class Convert>
    static std::vector<T> GetLogged(std::string_view key, ArrayType type, Convert convert);
    static bool SaveBytes(std::string_view key, const std::vector<std::uint8_t>& bytes);
    static ReadResult<std::vector<std::uint8_t>> ReadBytes(std::string_view key);
};

}  // namespace ww::storage
