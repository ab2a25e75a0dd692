/*
 * Checks that a player's progress can be exported, checked, imported and reset, with the old
 * progress kept in a backup file. Each test builds a Machine, whose services the static game
 * classes then work on, and fills it through Play. An import goes in two steps: a check turns text
 * or a file into a Candidate without touching the store, and Replace then writes the old progress
 * aside and puts the candidate's entries in its place. Starting over also writes a backup, but
 * keeps the settings.
 */
#include "game/progress/ProgressTransfer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>

#include "engine/Log.h"
#include "engine/Services.h"
#include "framework/AccessOptions.h"
#include "game/rewards/CurrencyController.h"
#include "game/stats/Statistics.h"
#include "storage/Prefs.h"

namespace ww::game {
namespace {

namespace fs = std::filesystem;
using framework::AccessOptions;

// One player's services with a data folder of their own: a machine, or a browser.
struct Machine {
    // The random number in the folder name keeps runs apart. The clock is set because file names
    // are built from it, and the position is forgotten because it is also held outside the store.
    Machine() {
        dir = fs::temp_directory_path() /
              ("wordwheel-transfer-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        services.dataDir = dir;
        services.clock.Set(1798887600);  // 2 January 2027, 11:00
        storage::Prefs::ForgetUnlockedPosition();
    }
    // Forgets the position before the next Machine reads it, and removes the folder with the files
    // a test wrote.
    ~Machine() {
        storage::Prefs::ForgetUnlockedPosition();
        fs::remove_all(dir);
    }
    // Searching backwards from position 0 can match only at the start of the name, so this is a
    // test for the prefix.
    std::vector<fs::path> Files(const std::string& prefix) const {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind(prefix, 0) == 0) found.push_back(e.path());
        return found;
    }

    engine::Services services;
    engine::LogCapture log;
    fs::path dir;
};

// Works on the services of the Machine alive at the time. It writes both progress (rubies, solved
// levels, position) and settings (contrast, window width), so a test can tell which of the two a
// transfer keeps.
void Play(int rubies, int levels) {
    CurrencyController::SetBalance(rubies);
    for (int i = 0; i < levels; ++i)
        Statistics::Count(Statistics::Counter::LevelsSolved);
    storage::Prefs::unlockedLevel(levels);
    AccessOptions::Set(AccessOptions::Option::HighContrast, true);
    engine::Services::Get().prefs().SetInt("window_width", 1280);
}

// The string forms the browser's download and file picker use, between two players.
TEST(ProgressTransfer, AnExportedTextImportsWholeElsewhereAfterTheOldProgressIsWrittenAside) {
    std::string text;
    std::vector<std::pair<std::string, engine::PrefValue>> exported;
    {
        // The block ends this Machine and deletes its folder before the next one starts, so the
        // import has only the text to go by.
        Machine desktop;
        Play(345, 12);
        text = ProgressTransfer::ExportToString();
        exported = desktop.services.prefs().Entries();
    }
    Machine browser;
    Play(20, 1);
    const auto before = browser.services.prefs().Entries();
    auto checked = ProgressTransfer::CheckString(text);
    ASSERT_TRUE(std::holds_alternative<ProgressTransfer::Candidate>(checked));
    // A reference into the variant, so checked has to stay alive until Replace has used it.
    const auto& candidate = std::get<ProgressTransfer::Candidate>(checked);
    EXPECT_EQ(candidate.summary.rubies, 345);
    EXPECT_EQ(candidate.summary.levelsSolved, 12);
    EXPECT_EQ(browser.services.prefs().Entries(), before) << "checking changes nothing";

    auto aside = ProgressTransfer::Replace(candidate);
    ASSERT_EQ(aside.error, "");
    // The whole store is compared, so an entry of the browser's old progress that survived the
    // import would fail here too.
    EXPECT_EQ(browser.services.prefs().Entries(), exported);
    EXPECT_EQ(CurrencyController::GetBalance(), 345);
    EXPECT_EQ(storage::Prefs::unlockedLevel(), 12) << "no stale copy of the old position";
    EXPECT_EQ(aside.path.filename(), "wordwheel-backup-2027-01-02-110000.json");
    auto old = ProgressTransfer::CheckFile(aside.path);
    ASSERT_TRUE(std::holds_alternative<ProgressTransfer::Candidate>(old));
    // The file written aside can itself be imported and holds the old entries in full.
    EXPECT_EQ(std::get<ProgressTransfer::Candidate>(old).contents.entries, before);
}

TEST(ProgressTransfer, StartingOverKeepsOnlyTheSettingsAndTheOldProgressAside) {
    Machine machine;
    Play(500, 30);
    // One option is switched on in Play and one off here, so a reset that gave both the same value
    // would be noticed.
    framework::AccessOptions::Set(AccessOptions::Option::ShapeMarks, false);
    auto first = ProgressTransfer::StartOver();
    ASSERT_EQ(first.error, "");
    // The clock has not moved, so a name made from the time alone would be the same and overwrite
    // the first backup.
    auto second = ProgressTransfer::StartOver();
    EXPECT_NE(second.path, first.path) << "a second fresh start in the same second keeps both";
    EXPECT_EQ(machine.Files(ProgressTransfer::BACKUP_PREFIX).size(), 2u);

    EXPECT_EQ(CurrencyController::GetBalance(), CurrencyController::DEFAULT_CURRENCY);
    EXPECT_EQ(Statistics::Get(Statistics::Counter::LevelsSolved), 0);
    EXPECT_EQ(storage::Prefs::unlockedLevel(), 0);
    EXPECT_TRUE(AccessOptions::Get(AccessOptions::Option::HighContrast));
    EXPECT_FALSE(AccessOptions::Get(AccessOptions::Option::ShapeMarks));
    EXPECT_EQ(machine.services.prefs().GetInt("window_width"), 1280);
    auto kept = ProgressTransfer::CheckFile(first.path);
    ASSERT_TRUE(std::holds_alternative<ProgressTransfer::Candidate>(kept));
    // The first backup holds the 500 rubies. The second was made after the reset, so losing the
    // first would lose the progress.
    EXPECT_EQ(std::get<ProgressTransfer::Candidate>(kept).summary.rubies, 500);
}

TEST(ProgressTransfer, TheNewestExportInTheDataFolderIsTheOneOffered) {
    Machine machine;
    // Picks as a player would and returns the file, if any. The callback writes to a local
    // variable, so it has to run before Pick returns, and it must have run exactly when Pick
    // returns true.
    auto pick = [] {
        std::optional<engine::FileExchange::Picked> picked;
        bool asked = engine::Services::Get().files().Pick(
            ProgressTransfer::Importable(),
            [&](engine::FileExchange::Picked file) { picked = file; });
        EXPECT_EQ(asked, picked.has_value());
        return picked;
    };
    EXPECT_FALSE(pick());
    auto older = ProgressTransfer::Export();
    ASSERT_EQ(older.error, "");
    EXPECT_EQ(older.name, "wordwheel-progress-2027-01-02.json");
    EXPECT_EQ(older.folder, machine.dir);
    ProgressTransfer::StartOver();  // a backup is not an export
    // One day later the export gets another date in its name and does not replace the older file.
    machine.services.clock.Advance(86400);
    auto newer = ProgressTransfer::Export();
    // File times come from the real system clock, not the game's, and the two files were written
    // moments apart. Setting the older one back a day makes the order certain.
    fs::last_write_time(machine.dir / older.name,
                        fs::last_write_time(machine.dir / newer.name) - std::chrono::hours(24));
    auto picked = pick();
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->name, newer.name);
    EXPECT_EQ(picked->error, "");
    EXPECT_TRUE(std::holds_alternative<ProgressTransfer::Candidate>(
        ProgressTransfer::CheckString(picked->text)));
}

}  // namespace
}  // namespace ww::game
