/*
 * Runs SqlitePreferenceStore against real files in a temporary directory, covering saving, several
 * copies on one file, damage, locks and disks that refuse writes. A typical test opens a store,
 * changes it in memory, saves, and then opens another store on the same directory to see what
 * reached the file. Other tests first harm or lock the file through the helpers or a raw SQLite
 * connection. Setters only queue changes, so the split between pending and saved state runs
 * through nearly all expectations, along with the log and the one-time player notice.
 */
#include "storage/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <regex>
#include <sstream>

#include "engine/Log.h"

namespace ww::storage {
namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::PrefValue;

// Binary mode keeps the bytes exact for before-and-after comparison. A file that cannot be opened
// gives an empty string, not an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// caller opens it as a store.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Raw SQL on the file, the way another program (or a damaged one) would touch it.
void Sql(const fs::path& file, const std::string& sql) {
    // sqlite3_open creates a missing file, which lets the damage cases build a database from
    // nothing. A failed ASSERT here leaves only this helper, not the calling test.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

class SqlitePreferenceStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the pattern must be a writable string and
        // holds the real directory name only after the call.
        std::string pattern = (fs::temp_directory_path() / "ww-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        file = dir / SqlitePreferenceStore::FILE_NAME;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::vector<fs::path> DamagedFiles() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(".damaged-") != std::string::npos)
                out.push_back(e.path());
        return out;
    }

    fs::path dir, file;
    LogCapture log;
};

TEST_F(SqlitePreferenceStoreTest, SavedEntriesOfEveryTypeSurviveReopening) {
    // The quote and the SQL text would break a statement glued together from strings. The explicit
    // length 28 keeps the NUL and the four characters after it in the key.
    const std::string awkwardKey = std::string("'; DROP TABLE prefs; --\0tail", 28);
    {
        auto store = SqlitePreferenceStore::Open(dir);
        ASSERT_TRUE(store->IsPersistent());
        store->SetInt("coins", -12);
        store->SetInt("max", std::numeric_limits<std::int32_t>::max());
        store->SetFloat("volume", 0.1f);
        store->SetFloat("inf", std::numeric_limits<float>::infinity());
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store->SetString("empty", "");
        store->SetString("text", "h\xC3\xA9llo \xF0\x9F\x98\x80 with\0nul");
        store->SetString(awkwardKey, "value");
        store->SetInt("deleted", 1);
        EXPECT_TRUE(store->Save());
        // One deletion and one changed value make the two pending changes counted below; entries
        // that were already saved and not touched again are not counted.
        store->DeleteKey("deleted");
        store->SetInt("coins", 7);
        EXPECT_EQ(store->PendingCount(), 2u);
        EXPECT_TRUE(store->Save());
        EXPECT_EQ(store->PendingCount(), 0u);
    }
    auto store = SqlitePreferenceStore::Open(dir);
    EXPECT_EQ(store->Get("coins"), PrefValue::Int(7));
    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store->Get("volume"), PrefValue::Float(0.1f));
    EXPECT_EQ(store->GetFloat("inf"), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
    EXPECT_EQ(store->Get("empty"), PrefValue::String(""));
    EXPECT_EQ(store->GetString("text"), "h\xC3\xA9llo \xF0\x9F\x98\x80 with\0nul");
    EXPECT_EQ(store->GetString(awkwardKey), "value");
    EXPECT_FALSE(store->HasKey("deleted"));
    // Nine keys were set and one deleted, which leaves eight.
    EXPECT_EQ(store->Entries().size(), 8u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// A thousand frame commits, as a short game makes: the journal stays within its bound, and
// the first idle frame folds it into the file.
TEST_F(SqlitePreferenceStoreTest, TheJournalStaysSmallHoweverManyCommits) {
    auto store = SqlitePreferenceStore::Open(dir);
    // SQLite names its write-ahead journal after the database file with -wal added.
    const fs::path wal = file.string() + "-wal";
    std::uintmax_t largest = 0;
    for (int i = 0; i < 1000; ++i) {
        // One round stands for one frame: saves are held, changes gather in memory, and
        // CommitHeldSaves writes them together. The journal is measured after each commit, since
        // its peak matters and not just its final size.
        store->HoldSaves();
        store->SetInt("coins", i);
        store->SetString("level_progress", std::string(std::size_t(200 + i % 50), 'p'));
        ASSERT_TRUE(store->CommitHeldSaves());
        largest = std::max(largest, fs::file_size(wal));
    }
    EXPECT_LE(largest, std::uintmax_t(SqlitePreferenceStore::JOURNAL_LIMIT_BYTES +
                                      (SqlitePreferenceStore::CHECKPOINT_PAGES + 4) * 4096))
        << "the journal grew with the commits";
    store->HoldSaves();
    ASSERT_TRUE(store->CommitHeldSaves());  // nothing changed: idle
    // The journal file still exists but has been cut to nothing, so file_size returns 0 here
    // instead of throwing for a missing file.
    EXPECT_EQ(fs::file_size(wal), 0u);
    store.reset();
    EXPECT_EQ(SqlitePreferenceStore::Open(dir)->GetInt("coins"), 999);
}

TEST_F(SqlitePreferenceStoreTest, OnlySavedChangesReachTheFile) {
    {
        auto store = SqlitePreferenceStore::Open(dir);
        store->SetInt("saved", 1);
        store->Save();
        // Neither this write nor the deletion is followed by Save, so closing the store must drop
        // both: the deleted key comes back with its old value 1.
        store->SetInt("unsaved", 2);
        store->DeleteKey("saved");
    }
    auto store = SqlitePreferenceStore::Open(dir);
    EXPECT_EQ(store->GetInt("saved"), 1);
    EXPECT_FALSE(store->HasKey("unsaved"));
}

TEST_F(SqlitePreferenceStoreTest, DeleteAllClearsTheFileWithTheLaterWrites) {
    {
        auto store = SqlitePreferenceStore::Open(dir);
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->Save();
        // Order matters within one save: the clearing has to be applied before the write of "c".
        // Applied after it, the file would end up empty; left out, "a" and "b" would survive.
        store->DeleteAll();
        store->SetInt("c", 3);
        EXPECT_TRUE(store->Save());
    }
    auto store = SqlitePreferenceStore::Open(dir);
    ASSERT_EQ(store->Entries().size(), 1u);
    EXPECT_EQ(store->GetInt("c"), 3);
}

// A second copy of the game on the same directory: each writes only what it changed, so
// neither undoes the other's saved keys.
TEST_F(SqlitePreferenceStoreTest, TwoCopiesOnOneDirectoryKeepEachOthersKeys) {
    // Both copies load an empty file, so neither has the other's key in memory. A save that
    // rewrote the file from memory would erase that key.
    auto first = SqlitePreferenceStore::Open(dir);
    auto second = SqlitePreferenceStore::Open(dir);
    ASSERT_TRUE(second->IsPersistent());
    first->SetInt("first", 1);
    EXPECT_TRUE(first->Save());
    second->SetInt("second", 2);
    EXPECT_TRUE(second->Save());
    // The second key reached the file after this copy was opened, so this save must leave a row it
    // has never loaded.
    first->SetInt("first", 3);
    EXPECT_TRUE(first->Save());
    auto third = SqlitePreferenceStore::Open(dir);
    EXPECT_EQ(third->GetInt("first"), 3);
    EXPECT_EQ(third->GetInt("second"), 2);
}

// Both copies change the same keys: the one that saves second saw stale values, so without
// a merge the file's values stand, and its memory follows the file.
TEST_F(SqlitePreferenceStoreTest, ASecondCopyNeverWritesOverAKeyItReadStale) {
    {
        auto seed = SqlitePreferenceStore::Open(dir);
        seed->SetInt("level", 1);
        seed->SetInt("gone", 1);
        seed->SetInt("mine", 1);
        ASSERT_TRUE(seed->Save());
    }
    auto first = SqlitePreferenceStore::Open(dir);
    auto second = SqlitePreferenceStore::Open(dir);
    first->SetInt("level", 3);
    first->DeleteKey("gone");
    ASSERT_TRUE(first->Save());
    // This copy loaded 1 for all three keys. The file now has level 3 and no "gone", so those two
    // changes rest on stale values and are dropped. "mine" is still 1 in the file, so 7 is
    // written. Save returns true all the same.
    second->SetInt("level", 2);
    second->SetInt("gone", 5);
    second->SetInt("mine", 7);
    ASSERT_TRUE(second->Save());
    EXPECT_EQ(second->GetInt("level"), 3);
    EXPECT_FALSE(second->HasKey("gone"));
    auto reopened = SqlitePreferenceStore::Open(dir);
    EXPECT_EQ(reopened->GetInt("level"), 3);
    EXPECT_FALSE(reopened->HasKey("gone"));
    EXPECT_EQ(reopened->GetInt("mine"), 7) << "a key only this copy changed is written";
    // What it wrote itself is no conflict the next time.
    second->SetInt("mine", 8);
    // The last save brought the file's 3 into this copy's memory, so the change to 4 starts from a
    // current value and is written.
    second->SetInt("level", 4);
    ASSERT_TRUE(second->Save());
    EXPECT_EQ(SqlitePreferenceStore::Open(dir)->GetInt("mine"), 8);
    EXPECT_EQ(SqlitePreferenceStore::Open(dir)->GetInt("level"), 4);
}

TEST_F(SqlitePreferenceStoreTest, DamagedFileIsKeptAsideAndAFreshStoreStarts) {
    struct Case {
        std::string name;
        std::function<void()> damage;
    };
    // Each value follows from its key, so a salvaged row can be checked without a list: key_27
    // holds a hundred times 'b', as 27 % 26 is 1. The store closes when the lambda returns, before
    // the caller cuts the file.
    auto fillAndClose = [&] {
        auto store = SqlitePreferenceStore::Open(dir);
        for (int i = 0; i < 400; ++i)
            store->SetString("key_" + std::to_string(i), std::string(100, char('a' + i % 26)));
        store->Save();
    };
    const std::vector<Case> cases{
        {"random bytes",
         [&] {
             // The fixed seed gives the same bytes on every run.
             std::mt19937 random(7);
             std::string bytes(8192, '\0');
             for (char& c : bytes)
                 c = char(random());
             WriteFile(file, bytes);
         }},
        {"truncated file",
         [&] {
             fillAndClose();
             fs::resize_file(file, fs::file_size(file) / 2);
         }},
        {"text file", [&] { WriteFile(file, "coins=10\n"); }},
        {"table of the wrong shape",
         [&] {
             // From here on the files are valid databases that SQLite opens without complaint.
             // They count as damage because prefs does not have the expected shape, so the store
             // has to inspect the table itself.
             Sql(file,
                 "CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES ('a', "
                 "x'00');");
         }},
        {"key that is not the primary key",
         [&] { Sql(file, "CREATE TABLE prefs (key TEXT, type INTEGER, value);"); }},
        {"prefs is a view",
         [&] { Sql(file, "CREATE VIEW prefs AS SELECT 1 AS key, 0 AS type, 1 AS value;"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an empty directory, since exactly one set-aside file is expected
        // afterwards.
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.damage();
        // Taken before Open, which moves the damaged file away and puts a fresh one under the same
        // name.
        const std::string damagedBytes = ReadFile(file);
        log.Clear();

        auto store = SqlitePreferenceStore::Open(dir);
        EXPECT_TRUE(store->IsPersistent());
        // Whatever could still be read was salvaged, exactly as it was written.
        auto salvaged = store->Entries();
        for (auto& [key, value] : salvaged) {
            ASSERT_EQ(key.rfind("key_", 0), 0u) << key;
            int i = std::stoi(key.substr(4));
            EXPECT_EQ(value.stringValue, std::string(100, char('a' + i % 26))) << key;
        }
        // Only here are readable rows certain to remain. The other cases hold no entries of the
        // test's own, and the loop above would reject a foreign key such as 'a'.
        if (c.name == "truncated file") {
            EXPECT_FALSE(salvaged.empty());
        }
        auto notice = store->TakePlayerNotice();
        ASSERT_TRUE(notice);
        EXPECT_NE(notice->find("Saved progress was damaged"), std::string::npos);
        EXPECT_FALSE(store->TakePlayerNotice()) << "told once";
        EXPECT_TRUE(log.Contains("is damaged"));
        auto damaged = DamagedFiles();
        ASSERT_EQ(damaged.size(), 1u);
        EXPECT_TRUE(std::regex_match(damaged[0].filename().string(),
                                     std::regex(R"(prefs\.sqlite3\.damaged-\d+)")));
        // The set-aside copy must match byte for byte, so salvaging may read the damaged file but
        // not repair it or write into it.
        EXPECT_TRUE(ReadFile(damaged[0]) == damagedBytes) << "the damaged file was changed";

        store->SetInt("coins", 12);
        EXPECT_TRUE(store->Save());
        store.reset();
        auto reopened = SqlitePreferenceStore::Open(dir);
        EXPECT_EQ(reopened->GetInt("coins"), 12);
        // The one extra entry is "coins". Salvaged entries thus have to reach the file and not
        // merely sit in the memory of the store that recovered them.
        EXPECT_EQ(reopened->Entries().size(), salvaged.size() + 1) << "the salvage was saved";
    }
}

// Damage that SQLite reports as something else, or does not report at all.
TEST_F(SqlitePreferenceStoreTest, DamageSqliteDoesNotCallDamageIsTreatedAsDamage) {
    // Key and value carry the same number, so a row mixed up by the salvage gives itself away:
    // key_17 must hold 17.
    auto fill = [&] {
        auto store = SqlitePreferenceStore::Open(dir);
        for (int i = 0; i < 300; ++i)
            store->SetInt("key_" + std::to_string(i), i);
        ASSERT_TRUE(store->Save());
    };
    struct Case {
        std::string name;
        std::function<void()> damage;
        const char* notice;
        // Files with nothing worth keeping set this to 0: they are replaced without a set-aside
        // copy, and the player is told the progress was empty, not damaged.
        std::size_t keptAside = 1;
    };
    const std::vector<Case> cases{
        {"schema format bytes 44-47",
         [&] {
             // Only the schema format number in the header is overwritten. The pages with the rows
             // stay whole, which is why the notice must report all 300 entries as recovered.
             fill();
             std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(44);
             f.write("\xff\xff\xff\x7f", 4);
         },
         "Saved progress was damaged: 300 saved entries were recovered"},
        {"cut by one byte",
         [&] {
             fill();
             // One missing byte leaves the last page incomplete while nearly everything before it
             // is intact.
             fs::resize_file(file, fs::file_size(file) - 1);
         },
         "Saved progress was damaged"},
        {"0 bytes", [&] { WriteFile(file, ""); }, "Saved progress was empty", 0},
        {"1 byte", [&] { WriteFile(file, "S"); }, "Saved progress was empty", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.damage();
        log.Clear();
        auto store = SqlitePreferenceStore::Open(dir);
        ASSERT_TRUE(store->IsPersistent());
        EXPECT_EQ(DamagedFiles().size(), c.keptAside);
        // rfind with position 0 tests for a prefix. A missing notice becomes an empty string,
        // which fails the check instead of throwing.
        EXPECT_EQ(store->TakePlayerNotice().value_or("").rfind(c.notice, 0), 0u);
        EXPECT_TRUE(log.Contains(c.keptAside ? "is damaged" : "held nothing"));
        const auto salvaged = store->Entries();
        for (const auto& [key, value] : salvaged)
            EXPECT_EQ(key, "key_" + std::to_string(value.intValue));
        // From now on key_5 holds 5000 and breaks the rule that key and value share a number, so
        // the loop after reopening compares that key with itself.
        store->SetInt("key_5", 5000);
        ASSERT_TRUE(store->Save());
        store.reset();
        auto reopened = SqlitePreferenceStore::Open(dir);
        for (const auto& [key, value] : reopened->Entries())
            EXPECT_EQ(key, key == "key_5" ? key : "key_" + std::to_string(value.intValue));
        EXPECT_EQ(reopened->GetInt("key_5"), 5000);
        EXPECT_EQ(DamagedFiles().size(), c.keptAside) << "the fresh store is sound";
    }
}

// What a start killed while it salvaged leaves behind: the fresh store built whole before the
// damaged file left its place, or a partly built one beside the damaged file.
TEST_F(SqlitePreferenceStoreTest, AStartCutShortWhileSalvagingIsCompletedByTheNext) {
    const fs::path staged = file.string() + ".salvaged";
    for (bool damagedStillThere : {false, true}) {
        SCOPED_TRACE(damagedStillThere ? "cut while building" : "cut after the move aside");
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            auto store = SqlitePreferenceStore::Open(dir);
            store->SetInt("coins", 77);
            ASSERT_TRUE(store->Save());
        }
        // The store is closed by now, so its contents are all in this one file and can move with
        // it. With the original name vacant, the directory looks as it does after the damaged file
        // has been moved aside.
        fs::rename(file, staged);
        if (damagedStillThere) WriteFile(file, std::string(4096, 'x'));
        auto store = SqlitePreferenceStore::Open(dir);
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_FALSE(fs::exists(staged));
        // A damaged file is salvaged again (here: nothing readable in it).
        EXPECT_EQ(store->GetInt("coins", -1), damagedStillThere ? -1 : 77);
        EXPECT_EQ(DamagedFiles().size(), damagedStillThere ? 1u : 0u);
    }
}

TEST_F(SqlitePreferenceStoreTest, SecondDamageInTheSameSecondKeepsBothFiles) {
    // Different fill characters make two distinct files. The names end in digits, and two starts
    // this close together could pick the same ones, in which case the second move must not replace
    // the first file.
    WriteFile(file, std::string(4096, 'x'));
    SqlitePreferenceStore::Open(dir).reset();
    WriteFile(file, std::string(4096, 'y'));
    SqlitePreferenceStore::Open(dir).reset();
    EXPECT_EQ(DamagedFiles().size(), 2u);
}

TEST_F(SqlitePreferenceStoreTest, UnreadableRowsAreSkippedButStayInTheFile) {
    {
        auto store = SqlitePreferenceStore::Open(dir);
        store->SetInt("good", 1);
        store->Save();
    }
    // Four rows the store cannot turn into values: an unknown type, text under the integer type,
    // 5000000000 which exceeds 32 bits, and a blob under the string type.
    Sql(file,
        "INSERT INTO prefs VALUES ('bad_type', 9, 1);"
        "INSERT INTO prefs VALUES ('int_as_text', 0, 'ten');"
        "INSERT INTO prefs VALUES ('too_big', 0, 5000000000);"
        "INSERT INTO prefs VALUES ('blob', 2, x'0102');");
    {
        auto store = SqlitePreferenceStore::Open(dir);
        EXPECT_EQ(store->Entries().size(), 1u);
        EXPECT_TRUE(log.Contains("\"int_as_text\""));
        EXPECT_TRUE(log.Contains("\"blob\""));
        // Bad rows alone do not make the file damaged; it stays in place and the good row stays
        // usable.
        EXPECT_TRUE(DamagedFiles().empty());
        store->SetInt("good", 2);
        // Replaces a row that was skipped on loading. The key has to be written over the existing
        // row, not refused as a conflict or added beside it.
        store->SetInt("bad_type", 3);
        EXPECT_TRUE(store->Save());
    }
    auto store = SqlitePreferenceStore::Open(dir);
    EXPECT_EQ(store->GetInt("good"), 2);
    EXPECT_EQ(store->GetInt("bad_type"), 3);
    // Counted through raw SQL because the store leaves unreadable rows out of Entries. Five means
    // good, the replaced bad_type and the three rows still unreadable.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &count, nullptr);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 5);
    sqlite3_finalize(count);
    sqlite3_close(db);
}

// Root ignores file permissions, so the disk is made to refuse writes with a file-size limit
// (as a full disk would).
TEST_F(SqlitePreferenceStoreTest, FailedSaveKeepsEveryChangeForTheNextSave) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser's file system has no file-size limit to refuse writes with";
#endif
    auto store = SqlitePreferenceStore::Open(dir);
    store->SetInt("old", 1);
    store->SetInt("gone", 1);
    ASSERT_TRUE(store->Save());
    store->SetInt("coins", 40);
    store->SetString("level_progress", std::string(20000, 'p'));
    store->DeleteKey("gone");

    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &original), 0);
    // Exceeding the limit normally kills the process with SIGXFSZ. With the signal ignored, the
    // write fails with an error that the store can report.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = original;
    // Only the soft limit is lowered, so the process may raise it again without special rights.
    tiny.rlim_cur = 1;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    bool saved = store->Save();
    bool savedAgain = store->Save();
    // Limit and handler are restored before the results are checked, so that later file writes,
    // including the second store opened below, are not refused as well.
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    EXPECT_FALSE(savedAgain);
    EXPECT_TRUE(log.Contains("they stay pending"));
    // Two sets and one deletion; the second failed attempt neither lost nor doubled them.
    EXPECT_EQ(store->PendingCount(), 3u);
    EXPECT_EQ(SqlitePreferenceStore::Open(dir)->GetInt("coins", -1), -1);

    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->PendingCount(), 0u);
    store.reset();
    auto reopened = SqlitePreferenceStore::Open(dir);
    EXPECT_EQ(reopened->GetInt("coins"), 40);
    EXPECT_EQ(reopened->GetString("level_progress").size(), 20000u);
    EXPECT_EQ(reopened->GetInt("old"), 1);
    EXPECT_FALSE(reopened->HasKey("gone"));
}

TEST_F(SqlitePreferenceStoreTest, SaveWhileAnotherCopyHoldsTheWriteLockWaitsThenRetries) {
    auto store = SqlitePreferenceStore::Open(dir);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without changing a row, and keeps it until
    // COMMIT. Saving therefore fails on the lock alone, and the same pending change goes through
    // once the lock is gone.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->SetInt("coins", 5);
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(log.Contains("locked"));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(SqlitePreferenceStore::Open(dir)->GetInt("coins"), 5);
}

TEST_F(SqlitePreferenceStoreTest, UnusableDirectoryPlaysOnInMemoryWithoutTouchingIt) {
    const fs::path notADirectory = dir / "data";
    // With a plain file in the directory's place, no database can be created below it. The store
    // then works in memory: reads see the new value, Save fails, and the change stays pending.
    WriteFile(notADirectory, "a file where the data directory should be");
    auto store = SqlitePreferenceStore::Open(notADirectory);
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_TRUE(log.Contains("playing on without saving"));
    store->SetInt("coins", 3);
    EXPECT_EQ(store->GetInt("coins"), 3);
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(store->PendingCount(), 1u);
    EXPECT_EQ(ReadFile(notADirectory), "a file where the data directory should be");
    EXPECT_EQ(store->TakePlayerNotice().value_or(""),
              "Progress can't be saved: the data folder is not a folder");
    EXPECT_FALSE(store->TakePlayerNotice()) << "the player is told once";
}

// Reasons found outside the store (a folder that keeps nothing past the session) reach the
// player once, in the same words as the store's own.
TEST_F(SqlitePreferenceStoreTest, AReasonFromOutsideIsToldOnceInThePlayersWords) {
    struct Case {
        const char* why;
        const char* told;
    };
    // Matching goes by parts of the reason. The second case mentions both a refused storage and a
    // denied permission, and the wording for refused storage wins; a reason that fits nothing gets
    // the general sentence.
    for (const auto& c :
         std::vector<Case>{{"storage refused: IndexedDB is not available",
                            "Progress can't be saved: storage is refused"},
                           {"storage refused: SecurityError: permission denied",
                            "Progress can't be saved: storage is refused"},
                           {"QuotaExceededError: the quota has been exceeded",
                            "Progress can't be saved: storage is full"},
                           {"no space left on device", "Progress can't be saved: the disk is full"},
                           {"something unforeseen", "Progress can't be saved right now"}}) {
        SCOPED_TRACE(c.why);
        auto store = SqlitePreferenceStore::Open(dir);
        ASSERT_TRUE(store->IsPersistent());
        store->NoticeCannotSave(c.why);
        // A later reason neither replaces the first notice nor waits behind it: after one notice
        // is taken, none is left.
        store->NoticeCannotSave("storage refused again");
        EXPECT_EQ(store->TakePlayerNotice().value_or(""), c.told);
        EXPECT_FALSE(store->TakePlayerNotice()) << "the player is told once";
    }
}

// The player sees the saved progress while the file cannot be written, and what they do
// meanwhile lands on top of it once it can; what another writer changed meanwhile stays.
TEST_F(SqlitePreferenceStoreTest, AStoreLockedAtStartIsShownAndLaterSavedOnTopOfTheFile) {
    {
        auto store = SqlitePreferenceStore::Open(dir);
        store->SetInt("coins", 500);
        store->SetInt("unlocked_level", 7);
        store->SetInt("daily", 1);
        ASSERT_TRUE(store->Save());
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // In exclusive locking mode SQLite keeps its lock after the COMMIT until the connection
    // closes, so the other copy holds the file without an open transaction.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    auto store = SqlitePreferenceStore::Open(dir);
    ASSERT_FALSE(store->IsPersistent());
    EXPECT_EQ(store->TakePlayerNotice().value_or(""),
              "Progress can't be saved: another copy of the game is using it");
    EXPECT_EQ(store->GetInt("coins"), 500) << "the saved progress is shown";
    EXPECT_EQ(store->GetInt("unlocked_level"), 7);
    // The change starts from the 500 that was shown. The file still has 500 when saving works
    // again, so 488 is no conflict and gets written.
    store->SetInt("coins", 488);  // spent 12 of the 500 shown
    store->SetInt("hint", 1);
    EXPECT_FALSE(store->Save());
    // Made by the lock holder after the store has read the file. The store never touched "daily",
    // so the new value must survive its save and also appear in its memory.
    ASSERT_EQ(sqlite3_exec(other, "UPDATE prefs SET value = 2 WHERE key = 'daily'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);

    bool saved = false;
    // A store without its file tries to open it again only on some of its saves, so the loop
    // allows up to REOPEN_EVERY + 1 calls and stops at the first success.
    for (int i = 0; i <= SqlitePreferenceStore::REOPEN_EVERY && !saved; ++i)
        saved = store->Save();
    ASSERT_TRUE(saved) << "a later save opens the file again";
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetInt("daily"), 2) << "what the other writer changed comes back";
    store.reset();
    auto reopened = SqlitePreferenceStore::Open(dir);
    EXPECT_EQ(reopened->GetInt("coins"), 488);
    EXPECT_EQ(reopened->GetInt("hint"), 1);
    EXPECT_EQ(reopened->GetInt("unlocked_level"), 7);
    EXPECT_EQ(reopened->GetInt("daily"), 2);
}

// A game that began from nothing (no file could be read) never replaces saved progress with
// its own.
TEST_F(SqlitePreferenceStoreTest, AGameBegunFromNothingLeavesTheFilesProgressWhenItCanSave) {
    fs::create_directories(file);  // not a database at all, and not readable as one
    auto store = SqlitePreferenceStore::Open(dir);
    ASSERT_FALSE(store->IsPersistent());
    // Nothing could be loaded, so this 12 is not based on any saved value. Once the file holds
    // 500, that value stands, while "hint", which the file lacks, is added.
    store->SetInt("coins", 12);
    store->SetInt("hint", 1);
    EXPECT_FALSE(store->Save());
    // The directory is empty, so remove can delete it and clear the name for a real database.
    fs::remove(file);
    {
        auto other = SqlitePreferenceStore::Open(dir);
        other->SetInt("coins", 500);
        ASSERT_TRUE(other->Save());
    }
    bool saved = false;
    for (int i = 0; i <= SqlitePreferenceStore::REOPEN_EVERY && !saved; ++i)
        saved = store->Save();
    ASSERT_TRUE(saved);
    store.reset();
    auto reopened = SqlitePreferenceStore::Open(dir);
    EXPECT_EQ(reopened->GetInt("coins"), 500);
    EXPECT_EQ(reopened->GetInt("hint"), 1);
}

TEST_F(SqlitePreferenceStoreTest, FileThatCannotBeOpenedIsLeftAlone) {
    // The inner directory makes the obstacle non-empty, so it would show if the store deleted or
    // replaced it. Something that cannot be opened at all is not treated as a damaged file and is
    // not moved aside.
    fs::create_directories(file / "inner");  // a directory where the database should be
    auto store = SqlitePreferenceStore::Open(dir);
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_TRUE(DamagedFiles().empty());
    EXPECT_TRUE(fs::is_directory(file / "inner"));
}

}  // namespace
}  // namespace ww::storage
