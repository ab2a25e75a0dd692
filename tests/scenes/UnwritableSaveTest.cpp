// A data folder the game can read but not write: the player's saved progress is shown, and
// what they do meanwhile is saved on top of it once the folder can be written again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Player.h"
#include "SavedFile.h"
#include "storage/SqlitePreferenceStore.h"
#include "support/GameProcess.h"
#include "support/RunGame.h"

namespace ww::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string Notice(GameProcess& game) {
    json state = game.Send(R"({"cmd":"state"})");
    return ComponentOf(state, "SaveNotice").value("lastNotice", "");
}

class UnwritableSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ww-unwritable-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        dir = root / "data";
        fs::create_directories(dir);
        Seed(dir, 1000, level, 3);
        seeded = ReadEntries(dir);
    }
    void TearDown() override { fs::remove_all(root); }

    const Address level{0, 0, 4};
    fs::path root, dir;
    json seeded;
};

TEST_F(UnwritableSaveTest, AJournalThatIsAFolderShowsTheSaveAndSavesOnTopOnceItIsGone) {
    const fs::path wal = dir / (std::string(storage::SqlitePreferenceStore::FILE_NAME) + "-wal");
    fs::create_directories(wal);
    GameProcess game({}, dir);
    Player player(game);
    EXPECT_EQ(game.Send(R"({"cmd":"prefs"})")["prefs"], seeded) << "the saved progress is shown";
    ASSERT_TRUE(player.OpenLevel(level));
    player.Click("ButtonHint");
    EXPECT_EQ(Notice(game).rfind("Progress can't be saved", 0), 0u) << Notice(game);

    fs::remove(wal);
    player.StepFrames(400);  // the store tries the file again every few failed saves
    game.Kill();
    Saved s = ReadSaved(dir, level);
    EXPECT_EQ(s.coins, 850) << "the hint paid meanwhile is saved";
    EXPECT_EQ(s.hints, 1);
    EXPECT_EQ(s.unlocked, level);
    EXPECT_EQ(s.extraProgress, 3);
}

// Under 32 KB the store cannot even make its shared-memory file.
TEST_F(UnwritableSaveTest, AFileSizeLimitShowsTheSave) {
    RunOptions run;
    run.args = {"--headless", "--automation", "--data-dir", dir.string()};
    run.input = "{\"cmd\":\"prefs\"}\n";
    run.env = {{"SDL_AUDIODRIVER", "dummy"}};
    run.fileSizeLimit = 16 * 1024;
    RunResult r = RunGame(run);
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    json answer = json::parse(r.out, nullptr, false);
    ASSERT_TRUE(answer.is_object()) << r.out;
    EXPECT_EQ(answer["prefs"], seeded);
}

// Root writes through file permissions, so the folder is made read-only by a read-only bind
// mount in a mount namespace of the game's own.
TEST_F(UnwritableSaveTest, AReadOnlyFolderShowsTheSaveAndLeavesTheFileAsItWas) {
    if (std::system("unshare -m true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "this machine gives no mount namespace (unshare -m), so no read-only "
                        "bind mount";
    const fs::path wrapper = root / "read-only-game.sh";
    std::ofstream(wrapper) << "#!/bin/sh\n"
                              "exec unshare -m sh -c 'mount --bind \"$0\" \"$0\" && "
                              "mount -o remount,bind,ro \"$0\" && exec \"$@\"' \""
                           << dir.string() << "\" \"" << WW_BINARY << "\" \"$@\"\n";
    fs::permissions(wrapper, fs::perms::owner_all);
    const fs::path file = dir / storage::SqlitePreferenceStore::FILE_NAME;
    const std::string before = Bytes(file);

    GameProcess game({}, dir, wrapper);
    Player player(game);
    EXPECT_EQ(game.Send(R"({"cmd":"prefs"})")["prefs"], seeded) << "the saved progress is shown";
    ASSERT_TRUE(player.OpenLevel(level));
    player.Click("ButtonHint");
    player.StepFrames(60);
    EXPECT_EQ(Notice(game), "Progress can't be saved: the data folder is read-only");
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_EQ(Bytes(file), before);
    EXPECT_EQ(ReadEntries(dir), seeded);
}

// A folder with 100 KB free (a small tmpfs of the game's own): a long session of saves keeps
// saving, because the journal never grows with the number of commits.
TEST_F(UnwritableSaveTest, ASmallDiskKeepsSavingThroughALongSession) {
    if (std::system("unshare -m true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "this machine gives no mount namespace (unshare -m), so no small tmpfs";
    const fs::path seed = root / "seed", after = root / "after";
    fs::rename(dir, seed);
    fs::create_directories(dir);
    fs::create_directories(after);
    const fs::path wrapper = root / "small-disk-game.sh";
    std::ofstream(wrapper) << "#!/bin/sh\n"
                              "exec unshare -m sh -c 'mount -t tmpfs -o size=100k tmpfs \"$0\" && "
                              "cp -a \""
                           << seed.string() << "\"/. \"$0\"/ && \"$@\"; s=$?; cp -a \"$0\"/. \""
                           << after.string() << "\"/; exit $s' \"" << dir.string() << "\" \""
                           << WW_BINARY << "\" \"$@\"\n";
    fs::permissions(wrapper, fs::perms::owner_all);
    GameProcess game({}, dir, wrapper);
    Player player(game);
    ASSERT_TRUE(player.OpenLevel(level));
    int shuffled = 0;
    for (int i = 0; i < 300; ++i)  // one commit each
        shuffled += game.Send(R"({"cmd":"click","name":"ButtonShuffle"})").value("ok", false);
    EXPECT_EQ(shuffled, 300);
    player.StepFrames(30);
    EXPECT_EQ(Notice(game), "") << "saving stopped";
    const json wheel = ComponentOf(game.Send(R"({"cmd":"state"})"), "PanScript")["indexes"];
    EXPECT_EQ(game.Finish(), 0);
    Saved s = ReadSaved(after, level);
    EXPECT_EQ(json(s.wheel), wheel) << "the last shuffle is on the file";
    EXPECT_EQ(s.coins, 1000);
}

}  // namespace
}  // namespace ww::test
