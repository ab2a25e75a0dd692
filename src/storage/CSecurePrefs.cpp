/*
 * Reads and writes typed preferences by turning values into stored entries and back. Integers and
 * booleans take the number path through EncodeInt and DecodeInt, while strings, longs and floats
 * take the text path through SetString and TryGetString; doubles bypass both. Writing scrambles
 * first and encrypts second, and reading undoes the two in reverse. The salt, both switches, the
 * operand cache and the cipher sit in one shared state, so an entry reads back correctly only
 * under the salt and switches it was written with. The Get forms wrap the Try forms and differ
 * only in what they do with a failure.
 */
#include "storage/CSecurePrefs.h"

#include <map>

#include "engine/Log.h"
#include "engine/Services.h"
#include "storage/CipherService.h"
#include "storage/NumberText.h"
#include "storage/Settings.h"
#include "storage/TextEncoding.h"

namespace ww::storage {

using engine::Log;
using engine::PrefType;

namespace {

// The two salts play different parts: the integer one goes into passwords and scramble operands
// and can be replaced by setSalt, while the derivation salt is handed to the cipher once, at
// construction.
struct State {
    explicit State(const Settings& settings)
        : salt(settings.prefsSalt), cipher(settings.prefsDerivationSalt) {}

    std::int32_t salt;
    bool rijndael = true;
    bool scramble = false;
    // The transparent comparator lets a string_view be looked up without building a std::string
    // for it.
    std::map<std::string, std::int32_t, std::less<>> xorOperands;
    CipherService cipher;
};

// Built on the first call, so the engine services must already be in place by then. Later calls
// return the same object, and settings are not loaded again.
State& S() {
    static State state(Settings::Load(engine::Services::Get().resources));
    return state;
}

// Asked for anew on each use instead of being held in State, so every access goes through the
// services current at that moment.
engine::PreferenceStore& Store() {
    return engine::Services::Get().prefs();
}

// Adds p, then XORs with x, in unsigned arithmetic so that overflow wraps instead of being
// undefined. With x = 200 and p = 128, the value 1 becomes (128 + 1) ^ 200 = 73.
std::int32_t ScrambleInt(std::string_view key, std::int32_t value) {
    auto x = std::uint32_t(CSecurePrefs::computeXorOperand(key, key));
    auto p = std::uint32_t(CSecurePrefs::computePlusOperand(std::int32_t(x)));
    return std::int32_t((p + std::uint32_t(value)) ^ x);
}

// The exact inverse, so the steps run backwards: XOR first, then subtract. With x = 200 and p =
// 128, 73 ^ 200 = 129 and 129 - 128 = 1.
std::int32_t UnscrambleInt(std::string_view key, std::int32_t stored) {
    auto x = std::uint32_t(CSecurePrefs::computeXorOperand(key, key));
    auto p = std::uint32_t(CSecurePrefs::computePlusOperand(std::int32_t(x)));
    return std::int32_t((std::uint32_t(stored) ^ x) - p);
}

// Applies the integer formula to each UTF-16 unit separately, keeping the low 16 bits, so the
// length never changes and the step stays reversible. The result can contain unpaired surrogates,
// which is why scrambled text is carried as UTF-16 units and not as UTF-8.
void ScrambleText(std::string_view key, std::u16string& text, bool forward) {
    auto x = std::uint32_t(CSecurePrefs::computeXorOperand(key, key));
    auto p = std::uint32_t(CSecurePrefs::computePlusOperand(std::int32_t(x)));
    for (char16_t& c : text)
        c = forward ? char16_t(((p + c) ^ x) & 0xFFFF) : char16_t(((c ^ x) - p) & 0xFFFF);
}

// Stops at the UTF-16 units, which are still scrambled if they were written that way. A null entry
// is passed on as empty ciphertext, leaving the outcome to Decrypt.
ReadResult<std::u16string> DecryptEntry(std::string_view storageKey,
                                        const engine::PrefValue* entry) {
    using Result = ReadResult<std::u16string>;
    if (entry && entry->type != PrefType::String)
        return Result::Failure("the entry holds a number, not encrypted text");
    auto bytes = S().cipher.Decrypt(CSecurePrefs::getEncryptionPassword(storageKey),
                                    entry ? std::string_view(entry->stringValue) : "");
    if (!bytes) return Result::Failure(bytes.error());
    auto text = FromUtf16LeBytes(bytes.value());
    if (!text) return Result::Failure("the decrypted bytes are not UTF-16 text");
    return std::move(*text);
}

// The decrypted text of a present encrypted entry; a text value is unscrambled too (an
// integer is scrambled as a number, before it became text).
ReadResult<std::string> ReadText(std::string_view key, const engine::PrefValue& entry,
                                 bool isText) {
    auto units = DecryptEntry(key, &entry);
    if (!units) return ReadResult<std::string>::Failure(units.error());
    std::u16string text = std::move(units).value();
    if (isText && S().scramble) ScrambleText(key, text, false);
    // Checked after unscrambling, because scrambled units may legitimately be malformed. Only
    // well-formed text reaches the UTF-8 conversion.
    if (!IsWellFormedUtf16(text))
        return ReadResult<std::string>::Failure("the decrypted text is not valid UTF-16");
    return Utf16ToUtf8(text);
}

// Turns a failed read into a log line plus the default. A missing key never gets logged here,
// since the Try forms report it as a success holding the default.
template <class T>
T OrDefault(std::string_view key, ReadResult<T> result, T defaultValue, std::string defaultText) {
    if (result) return std::move(result).value();
    Log::Error("Preferences: cannot read \"" + std::string(key) + "\" (" + result.error() +
               "); using the default " + defaultText);
    return defaultValue;
}

// Keeps log lines short: text over 40 bytes is cut to its first 40 and marked with dots before the
// closing quote.
std::string Quote(std::string_view text) {
    constexpr std::size_t SHOWN = 40;
    return "\"" + std::string(text.substr(0, SHOWN)) + (text.size() > SHOWN ? "...\"" : "\"");
}

}  // namespace

// With both switches on, the number is scrambled, written as decimal text and then encrypted, so 1
// scrambled to 73 is stored as the ciphertext of "73". With encryption off, the scrambled number
// goes in as an integer entry.
engine::PrefValue CSecurePrefs::EncodeInt(std::string_view key, std::int32_t value) {
    if (S().scramble) value = ScrambleInt(key, value);
    if (S().rijndael) return engine::PrefValue::String(encrypt(key, Utf8ToUtf16(FormatInt(value))));
    return engine::PrefValue::Int(value);
}

ReadResult<std::int32_t> CSecurePrefs::DecodeInt(std::string_view key,
                                                 const engine::PrefValue& stored) {
    using Result = ReadResult<std::int32_t>;
    std::int32_t value;
    if (!S().rijndael) {
        if (stored.type != PrefType::Int) return Result::Failure("the entry is not a number");
        value = stored.intValue;
    } else {
        // Passing false leaves the digits alone, because the scrambling was done on the number and
        // is undone at the end of this function.
        auto text = ReadText(key, stored, false);
        if (!text) return Result::Failure(text.error());
        auto parsed = ParseInt32(text.value());
        if (!parsed) return Result::Failure("the decrypted text is not a 32-bit integer");
        value = *parsed;
    }
    return S().scramble ? UnscrambleInt(key, value) : value;
}

void CSecurePrefs::SetInt(std::string_view key, std::int32_t value) {
    Store().Set(key, EncodeInt(key, value));
}

ReadResult<std::int32_t> CSecurePrefs::TryGetInt(std::string_view key, std::int32_t defaultValue) {
    auto entry = Store().Get(key);
    if (!entry) return defaultValue;
    // The platform's typed read: with encryption off an entry of another type reads as the
    // default.
    if (!S().rijndael && entry->type != PrefType::Int) return defaultValue;
    return DecodeInt(key, *entry);
}

std::int32_t CSecurePrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    return OrDefault(key, TryGetInt(key, defaultValue), defaultValue, FormatInt(defaultValue));
}

// Once a damaged entry has been set aside, the next read finds no entry and returns the default
// without logging again. The move itself still needs a Save to persist.
std::int32_t CSecurePrefs::GetIntRepairing(std::string_view key, std::int32_t defaultValue) {
    auto read = TryGetInt(key, defaultValue);
    if (read) return read.value();
    SetAsideDamaged(key, read.error());
    return defaultValue;
}

// Works on the entry as stored, without decoding it. The copy is still encrypted with the password
// of the original key, so reading it later takes that key and not the new name.
void CSecurePrefs::SetAsideDamaged(std::string_view key, const std::string& reason) {
    auto entry = Store().Get(key);
    if (!entry) return;
    auto now = static_cast<long long>(engine::Services::Get().clock.Now());
    std::string aside = std::string(key) + ".damaged-" + std::to_string(now);
    // A second copy of the same key within one clock value gets a counter starting at 2, such as
    // ".damaged-1000" followed by ".damaged-1000.2", so an earlier copy is never overwritten.
    for (int n = 2; Store().HasKey(aside); ++n)
        aside = std::string(key) + ".damaged-" + std::to_string(now) + "." + std::to_string(n);
    // The copy is written before the original is deleted, so the value is under at least one key
    // at every step.
    Store().Set(aside, *entry);
    Store().DeleteKey(key);
    engine::Log::Error("Saved state: \"" + std::string(key) + "\" cannot be read (" + reason +
                       "); kept as \"" + aside + "\", the default applies from now on");
}

void CSecurePrefs::SetString(std::string_view key, std::string_view value) {
    // With encryption off the text goes in as it is; scrambling it would leave UTF-16 units
    // that have no UTF-8 form.
    if (!S().rijndael) {
        Store().SetString(key, std::string(value));
        return;
    }
    std::u16string text = Utf8ToUtf16(value);
    if (S().scramble) ScrambleText(key, text, true);
    Store().SetString(key, encrypt(key, text));
}

ReadResult<std::string> CSecurePrefs::TryGetString(std::string_view key,
                                                   std::string_view defaultValue) {
    if (!Store().HasKey(key)) return std::string(defaultValue);
    if (!S().rijndael) return Store().GetString(key, defaultValue);
    return ReadText(key, *Store().Get(key), true);
}

std::string CSecurePrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return OrDefault(key, TryGetString(key, defaultValue), std::string(defaultValue),
                     Quote(defaultValue));
}

void CSecurePrefs::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

ReadResult<bool> CSecurePrefs::TryGetBool(std::string_view key, bool defaultValue) {
    // Checked first because TryGetInt would report a missing key as 0, which would turn a default
    // of true into false.
    if (!HasKey(key)) return defaultValue;
    auto value = TryGetInt(key);
    if (!value) return ReadResult<bool>::Failure(value.error());
    return value.value() == 1;
}

bool CSecurePrefs::GetBool(std::string_view key, bool defaultValue) {
    return OrDefault(key, TryGetBool(key, defaultValue), defaultValue,
                     defaultValue ? "true" : "false");
}

// Travels as decimal text, so it is scrambled unit by unit like a string and must be read back
// with TryGetLong, not TryGetInt.
void CSecurePrefs::SetLong(std::string_view key, std::int64_t value) {
    SetString(key, FormatInt(value));
}

ReadResult<std::int64_t> CSecurePrefs::TryGetLong(std::string_view key, std::int64_t defaultValue) {
    using Result = ReadResult<std::int64_t>;
    // The default is passed as text too, so a missing key goes through the same parse as a stored
    // value and comes back as the default.
    auto text = TryGetString(key, FormatInt(defaultValue));
    if (!text) return Result::Failure(text.error());
    auto value = ParseInt64(text.value());
    if (!value) return Result::Failure(Quote(text.value()) + " is not a 64-bit integer");
    return *value;
}

std::int64_t CSecurePrefs::GetLong(std::string_view key, std::int64_t defaultValue) {
    return OrDefault(key, TryGetLong(key, defaultValue), defaultValue, FormatInt(defaultValue));
}

void CSecurePrefs::SetFloat(std::string_view key, float value) {
    SetString(key, FormatFloat(value));
}

ReadResult<float> CSecurePrefs::TryGetFloat(std::string_view key, float defaultValue) {
    using Result = ReadResult<float>;
    auto text = TryGetString(key, FormatFloat(defaultValue));
    if (!text) return Result::Failure(text.error());
    auto value = ParseFloat(text.value());
    if (!value) return Result::Failure(Quote(text.value()) + " is not a number");
    return *value;
}

float CSecurePrefs::GetFloat(std::string_view key, float defaultValue) {
    return OrDefault(key, TryGetFloat(key, defaultValue), defaultValue, FormatFloat(defaultValue));
}

// Goes straight to the store, so neither switch nor the salt affects doubles, and they stay
// readable after any of these change.
void CSecurePrefs::SetDouble(std::string_view key, double value) {
    Store().SetString(key, DoubleToString(value));
}

ReadResult<double> CSecurePrefs::TryGetDouble(std::string_view key, double defaultValue) {
    return StringToDouble(Store().GetString(key, DoubleToString(defaultValue)));
}

double CSecurePrefs::GetDouble(std::string_view key, double defaultValue) {
    return OrDefault(key, TryGetDouble(key, defaultValue), defaultValue,
                     DoubleToString(defaultValue));
}

bool CSecurePrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void CSecurePrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
// The cached operands can stay, as they depend on the key and the salt and not on what is stored.
void CSecurePrefs::DeleteAll() {
    Store().DeleteAll();
}
bool CSecurePrefs::Save() {
    return Store().Save();
}

// Also changes every key's password, so entries written under the previous salt no longer decrypt
// properly. Ciphers are cached by password, so the old ones need no clearing.
void CSecurePrefs::setSalt(std::int32_t salt) {
    S().salt = salt;
    // The operands mix the salt in; keeping old ones would scramble under the old salt.
    S().xorOperands.clear();
}

// Affects later calls only: entries already stored are not converted, and this holds for useXor as
// well.
void CSecurePrefs::useRijndael(bool on) {
    S().rijndael = on;
}
void CSecurePrefs::useXor(bool on) {
    S().scramble = on;
}

std::string CSecurePrefs::hashSum(std::string_view text) {
    return S().cipher.Md5Hex(text);
}

// Appending the salt in decimal to the key gives each key its own password: key "ab" with salt 5
// hashes "ab5".
std::string CSecurePrefs::getEncryptionPassword(std::string_view storageKey) {
    return hashSum(std::string(storageKey) + FormatInt(S().salt));
}

std::string CSecurePrefs::encrypt(std::string_view storageKey, std::u16string_view text) {
    return S().cipher.Encrypt(getEncryptionPassword(storageKey), ToUtf16LeBytes(text));
}

// Returns the units as decrypted, without unscrambling them, unlike TryGetString.
ReadResult<std::u16string> CSecurePrefs::decrypt(std::string_view storageKey) {
    auto entry = Store().Get(storageKey);
    return DecryptEntry(storageKey, entry ? &*entry : nullptr);
}

// Sums the UTF-16 units of storageKey and adds the salt, wrapping at 32 bits: "ab" with salt 5
// gives 97 + 98 + 5 = 200. The result is cached under key alone, so a given key must always come
// with the same storageKey.
std::int32_t CSecurePrefs::computeXorOperand(std::string_view key, std::string_view storageKey) {
    auto& cache = S().xorOperands;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::uint32_t sum = 0;
    for (char16_t unit : Utf8ToUtf16(storageKey))
        sum += unit;
    auto x = std::int32_t(sum + std::uint32_t(S().salt));
    cache.emplace(std::string(key), x);
    return x;
}

// Keeps a bit of x only where the next lower bit is set too: 200 & 400 = 128. Being derived from x
// alone, it needs no cache of its own.
std::int32_t CSecurePrefs::computePlusOperand(std::int32_t x) {
    return std::int32_t(std::uint32_t(x) & (std::uint32_t(x) << 1));
}

std::string CSecurePrefs::DoubleToString(double value) {
    return FormatDouble(value);
}

ReadResult<double> CSecurePrefs::StringToDouble(std::string_view text) {
    if (text.empty()) return 0.0;
    auto value = ParseDouble(text);
    if (!value) return ReadResult<double>::Failure(Quote(text) + " is not a number");
    return *value;
}

}  // namespace ww::storage
