// The daily puzzle as the real scenes build it: the home screen's button, the day's puzzle in
// the gameplay scene, its win, and the statistics dialog wherever it opens.
#include <gtest/gtest.h>

#include <string>

#include "SceneTest.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/DialogController.h"
#include "framework/PluginExtension.h"
#include "framework/Toast.h"
#include "game/board/GameStateScript.h"
#include "game/board/MainControllerScript.h"
#include "game/board/WordRegionScript.h"
#include "game/daily/ButtonDaily.h"
#include "game/daily/DailyStreak.h"
#include "game/daily/DailyTestKit.h"
#include "game/navigation/WinDialogScript.h"
#include "game/rewards/CurrencyController.h"
#include "game/stats/Statistics.h"
#include "game/stats/StatisticsDialog.h"
#include "game/wheel/PanScript.h"
#include "scenes/Scenes.h"
#include "storage/Prefs.h"

namespace ww::scenes {
namespace {

using namespace ww::engine;
using framework::DialogController;
using game::ButtonDaily;
using game::GameStateScript;
using game::testkit::At;

// The tests build the real home and gameplay scenes inside the test process and drive them by
// taps, simulated time and direct calls to the board. Home prepares the catalogue and the clock
// and then enters the home screen; from there a tap on the daily button leads to the puzzle, its
// win dialog and back. Results are read both from the objects on screen and from the stored
// balance, streak and counters. The day number below counts days from 1 January 1970, which makes
// 20811 the 24th of December 2026.
constexpr double CHRISTMAS_EVE = 20811;

// Holds the daily catalogue's folder for the length of a test and looks scene objects up by name
// on each call, so no reference is kept across a scene change.
class DailySceneTest : public test::SceneTest {
  protected:
    // The catalogue and clock come before Enter, because the tests read the button's state as soon
    // as this returns. Passing no catalogue sets up the case where the daily puzzle cannot be
    // offered.
    void Home(const std::optional<std::string>& catalogue, double now) {
        folder_.emplace(services(), catalogue);
        services().clock.Set(now);
        Enter(HOME_SCENE);
    }
    // Needs the home screen to be the active scene, as the result of the lookup is dereferenced
    // directly.
    ButtonDaily& Button() { return *engine().Find("ButtonDaily")->GetComponent<ButtonDaily>(); }
    std::string Detail() { return engine().Find("ButtonDaily/Detail")->GetComponent<Text>()->text; }
    std::string Current() { return CurrentDialogName(); }
    // A missing object yields "<absent>", which shows up in the failure message; an object that is
    // found must carry a Text.
    std::string TextOf(const std::string& name) {
        GameObject* o = engine().Find(name);
        return o ? o->GetComponent<Text>()->text : "<absent>";
    }

  private:
    // Optional because the catalogue is chosen in Home, after the fixture has been built.
    std::optional<game::testkit::DailyFolder> folder_;
};

TEST_F(DailySceneTest, TheDailyButtonOpensTodaysPuzzleWhichPaysOnceInTheFrameOfItsLastAnswer) {
    Home(game::testkit::SmallDailyCatalogue(), At({2026, 12, 24}, 9));
    EXPECT_EQ(Button().state, ButtonDaily::State::Waiting);
    EXPECT_EQ(Detail(), "Thu 24 Dec  \xC2\xB7  Streak 0");

    TapObject("ButtonDaily");
    Step(1.5f);
    // Must hold before going on: the controller, board and wheel instances used below belong to
    // the gameplay scene.
    ASSERT_EQ(engine().activeSceneIndex(), GAMEPLAY_SCENE);
    auto& controller = *game::MainControllerScript::instance;
    EXPECT_EQ(controller.dailyDay, CHRISTMAS_EVE);
    EXPECT_EQ(controller.levelNameText->text, "Daily 24 Dec");
    auto& board = *game::WordRegionScript::instance;
    ASSERT_EQ(board.lines.size(), 2u);
    // The first wheel is seeded with the date's place in the year, as the catalogue's
    // first-wheel rule was checked.
    std::vector<std::int32_t> first{0, 1, 2};
    // Counting a leap year from zero, 335 days lie before December and the 24th adds 23, giving
    // 358. The expected order comes from the same Shuffle, so this line fixes the seed rather than
    // one written-out permutation.
    framework::PluginExtension::Shuffle(first, 358);
    EXPECT_EQ(game::PanScript::instance->indexes, first);

    // Rewards are compared as differences from this balance, so the starting amount does not
    // matter.
    const int before = game::CurrencyController::GetBalance();
    board.CheckAnswer("ART");
    // This fills the second of the two lines. No frame is stepped before the checks below, so the
    // payment and the streak have to be settled inside this call, not when the win dialog appears.
    board.CheckAnswer("RAT");
    // Settled with the last answer: paid, recorded, and the main game has not moved.
    EXPECT_EQ(game::CurrencyController::GetBalance(), before + 6);
    EXPECT_EQ(game::DailyStreak::Load().lastSolvedDay, CHRISTMAS_EVE);
    EXPECT_EQ(storage::Prefs::unlockedLevel(), 0);
    // A daily puzzle adds its words to the word counter but does not count as a solved level.
    EXPECT_EQ(game::Statistics::Get(game::Statistics::Counter::LevelsSolved), 0);
    EXPECT_EQ(game::Statistics::Get(game::Statistics::Counter::WordsFound), 2);

    Step(1.2f);
    ASSERT_EQ(Current(), "Win");
    EXPECT_EQ(TextOf("Win/Panel/Title"), "Daily puzzle solved!");
    EXPECT_EQ(TextOf("Win/Panel/Reward/Amount"), "+6");
    EXPECT_EQ(TextOf("Win/Panel/Streak"), "Streak: 1 day");
    EXPECT_EQ(engine().Find("Win/Panel/ButtonMenu"), nullptr) << "one way on: home";
    // The plain Find above skips inactive objects, while this search includes them: the button
    // still exists in the dialog and is only hidden.
    EXPECT_EQ(engine().FindAll("Win/Panel/ButtonMenu", true).size(), 1u);
    // Has to come before leaving the scene, while the controller reference is still valid. The
    // balance must stay at the single reward of 6.
    controller.OnComplete();  // a second report of the same board
    EXPECT_EQ(game::CurrencyController::GetBalance(), before + 6);

    TapObject("Win/Panel/ButtonNext");
    Step(1.5f);
    ASSERT_EQ(engine().activeSceneIndex(), HOME_SCENE);
    EXPECT_FALSE(GameStateScript::dailyDay) << "the next gameplay scene is the main game's";
    EXPECT_EQ(Button().state, ButtonDaily::State::Solved);
    EXPECT_EQ(Detail(), "Thu 24 Dec  \xC2\xB7  Streak 1");
    TapObject("ButtonDaily");
    Step(0.5f);
    EXPECT_EQ(engine().activeSceneIndex(), HOME_SCENE) << "solved today: nothing to play";
    EXPECT_TRUE(framework::Toast::instance->isShowing()) << "a touch says when the next comes";

    // Midnight passes while the home screen shows: tomorrow's puzzle is open now.
    services().clock.Advance(24 * 3600);
    // One frame is enough for the button to notice the new date, without entering the scene again.
    Frames(1);
    EXPECT_EQ(Button().state, ButtonDaily::State::Waiting);
    EXPECT_EQ(Detail(), "Fri 25 Dec  \xC2\xB7  Streak 1");
    TapObject("ButtonDaily");
    Step(1.5f);
    ASSERT_EQ(engine().activeSceneIndex(), GAMEPLAY_SCENE);
    game::WordRegionScript::instance->CheckAnswer("RUN");
    game::WordRegionScript::instance->CheckAnswer("URN");
    // The second day in a row pays 7 after the first day's 6, so the balance is 13 above the
    // start.
    EXPECT_EQ(game::CurrencyController::GetBalance(), before + 6 + 7);
    EXPECT_EQ(game::DailyStreak::Load().streak, 2);
}

TEST_F(DailySceneTest, WithoutADailyCatalogueTheButtonSaysSoAndOpensNothing) {
    // Created before Home so that it also catches a message logged while the scene is being built.
    engine::LogCapture log;
    Home(std::nullopt, At({2026, 12, 24}));
    EXPECT_EQ(Button().state, ButtonDaily::State::Unavailable);
    EXPECT_EQ(Detail(), "Unavailable today");
    TapObject("ButtonDaily");
    Step(1.5f);
    EXPECT_EQ(engine().activeSceneIndex(), HOME_SCENE);
    // A day left set here would turn the next gameplay scene into a daily one.
    EXPECT_FALSE(GameStateScript::dailyDay);
    EXPECT_TRUE(log.Contains("daily puzzle is unavailable"));
}

TEST_F(DailySceneTest, TheStatisticsShowThePlayersNumbersFromHomeAndTheWinDialog) {
    using C = game::Statistics::Counter;
    storage::Prefs::unlockedWorld(1);
    storage::Prefs::unlockedSubWorld(2);
    storage::Prefs::unlockedLevel(3);
    for (int i = 0; i < 3; ++i)
        game::Statistics::Count(C::LevelsSolved);
    game::Statistics::Count(C::ExtraWordsFound);
    services().clock.Set(At({2026, 12, 24}));
    // Two neighbouring days give a streak of 2, which is also the best streak; both twos appear in
    // the dialog's numbers.
    game::DailyStreak::Complete(20810, 20810);
    game::DailyStreak::Complete(20811, 20811);

    Home(game::testkit::SmallDailyCatalogue(), At({2026, 12, 24}));
    TapObject("ButtonStatistics");
    Step(0.4f);
    ASSERT_EQ(Current(), "Statistics");
    auto& dialog = *engine().Find("Statistics")->GetComponent<game::StatisticsDialog>();
    using D = game::StatisticsDialog;
    // The last number works out as 126 - 6 + 3 = 123, the value its row must show as text. The 3
    // and the 1 are the levels and the extra word counted above.
    EXPECT_EQ(dialog.numbers, (std::array<int, D::ROW_COUNT>{3, 0, 1, 0, 2, 2, 18 * 7 - 6 + 3}));
    EXPECT_EQ(TextOf("Statistics/Panel/LeaderboardScore/Value"), "123");
    TapObject("Statistics/Panel/ButtonClose");
    Step(0.4f);
    EXPECT_EQ(Current(), "");

    // From the win dialog: it plays its sound, opens the statistics over the win dialog and
    // writes nothing.
    GameStateScript::currentWorld = 1;
    GameStateScript::currentSubWorld = 2;
    GameStateScript::currentLevel = 3;
    // The win dialog is opened directly over the home screen without playing a level, which is why
    // the current position had to be filled in by hand first.
    DialogController::instance->ShowDialog(framework::DialogType::Win,
                                           framework::DialogShow::REPLACE_CURRENT);
    Step(0.4f);
    // Taken after the win dialog has opened, so that only writes caused by the tap on the
    // leaderboard button can make a difference.
    const auto saved = services().prefs().Entries();
    // Discards the sounds made so far; a click left from an earlier tap would otherwise satisfy
    // the check below.
    TakeSoundEvents();
    TapObject("Win/Panel/ButtonLeaderboard");
    Step(0.4f);
    EXPECT_EQ(Current(), "Statistics");
    bool clicked = false;
    // Other sounds may come along with the click and in any order, so one match is enough, and an
    // event without a clip name counts as no match.
    for (auto& e : TakeSoundEvents())
        clicked = clicked || e.value("clip", "") == "click";
    EXPECT_TRUE(clicked);
    EXPECT_EQ(services().prefs().Entries(), saved);
    TapObject("Statistics/Panel/ButtonClose");
    Step(0.4f);
    // The win dialog was kept beneath the statistics and returns when they close, instead of
    // leaving the player with no dialog.
    EXPECT_EQ(Current(), "Win");
}

}  // namespace
}  // namespace ww::scenes
