/*
 * Checks that two open copies of one preference file can both save without losing each other's
 * counter changes. A merge compares three values: the base this copy started from, the value now
 * in the file and this copy's own. A combined counter is the file's value plus this copy's change
 * since the base. One test goes through real stores in a temporary directory, each given the merge
 * function before it saves; the other calls MergeCounter directly.
 */
#include "storage/CounterMerge.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"
#include "engine/Services.h"
#include "storage/CSecurePrefs.h"
#include "storage/SqlitePreferenceStore.h"

namespace ww::storage {
namespace {

namespace fs = std::filesystem;
using engine::PrefValue;

class CounterMergeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ww-merge-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable string, and the
        // finished path is read from that same string.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
    std::unique_ptr<SqlitePreferenceStore> Open() {
        auto store = SqlitePreferenceStore::Open(dir);
        store->SetMerge(MergeCounter);
        return store;
    }
    // For stores that already hold an encoded balance: the entry is taken as present and
    // decodable.
    static int Coins(const engine::PreferenceStore& store) {
        return CSecurePrefs::DecodeInt("coins", *store.Get("coins")).value();
    }

    engine::Services services;  // the encrypted form's salts
    engine::LogCapture log;
    fs::path dir;
};

// Two copies that both read the file at start and then play: each one's earnings and spending
// count, and the stale copy never moves the unlocked position back.
TEST_F(CounterMergeTest, ASecondWriterAddsItsChangesToCountersAndCannotUndoTheOthers) {
    {
        // This store is closed at the end of the block, so the starting values are in the file
        // before the two copies open it.
        auto seed = Open();
        seed->Set("coins", CSecurePrefs::EncodeInt("coins", 100));
        seed->Set("unlocked_level", CSecurePrefs::EncodeInt("unlocked_level", 0));
        seed->SetInt("numhint_used_0_0_0", 1);
        ASSERT_TRUE(seed->Save());
    }
    auto first = Open();
    // Opened before either copy saves, so both start from a base of 100 coins.
    auto second = Open();
    first->Set("coins", CSecurePrefs::EncodeInt("coins", 114));
    first->Set("unlocked_level", CSecurePrefs::EncodeInt("unlocked_level", 2));
    first->SetInt("numhint_used_0_0_0", 2);
    ASSERT_TRUE(first->Save());
    second->Set("coins", CSecurePrefs::EncodeInt("coins", 112));
    second->Set("unlocked_level", CSecurePrefs::EncodeInt("unlocked_level", 1));
    second->SetInt("numhint_used_0_0_0", 3);
    ASSERT_TRUE(second->Save());

    auto reopened = Open();
    // The file's 114 plus the second copy's 112 - 100 gives 126. The hint counter below works the
    // same way: 2 + (3 - 1) = 4.
    EXPECT_EQ(Coins(*reopened), 126);
    // This key is not a counter, so nothing is added: the file's 2 stands against the stale 1.
    EXPECT_EQ(CSecurePrefs::DecodeInt("unlocked_level", *reopened->Get("unlocked_level")).value(),
              2);
    EXPECT_EQ(reopened->GetInt("numhint_used_0_0_0"), 4);
    // The second copy plays on from what the file now holds.
    EXPECT_EQ(Coins(*second), 126);
    EXPECT_EQ(reopened->Entries(), second->Entries());
    EXPECT_TRUE(log.Contains("was changed in the file by another program"));

    // Spending later, it debits from the combined balance.
    second->Set("coins", CSecurePrefs::EncodeInt("coins", 126 - 30));
    // The base must have moved to 126 with the previous save. With the old base of 100 the result
    // would be 126 + (96 - 100) = 122.
    ASSERT_TRUE(second->Save());
    EXPECT_EQ(Coins(*Open()), 96);
}

TEST_F(CounterMergeTest, OnlyCountersWithThreeReadableValuesAreCombined) {
    const auto coins = [](int n) { return CSecurePrefs::EncodeInt("coins", n); };
    // In base, file and mine an empty optional is a missing entry; in merged it means that
    // MergeCounter offers no combined value.
    struct Case {
        const char* name;
        std::string key;
        std::optional<PrefValue> base, file, mine, merged;
    };
    // Sums are held between zero and the largest int: 10 + (20 - 100) = -70 becomes 0, and
    // 2147483000 + 2000 becomes 2147483647.
    const std::vector<Case> cases{
        {"balance", "coins", coins(10), coins(50), coins(5), coins(45)},
        {"spent below zero", "coins", coins(100), coins(10), coins(20), coins(0)},
        {"bonus counter", "total_extra_added", CSecurePrefs::EncodeInt("total_extra_added", 1),
         CSecurePrefs::EncodeInt("total_extra_added", 3),
         CSecurePrefs::EncodeInt("total_extra_added", 2),
         CSecurePrefs::EncodeInt("total_extra_added", 4)},
        {"hints", "numhint_used_1_2_3", PrefValue::Int(0), PrefValue::Int(2), PrefValue::Int(1),
         PrefValue::Int(3)},
        {"near the top", "numhint_used_0_0_0", PrefValue::Int(0), PrefValue::Int(2147483000),
         PrefValue::Int(2000), PrefValue::Int(2147483647)},
        {"not a counter", "unlocked_level", PrefValue::Int(0), PrefValue::Int(2), PrefValue::Int(1),
         std::nullopt},
        {"new to both", "coins", std::nullopt, coins(50), coins(5), std::nullopt},
        {"removed by the other", "coins", coins(10), std::nullopt, coins(5), std::nullopt},
        {"removed here", "coins", coins(10), coins(50), std::nullopt, std::nullopt},
        {"unreadable", "coins", coins(10), PrefValue::String("not encrypted"), coins(5),
         std::nullopt},
        {"hints of the wrong type", "numhint_used_0_0_0", PrefValue::Int(0), PrefValue::String("2"),
         PrefValue::Int(1), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Encrypted results are compared in encoded form, which relies on the same number under
        // the same key encoding to the same value.
        EXPECT_EQ(MergeCounter(c.key, c.base, c.file, c.mine), c.merged);
    }
}

}  // namespace
}  // namespace ww::storage
