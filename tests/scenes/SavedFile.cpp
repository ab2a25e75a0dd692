#include "SavedFile.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Services.h"
#include "game/rewards/CurrencyController.h"
#include "storage/Prefs.h"
#include "storage/SqlitePreferenceStore.h"

namespace ww::test {

namespace fs = std::filesystem;
using storage::Prefs;

Saved ReadSaved(const fs::path& dataDir, const Address& level) {
    fs::path copy = dataDir.string() + "-read";
    fs::remove_all(copy);
    fs::create_directories(copy);
    Saved saved;
    for (const auto& entry : fs::directory_iterator(dataDir)) {
        std::string name = entry.path().filename().string();
        if (name.find("damaged") != std::string::npos) saved.damaged = true;
        if (name.rfind(storage::SqlitePreferenceStore::FILE_NAME, 0) == 0)
            fs::copy_file(entry.path(), copy / name);
    }
    {
        engine::Services services;
        engine::LogCapture log(false);
        services.SetPrefs(storage::SqlitePreferenceStore::Open(copy));
        Prefs::ForgetUnlockedPosition();
        saved.coins = game::CurrencyController::GetBalance();
        saved.unlocked = {Prefs::unlockedWorld(), Prefs::unlockedSubWorld(),
                          Prefs::unlockedLevel()};
        saved.hasProgress = services.prefs().HasKey(Prefs::LEVEL_PROGRESS);
        saved.progress = Prefs::levelProgress();
        saved.extraProgress = Prefs::extraProgress();
        saved.totalExtra = Prefs::totalExtraAdded();
        saved.extraWords = Prefs::GetExtraWords(level[0], level[1], level[2]);
        saved.hints = Prefs::GetNumHint(level[0], level[1], level[2]);
        saved.wheel = Prefs::GetPanWordIndexes(level[0], level[1], level[2]);
        saved.damaged = saved.damaged || log.Count(engine::LogLevel::Error) > 0;
        Prefs::ForgetUnlockedPosition();
    }
    fs::remove_all(copy);
    return saved;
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
    EXPECT_TRUE(services.prefs().Save());
    Prefs::ForgetUnlockedPosition();
}

}  // namespace ww::test
