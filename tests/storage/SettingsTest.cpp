/*
 * Checks how the two salts in Settings are read from JSON text and from the shipped asset file. A
 * valid value replaces its default, an absent one keeps it silently, and a malformed one keeps it
 * and logs an error.
 */
#include "storage/Settings.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace ww::storage {
namespace {

using engine::LogCapture;

// Released saves were written under the shipped salts: the file and the compiled fallback
// must never disagree.
TEST(Settings, ShippedFileHoldsTheBuiltInValues) {
    // Must exist before Load runs, or errors logged while loading would be missed.
    LogCapture log;
    Settings shipped = Settings::Load(engine::Resources(WW_TEST_ASSETS_DIR));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(shipped.prefsSalt, Settings::DEFAULT_PREFS_SALT);
    // The built-in default is hex text while the setting holds bytes, so the text is parsed before
    // comparing.
    EXPECT_EQ(shipped.prefsDerivationSalt,
              *Settings::ParseDerivationSalt(Settings::DEFAULT_PREFS_DERIVATION_SALT));
}

TEST(Settings, ReadsValidValuesAndKeepsDefaultsForAbsentOnes) {
    LogCapture log;
    // The 26 hex digits give 13 bytes, two digits each. The unknown key "other" is skipped without
    // an error.
    Settings s = Settings::Parse(R"({"prefs_salt": -42, "other": true,
                                     "prefs_derivation_salt": "000102030405060708090a0b0c"})");
    EXPECT_EQ(s.prefsSalt, -42);
    EXPECT_EQ(s.prefsDerivationSalt,
              (Settings::DerivationSalt{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    Settings empty = Settings::Parse("{}");
    EXPECT_EQ(empty.prefsSalt, Settings::DEFAULT_PREFS_SALT);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(Settings, MalformedValuesAreLoggedAndFallBack) {
    const Settings defaults;
    // Near misses: 2147483648 is one above the int32 maximum, and the hex texts have 25 digits,
    // capital letters or a "g".
    for (std::string text :
         {"not json", "[1, 2]", R"({"prefs_salt": "12"})", R"({"prefs_salt": 2147483648})",
          R"({"prefs_salt": 1.5})", R"({"prefs_derivation_salt": "a3d682f680499553dbca76e8d"})",
          R"({"prefs_derivation_salt": "A3D682F680499553DBCA76E8D0"})",
          R"({"prefs_derivation_salt": "g3d682f680499553dbca76e8d0"})",
          R"({"prefs_derivation_salt": 5})"}) {
        SCOPED_TRACE(text);
        // Made anew for each text, so one error means one error for that text.
        LogCapture log;
        Settings s = Settings::Parse(text);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_EQ(s.prefsSalt, defaults.prefsSalt);
        EXPECT_EQ(s.prefsDerivationSalt, defaults.prefsDerivationSalt);
    }
}

}  // namespace
}  // namespace ww::storage
