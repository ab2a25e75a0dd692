// How the real binary starts when the machine is hostile: no display, a tiny file-size limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

#include "support/RunGame.h"

namespace ww::test {
namespace {

namespace fs = std::filesystem;

// A headless automation run of these command lines (data folder and further options in
// `args`), with a silent sound driver.
RunOptions AutomationRun(std::vector<std::string> args, const std::vector<std::string>& lines) {
    // Each command gets its own newline, as the game is driven line by line. Callers may still
    // adjust the result before running it, as the file-size test does.
    RunOptions run;
    run.args = {"--headless", "--automation"};
    run.args.insert(run.args.end(), args.begin(), args.end());
    for (const auto& line : lines)
        run.input += line + "\n";
    run.env = {{"SDL_AUDIODRIVER", "dummy"}};
    return run;
}

// Gives one entry per output line. A line that is not JSON stays in as a discarded value instead
// of throwing, so callers must check is_object before reading fields.
std::vector<nlohmann::json> Answers(const std::string& out) {
    std::vector<nlohmann::json> answers;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line))
        answers.push_back(nlohmann::json::parse(line, nullptr, false));
    return answers;
}

// Each test gets its own randomly named folder, removed with the fixture, so no saved data passes
// from one test to another.
class StartupFaultsTest : public ::testing::Test {
  protected:
    StartupFaultsTest() {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("wordwheel-startup-" + std::to_string(rd()));
        fs::create_directories(dir);
    }
    ~StartupFaultsTest() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(StartupFaultsTest, WithoutADisplayItSaysSoAndEndsInsteadOfRunningInvisibly) {
    // The first round has no SDL_VIDEODRIVER. The second names SDL's offscreen driver, which needs
    // no display and could otherwise let the game run with nobody seeing it.
    for (std::optional<std::string> driver : {std::optional<std::string>{}, {"offscreen"}}) {
        SCOPED_TRACE(driver.value_or("no SDL_VIDEODRIVER"));
        RunOptions run;
        run.args = {"--data-dir", dir.string()};
        run.env = {{"DISPLAY", std::nullopt},
                   {"WAYLAND_DISPLAY", std::nullopt},
                   {"SDL_VIDEODRIVER", driver},
                   {"SDL_AUDIODRIVER", "dummy"}};
        // No quit command is sent, so a game that started after all is bounded by this time limit.
        run.timeoutSeconds = 20;
        RunResult r = RunGame(run);
        // No signal together with status 1 means the game ended by its own decision and did not
        // crash.
        EXPECT_EQ(r.signal, 0);
        EXPECT_EQ(r.exitStatus, 1);
        EXPECT_NE(r.err.find("no display found: set DISPLAY or run with --headless"),
                  std::string::npos)
            << r.err;
    }
}

TEST_F(StartupFaultsTest, AFileSizeLimitFailsSavesButNeverKillsTheGame) {
    // The limits go from no bytes at all to 16 KiB, so writing can fail at once or only after part
    // of the data.
    for (long limit : {0L, 4096L, 16 * 1024L}) {
        SCOPED_TRACE(limit);
        // Emptied for each limit, so files saved under one limit cannot affect the next round.
        fs::remove_all(dir);
        fs::create_directories(dir);
        RunOptions run = AutomationRun({"--data-dir", dir.string(), "--log-level", "error"},
                                       {R"({"cmd":"scene","index":3})",
                                        R"({"cmd":"step","frames":120})", R"({"cmd":"quit"})"});
        run.fileSizeLimit = limit;
        RunResult r = RunGame(run);
        // On POSIX systems a write past the file-size limit raises SIGXFSZ, which ends a process
        // by default. No signal here shows that the game outlived its failed writes.
        EXPECT_EQ(r.signal, 0) << r.err;
        EXPECT_EQ(r.exitStatus, 0) << r.err;
        EXPECT_NE(r.out.find(R"("scene":3)"), std::string::npos) << r.out;
    }
}

TEST_F(StartupFaultsTest, ARecordWithLettersOutsideAToZIsRefusedAndAutomationGoesOn) {
    fs::path assets = dir / "assets";
    // The test works on a copy, so the shared test assets keep their original level.
    fs::copy(WW_TEST_ASSETS_DIR, assets, fs::copy_options::recursive);
    std::ifstream in(assets / "levels.json");
    nlohmann::json levels = nlohmann::json::parse(in);
    // Closed before the same path is opened again for writing below.
    in.close();
    // The middle letter becomes a u with umlaut, which lies outside a-z, while the record stays
    // valid JSON.
    levels["World_0/SubWorld_0/Level_0"]["word"] = "t\u00fcc";
    std::ofstream(assets / "levels.json") << levels.dump();

    RunResult r = RunGame(AutomationRun(
        {"--data-dir", (dir / "data").string(), "--assets", assets.string()},
        {R"({"cmd":"scene","index":3})", R"({"cmd":"step","frames":30})", R"({"cmd":"state"})"}));
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_NE(r.err.find("outside a-z"), std::string::npos) << r.err;
    // Three commands are sent, so three positive answers show that automation went on after the
    // level was refused.
    int ok = 0;
    for (const auto& answer : Answers(r.out))
        ok += answer.is_object() && answer.value("ok", false);
    EXPECT_EQ(ok, 3) << r.out;
}

TEST_F(StartupFaultsTest, ADataFolderThatCannotBeUsedIsToldToThePlayer) {
    const fs::path notAFolder = dir / "data";
    // A regular file takes the folder's path, so no folder can be created there.
    std::ofstream(notAFolder) << "a file where the data folder should be";
    RunResult r = RunGame(AutomationRun({"--data-dir", notAFolder.string()},
                                        {R"({"cmd":"step","frames":30})", R"({"cmd":"state"})"}));
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    std::string told;
    for (const auto& answer : Answers(r.out)) {
        // Only answers that carry an object tree are searched. If none holds a notice, `told`
        // stays empty and the comparison below fails.
        if (!answer.is_object() || !answer.contains("tree")) continue;
        for (auto& o : answer["tree"])
            if (o["components"].contains("SaveNotice"))
                told = o["components"]["SaveNotice"].value("lastNotice", "");
    }
    EXPECT_EQ(told, "Progress can't be saved: the data folder is not a folder");
}

}  // namespace
}  // namespace ww::test
