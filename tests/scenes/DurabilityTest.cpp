// What a player earns survives a kill at any moment. The real game is played through the
// automation protocol, killed with SIGKILL right after an action (or inside the animation
// that follows it), and started again on the same data folder; what the file holds is read
// with the game's own storage code from a copy of it. Every action is either wholly there
// or wholly absent, rubies are never lost or paid twice, and the unlocked position never
// moves back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "Player.h"
#include "SavedFile.h"
#include "SavedGameFixture.h"
#include "storage/SqlitePreferenceStore.h"
#include "support/GameProcess.h"

namespace ww::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class DurabilityTest : public SavedGameFixture {
  protected:
    DurabilityTest() : SavedGameFixture("durability") {}
    void Spell(const std::string& word) { player->Spell(word); }
    void Click(const std::string& name) { player->Click(name); }
    void StepFrames(int n) { player->StepFrames(n); }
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
        Fresh(10, level, 5);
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
        Fresh(10, level, 0);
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

// Fifty kills at seeded moments of play: between frames, after answers, extra words, hints
// and shuffles, inside claims, the win step and the win dialog, after Next. At each kill the
// file must hold exactly what the game held in memory, and the next start must neither pay
// again nor move the unlocked position back.
TEST_F(DurabilityTest, FiftySeededKillsNeverLoseOrRepeatAnything) {
    constexpr int KILLS = WW_TEST_SAMPLE == 1 ? 50 : 20;  // fewer in the sanitised build
    std::mt19937 random(1224);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    Address level = LevelWithExtraWords();
    ASSERT_GT(level[2], 0);
    Seed(dir, 1000, level, 3);
    Address unlocked = level;
    for (int kill = 0; kill < KILLS && !HasFailure(); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        level = unlocked;
        OpenLevel(level);
        if (HasFailure()) break;
        const Record record = LevelRecord(level);
        auto solved = player->SolvedLines();
        for (int action = 0, n = 1 + pick(4); action < n; ++action) {
            switch (pick(7)) {
                case 0:
                case 1:
                    for (const auto& a : record.answers)
                        if (std::find(solved.begin(), solved.end(), Upper(a)) == solved.end()) {
                            Spell(a);
                            break;
                        }
                    break;
                case 2:
                    if (!record.validWords.empty())
                        Spell(record.validWords[size_t(pick(int(record.validWords.size())))]);
                    break;
                // A dialog in front may cover the buttons: then the click is refused.
                case 3:
                    game->Send(R"({"cmd":"click","name":"ButtonHint"})");
                    break;
                case 4:
                    game->Send(R"({"cmd":"click","name":"ButtonShuffle"})");
                    break;
                case 5:
                    game->Send(R"({"cmd":"click","name":"ButtonExtraWord"})");
                    StepFrames(20);
                    game->Send(R"({"cmd":"click","name":"ButtonClaim"})");
                    break;
                default:
                    if (player->DialogInFront() == "Win") {
                        game->Send(R"({"cmd":"click","name":"ButtonNext"})");
                    }
                    break;
            }
            StepFrames(pick(3) == 0 ? pick(70) : 0);
            solved = player->SolvedLines();
        }
        const json held = game->Send(R"({"cmd":"prefs"})")["prefs"];
        ASSERT_TRUE(held.is_object());
        Kill();
        EXPECT_EQ(ReadEntries(dir), held) << "the file lost what the game held";
        Saved s = ReadSaved(dir, level);
        EXPECT_FALSE(s.damaged);
        EXPECT_GE(s.unlocked, unlocked) << "the unlocked position moved back";
        unlocked = s.unlocked;
    }
    // A last start pays nothing more on its own.
    const Saved before = ReadSaved(dir, unlocked);
    OpenLevel(unlocked);
    StepFrames(120);
    const Saved after = KillAndRead(unlocked);
    EXPECT_EQ(after.coins, before.coins);
    EXPECT_EQ(after.unlocked, before.unlocked);
}

// A damaged save is salvaged at start: a kill at any moment of that start (before the first
// frame, while the fresh store is built, right after) keeps what could be read.
TEST_F(DurabilityTest, AKillWhileADamagedSaveIsSalvagedNeverLosesTheSalvage) {
    const Address level{0, 0, 5};
    for (int delayMs : {0, 10, 25, 50, 75, 100, 150, 250}) {
        SCOPED_TRACE("killed " + std::to_string(delayMs) + " ms after start");
        Fresh(777, level, 2);
        {
            // Rows enough to span many pages, then the file cut: the first pages (the
            // game's entries) stay readable.
            auto store = storage::SqlitePreferenceStore::Open(dir);
            for (int i = 0; i < 400; ++i)
                store->SetString("filler_" + std::to_string(i), std::string(100, 'f'));
            ASSERT_TRUE(store->Save());
        }
        const fs::path file = dir / storage::SqlitePreferenceStore::FILE_NAME;
        fs::resize_file(file, fs::file_size(file) * 6 / 10);
        {
            GameProcess killed({}, dir);
            usleep(useconds_t(delayMs) * 1000);
            killed.Kill();
        }
        {
            GameProcess next({}, dir);
            EXPECT_TRUE(next.Send(R"({"cmd":"step","frames":3})").value("ok", false));
            EXPECT_EQ(next.Finish(), 0);
        }
        Saved s = ReadSaved(dir, level);
        EXPECT_EQ(s.coins, 777);
        EXPECT_EQ(s.unlocked, level);
        EXPECT_EQ(s.extraProgress, 2);
    }
}

}  // namespace
}  // namespace ww::test
