// One game per data folder: a second copy started on a folder in play says so and leaves the
// saved file to the first.
#include "app/InstanceLock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/GameProcess.h"
#include "support/RunGame.h"

namespace ww::test {
namespace {

namespace fs = std::filesystem;

class InstanceLockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ww-lock-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(InstanceLockTest, TheLockIsHeldOnceAndFreedWithItsHolder) {
    auto first = app::LockDataFolder(dir / "new");
    EXPECT_EQ(first->state(), app::InstanceLock::State::Held);
    EXPECT_EQ(app::LockDataFolder(dir / "new")->state(), app::InstanceLock::State::TakenElsewhere);
    first.reset();
    EXPECT_EQ(app::LockDataFolder(dir / "new")->state(), app::InstanceLock::State::Held);
}

TEST_F(InstanceLockTest, ASecondCopyOnAFolderInPlaySaysSoAndLeavesTheFileAlone) {
    GameProcess first({}, dir);
    ASSERT_TRUE(first.Send(R"({"cmd":"step","frames":5})").value("ok", false));

    RunOptions run;
    run.args = {"--headless", "--automation", "--data-dir", dir.string()};
    run.input = R"({"cmd":"scene","index":3})"
                "\n"
                R"({"cmd":"step","frames":30})"
                "\n";
    run.env = {{"SDL_AUDIODRIVER", "dummy"}};
    RunResult second = RunGame(run);
    EXPECT_EQ(second.exitStatus, 0) << second.err;
    EXPECT_NE(second.err.find("The game is already open on this data folder"), std::string::npos)
        << second.err;
    EXPECT_EQ(second.out, "") << "the second copy played";

    // The first copy plays and saves on as before, and once it is gone the folder is free.
    EXPECT_TRUE(first.Send(R"({"cmd":"scene","index":3})").value("ok", false));
    EXPECT_EQ(first.Finish(), 0);
    RunResult later = RunGame(run);
    EXPECT_EQ(later.exitStatus, 0) << later.err;
    EXPECT_NE(later.out.find(R"("scene":3)"), std::string::npos) << later.out;
}

// An import under a game in play would be undone by the game's next saves: it is refused.
TEST_F(InstanceLockTest, AnImportIsRefusedWhileTheGamePlaysOnTheFolder) {
    RunOptions exported;
    exported.args = {"--data-dir", (dir / "other").string(), "--export-progress",
                     (dir / "progress.json").string()};
    ASSERT_EQ(RunGame(exported).exitStatus, 0);
    const fs::path data = dir / "data";
    GameProcess game({}, data);
    ASSERT_TRUE(game.Send(R"({"cmd":"step","frames":5})").value("ok", false));
    RunOptions import;
    import.args = {"--data-dir", data.string(), "--import-progress",
                   (dir / "progress.json").string()};
    import.input = "y\n";
    RunResult r = RunGame(import);
    EXPECT_EQ(r.exitStatus, 1) << r.out << r.err;
    EXPECT_NE(r.err.find("the game is open on"), std::string::npos) << r.err;
    EXPECT_EQ(game.Finish(), 0);
}

// A kill frees the lock: the next start plays.
TEST_F(InstanceLockTest, AKilledCopyLeavesTheFolderFree) {
    {
        GameProcess first({}, dir);
        ASSERT_TRUE(first.Send(R"({"cmd":"step","frames":5})").value("ok", false));
        first.Kill();
    }
    GameProcess next({}, dir);
    EXPECT_TRUE(next.Send(R"({"cmd":"step","frames":5})").value("ok", false));
}

}  // namespace
}  // namespace ww::test
