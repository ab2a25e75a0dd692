/*
 * Reads and seeds a game's store from the test process. Both readers copy the store to a folder
 * beside the data folder, open the copy, collect its values and delete it again. ReadEntries walks
 * the store directly, while ReadSaved installs it in Services and asks the game's own classes,
 * which find it there. Seed works on the data folder itself, so it must finish before a game runs
 * on it.
 */
#include "SavedFile.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Services.h"
#include "game/rewards/CurrencyController.h"
#include "game/rewards/RubyLedger.h"
#include "storage/Prefs.h"
#include "storage/SqlitePreferenceStore.h"

namespace ww::test {

namespace fs = std::filesystem;
using storage::Prefs;

namespace {

// Copies the store's files (the database and its journal) to a folder of their own; true
// when the data folder also holds a file moved aside as damaged.
bool CopyStore(const fs::path& dataDir, const fs::path& copy) {
    // A copy left by an interrupted run has to go first, as copy_file fails when the target
    // exists.
    fs::remove_all(copy);
    fs::create_directories(copy);
    bool damaged = false;
    for (const auto& entry : fs::directory_iterator(dataDir)) {
        std::string name = entry.path().filename().string();
        if (name.find("damaged") != std::string::npos) damaged = true;
        // The prefix takes the journal along with the database: a killed game can leave both, and
        // SQLite needs them together to recover the last saved state.
        if (name.rfind(storage::SqlitePreferenceStore::FILE_NAME, 0) == 0)
            fs::copy_file(entry.path(), copy / name);
    }
    return damaged;
}

}  // namespace

nlohmann::json ReadEntries(const fs::path& dataDir) {
    fs::path copy = dataDir.string() + "-entries";
    CopyStore(dataDir, copy);
    nlohmann::json out = nlohmann::json::object();
    {
        // The inner block closes the store before its folder is removed. The capture comes first
        // so that it covers the opening too.
        engine::LogCapture log(false);
        auto store = storage::SqlitePreferenceStore::Open(copy);
        for (auto& [key, value] : store->Entries()) {
            switch (value.type) {
                case engine::PrefType::Int:
                    out[key] = {{"type", "int"}, {"value", value.intValue}};
                    break;
                case engine::PrefType::Float:
                    out[key] = {{"type", "float"}, {"value", value.floatValue}};
                    break;
                case engine::PrefType::String:
                    out[key] = {{"type", "string"}, {"value", value.stringValue}};
                    break;
            }
        }
    }
    fs::remove_all(copy);
    return out;
}

Saved ReadSaved(const fs::path& dataDir, const Address& level) {
    fs::path copy = dataDir.string() + "-read";
    Saved saved;
    saved.damaged = CopyStore(dataDir, copy);
    {
        engine::Services services;
        engine::LogCapture log(false);
        services.SetPrefs(storage::SqlitePreferenceStore::Open(copy));
        // Makes Prefs take the position from this store and not from one read earlier in the same
        // process; the call at the end does the same for whoever comes next.
        Prefs::ForgetUnlockedPosition();
        saved.coins = game::CurrencyController::GetBalance();
        saved.unlocked = {Prefs::unlockedWorld(), Prefs::unlockedSubWorld(),
                          Prefs::unlockedLevel()};
        // Asked separately, so a test can tell a missing entry from an empty list.
        saved.hasProgress = services.prefs().HasKey(Prefs::LEVEL_PROGRESS);
        saved.progress = Prefs::levelProgress();
        saved.extraProgress = Prefs::extraProgress();
        saved.totalExtra = Prefs::totalExtraAdded();
        saved.extraWords = Prefs::GetExtraWords(level[0], level[1], level[2]);
        saved.hints = Prefs::GetNumHint(level[0], level[1], level[2]);
        saved.clues = Prefs::GetClues(level[0], level[1], level[2]);
        saved.wheel = Prefs::GetPanWordIndexes(level[0], level[1], level[2]);
        for (const auto& entry : game::RubyLedger::ENTRIES)
            saved.ledger[std::string(entry.key)] = game::RubyLedger::Total(entry.reason);
        // Must follow all the reads above, since an entry that fails to read shows up only as an
        // error in the captured log.
        saved.damaged = saved.damaged || log.Count(engine::LogLevel::Error) > 0;
        Prefs::ForgetUnlockedPosition();
    }
    fs::remove_all(copy);
    return saved;
}

// Hint totals are stored as positive amounts and subtracted here; a key missing from the ledger
// counts as 0. From a start of 10, 35 from gifts and 15 spent on hints give 30.
int Saved::LedgerBalance() const {
    int balance = game::CurrencyController::DEFAULT_CURRENCY;
    for (const auto& entry : game::RubyLedger::ENTRIES) {
        auto found = ledger.find(std::string(entry.key));
        const int total = found == ledger.end() ? 0 : found->second;
        balance += entry.reason == game::RubyReason::Hint ? -total : total;
    }
    return balance;
}

void Seed(const fs::path& dataDir, int coins, const Address& unlocked, int extraProgress) {
    engine::Services services;
    services.SetPrefs(storage::SqlitePreferenceStore::Open(dataDir));
    Prefs::ForgetUnlockedPosition();
    game::CurrencyController::SetBalance(coins);
    Prefs::unlockedWorld(unlocked[0]);
    Prefs::unlockedSubWorld(unlocked[1]);
    Prefs::unlockedLevel(unlocked[2]);
    Prefs::extraProgress(extraProgress);
    // EXPECT reports a failed save but lets the function go on, so the position is still forgotten
    // below.
    EXPECT_TRUE(services.prefs().Save());
    Prefs::ForgetUnlockedPosition();
}

}  // namespace ww::test
