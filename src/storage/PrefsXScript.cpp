/*
 * Connects the array layouts of ArrayPrefs to the plain preference store and adds 64-bit integers
 * kept as two entries. The backend functions are thin hooks that the array code calls to read and
 * write its text.
 */
#include "storage/PrefsXScript.h"

#include "engine/Services.h"
#include "storage/ArrayPrefsImpl.h"

namespace ww::storage {

namespace {
engine::PreferenceStore& BackingStore() {
    return engine::Services::Get().prefs();
}
}  // namespace

bool PlainArrayBackend::HasKey(std::string_view key) {
    return BackingStore().HasKey(key);
}

// An entry of another type reads as "", which no layout accepts.
ReadResult<std::string> PlainArrayBackend::ReadText(std::string_view key) {
    return BackingStore().GetString(key);
}

bool PlainArrayBackend::WriteText(std::string_view key, std::string text) {
    BackingStore().SetString(key, std::move(text));
    return true;
}

void PlainArrayBackend::WriteInt(std::string_view key, std::int32_t value) {
    BackingStore().SetInt(key, value);
}

bool PlainArrayBackend::ReadBool(std::string_view key, bool defaultValue) {
    // HasKey separates an absent key, which takes the default, from a stored number other than 1,
    // which is false.
    return BackingStore().HasKey(key) ? BackingStore().GetInt(key) == 1 : defaultValue;
}

// Generates the array code for this backend here, where ArrayPrefsImpl.h is included.
template class ArrayPrefs<PlainArrayBackend>;

void PrefsXScript::SetLong(std::string_view key, std::int64_t value) {
    // 4294967301 (2^32 + 5) is stored as low 5 and high 1; -1 is stored as -1 in both halves.
    BackingStore().SetInt(std::string(key) + "_lowBits", std::int32_t(std::uint32_t(value)));
    BackingStore().SetInt(std::string(key) + "_highBits", std::int32_t(value >> 32));
}

std::int64_t PrefsXScript::GetLong(std::string_view key, std::int64_t defaultValue) {
    // Each half falls back to its own half of the default, so both entries must be present for a
    // stored value to come back.
    std::int32_t low = BackingStore().GetInt(std::string(key) + "_lowBits",
                                             std::int32_t(std::uint32_t(defaultValue)));
    std::int32_t high =
        BackingStore().GetInt(std::string(key) + "_highBits", std::int32_t(defaultValue >> 32));
    // The low half is made unsigned before joining. Otherwise a low half of -1 would extend its
    // sign over the high bits, and 4294967295 would read as -1.
    return std::int64_t(std::uint64_t(std::uint32_t(high)) << 32 | std::uint32_t(low));
}

}  // namespace ww::storage
