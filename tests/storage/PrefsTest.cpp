/*
 * Checks the Prefs accessors for saved progress against the preference store beneath them. Tests
 * work from both sides: a value set through Prefs is looked up in the store by its literal key,
 * and a raw or damaged entry planted in the store is read back through Prefs. The fixture's
 * services supply that store, and one test swaps in an SQLite file to prove that values survive
 * closing and reopening. The unlocked position is also held in a copy outside the store, so a test
 * that needs a real read must first call ForgetUnlockedPosition.
 */
#include "storage/Prefs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"
#include "engine/Services.h"
#include "storage/CSecurePrefs.h"
#include "storage/PrefKeys.h"
#include "storage/SqlitePreferenceStore.h"

namespace ww::storage {
namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::PrefType;
using engine::PrefValue;
using Strings = std::vector<std::string>;
using Ints = std::vector<std::int32_t>;

class PrefsTest : public ::testing::Test {
  protected:
    // The copied position outlives a fixture, so it is dropped on both sides of a test: before, so
    // that an earlier position is not served here, and after, so that this one does not leak into
    // other tests.
    PrefsTest() { Prefs::ForgetUnlockedPosition(); }
    ~PrefsTest() override { Prefs::ForgetUnlockedPosition(); }
    // Asks the services at each call, so it follows SetPrefs to a new store. A reference kept
    // across such a swap would still point at the replaced store.
    engine::PreferenceStore& store() { return services.prefs(); }
    // True when the entry is encrypted text holding `plain`.
    bool HoldsEncrypted(std::string_view key, std::string_view plain) {
        // A missing entry gives false, because the entry is tested before it is dereferenced. The
        // raw text must differ from the plain text and must also decrypt to it; the first check
        // alone would pass for unrelated text.
        auto entry = store().Get(key);
        return entry && entry->type == PrefType::String && entry->stringValue != plain &&
               CSecurePrefs::GetString(key) == plain;
    }

    engine::Services services;
    LogCapture log;
};

TEST_F(PrefsTest, FreshInstallReadsTheDocumentedDefaults) {
    EXPECT_EQ(Prefs::unlockedWorld(), 0);
    EXPECT_EQ(Prefs::unlockedSubWorld(), 0);
    EXPECT_EQ(Prefs::unlockedLevel(), 0);
    // With nothing saved the position is 0, 0, 0, so exactly that level counts as the furthest
    // one.
    EXPECT_TRUE(Prefs::IsLastLevel(0, 0, 0));
    EXPECT_EQ(Prefs::extraProgress(), 0);
    EXPECT_EQ(Prefs::extraTarget(), 5);
    EXPECT_EQ(Prefs::totalExtraAdded(), 0);
    EXPECT_TRUE(Prefs::levelProgress().empty());
    EXPECT_TRUE(Prefs::GetPanWordIndexes(0, 1, 5).empty());
    EXPECT_EQ(Prefs::GetNumHint(0, 1, 5), 0);
    EXPECT_TRUE(Prefs::GetExtraWords(0, 1, 5).empty());
    EXPECT_FALSE(Prefs::isNoti1Enabled());
    EXPECT_FALSE(Prefs::isNoti2Enabled());
    EXPECT_EQ(Prefs::noti3Ruby() + Prefs::noti4Ruby() + Prefs::noti5Ruby() + Prefs::noti6Ruby() +
                  Prefs::noti7Ruby(),
              0);
    // Reading must not write the defaults back: after all the reads above the store is still
    // empty.
    EXPECT_TRUE(store().Entries().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_STREQ(PrefKeys::CURRENCY, "coins");
}

TEST_F(PrefsTest, EveryAccessorUsesItsKeyAndStore) {
    Prefs::unlockedWorld(1);
    Prefs::unlockedSubWorld(2);
    Prefs::unlockedLevel(3);
    Prefs::extraProgress(4);
    Prefs::extraTarget(10);
    Prefs::totalExtraAdded(44);
    EXPECT_TRUE(Prefs::levelProgress(Strings{"10", "0110"}));
    Prefs::SetPanWordIndexes(0, 1, 5, Ints{4, 0, 3});
    Prefs::AddToNumHint(2, 0, 7);
    // A second hint on the same level raises the same entry to 2 instead of adding another one.
    Prefs::AddToNumHint(2, 0, 7);
    EXPECT_TRUE(Prefs::SetExtraWords(1, 2, 3, Strings{"tea", "eat"}));
    Prefs::isNoti1Enabled(true);
    Prefs::isNoti2Enabled(false);
    Prefs::noti3Ruby(3);
    Prefs::noti7Ruby(7);

    EXPECT_TRUE(HoldsEncrypted("unlocked_world", "1"));
    EXPECT_TRUE(HoldsEncrypted("unlocked_sub_world", "2"));
    EXPECT_TRUE(HoldsEncrypted("unlocked_level", "3"));
    EXPECT_TRUE(HoldsEncrypted("extra_progress", "4"));
    EXPECT_TRUE(HoldsEncrypted("extra_target", "10"));
    EXPECT_TRUE(HoldsEncrypted("total_extra_added", "44"));
    EXPECT_TRUE(HoldsEncrypted("level_progress", "AwIE|100110"));
    // Level keys end in world, sub-world and level, so the arguments 0, 1, 5 give the ending
    // _0_1_5. Word order, hint counts and notification values are stored plain, while extra words
    // are encrypted.
    EXPECT_EQ(store().Get("pan_word_indexes_v2_0_1_5"), PrefValue::String("4|0|3"));
    EXPECT_EQ(store().Get("numhint_used_2_0_7"), PrefValue::Int(2));
    EXPECT_TRUE(HoldsEncrypted("extra_words_1_2_3", "AwMD|teaeat"));
    EXPECT_EQ(store().Get("is_noti_1_enabled"), PrefValue::Int(1));
    EXPECT_EQ(store().Get("is_noti_2_enabled"), PrefValue::Int(0));
    EXPECT_EQ(store().Get("noti_3_ruby"), PrefValue::Int(3));
    EXPECT_EQ(store().Get("noti_7_ruby"), PrefValue::Int(7));
    // Seven progress entries, three for single levels and four for notifications make 14. A larger
    // count would mean that an accessor also wrote under a key not checked above.
    EXPECT_EQ(store().Entries().size(), 14u);

    EXPECT_EQ(Prefs::GetPanWordIndexes(0, 1, 5), (Ints{4, 0, 3}));
    EXPECT_EQ(Prefs::GetNumHint(2, 0, 7), 2);
    EXPECT_EQ(Prefs::GetExtraWords(1, 2, 3), (Strings{"tea", "eat"}));
    EXPECT_EQ(Prefs::levelProgress(), (Strings{"10", "0110"}));
    EXPECT_TRUE(Prefs::isNoti1Enabled());
    EXPECT_EQ(Prefs::extraTarget(), 10);
}

TEST_F(PrefsTest, UnlockedPositionIsReadOnceThenServedFromTheCopy) {
    CSecurePrefs::SetInt("unlocked_world", 2);
    EXPECT_EQ(Prefs::unlockedWorld(), 2);
    // This write goes around Prefs, so the copy made by the read above still answers 2.
    CSecurePrefs::SetInt("unlocked_world", 4);
    EXPECT_EQ(Prefs::unlockedWorld(), 2);

    // A write through Prefs updates the copy too, so the level stays 3 even after its entry is
    // deleted from the store.
    Prefs::unlockedLevel(3);
    store().DeleteKey("unlocked_level");
    EXPECT_EQ(Prefs::unlockedLevel(), 3);

    // Once the copy is forgotten the store decides again: the world is the 4 written meanwhile,
    // and the deleted level falls back to 0.
    Prefs::ForgetUnlockedPosition();
    EXPECT_EQ(Prefs::unlockedWorld(), 4);
    EXPECT_EQ(Prefs::unlockedLevel(), 0);
}

TEST_F(PrefsTest, IsLastLevelOnlyForTheFurthestUnlockedLevel) {
    Prefs::unlockedWorld(1);
    Prefs::unlockedSubWorld(2);
    Prefs::unlockedLevel(3);
    struct Case {
        int world, subWorld, level;
        bool last;
    };
    // Each false row differs from the unlocked 1, 2, 3 in one number only, so leaving out any of
    // the three comparisons would fail a row. The last row shows that a later world does not count
    // either.
    for (const auto& c : std::vector<Case>{{1, 2, 3, true},
                                           {1, 2, 4, false},
                                           {1, 2, 2, false},
                                           {0, 2, 3, false},
                                           {1, 1, 3, false},
                                           {2, 2, 3, false}}) {
        SCOPED_TRACE(testing::Message() << c.world << "," << c.subWorld << "," << c.level);
        EXPECT_EQ(Prefs::IsLastLevel(c.world, c.subWorld, c.level), c.last);
    }
}

TEST_F(PrefsTest, DamagedEntriesReadAsAbsentAndAreNeverLost) {
    // The first entry is a plain list with x in place of a number. The other three hold raw text
    // where encrypted text belongs.
    store().SetString("pan_word_indexes_v2_0_0_1", "4|x|3");
    store().SetString("extra_target", "garbage");
    store().SetString("level_progress", "garbage");
    store().SetString("unlocked_level", "AAAA");

    auto order = Prefs::TryGetPanWordIndexes(0, 0, 1);
    EXPECT_FALSE(order.ok());
    EXPECT_TRUE(Prefs::GetPanWordIndexes(0, 0, 1).empty());
    EXPECT_TRUE(log.Contains("\"pan_word_indexes_v2_0_0_1\""));
    EXPECT_EQ(Prefs::extraTarget(), 5);
    EXPECT_TRUE(Prefs::levelProgress().empty());
    EXPECT_EQ(Prefs::unlockedLevel(), 0);
    // The five damaged reads above produce four error lines in total, not five.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);

    EXPECT_EQ(store().GetString("pan_word_indexes_v2_0_0_1"), "4|x|3");
    EXPECT_EQ(store().GetString("level_progress"), "garbage");
    // Entries the game writes again are set aside as stored, so the next write (a claim's
    // raise, a win) cannot overwrite the only copy of what was there.
    for (const char* key : {"extra_target", "unlocked_level"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(store().HasKey(key));
        std::string aside;
        // Looks for the copy set aside under the old key plus ".damaged-" and some ending. If
        // there is none, aside stays empty and the comparison below fails.
        for (auto& [k, v] : store().Entries())
            if (k.rfind(std::string(key) + ".damaged-", 0) == 0) aside = v.stringValue;
        EXPECT_EQ(aside, std::string(key) == "extra_target" ? "garbage" : "AAAA");
    }
    // The key whose damaged text was moved away must work again. Forgetting the copy makes the
    // last read come from the store, not from memory.
    Prefs::unlockedLevel(7);
    Prefs::ForgetUnlockedPosition();
    EXPECT_EQ(Prefs::unlockedLevel(), 7);
}

TEST_F(PrefsTest, BonusCountersReadWithinTheirRange) {
    struct Case {
        int stored, progress, target;
    };
    // A value written and read back is held within 0 to 1000: -3 becomes 0 and 2000000000 becomes
    // 1000. A stored -3 gives a target of 0 and not the default 5, which is for absent or damaged
    // entries.
    for (const auto& c : std::vector<Case>{{7, 7, 7}, {-3, 0, 0}, {2000000000, 1000, 1000}}) {
        SCOPED_TRACE(c.stored);
        Prefs::extraProgress(c.stored);
        Prefs::extraTarget(c.stored);
        EXPECT_EQ(Prefs::extraProgress(), c.progress);
        EXPECT_EQ(Prefs::extraTarget(), c.target);
    }
}

TEST_F(PrefsTest, EmptyArraysAreRefusedAndKeepTheSavedOnes) {
    Prefs::levelProgress(Strings{"1"});
    Prefs::SetExtraWords(0, 0, 0, Strings{"ate"});
    // An empty list is reported as false and leaves the earlier entry in place, so these setters
    // cannot be used to clear saved progress.
    EXPECT_FALSE(Prefs::levelProgress(Strings{}));
    EXPECT_FALSE(Prefs::SetExtraWords(0, 0, 0, Strings{}));
    EXPECT_EQ(Prefs::levelProgress(), Strings{"1"});
    EXPECT_EQ(Prefs::GetExtraWords(0, 0, 0), Strings{"ate"});
}

// Everything written through Prefs comes back from the file after the game is closed.
TEST_F(PrefsTest, EveryKeySurvivesSavingAndReopeningTheFile) {
    std::string pattern = (fs::temp_directory_path() / "ww-prefs-XXXXXX").string();
    // mkdtemp replaces the X characters inside the buffer it is given, so the path must be taken
    // from pattern after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;

    services.SetPrefs(SqlitePreferenceStore::Open(dir));
    Prefs::unlockedWorld(9);
    Prefs::unlockedSubWorld(4);
    Prefs::unlockedLevel(17);
    Prefs::extraProgress(3);
    Prefs::extraTarget(10);
    Prefs::totalExtraAdded(123);
    Prefs::levelProgress(Strings{"101", "0000"});
    Prefs::SetPanWordIndexes(9, 4, 17, Ints{2, 0, 1});
    Prefs::AddToNumHint(9, 4, 17);
    Prefs::SetExtraWords(9, 4, 17, Strings{"ten", "net"});
    Prefs::isNoti1Enabled(true);
    Prefs::isNoti2Enabled(true);
    Prefs::noti3Ruby(3);
    Prefs::noti4Ruby(4);
    Prefs::noti5Ruby(5);
    Prefs::noti6Ruby(6);
    Prefs::noti7Ruby(7);
    // The save has to come before the store is replaced, since the reopened file is the only
    // source for the checks below.
    ASSERT_TRUE(CSecurePrefs::Save());
    services.SetPrefs(std::make_unique<engine::MemoryPreferenceStore>());  // closes the file

    services.SetPrefs(SqlitePreferenceStore::Open(dir));
    // Without this the three position reads would be answered from the copy and would pass even if
    // the file had lost them.
    Prefs::ForgetUnlockedPosition();
    EXPECT_EQ(Prefs::unlockedWorld(), 9);
    EXPECT_EQ(Prefs::unlockedSubWorld(), 4);
    EXPECT_EQ(Prefs::unlockedLevel(), 17);
    EXPECT_TRUE(Prefs::IsLastLevel(9, 4, 17));
    EXPECT_EQ(Prefs::extraProgress(), 3);
    EXPECT_EQ(Prefs::extraTarget(), 10);
    EXPECT_EQ(Prefs::totalExtraAdded(), 123);
    EXPECT_EQ(Prefs::levelProgress(), (Strings{"101", "0000"}));
    EXPECT_EQ(Prefs::GetPanWordIndexes(9, 4, 17), (Ints{2, 0, 1}));
    EXPECT_EQ(Prefs::GetNumHint(9, 4, 17), 1);
    EXPECT_EQ(Prefs::GetExtraWords(9, 4, 17), (Strings{"ten", "net"}));
    EXPECT_TRUE(Prefs::isNoti1Enabled());
    EXPECT_TRUE(Prefs::isNoti2Enabled());
    EXPECT_EQ(Prefs::noti3Ruby(), 3);
    EXPECT_EQ(Prefs::noti4Ruby(), 4);
    EXPECT_EQ(Prefs::noti5Ruby(), 5);
    EXPECT_EQ(Prefs::noti6Ruby(), 6);
    EXPECT_EQ(Prefs::noti7Ruby(), 7);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    // Lets go of the database file before its directory is deleted.
    services.SetPrefs(std::make_unique<engine::MemoryPreferenceStore>());
    fs::remove_all(dir);
}

}  // namespace
}  // namespace ww::storage
