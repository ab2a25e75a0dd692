// The daily puzzle end to end through the automation protocol, as a player plays it: the
// home screen's daily button, today's shipped puzzle solved by dragging across the wheel, the
// reward and the streak; a day later the next puzzle and a streak of two; the statistics
// after these plays; and a kill right after the last answer loses nothing.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Player.h"
#include "SavedFile.h"
#include "engine/Services.h"
#include "game/daily/DailyCalendar.h"
#include "game/daily/DailyStreak.h"
#include "storage/CSecurePrefs.h"
#include "storage/SqlitePreferenceStore.h"
#include "support/GameProcess.h"

namespace ww::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::int64_t FIRST_DAY = 20811;  // Thu 24 Dec 2026
constexpr double DAY_SECONDS = 86400;

std::vector<std::string> UpperWordsAtBars(const std::string& list) {
    std::vector<std::string> out;
    std::string item;
    for (char c : list + "|") {
        if (c != '|') {
            item += char(std::toupper(static_cast<unsigned char>(c)));
        } else if (!item.empty()) {
            out.push_back(item);
            item.clear();
        }
    }
    return out;
}

class DailyAutomationTest : public ::testing::Test {
  protected:
    DailyAutomationTest() {
        std::random_device rd;
        data = fs::temp_directory_path() / ("wordwheel-daily-" + std::to_string(rd()));
        std::ifstream in(fs::path(WW_TEST_ASSETS_DIR) / "daily.json");
        daily = json::parse(in);
    }
    ~DailyAutomationTest() override {
        game.reset();
        fs::remove_all(data);
    }

    void Start(std::int64_t day) {
        game = std::make_unique<GameProcess>(std::vector<std::string>{"--window", "540x960"}, data);
        game->SendJson({{"cmd", "clock"}, {"set", double(day) * DAY_SECONDS + 9 * 3600}});
        game->Send(R"({"cmd":"step","frames":30})");
    }
    // The wall clock's day to its place in a leap year, as the game keys its catalogue.
    std::vector<std::string> Words(std::int64_t day, const char* list) {
        auto date = game::DailyCalendar::DateOf(day);
        auto key = "Daily_" + std::to_string(game::DailyCalendar::LeapYearIndex(date));
        return UpperWordsAtBars(daily.at(key).at(list).get<std::string>());
    }
    std::vector<std::string> Answers(std::int64_t day) { return Words(day, "answers"); }
    json Component(const std::string& type) {
        return ComponentOf(game->Send(R"({"cmd":"state"})"), type);
    }
    std::string Text(const std::string& name) {
        json found = game->SendJson({{"cmd", "find"}, {"name", name}});
        return found["objects"].empty() ? "<absent>" : found["objects"][0].value("text", "");
    }
    // Drags across the wheel's letters of `word`, each wheel letter used once.
    void Spell(const std::string& word) {
        Player(*game).Spell(word);
        game->Send(R"({"cmd":"step","frames":30})");
    }
    // From the home screen: the daily button, then every answer of `day`'s puzzle.
    void SolveFromHome(std::int64_t day) {
        ASSERT_EQ(game->Send(R"({"cmd":"click","name":"ButtonDaily"})")["ok"], true);
        ASSERT_EQ(game->Send(R"({"cmd":"step","frames":90})")["scene"], 3);
        json controller = Component("MainControllerScript");
        ASSERT_EQ(controller["dailyDay"], day);
        // One extra word on the way, for the statistics.
        auto extra = Words(day, "validWords");
        ASSERT_FALSE(extra.empty());
        Spell(extra.front());
        for (const std::string& answer : Answers(day))
            Spell(answer);
        ASSERT_EQ(Component("MainControllerScript")["isGameComplete"], true);
    }

    fs::path data;
    json daily;
    std::unique_ptr<GameProcess> game;
};

// Numbers written into the save by hand at their limits: the game starts, shows and pays
// without undefined arithmetic (the sanitised build stops at any).
TEST_F(DailyAutomationTest, SavedNumbersAtTheirLimitsStartAndPayAsUsual) {
    for (std::int64_t lastDay : {std::numeric_limits<std::int64_t>::min(), FIRST_DAY - 1}) {
        SCOPED_TRACE(lastDay);
        game.reset();
        fs::remove_all(data);
        {
            engine::Services services;
            services.SetPrefs(storage::SqlitePreferenceStore::Open(data));
            storage::CSecurePrefs::SetLong(game::DailyStreak::LAST_SOLVED_DAY, lastDay);
            storage::CSecurePrefs::SetInt(game::DailyStreak::STREAK,
                                          std::numeric_limits<int>::max());
            storage::CSecurePrefs::SetInt(game::DailyStreak::BEST_STREAK,
                                          std::numeric_limits<int>::max());
            ASSERT_TRUE(services.prefs().Save());
        }
        Start(FIRST_DAY);
        SolveFromHome(FIRST_DAY);
        game->Send(R"({"cmd":"step","frames":90})");
        EXPECT_EQ(Component("DialogController")["current"], "Win");
        EXPECT_EQ(ReadSaved(data).coins, lastDay == FIRST_DAY - 1 ? 25 : 16);
        EXPECT_EQ(game->Finish(), 0);
    }
}

TEST_F(DailyAutomationTest, TwoDaysInARowPayAGrowingRewardAndShowInTheStatistics) {
    Start(FIRST_DAY);
    json button = Component("ButtonDaily");
    EXPECT_EQ(button["state"], "waiting");
    EXPECT_EQ(button["streak"], 0);
    EXPECT_EQ(Text("RubyBalance/Amount"), "10");

    SolveFromHome(FIRST_DAY);
    // From its first drawn frame the dialog shows the daily's own content, never a level's.
    int frames = 0;
    for (; frames < 90; ++frames) {
        game->Send(R"({"cmd":"step"})");
        json state = game->Send(R"({"cmd":"state"})");
        json win;
        for (const json& o : state["tree"])
            if (o["path"] == "Win") win = o;
        if (win.is_null() || win["components"]["CanvasGroup"]["alpha"].get<double>() <= 0) continue;
        EXPECT_EQ(Text("Win/Panel/Title"), "Daily puzzle solved!") << "frame " << frames;
        break;
    }
    game->SendJson({{"cmd", "step"}, {"frames", 90 - frames}});
    EXPECT_EQ(Component("DialogController")["current"], "Win");
    EXPECT_EQ(Text("Win/Panel/Streak"), "Streak: 1 day");
    EXPECT_EQ(Text("Win/Panel/Reward/Amount"), "+6");
    EXPECT_EQ(ReadSaved(data).coins, 16) << "the reward is on the file";
    ASSERT_EQ(game->Send(R"({"cmd":"click","name":"ButtonNext"})")["ok"], true);
    ASSERT_EQ(game->Send(R"({"cmd":"step","frames":60})")["scene"], 0);
    EXPECT_EQ(Component("ButtonDaily")["state"], "solved");

    // The next morning: the streak still shows 1 and the new puzzle is open.
    game->SendJson({{"cmd", "clock"}, {"advance", DAY_SECONDS}});
    game->Send(R"({"cmd":"step","frames":2})");
    button = Component("ButtonDaily");
    EXPECT_EQ(button["state"], "waiting");
    EXPECT_EQ(button["streak"], 1);
    EXPECT_EQ(button["day"], FIRST_DAY + 1);
    EXPECT_EQ(Text("ButtonDaily/Detail"), "Fri 25 Dec  \xC2\xB7  Streak 1");

    SolveFromHome(FIRST_DAY + 1);
    // Killed before the win dialog: the day is settled and paid on the file all the same.
    game->Kill();
    game.reset();
    Saved saved = ReadSaved(data);
    EXPECT_EQ(saved.coins, 23);
    EXPECT_EQ(saved.ledger["rubies_from_daily"], 13) << "counted with the rewards";
    EXPECT_EQ(saved.LedgerBalance(), saved.coins);

    Start(FIRST_DAY + 1);
    button = Component("ButtonDaily");
    EXPECT_EQ(button["state"], "solved");
    EXPECT_EQ(button["streak"], 2);
    EXPECT_EQ(Text("RubyBalance/Amount"), "23");
    ASSERT_EQ(game->Send(R"({"cmd":"click","name":"ButtonStatistics"})")["ok"], true);
    game->Send(R"({"cmd":"step","frames":30})");
    json stats = Component("StatisticsDialog");
    EXPECT_EQ(stats["LevelsSolved"], 0) << "daily puzzles are not main levels";
    EXPECT_EQ(stats["WordsFound"], int(Answers(FIRST_DAY).size() + Answers(FIRST_DAY + 1).size()));
    EXPECT_EQ(stats["DailyStreak"], 2);
    EXPECT_EQ(stats["BestStreak"], 2);
    EXPECT_EQ(stats["ExtraWordsFound"], 2);
    EXPECT_EQ(stats["HintsUsed"], 0);
    EXPECT_EQ(stats["LeaderboardScore"], 0);
    EXPECT_EQ(Text("Statistics/Panel/DailyStreak/Value"), "2");
    EXPECT_EQ(stats["RubiesFromDaily"], 13);
    EXPECT_EQ(Text("Statistics/Panel/RubiesFromDaily/Value"), "13");
    EXPECT_EQ(ReadSaved(data).unlocked, (Address{0, 0, 0})) << "no main level was unlocked";
    EXPECT_EQ(game->Finish(), 0);
}

// The month of puzzles: a missed day is played from the calendar for 2 rubies and leaves the
// streak alone, the week's freeze then bridges that day for today's solve, and a clock set
// back opens nothing.
TEST_F(DailyAutomationTest, TheCalendarPlaysAMissedDayAndTheFreezeKeepsTheStreak) {
    Start(FIRST_DAY);
    SolveFromHome(FIRST_DAY);  // Thursday 24 December
    EXPECT_EQ(game->Finish(), 0);
    const int afterFirst = ReadSaved(data).coins;

    Start(FIRST_DAY + 2);  // Saturday: Friday was missed
    auto calendar = [&] {
        game->Send(R"({"cmd":"scene","index":0})");
        game->Send(R"({"cmd":"step","frames":30})");
        EXPECT_EQ(game->Send(R"({"cmd":"click","name":"ButtonDailyCalendar"})")["ok"], true);
        game->Send(R"({"cmd":"step","frames":30})");
        return Component("DailyCalendarDialog");
    };
    json month = calendar();
    EXPECT_EQ(month["month"], 12);
    EXPECT_EQ(month["days"][23], "solved");
    EXPECT_EQ(month["days"][24], "playable");
    EXPECT_EQ(month["days"][25], "today");
    EXPECT_EQ(month["days"][26], "future");
    EXPECT_EQ(month["freeze"], "ready");
    EXPECT_EQ(month["streak"], 1) << "one missed day, the freeze unused";

    ASSERT_EQ(game->Send(R"({"cmd":"click","name":"Day_25"})")["ok"], true);
    ASSERT_EQ(game->Send(R"({"cmd":"step","frames":90})")["scene"], 3);
    EXPECT_EQ(Component("MainControllerScript")["dailyDay"], FIRST_DAY + 1);
    for (const std::string& answer : Answers(FIRST_DAY + 1))
        Spell(answer);
    game->Send(R"({"cmd":"step","frames":90})");
    EXPECT_EQ(Text("Win/Panel/Reward/Amount"), "+2");
    EXPECT_EQ(ReadSaved(data).coins, afterFirst + 2);

    month = calendar();
    EXPECT_EQ(month["days"][24], "solved");
    EXPECT_EQ(month["streak"], 1) << "a past day leaves the streak alone";
    // Today's solve: Friday is bridged by the week's freeze.
    game->Send(R"({"cmd":"key","key":"back"})");
    game->Send(R"({"cmd":"step","frames":30})");
    SolveFromHome(FIRST_DAY + 2);
    game->Send(R"({"cmd":"step","frames":90})");
    EXPECT_EQ(Text("Win/Panel/Streak"), "Streak: 2 days");
    month = calendar();
    EXPECT_EQ(month["freeze"], "used");
    EXPECT_EQ(month["streak"], 2);

    // The clock set back a week: nothing opens, nothing pays.
    const int before = ReadSaved(data).coins;
    game->SendJson({{"cmd", "clock"}, {"advance", -7 * DAY_SECONDS}});
    month = calendar();
    EXPECT_EQ(month["month"], 12);
    EXPECT_EQ(month["days"][18], "today solved");  // the 19th
    EXPECT_EQ(month["days"][17], "missed");
    ASSERT_EQ(game->Send(R"({"cmd":"click","name":"Day_18"})")["ok"], true);
    EXPECT_EQ(game->Send(R"({"cmd":"step","frames":60})")["scene"], 0);
    EXPECT_EQ(ReadSaved(data).coins, before);
    EXPECT_EQ(month["streak"], 2);
    EXPECT_EQ(game->Finish(), 0);
}

// Each kind of day carries its own mark besides its colour, so a player who cannot tell the
// colours apart still can; today wears its ring whether it is solved or not.
TEST_F(DailyAutomationTest, EveryKindOfDayCarriesAMarkOfItsOwnAndTodayItsRing) {
    const std::int64_t today = FIRST_DAY + 2;  // Saturday 26 December
    {
        engine::Services services;
        services.SetPrefs(storage::SqlitePreferenceStore::Open(data));
        game::DailyRecord record;
        record.lastSolvedDay = FIRST_DAY;
        record.streak = record.bestStreak = 2;
        record.solvedDays = {FIRST_DAY - 4, FIRST_DAY - 2, FIRST_DAY};
        record.frozenDays = {FIRST_DAY - 3};
        game::DailyStreak::Store(record);
        ASSERT_TRUE(services.prefs().Save());
    }
    Start(today);
    game->Send(R"({"cmd":"click","name":"ButtonDailyCalendar"})");
    game->Send(R"({"cmd":"step","frames":30})");
    struct Expected {
        int day;
        const char* kind;
        const char* mark;
    };
    auto check = [&](std::initializer_list<Expected> table, int ringed) {
        json month = Component("DailyCalendarDialog");
        ASSERT_EQ(month["marks"].size(), month["days"].size());
        for (const Expected& e : table) {
            SCOPED_TRACE(testing::Message() << month["month"] << "/" << e.day);
            EXPECT_EQ(month["days"][e.day - 1], e.kind);
            EXPECT_EQ(month["marks"][e.day - 1], e.mark);
        }
        EXPECT_EQ(month["ringedDay"], ringed);
    };
    check({{20, "solved", "check"},
           {21, "frozen", "snowflake"},
           {23, "playable", "play"},
           {26, "today", "play"},
           {27, "future", ""},
           {31, "future", ""}},
          26);

    ASSERT_EQ(game->Send(R"({"cmd":"click","name":"ButtonPrevMonth"})")["ok"], true);
    game->Send(R"({"cmd":"step","frames":10})");
    check({{1, "missed", "cross"}, {25, "missed", "cross"}, {26, "playable", "play"}}, 0);

    // Two days back the solved 24th is today: its check and the ring together.
    game->SendJson({{"cmd", "clock"}, {"advance", -2 * DAY_SECONDS}});
    ASSERT_EQ(game->Send(R"({"cmd":"click","name":"ButtonNextMonth"})")["ok"], true);
    game->Send(R"({"cmd":"step","frames":10})");
    check({{24, "today solved", "check"}, {25, "future", ""}}, 24);
    EXPECT_EQ(game->Finish(), 0);
}

}  // namespace
}  // namespace ww::test
