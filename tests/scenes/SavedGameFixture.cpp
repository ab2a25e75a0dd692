/*
 * Carries a test from a seeded folder through a played game to what is left on disk: Fresh, then
 * OpenLevel, the test's own actions, and KillAndRead, which ends the game before reading.
 */
#include "SavedGameFixture.h"

#include <random>
#include <vector>

namespace ww::test {

namespace fs = std::filesystem;

SavedGameFixture::SavedGameFixture(const std::string& tag) {
    std::random_device rd;
    dir = fs::temp_directory_path() / ("wordwheel-" + tag + "-" + std::to_string(rd()));
    fs::create_directories(dir);
}

SavedGameFixture::~SavedGameFixture() {
    // The player holds a reference to the game, so it goes first; the folder goes last, after its
    // user.
    player.reset();
    game.reset();
    fs::remove_all(dir);
}

void SavedGameFixture::Fresh(int coins, const Address& unlocked, int extraProgress) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    Seed(dir, coins, unlocked, extraProgress);
}

void SavedGameFixture::OpenLevel(const Address& level) {
    game = std::make_unique<GameProcess>(std::vector<std::string>{}, dir);
    player = std::make_unique<Player>(*game);
    ASSERT_TRUE(player->OpenLevel(level));
}

void SavedGameFixture::Kill() {
    player.reset();
    game->Kill();
    game.reset();
}

Saved SavedGameFixture::KillAndRead(const Address& level) {
    Kill();
    return ReadSaved(dir, level);
}

}  // namespace ww::test
