// The encrypted preference store: keeps the game's saved values in the platform store in a
// form a player can neither read nor edit by hand. Values are stored as Base64 of AES
// ciphertext in the string slot, under the caller's key verbatim (keys are never hashed, so
// the plain store sees the same keys). Doubles (time stamps) are kept as plain round-trip
// text. Nothing is persisted until someone calls Save().
//
// A damaged entry (not Base64, failing the padding check, written under other salts, or not
// a number where one is read) never ends the program: the Try... forms report it, and the
// default-returning forms log it at error level with its key and return the default. The
// entry itself stays in the store unchanged.
//
// Static state (salt, switches, caches) is set up on first use from settings.json through
// the current engine services, and lives until the process ends. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/PreferenceStore.h"
#include "storage/ReadResult.h"

namespace ww::storage {

class CSecurePrefs {
  public:
    CSecurePrefs() = delete;

    static void SetInt(std::string_view key, std::int32_t value);
    // The stored form of an int under `key` and back, as SetInt writes and TryGetInt reads it
    // (for code that holds an entry's value rather than the store's).
    static engine::PrefValue EncodeInt(std::string_view key, std::int32_t value);
    static ReadResult<std::int32_t> DecodeInt(std::string_view key,
                                              const engine::PrefValue& stored);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static ReadResult<std::int32_t> TryGetInt(std::string_view key, std::int32_t defaultValue = 0);

    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static ReadResult<std::string> TryGetString(std::string_view key,
                                                std::string_view defaultValue = {});

    // Stored as the integer 1 or 0; any other integer reads as false.
    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defaultValue);
    static ReadResult<bool> TryGetBool(std::string_view key, bool defaultValue);

    static void SetLong(std::string_view key, std::int64_t value);
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
    static ReadResult<std::int64_t> TryGetLong(std::string_view key, std::int64_t defaultValue = 0);

    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static ReadResult<float> TryGetFloat(std::string_view key, float defaultValue = 0);

    // Plain text in the string slot, never encrypted. A present empty text reads as 0.
    static void SetDouble(std::string_view key, double value);
    static double GetDouble(std::string_view key, double defaultValue = 0);
    static ReadResult<double> TryGetDouble(std::string_view key, double defaultValue = 0);

    // For entries the game must write again (the ruby balance, the unlocked position, the
    // bonus counters): a damaged entry is copied aside as it is stored, under
    // "<key>.damaged-<unix time>", logged, and removed, so the default applies and the game
    // goes on without overwriting the only copy. An entry that reads fine is returned.
    static std::int32_t GetIntRepairing(std::string_view key, std::int32_t defaultValue);
    static void SetAsideDamaged(std::string_view key, const std::string& reason);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // False when the platform store could not write (it keeps the changes pending).
    static bool Save();

    static void setSalt(std::int32_t salt);
    static void useRijndael(bool on);
    static void useXor(bool on);

    // Building blocks with fixed contracts, shared with the typed arrays and tests.
    static std::string hashSum(std::string_view text);
    static std::string getEncryptionPassword(std::string_view storageKey);
    static std::string encrypt(std::string_view storageKey, std::u16string_view text);
    static ReadResult<std::u16string> decrypt(std::string_view storageKey);
    static std::int32_t computeXorOperand(std::string_view key, std::string_view storageKey);
    static std::int32_t computePlusOperand(std::int32_t x);
    static std::string DoubleToString(double value);
    static ReadResult<double> StringToDouble(std::string_view text);
};

}  // namespace ww::storage
