/*
 * Checks how a calendar day leads to a puzzle and how playing that puzzle is recorded. The
 * catalogue tests mostly point the engine's resources at a temporary folder, then load by day
 * number, which leads through the date's place in a leap year to one catalogue record. The board
 * tests play a board, with the optional GameStateScript::dailyDay as the shared switch: set,
 * progress and hints go to that day; empty, they go to the main level. It must be set before the
 * level is loaded and cleared after each test, as it is static and outlives the fixture.
 */
#include "game/daily/DailyPuzzle.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../board/BoardTestKit.h"
#include "DailyTestKit.h"
#include "engine/Log.h"
#include "game/daily/DailyCatalogue.h"
#include "game/rewards/CurrencyController.h"
#include "game/stats/Statistics.h"
#include "storage/CSecurePrefs.h"
#include "storage/Prefs.h"

namespace ww::game {
namespace {

using namespace testkit;
using storage::Prefs;

TEST(DailyCatalogue, AMissingOrDamagedFileMakesTheDailyPuzzleUnavailableInOneLogLine) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
    };
    // The last case is valid JSON, but its only record has a word and no answers. With no usable
    // record left, the whole catalogue counts as unavailable, not just that date.
    for (const auto& c :
         std::vector<Case>{{"missing", std::nullopt},
                           {"not JSON", "{\"Daily_0\": "},
                           {"not an object", "[1, 2]"},
                           {"no usable record", R"({"Daily_0": {"word": "ab"}})"}}) {
        SCOPED_TRACE(c.name);
        engine::Services services;
        DailyFolder folder(services, c.text);
        // Capturing starts before the catalogue is first asked for, so the line logged by reading
        // it is counted.
        engine::LogCapture log;
        DailyCatalogue& catalogue = DailyCatalogue::Shared();
        EXPECT_FALSE(catalogue.available());
        EXPECT_EQ(catalogue.Find(0), nullptr);
        EXPECT_EQ(DailyPuzzle::Load(0), nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "said once, however often asked";
        EXPECT_TRUE(log.Contains("daily puzzle is unavailable"));
    }
}

TEST(DailyCatalogue, PuzzlesAreFoundByTheDatesPlaceInALeapYear) {
    engine::Services services;
    DailyFolder folder(services, SmallDailyCatalogue());
    DailyCatalogue& catalogue = DailyCatalogue::Shared();
    ASSERT_TRUE(catalogue.available());
    EXPECT_EQ(DailyPuzzle::Load(DailyCalendar::DayNumberOf({2027, 1, 1}))->answers, "act|cat");
    EXPECT_EQ(DailyPuzzle::Load(DailyCalendar::DayNumberOf({2028, 2, 29}))->answers, "dog|god");
    // December 24 comes after 334 days of earlier months and 23 of its own; the place kept for 29
    // February adds one, giving index 358 even in 2026.
    EXPECT_EQ(DailyPuzzle::Load(DailyCalendar::DayNumberOf({2026, 12, 24}))->answers, "art|rat");
    // A date without a usable record costs that date only, said once.
    engine::LogCapture log;
    EXPECT_EQ(DailyPuzzle::Load(DailyCalendar::DayNumberOf({2027, 3, 1})), nullptr);
    EXPECT_EQ(DailyPuzzle::Load(DailyCalendar::DayNumberOf({2027, 3, 1})), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // The index of 1 March is 31 + 29 = 60 in a common year too, and the small catalogue has no
    // such record.
    EXPECT_TRUE(log.Contains("Daily_60"));
}

TEST(DailyCatalogue, EveryDateOfALeapAndACommonYearHasAShippedPuzzle) {
    engine::Services services;  // the shipped assets
    engine::LogCapture log;
    for (int year : {2027, 2028}) {
        SCOPED_TRACE(year);
        const std::int64_t first = DailyCalendar::DayNumberOf({year, 1, 1});
        const std::int64_t next = DailyCalendar::DayNumberOf({year + 1, 1, 1});
        // Counts distinct puzzles by address, so two dates sharing one would make the set too
        // small. This relies on each script outliving the pointer that Load returns.
        std::set<const GameLevelScript*> puzzles;
        for (std::int64_t day = first; day < next; ++day)
            puzzles.insert(DailyPuzzle::Load(day).get());
        EXPECT_EQ(puzzles.count(nullptr), 0u);
        // A date keeps its puzzle: a common year leaves 29 February's out.
        EXPECT_EQ(puzzles.size(), size_t(DailyCalendar::IsLeapYear(year) ? 366 : 365));
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

class DailyBoardTest : public BoardFixture {
  protected:
    ~DailyBoardTest() override { GameStateScript::dailyDay.reset(); }
    static constexpr std::int64_t DAY = 20811;
};

TEST_F(DailyBoardTest, TheDailyProgressIsKeptApartFromTheMainLevels) {
    // The player is halfway through their furthest main level.
    Prefs::unlockedLevel(4);
    GameStateScript::currentLevel = 4;
    // One string for each word and one character for each letter, '1' where the letter is shown:
    // the first word is complete, the second untouched.
    const std::vector<std::string> mainProgress{"111", "000"};
    ASSERT_TRUE(Prefs::levelProgress(mainProgress));

    GameStateScript::dailyDay = DAY;
    LoadLevel("abc|def|ghij");
    EXPECT_EQ(Progress(), (std::vector<std::string>{"000", "000", "0000"}));
    CurrencyController::SetBalance(150);
    board->CheckAnswer("DEF");
    board->HintClick();
    // The answer filled the second line; the lone 1 in the first is the letter opened by the hint.
    EXPECT_EQ(DailyPuzzle::GetProgress(DAY), (std::vector<std::string>{"100", "111", "0000"}));
    EXPECT_EQ(Prefs::levelProgress(), mainProgress);
    // The daily counts its hints under a world of its own with the day as the last key, so level 4
    // stays at 0.
    EXPECT_EQ(Prefs::GetNumHint(DailyPuzzle::WORLD, 0, int(DAY)), 1);
    EXPECT_EQ(Prefs::GetNumHint(0, 0, 4), 0);

    // Back on the same day the board comes back; on another day the saved lines are not its.
    BuildScene();
    LoadLevel("abc|def|ghij");
    EXPECT_EQ(Progress(), (std::vector<std::string>{"100", "111", "0000"}));
    EXPECT_TRUE(DailyPuzzle::GetProgress(DAY + 1).empty());
    GameStateScript::dailyDay = DAY + 1;
    BuildScene();
    LoadLevel("abc|def|ghij");
    EXPECT_EQ(Progress(), (std::vector<std::string>{"000", "000", "0000"}));

    // Solving the daily clears its progress only.
    board->CheckAnswer("ABC");
    board->CheckAnswer("DEF");
    board->CheckAnswer("GHIJ");
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(storage::CSecurePrefs::HasKey(DailyPuzzle::PROGRESS));
    EXPECT_EQ(Prefs::levelProgress(), mainProgress);

    // And the main level still plays from where it was.
    GameStateScript::dailyDay.reset();
    BuildScene();
    // Two three-letter words again, to fit the two lines saved for level 4.
    LoadLevel("abc|def");
    EXPECT_EQ(Progress(), mainProgress);
}

TEST_F(DailyBoardTest, FoundWordsAndBoughtHintsAreCounted) {
    LoadLevel("abc|def|ghij", "cab");
    CurrencyController::SetBalance(300);
    board->CheckAnswer("ABC");
    board->CheckAnswer("ABC");  // again: not a new find
    board->CheckAnswer("XYZ");
    board->HintClick();
    board->HintClick();
    // Three answers make one find: the first ABC counts, the repeat and the unknown XYZ do not.
    EXPECT_EQ(Statistics::Get(Statistics::Counter::WordsFound), 1);
    EXPECT_EQ(Statistics::Get(Statistics::Counter::HintsUsed), 2);
    // Encrypted, under the game's own keys.
    auto& store = services().prefs();
    ASSERT_TRUE(store.HasKey(Statistics::WORDS_FOUND));
    EXPECT_NE(store.GetString(Statistics::WORDS_FOUND, ""), "1");
}

}  // namespace
}  // namespace ww::game
