// The shipped catalogue, played through the real game: one level of every sub-world from a
// fresh data folder (answers from the catalogue, dragged on the wheel as it is shown), each
// line checked, the win dialog, the unlock moving on by one level and the balance by 2.
// DISABLED_EveryLevelInOrder plays all 895 in one run to the end position: `make soak`.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "Player.h"
#include "SavedFile.h"
#include "support/GameProcess.h"

namespace ww::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int WORLDS = 10, SUB_WORLDS = 5;

fs::path FreshFolder() {
    std::random_device rd;
    fs::path dir = fs::temp_directory_path() / ("wordwheel-catalogue-" + std::to_string(rd()));
    fs::create_directories(dir);
    return dir;
}

Address After(const Address& a) {
    if (a[2] + 1 < LevelCount(a[0], a[1])) return {a[0], a[1], a[2] + 1};
    if (a[1] + 1 < SUB_WORLDS) return {a[0], a[1] + 1, 0};
    return {a[0] + 1, 0, 0};
}

// Solves the open level and checks that every line shows its answer solved.
void Solve(Player& player, const Address& level) {
    const auto answers = LevelRecord(level).answers;
    const auto letters = player.Letters();
    for (const auto& answer : answers)
        player.Spell(answer, &letters);
    auto solved = player.SolvedLines();
    for (const auto& answer : answers)
        EXPECT_NE(std::find(solved.begin(), solved.end(), Upper(answer)), solved.end())
            << answer << " of " << level[0] << "/" << level[1] << "/" << level[2];
    // The win dialog opens a second after the last answer; after the celebration that the
    // last level of a sub-world earns, when that is over.
    player.StepFrames(level[2] + 1 == LevelCount(level[0], level[1]) ? 160 : 70);
    EXPECT_EQ(player.DialogInFront(), "Win");
}

// One test a world, so that the shards share the worlds out.
class CataloguePlayWorld : public ::testing::TestWithParam<int> {};

TEST_P(CataloguePlayWorld, OneLevelOfEverySubWorldPlaysToItsWin) {
    const int w = GetParam();
    for (int s = 0; s < SUB_WORLDS && !HasFailure(); ++s) {
        // In the sanitised build one sub-world of each world, a different one each time.
        if ((w * SUB_WORLDS + s) % WW_TEST_SAMPLE != w % WW_TEST_SAMPLE) continue;
        SCOPED_TRACE(std::to_string(w) + "/" + std::to_string(s));
        const Address level{w, s, (w * SUB_WORLDS + s) % LevelCount(w, s)};
        fs::path dir = FreshFolder();
        Seed(dir, 10, level, 0);
        {
            GameProcess game({}, dir);
            Player player(game);
            if (player.OpenLevel(level)) Solve(player, level);
            EXPECT_EQ(game.Send(R"({"cmd":"quit"})")["ok"], true);
            EXPECT_EQ(game.Finish(), 0);
        }
        Saved saved = ReadSaved(dir, level);
        EXPECT_EQ(saved.coins, 12);
        EXPECT_EQ(saved.unlocked, After(level));
        EXPECT_FALSE(saved.hasProgress);
        fs::remove_all(dir);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWorld, CataloguePlayWorld, ::testing::Range(0, WORLDS),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "World_" + std::to_string(info.param);
                         });

TEST(CataloguePlay, DISABLED_EveryLevelInOrder) {
    const auto start = std::chrono::steady_clock::now();
    fs::path dir = FreshFolder();
    GameProcess game({}, dir);
    Player player(game);
    int played = 0;
    for (Address level{0, 0, 0}; level[0] < WORLDS && !HasFailure(); level = After(level)) {
        // Next leads straight on within a sub-world; a finished one goes to the worlds.
        json controller = ComponentOf(game.Send(R"({"cmd":"state"})"), "MainControllerScript");
        bool open = game.Send(R"({"cmd":"step","frames":1})")["scene"] == 3 &&
                    controller.is_object() && controller["world"] == level[0] &&
                    controller["subWorld"] == level[1] && controller["level"] == level[2];
        if (!open && !player.OpenLevel(level)) break;
        Solve(player, level);
        player.Click("ButtonNext");
        player.StepFrames(40);
        ++played;
    }
    EXPECT_EQ(played, 895);
    EXPECT_EQ(game.Send(R"({"cmd":"quit"})")["ok"], true);
    EXPECT_EQ(game.Finish(), 0);
    Saved saved = ReadSaved(dir);
    EXPECT_EQ(saved.unlocked, (Address{10, 0, 0}));
    EXPECT_EQ(saved.coins, 10 + 2 * played);
    fs::remove_all(dir);
    auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("played %d levels in %.1f s\n", played, seconds);
}

}  // namespace
}  // namespace ww::test
