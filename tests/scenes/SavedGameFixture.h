// The real game on a data folder of its own, ended with SIGKILL as a crash or a power cut
// would end it, and what reached the file read back: the fixture of the tests that check
// what a player's actions leave on disk. Each test gets a fresh folder, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Player.h"
#include "SavedFile.h"
#include "support/GameProcess.h"

namespace ww::test {

class SavedGameFixture : public ::testing::Test {
  protected:
    // The folder is <temp>/wordwheel-<tag>-<random>, so a leftover names its test.
    explicit SavedGameFixture(const std::string& tag);
    ~SavedGameFixture() override;

    // Empties the folder and writes a starting point into it.
    void Fresh(int coins, const Address& unlocked, int extraProgress = 0);
    // Starts the game on the folder and opens the level as a player would.
    void OpenLevel(const Address& level);
    // Ends the running game with SIGKILL.
    void Kill();
    // Kill(), then what the file holds, with the per-level entries of `level`.
    Saved KillAndRead(const Address& level);

    std::filesystem::path dir;
    std::unique_ptr<GameProcess> game;
    std::unique_ptr<Player> player;
};

}  // namespace ww::test
