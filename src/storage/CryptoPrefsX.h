// Typed arrays over the encrypted store: the preference store holds only the encrypted form
// of the array text, never the layout itself. The game keeps its string arrays here (the
// answer-line progress of the level in play, the extra words of each level). Empty arrays
// are refused (logged, false, previous value kept), so an entry always holds at least one
// element. See ArrayPrefs.h for the layouts and the failure rules.
#pragma once

#include "storage/ArrayPrefs.h"

namespace ww::storage {

struct EncryptedArrayBackend {
    static constexpr bool REFUSES_EMPTY_ARRAYS = true;
    // A bool array holds at least one value, hence at least one byte of bits.
    static constexpr std::size_t MIN_BOOL_BYTES = 6;
    static bool HasKey(std::string_view key);
    static ReadResult<std::string> ReadText(std::string_view key);
    static bool WriteText(std::string_view key, std::string text);
    static void WriteInt(std::string_view key, std::int32_t value);
    static bool ReadBool(std::string_view key, bool defaultValue);
};

class CryptoPrefsX : public ArrayPrefs<EncryptedArrayBackend> {
  public:
    CryptoPrefsX() = delete;
};

}  // namespace ww::storage
