// Progress a player carries between data folders, through the real binary: exported with
// --export-progress or the settings' button, imported with --import-progress or the
// settings' button, and what reaches the file checked with the game's own storage code.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "SavedFile.h"
#include "support/GameProcess.h"
#include "support/RunGame.h"

namespace ww::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Reads in binary so that no line-end translation hides a changed byte when two snapshots are
// compared. A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // a game process opens the file. An existing file is truncated, which lets a loop reuse one
    // path.
    std::ofstream(file, std::ios::binary) << bytes;
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    // Keyed by the path relative to `dir`, so comparing two maps shows added, removed and renamed
    // files as well as changed bytes. Empty directories leave no trace in it.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), dir).string()] = ReadBytes(entry.path());
    return files;
}

// Each test gets a randomly named root of its own, so tests running side by side do not share
// files. Data folders and carried files all live below it and go with it in the destructor.
class ProgressTransferTest : public ::testing::Test {
  protected:
    ProgressTransferTest() {
        std::random_device rd;
        root = fs::temp_directory_path() / ("wordwheel-progress-" + std::to_string(rd()));
        fs::create_directories(root);
    }
    ~ProgressTransferTest() override { fs::remove_all(root); }

    // A data folder with progress of a player who has played for a while.
    fs::path Played(const std::string& name, int coins, const Address& unlocked) {
        fs::path dir = root / name;
        Seed(dir, coins, unlocked, 3);
        // The seeded folder is then run through the real game, and a setting toggled, so that it
        // also holds entries the game itself wrote. Callers may read the folder because the
        // process has finished by the time this returns.
        GameProcess game({}, dir);
        game.Send(R"({"cmd":"step","frames":60})");
        game.Send(R"({"cmd":"click","name":"ButtonSettings"})");
        game.Send(R"({"cmd":"step","frames":30})");
        game.Send(R"({"cmd":"click","name":"ToggleHighContrast"})");
        game.Send(R"({"cmd":"step","frames":30})");
        // EXPECT rather than ASSERT: gtest's fatal assertions return without a value, which a
        // function returning a path cannot do.
        EXPECT_EQ(game.Finish(), 0);
        return dir;
    }

    // Kept apart from Run so that a test can adjust the options, such as the kill delay, before
    // starting the process. Without `input` the process gets no answer to a question it asks.
    static RunOptions Command(std::vector<std::string> args, std::string input = {}) {
        RunOptions options;
        options.args = std::move(args);
        options.args.insert(options.args.end(), {"--log-level", "silent"});
        options.input = std::move(input);
        return options;
    }
    static RunResult Run(std::vector<std::string> args, std::string input = {}) {
        return RunGame(Command(std::move(args), std::move(input)));
    }

    // What the home screen shows a player starting the game on `dir`.
    static json HomeScreen(const fs::path& dir) {
        // This starts the game on the folder, which may write there, so compare stored entries
        // before calling it.
        GameProcess game({}, dir);
        game.Send(R"({"cmd":"step","frames":60})");
        json state = game.Send(R"({"cmd":"state"})");
        json play = ComponentOf(state, "ButtonPlay");
        json amount = game.Send(R"({"cmd":"find","name":"RubyBalance/Amount"})");
        EXPECT_EQ(game.Finish(), 0);
        // Each inner pair starting with a string makes the outer braces a JSON object; the three
        // numbers become an array, as in {"level": [1, 2, 7], "rubies": "345"}. The rubies are the
        // text on screen, hence a string.
        return {{"level", {play["world"], play["subWorld"], play["level"]}},
                {"rubies", amount["objects"][0].value("text", "")}};
    }

    fs::path root;
};

TEST_F(ProgressTransferTest, ExportedOnOneFolderImportsWholeOnAFreshOne) {
    fs::path from = Played("from", 345, {1, 2, 7});
    fs::path file = root / "carried.json";
    RunResult exported = Run({"--data-dir", from.string(), "--export-progress", file.string()});
    ASSERT_EQ(exported.exitStatus, 0) << exported.err;

    // Not created here: the import has to cope with a data folder that does not exist yet.
    fs::path to = root / "to";
    RunResult imported =
        Run({"--data-dir", to.string(), "--import-progress", file.string()}, "y\n");
    ASSERT_EQ(imported.exitStatus, 0) << imported.err;
    EXPECT_NE(imported.out.find("345 rubies"), std::string::npos) << imported.out;

    json entries = ReadEntries(from);
    // Guards the equality below, which two nearly empty stores would also pass.
    EXPECT_GT(entries.size(), 5u) << "the game wrote entries of its own";
    EXPECT_EQ(ReadEntries(to), entries);
    EXPECT_EQ(HomeScreen(to), HomeScreen(from));
    EXPECT_EQ(HomeScreen(to)["rubies"], "345");

    // The fresh folder's own (empty) progress was written aside, and imports back.
    std::vector<fs::path> backups;
    for (const auto& e : fs::directory_iterator(to))
        if (e.path().filename().string().rfind("wordwheel-backup-", 0) == 0)
            backups.push_back(e.path());
    ASSERT_EQ(backups.size(), 1u);
    // Spells the answer out as "yes", where the first import used "y"; both must be accepted.
    ASSERT_EQ(Run({"--data-dir", to.string(), "--import-progress", backups[0].string()}, "yes\n")
                  .exitStatus,
              0);
    EXPECT_EQ(ReadSaved(to).coins, 10) << "a fresh start's balance";
}

TEST_F(ProgressTransferTest, ImportAsksFirstAndADeclineChangesNothing) {
    fs::path from = Played("from", 50, {0, 0, 4});
    fs::path file = root / "carried.json";
    ASSERT_EQ(Run({"--data-dir", from.string(), "--export-progress", file.string()}).exitStatus, 0);
    fs::path to = Played("to", 900, {2, 0, 1});
    auto before = Snapshot(to);
    // A no, a bare return and the end of input must all count as declining. One target folder
    // serves all three rounds because none may change it.
    for (const char* answer : {"n\n", "\n", ""}) {
        SCOPED_TRACE(answer);
        RunResult declined =
            Run({"--data-dir", to.string(), "--import-progress", file.string()}, answer);
        EXPECT_EQ(declined.exitStatus, 1);
        EXPECT_NE(declined.out.find("holds 0 levels solved, 50 rubies"), std::string::npos)
            << declined.out;
        EXPECT_NE(declined.out.find("Your progress now: 0 levels solved, 900 rubies"),
                  std::string::npos)
            << declined.out;
        // Compares whole files rather than entries, so even a backup written before the question
        // was answered would fail.
        EXPECT_EQ(Snapshot(to), before);
    }
}

TEST_F(ProgressTransferTest, BadFilesAreRefusedWithTheirReasonAndTheFolderStaysByteIdentical) {
    fs::path mine = Played("mine", 700, {3, 1, 2});
    fs::path good = root / "good.json";
    ASSERT_EQ(Run({"--data-dir", mine.string(), "--export-progress", good.string()}).exitStatus, 0);
    const std::string text = ReadBytes(good);
    // Changes only the first occurrence. If `from` is absent the test fails, and the text comes
    // back as it was.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = text;
        auto at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? t : t.replace(at, from.size(), to);
    };
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    };
    // The edited cases stay well-formed JSON, so they get past parsing to the later checks. The
    // last is 52,428,800 opening braces, which must be refused for its size and not for its
    // syntax.
    const std::vector<Case> cases{
        {"truncated", text.substr(0, text.size() * 2 / 3), "cut short"},
        {"checksum wrong", replaced("\"type\": \"int\"", "\"type\": \"float\""),
         "checksum does not match"},
        {"not JSON", "\x89PNG\r\n\x1a\n a picture, not progress", "not a progress file"},
        {"another game's", R"({"format":"other-word-game","version":3,"coins":99999})",
         "another program"},
        {"a future version", replaced("\"version\": 1", "\"version\": 7"), "newer wordwheel"},
        {"50 MB", std::string(50 * 1024 * 1024, '{'), "too large"},
    };
    const auto before = Snapshot(mine);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path bad = root / "bad.json";
        WriteBytes(bad, c.bytes);
        // The answer is yes, so a refusal cannot be mistaken for a decline, which exits with 1
        // too.
        RunResult r = Run({"--data-dir", mine.string(), "--import-progress", bad.string()}, "y\n");
        EXPECT_EQ(r.exitStatus, 1);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("Nothing was changed."), std::string::npos) << r.err;
        EXPECT_EQ(Snapshot(mine), before);
    }
}

TEST_F(ProgressTransferTest, AKillDuringImportLeavesTheOldOrTheNewProgressWhole) {
    fs::path from = Played("from", 123, {4, 4, 9});
    fs::path file = root / "carried.json";
    ASSERT_EQ(Run({"--data-dir", from.string(), "--export-progress", file.string()}).exitStatus, 0);
    const json newEntries = ReadEntries(from);

    fs::path to = Played("to", 456, {1, 0, 0});
    const json oldEntries = ReadEntries(to);
    // Were the two equal, every outcome below would count as both old and new and prove nothing.
    ASSERT_NE(oldEntries, newEntries);
    int sawOld = 0, sawNew = 0;
    // Microseconds, from an immediate kill up to 0.16 s, to hit different stages of the import.
    for (int delay : {0, 2000, 5000, 10000, 20000, 40000, 80000, 160000}) {
        SCOPED_TRACE(delay);
        fs::path dir = root / ("kill-" + std::to_string(delay));
        // Every round needs its own copy, since an import that completes leaves the new progress
        // behind.
        fs::copy(to, dir, fs::copy_options::recursive);
        RunOptions options =
            Command({"--data-dir", dir.string(), "--import-progress", file.string()}, "y\n");
        options.killAfterMicroseconds = delay;
        // The result is ignored: whether the process was killed or finished first depends on the
        // machine.
        RunGame(options);
        json now = ReadEntries(dir);
        // Files written aside do not count: only the store is progress.
        bool isOld = now == oldEntries, isNew = now == newEntries;
        EXPECT_TRUE(isOld || isNew) << now.dump().substr(0, 400);
        sawOld += isOld;
        sawNew += isNew;
    }
    // Not asserted: on a fast machine every kill may land after the commit.
    std::cout << "kills that left the old progress: " << sawOld << ", the new: " << sawNew << "\n";
}

TEST_F(ProgressTransferTest, SettingsExportImportAndStartOverWritingTheOldProgressAside) {
    fs::path dir = Played("player", 640, {2, 3, 5});
    const json played = ReadEntries(dir);
    auto files = [&](const char* prefix) {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind(prefix, 0) == 0) found.push_back(e.path());
        return found;
    };
    // The fixed clock is noon UTC on 2 January 2027, so the date in the export's name is the same
    // in any time zone less than twelve hours from UTC.
    GameProcess game({"--clock", "1798891200"}, dir);
    auto click = [&](const char* name) {
        json answer = game.SendJson({{"cmd", "click"}, {"name", name}});
        EXPECT_EQ(answer["ok"], true) << name << ": " << answer.dump();
        // Lets the game run on so that whatever the click opened is there for the next one.
        game.Send(R"({"cmd":"step","frames":40})");
    };
    game.Send(R"({"cmd":"step","frames":60})");
    click("ButtonSettings");
    click("ButtonExportProgress");
    ASSERT_EQ(files("wordwheel-progress-").size(), 1u);
    EXPECT_EQ(files("wordwheel-progress-")[0].filename(), "wordwheel-progress-2027-01-02.json");
    click("ButtonOk");

    click("ButtonStartOver");
    click("ButtonYes");
    // Read while the game still runs, between the two confirmations: the store must be untouched
    // until the second yes.
    EXPECT_EQ(ReadSaved(dir).coins, 640) << "one yes is not enough";
    click("ButtonYes");
    game.Send(R"({"cmd":"step","frames":60})");
    Saved fresh = ReadSaved(dir);
    EXPECT_EQ(fresh.coins, 10);
    EXPECT_EQ(fresh.unlocked, (Address{0, 0, 0}));
    EXPECT_EQ(ReadEntries(dir).value("high_contrast_enabled", json()),
              played.value("high_contrast_enabled", json()))
        << "settings stay";
    ASSERT_EQ(files("wordwheel-backup-").size(), 1u);

    // The export made before is the newest one; importing it brings everything back.
    click("ButtonSettings");
    click("ButtonImportProgress");
    json message = game.Send(R"({"cmd":"find","name":"YesNo/Panel/Message"})");
    EXPECT_NE(message.dump().find("640 rubies"), std::string::npos) << message.dump();
    click("ButtonYes");
    game.Send(R"({"cmd":"step","frames":60})");
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_EQ(ReadSaved(dir).coins, 640);
    EXPECT_EQ(ReadSaved(dir).unlocked, (Address{2, 3, 5}));
    // One backup from starting over and one from the import, which writes aside the fresh progress
    // it replaces.
    EXPECT_EQ(files("wordwheel-backup-").size(), 2u);
}

}  // namespace
}  // namespace ww::test
