/*
 * Checks how GameConfig and SettingsLinks turn JSON text into settings, and how the config's
 * accessors treat values outside their range. The cases go from a full round trip through missing
 * members to damaged text. A LogCapture beside the parsing tells damage, which must be logged as
 * an error, from mere absence, which must stay quiet. The last tests build the store page address
 * and read the links section on its own.
 */
#include "framework/GameConfig.h"

#include <gtest/gtest.h>

#include "engine/Log.h"

namespace ww::framework {
namespace {

using engine::LogCapture;
using engine::LogLevel;

TEST(GameConfig, ReadsEveryMemberByName) {
    GameConfig full;
    // The numbers and strings all differ from one another, so two members swapped between writing
    // and reading would break the equality below.
    full.admob.androidBanner = "ab";
    full.admob.iosRewarded = "ir";
    full.adPeriod = 90;
    full.rewardedVideoPeriod = 30;
    full.rewardedVideoAmount = 50;
    full.androidPackageID = "org.example.game";
    full.iosAppID = "123";
    full.macAppID = "456";
    full.facebookPageID = "https://example.org/page";
    full.fontSizeInDiskSelectLevel = 44;
    full.fontSizeInDiskMainScene = 120;
    full.fontSizeInCellMainScene = 80;
    full.isWordRightToLeft = true;
    full.links = {"https://store.example/", "https://more.example/", "https://privacy.example/"};
    LogCapture log;
    EXPECT_EQ(GameConfig::FromJson(full.ToJson()), full);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(GameConfig, MembersAbsentFromTheTextAreZeroEmptyOrFalse) {
    // The unknown member must be skipped without spoiling the result, and the expected object
    // shows that everything else keeps its default.
    auto c = GameConfig::FromJson(R"({"fontSizeInCellMainScene": 70, "unknown": [1]})");
    ASSERT_TRUE(c);
    GameConfig expected;
    expected.fontSizeInCellMainScene = 70;
    EXPECT_EQ(*c, expected);
}

TEST(GameConfig, DamagedTextsAreLoggedAtErrorLevel) {
    // The first three texts do not parse at all. The other four are valid JSON whose top level is
    // not an object, and they must be refused in the same way.
    for (const char* text : {"", "{", "not json", "[1,2]", "42", "\"text\"", "null"}) {
        SCOPED_TRACE(text);
        LogCapture log;
        EXPECT_FALSE(GameConfig::FromJson(text));
        EXPECT_TRUE(log.Contains("the stored configuration is ignored"));
    }
    // A member of the wrong type reads as zero; the others still apply.
    LogCapture log;
    // Each bad member here fails in its own way: a string or a fraction for an integer, a number
    // for a flag or a string, and two integers too large for an int. The valid neighbours prove
    // that one bad member does not discard the rest.
    auto c = GameConfig::FromJson(
        R"({"adPeriod": "soon", "fontSizeInDiskMainScene": 3.5, "isWordRightToLeft": 1,
            "admob": {"iosBanner": 7, "androidBanner": "b"}, "facebookPageID": "https://x.org",
            "fontSizeInCellMainScene": 99999999999, "fontSizeInDiskSelectLevel": 18446744073709551615})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->adPeriod, 0);
    EXPECT_EQ(c->fontSizeInDiskMainScene, 0);
    EXPECT_EQ(c->fontSizeInCellMainScene, 0);
    EXPECT_EQ(c->fontSizeInDiskSelectLevel, 0) << "2^64 - 1 is not -1";
    EXPECT_FALSE(c->isWordRightToLeft);
    EXPECT_EQ(c->admob.iosBanner, "");
    EXPECT_EQ(c->admob.androidBanner, "b");
    EXPECT_EQ(c->facebookPageID, "https://x.org");
    // One error for each bad member: adPeriod, the three font sizes, isWordRightToLeft and the
    // nested iosBanner. A member that is merely absent adds nothing to the count.
    EXPECT_EQ(log.Count(LogLevel::Error), 6);
    EXPECT_TRUE(log.Contains("\"adPeriod\" has the wrong type"));
    EXPECT_TRUE(log.Contains("admob.member \"iosBanner\""));
}

TEST(GameConfig, SafeReadersFallBackFromAbsurdValues) {
    struct Case {
        int size;
        float expected;
    };
    // Sizes from 1 to 400 pass unchanged, so both ends are tested with their outer neighbours: 0
    // and 401 give the caller's fallback of 124, as does -5.
    for (const auto& c :
         std::vector<Case>{{0, 124}, {-5, 124}, {401, 124}, {1, 1}, {80, 80}, {400, 400}}) {
        SCOPED_TRACE(c.size);
        GameConfig config;
        config.fontSizeInDiskMainScene = c.size;
        config.fontSizeInCellMainScene = c.size;
        config.fontSizeInDiskSelectLevel = c.size;
        EXPECT_EQ(config.DiskMainSceneFontSizeOr(124), c.expected);
        EXPECT_EQ(config.CellMainSceneFontSizeOr(124), c.expected);
        EXPECT_EQ(config.DiskSelectLevelFontSizeOr(124), c.expected);
    }
    GameConfig config;
    // A negative period is read as 0 instead of being passed on, while a positive one comes back
    // as it is.
    config.adPeriod = -30;
    EXPECT_EQ(config.AdPeriodSeconds(), 0);
    config.adPeriod = 45;
    EXPECT_EQ(config.AdPeriodSeconds(), 45);
}

}  // namespace
}  // namespace ww::framework

namespace ww::framework {
namespace {

using engine::LogCapture;
using engine::LogLevel;

TEST(GameConfig, TheStorePageGetsTheEscapedPackageId) {
    struct Case {
        std::string storePage, packageId, url;
    };
    // Without a store page the result is empty even when a package id is set. Otherwise the
    // escaped id is appended to the page: a space becomes %20 and a slash %2F, while dots stay, so
    // an ordinary id such as org.example.game is unchanged.
    for (const auto& c :
         std::vector<Case>{{"", "org.example.game", ""},
                           {"https://store.example/app?id=", "org.example.game",
                            "https://store.example/app?id=org.example.game"},
                           {"https://store.example/", "a b&c=d#e/../f",
                            "https://store.example/a%20b%26c%3Dd%23e%2F..%2Ff"},
                           {"https://store.example/", "", "https://store.example/"}}) {
        SCOPED_TRACE(c.packageId);
        GameConfig config;
        config.links.storePage = c.storePage;
        config.androidPackageID = c.packageId;
        EXPECT_EQ(config.StorePageUrl(), c.url);
    }
}

TEST(SettingsLinks, ReadsTheLinksSectionAndLogsDamage) {
    // The members stand in a different order from the fields, and the social page is kept outside
    // GameLinks, so each value has to be matched by its key.
    SettingsLinks full = SettingsLinks::Parse(
        R"({"prefs_salt": 1, "links": {"store_page": "https://s.example/", "social_page":
            "https://social.example/", "more_games": "https://m.example/", "privacy":
            "https://p.example/"}})");
    EXPECT_EQ(full.links,
              (GameLinks{"https://s.example/", "https://m.example/", "https://p.example/"}));
    EXPECT_EQ(full.socialPage, "https://social.example/");

    // The damage is first in the section itself, then in one member inside it. Both leave the
    // links empty and are logged.
    for (const char* text : {R"({"links": 3})", R"({"links": {"store_page": 7}})"}) {
        SCOPED_TRACE(text);
        LogCapture log;
        SettingsLinks damaged = SettingsLinks::Parse(text);
        EXPECT_EQ(damaged.links, GameLinks{});
        EXPECT_TRUE(log.Contains("links"));
    }
    // A missing links section is a normal state: it gives the same empty links as damage does, but
    // without an error.
    LogCapture quiet;
    EXPECT_EQ(SettingsLinks::Parse(R"({"prefs_salt": 1})").links, GameLinks{});
    EXPECT_EQ(quiet.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace ww::framework
