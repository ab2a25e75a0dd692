/*
 * Exercises the encrypted preference layer from both sides: values go in and out through the
 * static CSecurePrefs calls, while the raw store shows what was really saved. Integers, longs,
 * floats and strings become text, then UTF-16LE, then AES blocks in Base64; doubles stay plain
 * text. The encryption switch, the scramble switch and the salt are static state, so the fixture
 * puts them back after each test. Later tests plant damaged entries and check that reads fall back
 * to the default, log an error and leave the entry alone.
 */
#include "storage/CSecurePrefs.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/Log.h"
#include "engine/Services.h"
#include "storage/CipherService.h"
#include "storage/Settings.h"
#include "storage/TextEncoding.h"

namespace ww::storage {
namespace {

using engine::LogCapture;
using engine::PrefType;
using engine::PrefValue;

// Gives each test its own services and log capture. The services are declared first, so they are
// built before the capture and destroyed after it.
class CSecurePrefsTest : public ::testing::Test {
  protected:
    // The switches and the salt outlive the fixture object. Without this reset, a test that turns
    // encryption off or changes the salt would alter the results of tests run after it in the same
    // process.
    void TearDown() override {
        CSecurePrefs::useRijndael(true);
        CSecurePrefs::useXor(false);
        CSecurePrefs::setSalt(Settings::DEFAULT_PREFS_SALT);
    }
    engine::PreferenceStore& store() { return services.prefs(); }
    // Reads the saved text without decrypting it, so tests can compare ciphertexts.
    std::string Stored(std::string_view key) { return store().GetString(key); }

    engine::Services services;
    LogCapture log;
};

// Values computed outside this program (Python's hashlib PBKDF2 and the openssl command line
// AES) under the shipped salts: they pin MD5, the password, PBKDF2, the key/IV split,
// UTF-16LE and Base64 at once.
TEST_F(CSecurePrefsTest, MatchesIndependentlyComputedCiphertexts) {
    EXPECT_EQ(CSecurePrefs::getEncryptionPassword("coins"), "6e59546dbf1d3ba045ec2267cec45034");
    CSecurePrefs::SetInt("coins", 10);
    EXPECT_EQ(Stored("coins"), "JG8tchXZ8TH2QRKSgGTfzg==");
    CSecurePrefs::SetString("level_progress", "AwIE|100110");
    // Eleven characters make 22 bytes, padded to 32, which Base64 writes as 44 characters.
    EXPECT_EQ(Stored("level_progress"), "X+AGfSEnIYdI14NcXnaPztL0wGO+upkTr1FQ7YyyyeM=");
    CSecurePrefs::SetString("k", "\xF0\x9F\x98\x80\xC3\xA9");  // a character outside the BMP, é
    EXPECT_EQ(Stored("k"), "gn0ZDHk2PWtcCNKI/UGDkQ==");
    EXPECT_EQ(CSecurePrefs::GetString("k"), "\xF0\x9F\x98\x80\xC3\xA9");
}

TEST_F(CSecurePrefsTest, HashSumIsLowercaseHexMd5) {
    EXPECT_EQ(CSecurePrefs::hashSum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(CSecurePrefs::hashSum("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(CSecurePrefsTest, AbsentKeyYieldsDefaultAndCreatesNothing) {
    EXPECT_EQ(CSecurePrefs::GetInt("coins", 10), 10);
    EXPECT_EQ(CSecurePrefs::GetInt("coins"), 0);
    EXPECT_EQ(CSecurePrefs::GetString("name", "x"), "x");
    EXPECT_TRUE(CSecurePrefs::GetBool("sound_enabled", true));
    EXPECT_EQ(CSecurePrefs::GetLong("l", -5), -5);
    EXPECT_EQ(CSecurePrefs::GetFloat("f", 2.5f), 2.5f);
    // A read must not save the default it returns; an absent key is not an error either, so
    // nothing is logged.
    EXPECT_TRUE(store().Entries().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(CSecurePrefsTest, IntegerIsOneEncryptedBlockVisibleToBothStores) {
    CSecurePrefs::SetInt("coins", 10);
    auto entry = store().Get("coins");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->type, PrefType::String);
    // "10" is 4 bytes in UTF-16, padded to one 16-byte block, and 16 bytes take 24 Base64
    // characters ending in "==".
    EXPECT_EQ(entry->stringValue.size(), 24u);
    EXPECT_TRUE(entry->stringValue.ends_with("=="));
    EXPECT_TRUE(CSecurePrefs::HasKey("coins"));
    // The key name itself is not encrypted, so the raw store finds the entry under the same name.
    EXPECT_TRUE(store().HasKey("coins"));
    EXPECT_EQ(CSecurePrefs::GetInt("coins", 3), 10);
}

// A text of n UTF-16 units takes 2n bytes, and padding always adds at least one byte. Seven units
// are 14 bytes and fit one block (24 characters); eight are exactly 16 and need a second (44
// characters); sixteen are 32 and need a third (64 characters).
TEST_F(CSecurePrefsTest, CiphertextSizeFollowsUtf16Length) {
    struct Case {
        std::string text;
        std::size_t base64;
        std::string_view padding;
    };
    const std::string emoji = "\xF0\x9F\x98\x80";  // two UTF-16 units
    for (const auto& c : std::vector<Case>{{"", 24, "=="},
                                           {"1234567", 24, "=="},
                                           {"12345678", 44, "="},
                                           {"123456789012345", 44, "="},
                                           {"1234567890123456", 64, ""},
                                           {"12345678901234567890123", 64, ""},
                                           {emoji + emoji + emoji, 24, "=="},
                                           {emoji + emoji + emoji + emoji, 44, "="}}) {
        SCOPED_TRACE(c.text);
        CSecurePrefs::SetString("t", c.text);
        std::string stored = Stored("t");
        EXPECT_EQ(stored.size(), c.base64);
        // Needed for the cases without padding: ends_with accepts any text when the expected
        // ending is empty, so the absence of "=" is checked separately.
        EXPECT_EQ(stored.substr(stored.size() - 2).find('=') == std::string::npos,
                  c.padding.empty());
        EXPECT_TRUE(stored.ends_with(c.padding));
        // No case equals the text "default", so a failed read cannot pass for a good one.
        EXPECT_EQ(CSecurePrefs::GetString("t", "default"), c.text);
    }
}

TEST_F(CSecurePrefsTest, ValuesRoundTrip) {
    // The fallback 99 is not among the values, and the two limits check that the sign and full
    // range survive the trip through text.
    for (std::int32_t v : {0, 1, -1, 10, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(v);
        CSecurePrefs::SetInt("i", v);
        EXPECT_EQ(CSecurePrefs::GetInt("i", 99), v);
    }
    for (const std::string& v : std::vector<std::string>{
             "", "plain", "h\xC3\xA9llo w\xC3\xB6rld", "\xE6\x97\xA5\xE6\x9C\xAC",
             "\xF0\x9D\x84\x9E clef", "a|b||c", std::string(300, 'x')}) {
        SCOPED_TRACE(v);
        CSecurePrefs::SetString("s", v);
        EXPECT_EQ(CSecurePrefs::GetString("s", "default"), v);
    }
    // Includes the 64-bit limits and -2^40, which would be lost if the value passed through 32
    // bits.
    for (std::int64_t v : {std::int64_t(0), INT64_MIN, INT64_MAX, std::int64_t(-1) << 40}) {
        CSecurePrefs::SetLong("l", v);
        EXPECT_EQ(CSecurePrefs::GetLong("l"), v);
    }
    // Compared exactly, so the text must carry enough digits; the last two are the largest float
    // and the smallest positive one.
    for (float v : {0.f, -1.5f, 0.1f, 3.4028235e38f, 1.4e-45f}) {
        CSecurePrefs::SetFloat("f", v);
        EXPECT_EQ(CSecurePrefs::GetFloat("f"), v);
    }
    // Failed reads log an error, so a count of zero shows that no value above came from a
    // fallback.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The key goes into the password, so equal values under different keys give different texts.
// Nothing random enters the encryption, so writing the same value again reproduces the same text.
TEST_F(CSecurePrefsTest, SameKeyAndValueGiveSameTextOtherKeysDiffer) {
    CSecurePrefs::SetInt("a", 5);
    CSecurePrefs::SetInt("b", 5);
    std::string first = Stored("a");
    EXPECT_NE(first, Stored("b"));
    CSecurePrefs::SetInt("a", 5);
    EXPECT_EQ(Stored("a"), first);
}

TEST_F(CSecurePrefsTest, BoolIsTrueOnlyForOne) {
    CSecurePrefs::SetBool("b", true);
    EXPECT_TRUE(CSecurePrefs::GetBool("b", false));
    CSecurePrefs::SetBool("b", false);
    EXPECT_FALSE(CSecurePrefs::GetBool("b", true));
    CSecurePrefs::SetInt("b", 2);
    // A bool is read as an integer: 2 is readable but not 1, so the answer is false and the
    // default true is not used.
    EXPECT_FALSE(CSecurePrefs::GetBool("b", true));
    CSecurePrefs::DeleteKey("b");
    EXPECT_TRUE(CSecurePrefs::GetBool("b", true));
}

// Doubles skip the encryption, so the raw text can be parsed directly with StringToDouble and must
// give back the identical value.
TEST_F(CSecurePrefsTest, DoublesArePlainRoundTripText) {
    for (double d : {0.0, 0.1, -2.5e-300, 1722000000.123456, 1.7976931348623157e308}) {
        SCOPED_TRACE(d);
        CSecurePrefs::SetDouble("out_game_time", d);
        auto text = store().GetString("out_game_time");
        EXPECT_EQ(CSecurePrefs::StringToDouble(text).value(), d);
        EXPECT_EQ(CSecurePrefs::GetDouble("out_game_time", 7), d);
    }
    CSecurePrefs::SetDouble("out_game_time", 0.1);
    // The text is short but still exact: 0.1 is not written out with the digits of its binary
    // approximation.
    EXPECT_EQ(store().GetString("out_game_time"), "0.1");
    store().SetString("out_game_time", "");
    EXPECT_EQ(CSecurePrefs::GetDouble("out_game_time", 7), 0);
    store().DeleteKey("out_game_time");
    EXPECT_EQ(CSecurePrefs::GetDouble("out_game_time", 7), 7);
}

TEST_F(CSecurePrefsTest, DeletedKeyReadsAsDefault) {
    CSecurePrefs::SetInt("k", 3);
    CSecurePrefs::DeleteKey("k");
    EXPECT_EQ(CSecurePrefs::GetInt("k", 7), 7);
    CSecurePrefs::SetInt("k", 3);
    CSecurePrefs::DeleteAll();
    EXPECT_FALSE(CSecurePrefs::HasKey("k"));
}

TEST_F(CSecurePrefsTest, EncryptionOffKeepsPlainValues) {
    CSecurePrefs::SetInt("coins", 4);
    std::string encrypted = Stored("coins");
    // The switch governs reads and writes from here on and does not convert what is saved. An
    // entry has to be read in the mode it was written in: with encryption on, a plain number
    // counts as damaged, as the next test shows.
    CSecurePrefs::useRijndael(false);
    const std::string config = R"({"adPeriod":120})";
    CSecurePrefs::SetString("game_config", config);
    EXPECT_EQ(Stored("game_config"), config);
    EXPECT_EQ(CSecurePrefs::GetString("game_config"), config);
    CSecurePrefs::SetInt("plain_int", 6);
    // A plain integer goes into the store's integer slot, whereas an encrypted one is saved as a
    // string.
    EXPECT_EQ(store().Get("plain_int"), PrefValue::Int(6));
    EXPECT_EQ(CSecurePrefs::GetInt("plain_int"), 6);
    CSecurePrefs::useRijndael(true);
    EXPECT_EQ(Stored("game_config"), config);
    EXPECT_EQ(Stored("coins"), encrypted);
    EXPECT_EQ(CSecurePrefs::GetInt("coins"), 4);
}

// Every way an entry can be unreadable: the read reports it, the default form logs the key
// and returns the default, and the entry is left exactly as it was.
TEST_F(CSecurePrefsTest, DamagedEntriesFailWithoutTouchingTheStore) {
    struct Case {
        std::string name;
        PrefValue stored;
    };
    // Builds an entry under a different salt by writing it normally and copying the result. The
    // default salt must be back before the next entries are made, or they would fail for the wrong
    // reason.
    CSecurePrefs::setSalt(12345);
    CSecurePrefs::SetInt("coins", 50);
    PrefValue otherSalt = *store().Get("coins");
    CSecurePrefs::setSalt(Settings::DEFAULT_PREFS_SALT);

    CipherService otherDerivation(*Settings::ParseDerivationSalt("00000000000000000000000000"));
    // Uses the right password and the right UTF-16LE bytes, so the derivation salt is the one
    // thing that differs.
    PrefValue otherDerivationSalt = PrefValue::String(otherDerivation.Encrypt(
        CSecurePrefs::getEncryptionPassword("coins"), ToUtf16LeBytes(u"50")));

    // These two decrypt without trouble, so the failure has to come from reading the number. The
    // second starts with a valid 5, which shows that the whole text must be a number.
    CSecurePrefs::SetString("coins", "fifty");
    PrefValue notANumber = *store().Get("coins");
    CSecurePrefs::SetString("coins", "5\xC3\xA9");
    PrefValue trailingText = *store().Get("coins");

    for (const auto& c :
         std::vector<Case>{{"not Base64", PrefValue::String("%%%%")},
                           {"Base64 of no whole block", PrefValue::String("AAAA")},
                           {"random block", PrefValue::String("AAAAAAAAAAAAAAAAAAAAAA==")},
                           {"empty text", PrefValue::String("")},
                           {"plain digits", PrefValue::String("50")},
                           {"integer slot", PrefValue::Int(50)},
                           {"other integer salt", otherSalt},
                           {"other derivation salt", otherDerivationSalt},
                           {"not a number", notANumber},
                           {"number with trailing text", trailingText}}) {
        SCOPED_TRACE(c.name);
        store().Set("coins", c.stored);
        // Drops the lines of the previous case, so the check for the key below sees this one's
        // message.
        log.Clear();
        // The default passed in does not hide the failure: the Try form still returns an error,
        // and the plain form below turns it into 10.
        auto read = CSecurePrefs::TryGetInt("coins", 10);
        EXPECT_FALSE(read.ok());
        EXPECT_FALSE(read.error().empty());
        EXPECT_EQ(CSecurePrefs::GetInt("coins", 10), 10);
        EXPECT_TRUE(log.Contains("\"coins\""));
        EXPECT_EQ(CSecurePrefs::GetBool("coins", true), true);
        // Compares type and content, so neither a repair nor a rewrite as a default would go
        // unnoticed.
        EXPECT_EQ(store().Get("coins"), c.stored);
    }
}

TEST_F(CSecurePrefsTest, DamagedTextsLongsFloatsAndDoublesFallBack) {
    store().SetString("s", "not base64!");
    EXPECT_FALSE(CSecurePrefs::TryGetString("s").ok());
    EXPECT_EQ(CSecurePrefs::GetString("s", "dflt"), "dflt");
    // Encrypted correctly, but "12x" is no number; the leading 12 must not be accepted.
    CSecurePrefs::SetString("n", "12x");
    EXPECT_EQ(CSecurePrefs::GetLong("n", 4), 4);
    EXPECT_EQ(CSecurePrefs::GetFloat("n", 1.5f), 1.5f);
    store().SetString("d", "1.5.2");
    EXPECT_FALSE(CSecurePrefs::TryGetDouble("d").ok());
    EXPECT_EQ(CSecurePrefs::GetDouble("d", 8), 8);
    // The four Get calls log one error each; the two TryGet calls hand theirs to the caller and
    // log nothing.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
    EXPECT_EQ(store().GetString("d"), "1.5.2");
}

TEST_F(CSecurePrefsTest, ScrambleLayerRoundTripsAndFollowsItsFormula) {
    const std::int32_t salt = Settings::DEFAULT_PREFS_SALT;
    EXPECT_EQ(CSecurePrefs::computeXorOperand("ab", "ab"), std::int32_t('a' + 'b' + salt));
    // In both examples the lowest set bit disappears: 6 becomes 4, and -1 becomes -2.
    EXPECT_EQ(CSecurePrefs::computePlusOperand(0b0110), 0b0100);
    EXPECT_EQ(CSecurePrefs::computePlusOperand(-1), -2);

    CSecurePrefs::SetInt("coins", 10);
    std::string unscrambled = Stored("coins");
    CSecurePrefs::useXor(true);
    // The limits matter because adding the operand can overflow; the sum has to wrap around in 32
    // bits and be undone exactly.
    for (std::int32_t v : {10, -7, INT_MIN, INT_MAX}) {
        CSecurePrefs::SetInt("coins", v);
        EXPECT_EQ(CSecurePrefs::GetInt("coins"), v);
    }
    // The loop left INT_MAX behind, so 10 is written again to compare texts of the same value.
    CSecurePrefs::SetInt("coins", 10);
    EXPECT_NE(Stored("coins"), unscrambled);
    for (std::string_view v : {"", "text", "\xF0\x9F\x98\x80 \xC3\xA9"}) {
        CSecurePrefs::SetString("s", v);
        EXPECT_EQ(CSecurePrefs::GetString("s", "default"), v);
    }
    // Unsigned arithmetic lets the sum wrap without undefined behaviour.
    auto x = std::uint32_t(CSecurePrefs::computeXorOperand("coins", "coins"));
    auto p = std::uint32_t(CSecurePrefs::computePlusOperand(std::int32_t(x)));
    CSecurePrefs::useXor(false);
    // With the layer off, the read returns the scrambled number itself: add p, then XOR with x.
    // For x = 6 and p = 4, 10 becomes 14 XOR 6 = 8; reading undoes it as 8 XOR 6 = 14, minus 4 =
    // 10.
    EXPECT_EQ(CSecurePrefs::GetInt("coins"), std::int32_t((p + 10u) ^ x));
}

TEST_F(CSecurePrefsTest, NewSaltReplacesCachedScrambleOperands) {
    CSecurePrefs::useXor(true);
    std::int32_t before = CSecurePrefs::computeXorOperand("coins", "coins");
    CSecurePrefs::setSalt(Settings::DEFAULT_PREFS_SALT + 1);
    // The salt is one term of the operand's sum, so raising it by 1 raises the operand by 1. An
    // operand still cached from the old salt would come back unchanged.
    EXPECT_EQ(CSecurePrefs::computeXorOperand("coins", "coins"), before + 1);
}

}  // namespace
}  // namespace ww::storage
