// Typed arrays over the plain preference store: the same layouts and checks as CryptoPrefsX
// with the text stored as it is. Empty arrays are stored (a numeric array as its tag byte
// alone, a string array as "Aw==|"). Also 64-bit integers as two 32-bit halves. No saved
// state of the game goes through it; it serves tools and tests of the layouts.
#pragma once

#include <cstdint>

#include "storage/ArrayPrefs.h"

namespace ww::storage {

struct PlainArrayBackend {
    static constexpr bool REFUSES_EMPTY_ARRAYS = false;
    static constexpr std::size_t MIN_BOOL_BYTES = 5;
    static bool HasKey(std::string_view key);
    static ReadResult<std::string> ReadText(std::string_view key);
    static bool WriteText(std::string_view key, std::string text);
    static void WriteInt(std::string_view key, std::int32_t value);
    static bool ReadBool(std::string_view key, bool defaultValue);
};

class PrefsXScript : public ArrayPrefs<PlainArrayBackend> {
  public:
    PrefsXScript() = delete;

    // The low 32 bits under key + "_lowBits", the high 32 under key + "_highBits", both
    // plain integers.
    static void SetLong(std::string_view key, std::int64_t value);
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
};

}  // namespace ww::storage
