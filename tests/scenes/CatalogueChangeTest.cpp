// An update brings a new catalogue while a player is in the middle of a level: the real game
// plays on an older catalogue, quits, and starts again on the shipped one with the same data
// folder. The saved progress of the level whose answers changed no longer fits and is
// dropped; the unlocked position, the rubies and the solved levels stay; the level plays to
// its end. (Progress that would still fit is the one-off repair's job: FixIssuesTest.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace ww::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
}

std::vector<std::string> SplitAtBars(const std::string& list) {
    std::vector<std::string> out;
    std::stringstream in(list);
    std::string word;
    while (std::getline(in, word, '|'))
        if (!word.empty()) out.push_back(word);
    return out;
}

// Drags across the wheel's letters to spell `word` (lower case), each letter slot used once.
void Drag(GameProcess& game, const std::string& word) {
    std::map<char, std::vector<json>> slots;
    const json found = game.Send(R"({"cmd":"find","name":"CenterPoint/Letter"})");
    for (auto& o : found["objects"]) {
        std::string text = o.value("text", "");
        if (text.size() != 1) continue;
        auto rect = o["rect"];
        slots[char(std::tolower(static_cast<unsigned char>(text[0])))].push_back(
            json::array({rect[0].get<double>() + rect[2].get<double>() / 2,
                         rect[1].get<double>() + rect[3].get<double>() / 2}));
    }
    json points = json::array();
    for (char c : word) {
        ASSERT_FALSE(slots[c].empty()) << "no letter '" << c << "' left on the wheel for " << word;
        points.push_back(slots[c].back());
        slots[c].pop_back();
    }
    game.SendJson({{"cmd", "drag"}, {"points", points}, {"frames_per_point", 4}});
    game.Send(R"({"cmd":"step","frames":60})");
}

// The state of every level button on screen, by level: "solved", "current" or "locked".
std::map<int, std::string> LevelStates(GameProcess& game) {
    std::map<int, std::string> out;
    const json state = game.Send(R"({"cmd":"state"})");
    for (auto& o : state["tree"])
        if (o["components"].contains("LevelButtonScript")) {
            const json& b = o["components"]["LevelButtonScript"];
            out[b["level"].get<int>()] = b["state"].get<std::string>();
        }
    return out;
}

std::vector<json> Lines(GameProcess& game) {
    std::vector<json> out;
    const json state = game.Send(R"({"cmd":"state"})");
    for (auto& o : state["tree"])
        if (o["components"].contains("LineWordScript"))
            out.push_back(o["components"]["LineWordScript"]);
    return out;
}

std::string Balance(GameProcess& game) {
    const json found = game.Send(R"({"cmd":"find","name":"RubyBalance/Amount"})");
    return found["objects"].empty() ? "" : found["objects"][0].value("text", "");
}

class CatalogueChange : public ::testing::Test {
  protected:
    CatalogueChange() {
        std::random_device rd;
        root = fs::temp_directory_path() / ("wordwheel-catalogue-" + std::to_string(rd()));
        fs::create_directories(root / "data");
        fs::create_directories(root / "old-assets");
        for (const auto& entry : fs::directory_iterator(WW_TEST_ASSETS_DIR))
            fs::copy(entry.path(), root / "old-assets" / entry.path().filename());
    }
    ~CatalogueChange() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
};

TEST_F(CatalogueChange, APlayerMidLevelKeepsAWorkingGame) {
    const json shipped = ReadJson(fs::path(WW_TEST_ASSETS_DIR) / "levels.json");
    auto path = [](int level) { return "World_0/SubWorld_0/Level_" + std::to_string(level); };
    // The older catalogue had other letters and more answers on the sixth level (one whose
    // progress the one-off repair leaves to the board).
    const int mid = 5;
    json old = shipped;
    old[path(mid)] = shipped[path(10)];
    const auto oldAnswers = SplitAtBars(old[path(mid)]["answers"]);
    const auto newAnswers = SplitAtBars(shipped[path(mid)]["answers"]);
    ASSERT_NE(oldAnswers.size(), newAnswers.size()) << "the test needs a change of shape";
    std::ofstream(root / "old-assets" / "levels.json") << old.dump();

    {
        // Win the first five levels, go on to the sixth and find one of its answers.
        GameProcess game({"--assets", (root / "old-assets").string()}, root / "data");
        ASSERT_EQ(game.Send(R"({"cmd":"scene","index":3})")["scene"], 3);
        game.Send(R"({"cmd":"step","frames":40})");
        game.Send(R"({"cmd":"key","key":"back"})");  // close how-to-play
        game.Send(R"({"cmd":"step","frames":20})");
        for (int level = 0; level < mid; ++level) {
            for (const std::string& a : SplitAtBars(old[path(level)]["answers"]))
                Drag(game, a);
            game.Send(R"({"cmd":"step","frames":60})");
            ASSERT_EQ(game.Send(R"({"cmd":"click","name":"ButtonNext"})")["ok"], true)
                << "level " << level << " not won";
            game.Send(R"({"cmd":"step","frames":60})");
        }
        ASSERT_EQ(ComponentOf(game.Send(R"({"cmd":"state"})"), "MainControllerScript")["level"],
                  mid);
        Drag(game, oldAnswers.back());
        ASSERT_EQ(Lines(game).size(), oldAnswers.size());
        EXPECT_TRUE(game.Send(R"({"cmd":"prefs"})")["prefs"].contains("level_progress"));
        EXPECT_EQ(Balance(game), "20");
        EXPECT_EQ(game.Finish(), 0);
    }

    GameProcess game({}, root / "data");
    ASSERT_EQ(game.Send(R"({"cmd":"scene","index":2})")["scene"], 2);
    game.Send(R"({"cmd":"step","frames":10})");
    auto states = LevelStates(game);
    EXPECT_EQ(states[mid - 1], "solved");
    EXPECT_EQ(states[mid], "current") << "the unlocked position stays";
    EXPECT_EQ(states[mid + 1], "locked");

    ASSERT_EQ(game.Send(R"({"cmd":"click","name":"LevelButton","index":)" + std::to_string(mid) +
                        "}")["ok"],
              true);
    EXPECT_EQ(game.Send(R"({"cmd":"step","frames":60})")["scene"], 3);
    auto lines = Lines(game);
    ASSERT_EQ(lines.size(), newAnswers.size());
    for (const json& line : lines)
        EXPECT_EQ(line["isShown"], false) << line.dump();
    EXPECT_FALSE(game.Send(R"({"cmd":"prefs"})")["prefs"].contains("level_progress"))
        << "the progress that no longer fits is dropped";
    EXPECT_EQ(Balance(game), "20");

    for (const std::string& a : newAnswers)
        Drag(game, a);
    game.Send(R"({"cmd":"step","frames":60})");
    json state = game.Send(R"({"cmd":"state"})");
    EXPECT_EQ(ComponentOf(state, "MainControllerScript")["isGameComplete"], true);
    EXPECT_EQ(ComponentOf(state, "DialogController")["current"], "Win");
    EXPECT_EQ(Balance(game), "22");

    ASSERT_EQ(game.Send(R"({"cmd":"click","name":"ButtonMenu"})")["ok"], true);
    EXPECT_EQ(game.Send(R"({"cmd":"step","frames":60})")["scene"], 2);
    states = LevelStates(game);
    EXPECT_EQ(states[mid], "solved");
    EXPECT_EQ(states[mid + 1], "current");
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace ww::test
