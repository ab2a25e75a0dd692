/*
 * Checks the arrays and single values that CryptoPrefsX keeps in encrypted form. What it writes is
 * read back at up to three levels: raw from the preference store, decrypted through CSecurePrefs,
 * and as typed values again. Broken entries are planted at the lower two levels to see how the
 * typed readers reject them. Each test runs with its own Services and log capture.
 */
#include "storage/CryptoPrefsX.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Services.h"
#include "storage/CSecurePrefs.h"
#include "storage/TextEncoding.h"

namespace ww::storage {
namespace {

using engine::LogCapture;
using engine::PrefType;
using Strings = std::vector<std::string>;

class CryptoPrefsXTest : public ::testing::Test {
  protected:
    // The static CryptoPrefsX and CSecurePrefs calls work on this same store, so a test can
    // inspect or plant the raw text here.
    engine::PreferenceStore& store() { return services.prefs(); }

    engine::Services services;
    LogCapture log;
};

TEST_F(CryptoPrefsXTest, StoreHoldsOnlyTheEncryptedLayout) {
    ASSERT_TRUE(CryptoPrefsX::SetStringArray("level_progress", Strings{"10", "0110"}));
    auto entry = store().Get("level_progress");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->type, PrefType::String);
    // The plain layout contains a '|', so finding none shows that it was not stored as it is.
    EXPECT_EQ(entry->stringValue.find('|'), std::string::npos);
    // After the separator the strings run together, 10 and 0110 as 100110, so their boundaries
    // have to come from the part before it.
    EXPECT_EQ(CSecurePrefs::GetString("level_progress"), "AwIE|100110");
    EXPECT_EQ(CryptoPrefsX::GetStringArray("level_progress"), (Strings{"10", "0110"}));

    CryptoPrefsX::SetBoolArray("b", {true, false, true});
    EXPECT_EQ(CSecurePrefs::GetString("b"), "AgMAAAAF");
    EXPECT_NE(store().GetString("b"), "AgMAAAAF");
}

TEST_F(CryptoPrefsXTest, EveryTypeRoundTripsThroughEncryption) {
    const std::vector<std::int32_t> ints{-1, 258};
    const std::vector<engine::Vec3> points{{1, 2, 3}, {-4, 5, 6}};
    CryptoPrefsX::SetIntArray("i", ints);
    CryptoPrefsX::SetVector3Array("v", points);
    CryptoPrefsX::SetBoolArray("b", {false, true});
    // Awkward strings on purpose: an empty one, one holding the separator and one character of
    // four UTF-8 bytes.
    CryptoPrefsX::SetStringArray("s", Strings{"", "a|b", "\xF0\x9F\x98\x80"});
    CryptoPrefsX::SetColor("c", {0.25f, 0.5f, 0.75f, 1});
    EXPECT_EQ(CryptoPrefsX::GetIntArray("i"), ints);
    EXPECT_EQ(CryptoPrefsX::GetVector3Array("v"), points);
    EXPECT_EQ(CryptoPrefsX::GetBoolArray("b"), (std::vector<bool>{false, true}));
    EXPECT_EQ(CryptoPrefsX::GetStringArray("s"), (Strings{"", "a|b", "\xF0\x9F\x98\x80"}));
    // Exact comparison works because 0.25, 0.5 and 0.75 have exact binary forms.
    EXPECT_EQ(CryptoPrefsX::GetColor("c"), (engine::Color{0.25f, 0.5f, 0.75f, 1}));

    EXPECT_TRUE(CryptoPrefsX::SetBool("flag", true));
    // A bool is kept as an encrypted integer, with true as 1.
    EXPECT_EQ(CSecurePrefs::GetInt("flag"), 1);
    EXPECT_TRUE(CryptoPrefsX::GetBool("flag"));
    EXPECT_TRUE(CryptoPrefsX::GetBool("absent", true));
    // Covers the absent key too: falling back to the default is not an error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(CryptoPrefsXTest, EmptyArraysAreRefusedAndThePreviousValueStays) {
    struct Case {
        std::function<bool()> write;
        std::string message;
    };
    for (const auto& c : std::vector<Case>{
             {[] { return CryptoPrefsX::SetStringArray("k", Strings{}); },
              "The string array cannot have 0 entries when setting k"},
             {[] { return CryptoPrefsX::SetBoolArray("k", {}); },
              "The bool array cannot have 0 entries when setting k"},
             {[] { return CryptoPrefsX::SetFloatArray("k", std::vector<float>{}); },
              "The Float array cannot have 0 entries when setting k"},
             {[] { return CryptoPrefsX::SetVector3Array("k", std::vector<engine::Vec3>{}); },
              "The Vector3 array cannot have 0 entries when setting k"}}) {
        SCOPED_TRACE(c.message);
        // Written anew for each case, so every refusal is tested against a value that was there
        // before.
        CryptoPrefsX::SetStringArray("k", Strings{"kept"});
        const std::string before = store().GetString("k");
        // Cleared so that the message found below comes from the refused write.
        log.Clear();
        EXPECT_FALSE(c.write());
        EXPECT_TRUE(log.Contains(c.message));
        EXPECT_EQ(store().GetString("k"), before);
    }
}

TEST_F(CryptoPrefsXTest, BoolArrayWithoutValuesIsCorruptHere) {
    const std::vector<std::uint8_t> noValues{2, 0, 0, 0, 0};
    // Encrypted properly through CSecurePrefs, so decryption succeeds and it is the array decoder
    // that rejects the content.
    CSecurePrefs::SetString("b", ToBase64(noValues));
    EXPECT_TRUE(CryptoPrefsX::GetBoolArray("b").empty());
    EXPECT_TRUE(log.Contains("Corrupt preference file for b"));
}

TEST_F(CryptoPrefsXTest, EntryThatFailsToDecryptReadsAsEmptyAndStays) {
    for (std::string stored : {"AwIE|100110", "not base64", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        SCOPED_TRACE(stored);
        // Bypasses encryption and plants the text as if it were ciphertext: a plain array layout,
        // text that is not base64, and well-formed base64 that still gives no array.
        store().SetString("level_progress", stored);
        log.Clear();
        auto read = CryptoPrefsX::TryGetStringArray("level_progress");
        EXPECT_FALSE(read.ok());
        EXPECT_TRUE(read.error().starts_with("Corrupt preference file for level_progress"));
        EXPECT_TRUE(CryptoPrefsX::GetStringArray("level_progress").empty());
        EXPECT_TRUE(CryptoPrefsX::GetIntArray("level_progress").empty());
        EXPECT_TRUE(CryptoPrefsX::GetBoolArray("level_progress").empty());
        // One error line for each of the three Get calls; TryGetStringArray hands its error back
        // in the result instead.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
        EXPECT_TRUE(log.Contains("level_progress"));
        // A failed read leaves the stored text as it was, so nothing saved is lost by trying to
        // read it.
        EXPECT_EQ(store().GetString("level_progress"), stored);
    }
}

}  // namespace
}  // namespace ww::storage
