/*
 * Joins the shared array template to the encrypted store: the template turns an array into text,
 * and these functions hand that text to CSecurePrefs and fetch it back.
 */
#include "storage/CryptoPrefsX.h"

#include "storage/ArrayPrefsImpl.h"
#include "storage/CSecurePrefs.h"

namespace ww::storage {

bool EncryptedArrayBackend::HasKey(std::string_view key) {
    return CSecurePrefs::HasKey(key);
}

ReadResult<std::string> EncryptedArrayBackend::ReadText(std::string_view key) {
    return CSecurePrefs::TryGetString(key);
}

bool EncryptedArrayBackend::WriteText(std::string_view key, std::string text) {
    CSecurePrefs::SetString(key, text);
    // No outcome of SetString is looked at, so true means only that the text was handed over.
    return true;
}

void EncryptedArrayBackend::WriteInt(std::string_view key, std::int32_t value) {
    CSecurePrefs::SetInt(key, value);
}

bool EncryptedArrayBackend::ReadBool(std::string_view key, bool defaultValue) {
    return CSecurePrefs::GetBool(key, defaultValue);
}

template class ArrayPrefs<EncryptedArrayBackend>;

}  // namespace ww::storage
