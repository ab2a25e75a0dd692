// One fuzz input run through every reader of saved text: the encrypted read (the input as
// the stored ciphertext), the typed-array decoders (the input as plain array text, and as
// the decrypted text of an encrypted array), and the list codec. Shared by the seeded
// mutation test and the libFuzzer entry point in tests/fuzz. Besides "no crash, no
// sanitizer report", it checks that reads never change the entry and that whatever decodes
// re-encodes to the same value.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/Services.h"
#include "storage/CSecurePrefs.h"
#include "storage/CryptoPrefsX.h"
#include "storage/ListCodec.h"
#include "storage/PrefsXScript.h"
#include "storage/TextEncoding.h"

namespace ww::test {

// Fuzz drivers stop at the first broken property with a message, like a sanitizer would.
inline void FuzzCheck(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz property broken: %s\n", what);
        std::abort();
    }
}

inline void PrefsFuzzOne(std::string_view input) {
    using namespace ww::storage;
    engine::PreferenceStore& store = engine::Services::Get().prefs();
    store.DeleteAll();
    const std::string text(input);

    // The input as an encrypted entry.
    store.SetString("k", text);
    (void)CSecurePrefs::TryGetInt("k");
    (void)CSecurePrefs::TryGetFloat("k");
    (void)CSecurePrefs::TryGetDouble("k");
    (void)CryptoPrefsX::TryGetStringArray("k");

    // The input as plain array text.
    // The numeric readers differ only in components per element: 1, 3 and 4 cover them.
    (void)PrefsXScript::GetFloatArray("k");
    (void)PrefsXScript::GetVector3Array("k", {}, 3);
    (void)PrefsXScript::GetQuaternion("k");
    PrefsXScript::ShowArrayType("k");
    auto strings = PrefsXScript::TryGetStringArray("k");
    FuzzCheck(store.GetString("k") == text, "a read changed the entry");
    if (strings) {
        PrefsXScript::SetStringArray("again", strings.value());
        FuzzCheck(PrefsXScript::GetStringArray("again") == strings.value(),
                  "a decoded string array does not re-encode to itself");
    }
    auto bools = PrefsXScript::GetBoolArray("k");
    if (!bools.empty()) {
        PrefsXScript::SetBoolArray("again", bools);
        FuzzCheck(PrefsXScript::GetBoolArray("again") == bools,
                  "a decoded bool array does not re-encode to itself");
    }

    // The input as the decrypted text of an encrypted entry (the decoders behind it are the
    // plain ones above; what differs is the decryption and the encrypted bool minimum).
    CSecurePrefs::SetString("e", text);
    FuzzCheck(CSecurePrefs::TryGetString("e").value_or({}) == Utf16ToUtf8(Utf8ToUtf16(text)),
              "an encrypted text does not read back");
    (void)CSecurePrefs::TryGetLong("e");
    (void)CryptoPrefsX::GetBoolArray("e");
    (void)CryptoPrefsX::TryGetStringArray("e");

    // The input as list text.
    auto ints = DecodeList<std::int32_t>(text, '|');
    if (ints)
        FuzzCheck(DecodeList<std::int32_t>(EncodeList(ints.value(), '|'), '|').value_or({}) ==
                      ints.value(),
                  "a decoded integer list does not re-encode to itself");
    auto pieces = DecodeList<std::string>(text, '|');
    FuzzCheck(pieces.ok(), "a text list failed to decode");
    FuzzCheck(DecodeList<std::string>(EncodeList(pieces.value(), '|'), '|').value_or({}) ==
                  pieces.value(),
              "a decoded text list does not re-encode to itself");
}

}  // namespace ww::test
