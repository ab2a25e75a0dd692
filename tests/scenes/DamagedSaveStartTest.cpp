// A save damaged on disk, started by the real game: it says on the log and to the player what
// it found, plays on from what could be read (or a new game where nothing could), and keeps
// saving, so the next start after a kill finds the action done meanwhile.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "Player.h"
#include "SavedFile.h"
#include "storage/SqlitePreferenceStore.h"
#include "support/GameProcess.h"

namespace ww::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string WholeFileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

int DamagedCopies(const fs::path& dir) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        n += name.find(".damaged-") != std::string::npos &&
             name.find("-wal") == std::string::npos && name.find("-shm") == std::string::npos;
    }
    return n;
}

std::string SaveNoticeShown(GameProcess& game) {
    return ComponentOf(game.Send(R"({"cmd":"state"})"), "SaveNotice").value("lastNotice", "");
}

class DamagedSaveStartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ww-damaged-start-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        played = root / "played";
        dir = root / "data";
        // The game's stderr (its log) into a file the test reads.
        wrapper = root / "logged-game.sh";
        std::ofstream(wrapper) << "#!/bin/sh\nexec \"" << WW_BINARY << "\" \"$@\" 2>>\""
                               << (root / "game.log").string() << "\"\n";
        fs::permissions(wrapper, fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(root); }

    std::string TakeLog() {
        const fs::path log = root / "game.log";
        std::string text = WholeFileText(log);
        fs::remove(log);
        return text;
    }

    const Address level{0, 0, 4};
    fs::path root, played, dir, wrapper;
};

TEST_F(DamagedSaveStartTest, ItSaysWhatItFoundPlaysOnAndSavesAgain) {
    // A played save: seeded, one answer found, quit cleanly so the journal is folded in.
    Seed(played, 1000, level, 3);
    {
        GameProcess game({}, played);
        Player player(game);
        ASSERT_TRUE(player.OpenLevel(level));
        player.Spell(LevelRecord(level).answers[0]);
        ASSERT_EQ(game.Finish(), 0);
    }
    const fs::path name = storage::SqlitePreferenceStore::FILE_NAME;
    const Saved before = ReadSaved(played, level);
    ASSERT_TRUE(before.hasProgress);

    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        bool salvaged;
        const char* logged;
        const char* notice;
    };
    const std::vector<Case> cases{
        {"bytes 44-47 overwritten",
         [](const fs::path& file) {
             std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(44);
             f.write("\xff\xff\xff\x7f", 4);
         },
         true, "is damaged", "Saved progress was damaged: "},
        {"cut by one byte",
         [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) - 1); }, true,
         "is damaged", "Saved progress was damaged: "},
        {"0 bytes", [](const fs::path& file) { std::ofstream(file, std::ios::trunc); }, false,
         "held nothing", "Saved progress was empty: a new game starts"},
        {"1 byte", [](const fs::path& file) { std::ofstream(file, std::ios::trunc) << 'S'; }, false,
         "held nothing", "Saved progress was empty: a new game starts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::copy(played, dir, fs::copy_options::recursive);
        c.damage(dir / name);
        const Address opened = c.salvaged ? level : Address{0, 0, 0};

        json held, wheel;
        {
            GameProcess game({}, dir, wrapper);
            Player player(game);
            ASSERT_TRUE(player.OpenLevel(opened));
            EXPECT_EQ(SaveNoticeShown(game).rfind(c.notice, 0), 0u) << SaveNoticeShown(game);
            player.Click("ButtonShuffle");
            wheel = ComponentOf(game.Send(R"({"cmd":"state"})"), "PanScript")["indexes"];
            held = game.Send(R"({"cmd":"prefs"})")["prefs"];
            ASSERT_TRUE(held.is_object());
            game.Kill();
        }
        const std::string log = TakeLog();
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        EXPECT_EQ(DamagedCopies(dir), c.salvaged ? 1 : 0) << "the damaged file is kept aside";
        // A write through a damaged key index lands on another entry: the file would then
        // differ from what the game held.
        EXPECT_EQ(ReadEntries(dir), held);
        const Saved s = ReadSaved(dir, opened);
        EXPECT_EQ(json(s.wheel), wheel) << "the shuffle after the start is saved";
        if (c.salvaged) {
            EXPECT_EQ(s.coins, before.coins);
            EXPECT_EQ(s.unlocked, before.unlocked);
            EXPECT_EQ(s.extraProgress, before.extraProgress);
            EXPECT_EQ(s.progress, before.progress);
        } else {
            EXPECT_EQ(s.coins, 10);
            EXPECT_EQ(s.unlocked, opened);
        }

        // The next start finds a sound store holding the shuffle, and reports nothing.
        GameProcess next({}, dir, wrapper);
        Player player(next);
        ASSERT_TRUE(player.OpenLevel(opened));
        EXPECT_EQ(ComponentOf(next.Send(R"({"cmd":"state"})"), "PanScript")["indexes"], wheel);
        EXPECT_EQ(SaveNoticeShown(next), "");
        EXPECT_EQ(next.Finish(), 0);
        EXPECT_EQ(TakeLog(), "");
        EXPECT_EQ(DamagedCopies(dir), c.salvaged ? 1 : 0);
    }
}

}  // namespace
}  // namespace ww::test
