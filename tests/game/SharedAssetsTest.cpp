// The shipped files read on first use (the level catalogue, the daily puzzles, the
// definitions) fail alike: a missing or damaged file is one log line of one form and an
// empty asset, however often it is asked for; the game goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Services.h"
#include "game/board/LevelCatalogue.h"
#include "game/daily/DailyCatalogue.h"
#include "game/definitions/WordDefinitions.h"

namespace ww::game {
namespace {

// A resources folder of its own holding `file` with `text`, or nothing.
class AssetFolder {
  public:
    AssetFolder(const char* file, const std::optional<std::string>& text) {
        std::random_device entropy;
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("ww_assets_" + std::to_string(entropy()) + std::to_string(entropy()));
        std::filesystem::create_directories(dir_);
        if (text) std::ofstream(dir_ / file, std::ios::binary) << *text;
        services_.resources.SetRoot(dir_);
    }
    ~AssetFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

  private:
    std::filesystem::path dir_;
    engine::Services services_;
};

TEST(SharedAssets, AMissingOrDamagedFileIsOneLineAndAnEmptyAsset) {
    struct Asset {
        const char* owner;
        const char* file;
        std::function<bool()> servesSomething;  // reads the shared asset
        const char* fallback;                   // what the line says the player gets
    };
    const std::vector<Asset> assets = {
        {"LevelCatalogue", LevelCatalogue::RESOURCE,
         [] {
             return LevelCatalogue::Shared().Find("World_0/SubWorld_0/Level_0").record != nullptr;
         },
         "no level can be played"},
        {"DailyCatalogue", DailyCatalogue::RESOURCE,
         [] { return DailyCatalogue::Shared().available() || DailyCatalogue::Shared().Find(0); },
         "the daily puzzle is unavailable"},
        {"WordDefinitions", WordDefinitions::RESOURCE,
         [] { return WordDefinitions::Shared().Find("cat") != nullptr; }, "no definitions shown"},
    };
    struct Damage {
        const char* what;
        std::optional<std::string> text;
        const char* said;
    };
    const std::vector<Damage> damages = {
        {"missing", std::nullopt, "cannot be read"},
        {"empty", std::string(), "not readable JSON"},
        {"cut short", std::string("{\"World_0/SubWorld_0/Level_0\": {\"wo"), "not readable JSON"},
        {"not an object", std::string("[1, 2]"), "not a JSON object"},
    };
    for (const Asset& asset : assets)
        for (const Damage& damage : damages) {
            SCOPED_TRACE(std::string(asset.owner) + ", " + damage.what);
            AssetFolder folder(asset.file, damage.text);
            engine::LogCapture log;
            EXPECT_FALSE(asset.servesSomething());
            EXPECT_FALSE(asset.servesSomething());
            ASSERT_EQ(log.Count(engine::LogLevel::Error), 1) << "said once, however often asked";
            const std::string& line = log.lines().front().text;
            EXPECT_EQ(line.rfind(std::string(asset.owner) + ": " + asset.file + ": ", 0), 0u)
                << line;
            EXPECT_NE(line.find(damage.said), std::string::npos) << line;
            EXPECT_NE(line.find(asset.fallback), std::string::npos) << line;
        }
}

}  // namespace
}  // namespace ww::game
