// A fair game through the real binary, as a player meets it: no advert in the way of a new
// player, a shop with nothing it cannot sell, a reason behind every ruby (what a dialog says
// it paid is what the file gained, and the ledger accounts for the balance, also after a
// kill), and texts that speak of rubies in plain words.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "Player.h"
#include "SavedFile.h"
#include "support/GameProcess.h"

namespace ww::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// In seconds, the unit in which the tests hand a time to the game's --clock option.
constexpr long long HOUR = 3600;
constexpr long long START = 1'700'000'000;

// Only makes a random name under the temporary folder, so that runs side by side do not share a
// save. A test that starts the game twice passes the same path both times and removes the folder
// at its end.
fs::path FreshDataDir() {
    std::random_device rd;
    return fs::temp_directory_path() / ("wordwheel-fair-" + std::to_string(rd()));
}

// Answers with the text of the first active match. An active object without text gives "", while
// no active match gives "<absent>", so a failed comparison tells an empty label from a hidden or
// missing one.
std::string Text(GameProcess& game, const std::string& name) {
    json found = game.SendJson({{"cmd", "find"}, {"name", name}});
    for (auto& o : found["objects"])
        if (o["active"] == true) return o.value("text", "");
    return "<absent>";
}

std::string Front(GameProcess& game) {
    return ComponentOf(game.Send(R"({"cmd":"state"})"), "DialogController")["current"];
}

// The frames run even when the click is refused, and the result tells only whether it was
// accepted. Callers raise the count where something longer must play out before they look.
bool Click(GameProcess& game, const std::string& name, int frames = 30) {
    bool ok = game.SendJson({{"cmd", "click"}, {"name", name}})["ok"] == true;
    game.SendJson({{"cmd", "step"}, {"frames", frames}});
    return ok;
}

// One key command per letter, in upper case whatever the case in the level record, then enter to
// submit. The 40 frames let the board take the word before the next one begins.
void Type(GameProcess& game, const std::string& word) {
    for (char c : word)
        game.SendJson({{"cmd", "key"}, {"key", std::string(1, char(std::toupper(c)))}});
    game.Send(R"({"cmd":"key","key":"enter"})");
    game.Send(R"({"cmd":"step","frames":40})");
}

// The gameplay scene on the unlocked level, the first level's how-to-play closed.
void EnterLevel(GameProcess& game) {
    // A failed ASSERT here leaves only this helper: the calling test goes on and fails at its own
    // next check.
    ASSERT_EQ(game.Send(R"({"cmd":"scene","index":3})")["scene"], 3);
    game.Send(R"({"cmd":"step","frames":60})");
    if (Front(game) == "HowtoPlay") {
        game.Send(R"({"cmd":"key","key":"back"})");
        game.Send(R"({"cmd":"step","frames":20})");
    }
}

// Unlike Text, this also counts matches that are not active, so a count of 0 means the object is
// not there at all, not merely hidden.
size_t Count(GameProcess& game, const char* name) {
    return game.SendJson({{"cmd", "find"}, {"name", name}})["objects"].size();
}

// The balance runs 10, then 60, 110 and 160 from three cards, 10 after the hint, 12 after the
// claim and 14 after the win. The file is read after each step while the game still runs, so each
// payment must be on disk by then.
TEST(FairPlay, WhatADialogSaysItPaidIsWhatTheFileGainedAndTheLedgerAccountsForIt) {
    const fs::path dir = FreshDataDir();
    Seed(dir, 10, {0, 0, 0}, 5);  // a full bonus bar to claim
    {
        GameProcess game({}, dir);
        EnterLevel(game);

        // Ten rubies do not buy a hint: the shop says how many are missing.
        ASSERT_TRUE(Click(game, "ButtonHint"));
        ASSERT_EQ(Front(game), "Shop");
        EXPECT_EQ(Text(game, "Shop/Panel/Missing"), "A hint costs 150 rubies: you need 140 more.");
        EXPECT_EQ(ReadSaved(dir).coins, 10);
        for (int watch = 1; watch <= 3; ++watch) {
            SCOPED_TRACE(watch);
            // 310 frames outlast the card: the reward is in the file only once it has run its
            // course.
            ASSERT_TRUE(Click(game, "Shop/Panel/ButtonWatchVideo", 310));
            EXPECT_EQ(ReadSaved(dir).coins, 10 + 50 * watch) << "each card pays 50 once";
            game.Send(R"({"cmd":"step","frames":200})");  // its toast goes
            EXPECT_EQ(Front(game), "Shop");
        }
        ASSERT_TRUE(Click(game, "Shop/Panel/ButtonClose"));
        // The same button as before, but with 160 rubies it now buys the hint instead of opening
        // the shop.
        ASSERT_TRUE(Click(game, "ButtonHint"));
        EXPECT_EQ(ReadSaved(dir).coins, 10) << "the hint took its 150";

        ASSERT_TRUE(Click(game, "ButtonExtraWord"));
        // The dialog stays open after the claim, so its own words can be compared with the gain in
        // the file.
        ASSERT_TRUE(Click(game, "ExtraWord/Panel/ButtonClaim", 90));
        EXPECT_EQ(Text(game, "ExtraWord/Panel/Paid"), "+2 rubies");
        EXPECT_EQ(ReadSaved(dir).coins, 12);
        ASSERT_TRUE(Click(game, "ExtraWord/Panel/ButtonClose"));

        for (const std::string& answer : LevelRecord({0, 0, 0}).answers)
            Type(game, answer);
        game.Send(R"({"cmd":"step","frames":120})");
        ASSERT_EQ(Front(game), "Win");
        EXPECT_EQ(Text(game, "Win/Panel/Reward/Amount"), "+2");
        EXPECT_EQ(ReadSaved(dir).coins, 14);
        // A kill rather than Finish: the counters below must have reached the file without an
        // orderly exit.
        game.Kill();
    }
    Saved saved = ReadSaved(dir);
    EXPECT_EQ(saved.coins, 14);
    EXPECT_EQ(saved.ledger["rubies_from_levels"], 2);
    EXPECT_EQ(saved.ledger["rubies_from_bonus_words"], 2);
    EXPECT_EQ(saved.ledger["rubies_from_cards"], 150);
    EXPECT_EQ(saved.ledger["rubies_spent_on_hints"], 150);
    EXPECT_EQ(saved.LedgerBalance(), saved.coins) << "10 + 154 earned - 150 spent";
    {
        GameProcess again({}, dir);
        // A second process on the same folder, so the statistics can only come from what was
        // saved.
        again.Send(R"({"cmd":"step","frames":30})");
        ASSERT_TRUE(Click(again, "ButtonStatistics"));
        json stats = ComponentOf(again.Send(R"({"cmd":"state"})"), "StatisticsDialog");
        EXPECT_EQ(stats["RubiesFromLevels"], 2);
        EXPECT_EQ(stats["RubiesFromBonusWords"], 2);
        EXPECT_EQ(stats["RubiesFromCards"], 150);
        EXPECT_EQ(stats["RubiesOnHints"], 150);
        EXPECT_EQ(Text(again, "Statistics/Panel/RubiesFromCards/Value"), "150");
        EXPECT_EQ(Count(again, "RubiesBought"), 0u) << "no purchase service, no row for it";
        EXPECT_EQ(again.Finish(), 0);
    }
    // With an error code the removal does not throw, so a failed clean-up cannot fail the test.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TEST(FairPlay, TheShopWithoutAPurchaseServiceHasNoPrice) {
    GameProcess game;
    EnterLevel(game);
    ASSERT_TRUE(Click(game, "ButtonHint"));
    ASSERT_EQ(Front(game), "Shop");
    EXPECT_EQ(Count(game, "ButtonBuy_0"), 0u);
    const json state = game.Send(R"({"cmd":"state"})");
    // An empty tree would let the loop below pass without looking at anything.
    ASSERT_GT(state["tree"].size(), 10u);
    for (auto& o : state["tree"]) {
        const std::string text = o.value("text", "");
        EXPECT_EQ(text.find('$'), std::string::npos) << o["path"];
    }
    EXPECT_EQ(Text(game, "Shop/Panel/ButtonWatchVideo/Reward"), "+50");
    EXPECT_EQ(Text(game, "Shop/Panel/EarnLevel/Amount"), "+2");
    EXPECT_EQ(Text(game, "Shop/Panel/EarnBonus/Amount"), "+2");
    EXPECT_EQ(Text(game, "Shop/Panel/EarnDaily/Amount"), "+6") << "a first day pays 5 + 1";
    EXPECT_EQ(game.Finish(), 0);
}

// Every text of every dialog and toast a player can reach, collected from the state.
class TextScan {
  public:
    explicit TextScan(GameProcess& game) : game_(game) {}
    // Sees only what is present at this moment, so the caller must first open the dialog and step
    // until it is up. Pending notifications are read too, as their texts are not part of the tree.
    void Look(const std::string& where) {
        const json state = game_.Send(R"({"cmd":"state"})");
        for (auto& o : state["tree"])
            if (o.contains("text")) Check(where, o["text"].get<std::string>());
        const json pending = game_.Send(R"({"cmd":"notifications"})");
        for (auto& n : pending["notifications"]) {
            Check(where + " (notification)", n.value("title", ""));
            Check(where + " (notification)", n.value("message", ""));
        }
    }
    // Counts the texts checked, so that a test can prove the scan found something to read.
    int looked = 0;

  private:
    void Check(const std::string& where, const std::string& text) {
        ++looked;
        // The search respects case and matches inside longer words, hence both spellings of
        // "coins".
        for (const char* wrong : {"conis", ":)", "Coins", "coins"})
            EXPECT_EQ(text.find(wrong), std::string::npos) << where << ": \"" << text << "\"";
    }
    GameProcess& game_;
};

TEST(FairPlay, NoDialogOrToastSpeaksOfConisOrSmiles) {
    const fs::path dir = FreshDataDir();
    {
        // A fixed clock lets the second start below lie an exact time later.
        GameProcess game({"--clock", std::to_string(START)}, dir);
        TextScan scan(game);
        game.Send(R"({"cmd":"step","frames":30})");
        scan.Look("home");
        for (const char* button : {"ButtonStatistics", "ButtonSettings"}) {
            ASSERT_TRUE(Click(game, button));
            scan.Look(button);
            game.Send(R"({"cmd":"key","key":"back"})");
            game.Send(R"({"cmd":"step","frames":30})");
        }
        // With no dialog open, back on the home scene asks whether to quit; the second back below
        // dismisses that question.
        game.Send(R"({"cmd":"key","key":"back"})");
        game.Send(R"({"cmd":"step","frames":30})");
        scan.Look("quit");
        game.Send(R"({"cmd":"key","key":"back"})");
        game.Send(R"({"cmd":"step","frames":30})");

        // EnterLevel would close the how-to-play dialog before its texts could be read, so the
        // scene is opened by hand.
        ASSERT_EQ(game.Send(R"({"cmd":"scene","index":3})")["scene"], 3);
        game.Send(R"({"cmd":"step","frames":60})");
        scan.Look("how to play");
        game.Send(R"({"cmd":"key","key":"back"})");
        game.Send(R"({"cmd":"step","frames":20})");
        for (const char* button : {"ButtonHint", "ButtonExtraWord", "ButtonPause"}) {
            ASSERT_TRUE(Click(game, button));
            scan.Look(button);
            game.Send(R"({"cmd":"key","key":"back"})");
            game.Send(R"({"cmd":"step","frames":30})");
        }
        ASSERT_TRUE(Click(game, "ButtonHint"));
        // After 60 frames the card is still running; the 260 that follow bring it to 320, just
        // past its end, while the toast is still up.
        ASSERT_TRUE(Click(game, "Shop/Panel/ButtonWatchVideo", 60));
        scan.Look("a short card");
        game.Send(R"({"cmd":"step","frames":260})");
        scan.Look("the card's toast");
        game.Send(R"({"cmd":"key","key":"back"})");
        game.Send(R"({"cmd":"step","frames":30})");
        for (const std::string& answer : LevelRecord({0, 0, 0}).answers)
            Type(game, answer);
        game.Send(R"({"cmd":"step","frames":120})");
        scan.Look("win");
        game.Send(R"({"cmd":"pause"})");  // the reminders are scheduled
        scan.Look("leaving");
        EXPECT_EQ(game.Finish(), 0);
    }
    {
        // Back a month later: the letters and the five gifts on the away card, and the toast.
        GameProcess back({"--clock", std::to_string(START + 800 * HOUR)}, dir);
        TextScan scan(back);
        // The clock stands 800 hours on, which is 33 days and 8 hours.
        back.Send(R"({"cmd":"step","frames":20})");
        scan.Look("while you were away");
        EXPECT_EQ(Text(back, "Row_0/Title"), "Ruby gifts");
        EXPECT_GT(scan.looked, 10);
        EXPECT_EQ(back.Finish(), 0);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TEST(FairPlay, TenMinutesOfAFreshGameThroughEveryDialogShowNoAdvert) {
    GameProcess game;
    // Only the frames stepped by wait are counted; those of clicks and typing come on top, so the
    // game plays longer than the counter says.
    int frames = 0;
    auto noAdvert = [&](const std::string& where) {
        EXPECT_EQ(Count(game, "AdCard"), 0u) << where << " at frame " << frames;
        EXPECT_EQ(Count(game, "HouseBanner"), 0u) << where << " at frame " << frames;
    };
    auto wait = [&](int n, const std::string& where) {
        // Looks after every 300 frames, not just at the end, so an advert that comes and goes has
        // less room to slip by. A length that is no multiple of 300 is rounded up.
        for (int done = 0; done < n; done += 300) {
            game.SendJson({{"cmd", "step"}, {"frames", 300}});
            frames += 300;
            noAdvert(where);
        }
    };
    // Ten minutes at 60 frames a second are 36,000 frames. One round waits 7,500 (600 at home,
    // 2,700 for three dialogs, 600 for quit, 2,700 for three more, 300 and 600 after the win), so
    // five rounds are played, on levels 0 to 4.
    for (int level = 0; frames < 10 * 60 * 60; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(game.Send(R"({"cmd":"scene","index":0})")["scene"], 0);
        wait(600, "home");
        for (const char* button : {"ButtonStatistics", "ButtonSettings", "ButtonDaily"}) {
            ASSERT_TRUE(Click(game, button));
            wait(600, button);
            game.Send(R"({"cmd":"key","key":"back"})");
            wait(300, std::string(button) + " closed");
        }
        // The daily button may have led to another scene, and the quit dialog needs the home
        // scene.
        if (game.Send(R"({"cmd":"step","frames":1})")["scene"] != 0) {
            ASSERT_EQ(game.Send(R"({"cmd":"scene","index":0})")["scene"], 0);
        }
        game.Send(R"({"cmd":"key","key":"back"})");  // the quit dialog
        wait(600, "quit");
        game.Send(R"({"cmd":"key","key":"back"})");
        EnterLevel(game);
        for (const char* button : {"ButtonPause", "ButtonHint", "ButtonExtraWord"}) {
            ASSERT_TRUE(Click(game, button));
            wait(600, button);
            game.Send(R"({"cmd":"key","key":"back"})");
            wait(300, std::string(button) + " closed");
        }
        // Each round wins one level and so unlocks the next, which keeps the loop's counter in
        // step with the level that EnterLevel opens.
        Address at = {0, 0, level};
        for (const std::string& answer : LevelRecord(at).answers)
            Type(game, answer);
        wait(300, "win");
        ASSERT_TRUE(Click(game, "ButtonNext"));
        wait(600, "the next level");
    }
}

}  // namespace
}  // namespace ww::test
