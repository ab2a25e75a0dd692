// What a player earns survives a kill at any moment. The real game is played through the
// automation protocol, killed with SIGKILL right after an action (or inside the animation
// that follows it), and started again on the same data folder; what the file holds is read
// with the game's own storage code from a copy of it. Every action is either wholly there
// or wholly absent, rubies are never lost or paid twice, and the unlocked position never
// moves back.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "SavedFile.h"
#include "support/GameProcess.h"

namespace ww::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Record {
    std::vector<std::string> answers, validWords;
};

std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> out;
    std::string item;
    for (char c : list + "|") {
        if (c != '|') {
            item += c;
        } else if (!item.empty()) {
            out.push_back(item);
            item.clear();
        }
    }
    return out;
}

Record LevelRecord(const Address& a) {
    std::ifstream in(std::string(WW_TEST_ASSETS_DIR) + "/levels.json");
    json levels = json::parse(in);
    json r = levels.at("World_" + std::to_string(a[0]) + "/SubWorld_" + std::to_string(a[1]) +
                       "/Level_" + std::to_string(a[2]));
    return {Split(r["answers"].get<std::string>()), Split(r["validWords"].get<std::string>())};
}

std::string Upper(std::string s) {
    for (char& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

class DurabilityTest : public ::testing::Test {
  protected:
    DurabilityTest() {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("wordwheel-durability-" + std::to_string(rd()));
        fs::create_directories(dir);
    }
    ~DurabilityTest() override {
        game.reset();
        fs::remove_all(dir);
    }

    // Starts the game on the folder and opens the level as a player would: the world
    // selection, its first sub-world, the level's button.
    void OpenLevel(const Address& level) {
        game = std::make_unique<GameProcess>(std::vector<std::string>{}, dir);
        ASSERT_EQ(game->Send(R"({"cmd":"scene","index":1})")["scene"], 1);
        ASSERT_EQ(
            game->SendJson({{"cmd", "click"}, {"name", "WorldItem"}, {"index", level[1]}})["ok"],
            true);
        ASSERT_EQ(game->Send(R"({"cmd":"step","frames":40})")["scene"], 2);
        ASSERT_EQ(
            game->SendJson({{"cmd", "click"}, {"name", "LevelButton"}, {"index", level[2]}})["ok"],
            true);
        ASSERT_EQ(game->Send(R"({"cmd":"step","frames":40})")["scene"], 3);
        json controller = ComponentOf(game->Send(R"({"cmd":"state"})"), "MainControllerScript");
        ASSERT_EQ(controller["level"], level[2]);
    }
    Saved KillAndRead(const Address& level) {
        game->Kill();
        game.reset();
        return ReadSaved(dir, level);
    }

    // The wheel's letters on screen, in slot order of appearance: text and window centre.
    std::vector<std::pair<char, std::array<double, 2>>> Letters() {
        std::vector<std::pair<char, std::array<double, 2>>> out;
        json state = game->Send(R"({"cmd":"state"})");
        for (auto& o : state["tree"]) {
            std::string path = o.value("path", "");
            std::string text = o.value("text", "");
            if (path.find("CenterPoint/") == std::string::npos || text.size() != 1) continue;
            auto r = o["rect"];
            out.push_back({text[0],
                           {r[0].get<double>() + r[2].get<double>() / 2,
                            r[1].get<double>() + r[3].get<double>() / 2}});
        }
        return out;
    }
    // Drags across the wheel's letters of `word` (each wheel letter used once).
    void Spell(const std::string& word) {
        auto letters = Letters();
        std::set<size_t> used;
        json points = json::array();
        for (char c : Upper(word)) {
            size_t i = 0;
            while (i < letters.size() && (letters[i].first != c || used.count(i)))
                ++i;
            ASSERT_LT(i, letters.size()) << "no free " << c << " on the wheel for " << word;
            used.insert(i);
            points.push_back({letters[i].second[0], letters[i].second[1]});
        }
        ASSERT_EQ(
            game->SendJson({{"cmd", "drag"}, {"points", points}, {"frames_per_point", 3}})["ok"],
            true);
    }
    void Click(const std::string& name) {
        ASSERT_EQ(game->SendJson({{"cmd", "click"}, {"name", name}})["ok"], true) << name;
    }
    void StepFrames(int n) { game->SendJson({{"cmd", "step"}, {"frames", n}}); }

    fs::path dir;
    std::unique_ptr<GameProcess> game;
};

static int Revealed(const std::vector<std::string>& progress) {
    int n = 0;
    for (auto& line : progress)
        for (char c : line)
            n += c == '1';
    return n;
}

// The first level of the first sub-world that has valid words, for the extra-word steps.
Address LevelWithExtraWords() {
    for (int level = 1; level < 14; ++level)
        if (!LevelRecord({0, 0, level}).validWords.empty()) return {0, 0, level};
    return {0, 0, 0};
}

TEST_F(DurabilityTest, EveryActionIsWhollyThereAfterAKill) {
    const Address level = LevelWithExtraWords();
    ASSERT_GT(level[2], 0) << "the first sub-world has no level with extra words";
    const Address next{0, 0, level[2] + 1};
    const Record record = LevelRecord(level);
    ASSERT_GE(record.answers.size(), 2u);
    Seed(dir, 1000, level, 4);

    // A found answer.
    OpenLevel(level);
    Spell(record.answers[0]);
    Saved s = KillAndRead(level);
    ASSERT_TRUE(s.hasProgress);
    EXPECT_EQ(Revealed(s.progress), int(record.answers[0].size()));
    EXPECT_EQ(s.coins, 1000);

    // A hint: the debit and the letter land together.
    OpenLevel(level);
    Click("ButtonHint");
    s = KillAndRead(level);
    EXPECT_EQ(s.coins, 850);
    EXPECT_EQ(Revealed(s.progress), int(record.answers[0].size()) + 1);
    EXPECT_EQ(s.hints, 1);

    // A shuffle: the new order is what comes back.
    OpenLevel(level);
    Click("ButtonShuffle");
    json shuffled = ComponentOf(game->Send(R"({"cmd":"state"})"), "PanScript")["indexes"];
    s = KillAndRead(level);
    EXPECT_EQ(json(s.wheel), shuffled);
    OpenLevel(level);
    EXPECT_EQ(ComponentOf(game->Send(R"({"cmd":"state"})"), "PanScript")["indexes"], shuffled);

    // A new extra word fills the bar to 5/5, with its counters and the level's list.
    Spell(record.validWords[0]);
    s = KillAndRead(level);
    EXPECT_EQ(s.extraProgress, 5);
    EXPECT_EQ(s.totalExtra, 1);
    EXPECT_EQ(s.extraWords, std::vector<std::string>{Upper(record.validWords[0])});

    // A claim, killed inside the rubies' flight: all of them are paid, once.
    OpenLevel(level);
    Click("ButtonExtraWord");
    StepFrames(30);
    Click("ButtonClaim");
    StepFrames(4);
    s = KillAndRead(level);
    EXPECT_EQ(s.coins, 852);
    EXPECT_EQ(s.extraProgress, 0);

    // The last answers, killed inside the second before the win dialog: the level is paid
    // and the next one unlocked, and the board's progress is gone with it.
    OpenLevel(level);
    for (size_t i = 1; i < record.answers.size(); ++i)
        Spell(record.answers[i]);
    StepFrames(20);
    s = KillAndRead(level);
    EXPECT_EQ(s.coins, 854);
    EXPECT_EQ(s.unlocked, next);
    EXPECT_FALSE(s.hasProgress);

    // The next level to its win dialog, killed while it shows: paid once, not again later.
    const Record nextRecord = LevelRecord(next);
    OpenLevel(next);
    for (const auto& answer : nextRecord.answers)
        Spell(answer);
    StepFrames(90);
    EXPECT_EQ(ComponentOf(game->Send(R"({"cmd":"state"})"), "DialogController")["current"], "Win");
    s = KillAndRead(next);
    EXPECT_EQ(s.coins, 856);
    const Address afterNext{0, 0, next[2] + 1};
    EXPECT_EQ(s.unlocked, afterNext);

    // Replaying it and pressing Next on its win dialog: a replay pays its own 2 rubies, the
    // unlock stays where it is, and nothing pays twice.
    OpenLevel(next);
    for (const auto& answer : nextRecord.answers)
        Spell(answer);
    StepFrames(90);
    Click("ButtonNext");
    StepFrames(2);
    s = KillAndRead(next);
    EXPECT_EQ(s.coins, 858);
    EXPECT_EQ(s.unlocked, afterNext);
    EXPECT_FALSE(s.damaged);
}

// Kills at several moments of the claim's flight and of the second before the win dialog.
TEST_F(DurabilityTest, KillsInsideTheClaimAndTheWinStepNeverLoseOrRepeatAPayment) {
    const Address level = LevelWithExtraWords();
    ASSERT_GT(level[2], 0);
    const Record record = LevelRecord(level);
    for (int frames : {0, 3, 8, 20, 60}) {
        SCOPED_TRACE("claim, killed " + std::to_string(frames) + " frames after");
        fs::remove_all(dir);
        fs::create_directories(dir);
        Seed(dir, 10, level, 5);
        OpenLevel(level);
        Click("ButtonExtraWord");
        StepFrames(30);
        Click("ButtonClaim");
        if (frames == 3) game->Send(R"({"cmd":"key","key":"back"})");  // closed at once
        StepFrames(frames);
        Saved s = KillAndRead(level);
        EXPECT_EQ(s.coins, 12);
        EXPECT_EQ(s.extraProgress, 0);
        // And the next start pays nothing more.
        OpenLevel(level);
        StepFrames(30);
        s = KillAndRead(level);
        EXPECT_EQ(s.coins, 12);
    }
    for (int frames : {0, 1, 30, 58, 70}) {
        SCOPED_TRACE("last answer, killed " + std::to_string(frames) + " frames after");
        fs::remove_all(dir);
        fs::create_directories(dir);
        Seed(dir, 10, level, 0);
        OpenLevel(level);
        for (const auto& answer : record.answers)
            Spell(answer);
        StepFrames(frames);
        Saved s = KillAndRead(level);
        EXPECT_EQ(s.coins, 12);
        EXPECT_EQ(s.unlocked, (Address{0, 0, level[2] + 1}));
        EXPECT_FALSE(s.hasProgress);
        EXPECT_FALSE(s.damaged);
    }
}

}  // namespace
}  // namespace ww::test
