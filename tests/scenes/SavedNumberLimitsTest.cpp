// Numbers written into a save or the reminder list by hand, at the ends of their range, and
// clocks no calendar holds, given to the real game: it starts and plays on with the values held
// within what it could have written itself. The sanitised build stops at any undefined
// arithmetic on the way, so these cases run there too.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "SavedFile.h"
#include "engine/Services.h"
#include "game/daily/DailyStreak.h"
#include "game/rewards/CurrencyController.h"
#include "game/rewards/RubyLedger.h"
#include "storage/CSecurePrefs.h"
#include "storage/Prefs.h"
#include "storage/SqlitePreferenceStore.h"
#include "support/GameProcess.h"
#include "support/RunGame.h"

namespace ww::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using storage::Prefs;

constexpr std::int64_t INT_TOP = std::numeric_limits<int>::max();
constexpr std::int64_t INT_BOTTOM = std::numeric_limits<int>::min();
constexpr double LIMITS_DAY_SECONDS = 86400;
constexpr double LIMITS_LEFT_AT = 20811 * LIMITS_DAY_SECONDS + 9 * 3600;  // 24 Dec 2026
constexpr double LIMITS_BACK_AT = LIMITS_LEFT_AT + 800 * 3600;            // every gift is due
constexpr std::int64_t LIMITS_BACK_DAY = std::int64_t(LIMITS_BACK_AT / LIMITS_DAY_SECONDS);

std::string ClockArgument(double seconds) {
    return std::to_string(std::int64_t(seconds));
}

// Every gift note of the reminder list rewritten to promise `amount`.
void NoteGiftsAs(const fs::path& list, std::int64_t amount) {
    json notes;
    {
        std::ifstream in(list);
        notes = json::parse(in);
    }
    int gifts = 0;
    for (auto& n : notes["notifications"])
        if (n.value("data", "").rfind("ruby_gift:", 0) == 0) {
            n["data"] = "ruby_gift:" + std::to_string(amount);
            ++gifts;
        }
    ASSERT_EQ(gifts, 5);
    std::ofstream(list) << notes.dump();
}

class SavedNumberLimitsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ww-limits-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(SavedNumberLimitsTest, HandWrittenNumbersAtTheirLimitsStartAndPlayWithinRange) {
    using game::DailyStreak;
    struct Case {
        const char* name;
        std::function<void()> write;        // into the store, after the game has left
        std::optional<std::int64_t> noted;  // every gift note's amount in the reminder list
        int streak;                         // shown on the home screen's daily button
        int coins;
        int giftLedger;
        const char* card = nullptr;  // the away card's gift row
    };
    auto day = [](std::int64_t last, int streak) {
        return [=] {
            storage::CSecurePrefs::SetLong(DailyStreak::LAST_SOLVED_DAY, last);
            storage::CSecurePrefs::SetInt(DailyStreak::STREAK, streak);
            storage::CSecurePrefs::SetInt(DailyStreak::BEST_STREAK, streak);
        };
    };
    auto gifts = [](int amount) {
        return [=] {
            Prefs::noti3Ruby(amount);
            Prefs::noti4Ruby(amount);
            Prefs::noti5Ruby(amount);
            Prefs::noti6Ruby(amount);
            Prefs::noti7Ruby(amount);
        };
    };
    const std::vector<Case> cases{
        {"a streak at its top, solved the day before",
         day(LIMITS_BACK_DAY - 1, INT_TOP),
         {},
         int(INT_TOP),
         10 + 35,
         35},
        {"a streak at its top, solved on a day before every clock",
         day(std::numeric_limits<std::int64_t>::min(), INT_TOP),
         {},
         0,
         10 + 35,
         35},
        {"a solved day past every clock",
         day(std::numeric_limits<std::int64_t>::max(), 3),
         {},
         0,
         10 + 35,
         35},
        {"gifts of the largest amount, so noted", gifts(int(INT_TOP)), INT_TOP, 0, 10 + 45, 45,
         "5 gifts: 45 free rubies in all."},
        {"gifts of the most negative amount, so noted", gifts(int(INT_BOTTOM)), INT_BOTTOM, 0, 10,
         0, "5 gifts: 0 free rubies in all."},
        {"a balance and a gift total at their top",
         [] {
             game::CurrencyController::SetBalance(int(INT_TOP));
             storage::CSecurePrefs::SetInt(game::RubyLedger::KeyOf(game::RubyReason::Gift),
                                           int(INT_TOP));
         },
         {},
         0,
         int(INT_TOP),
         int(INT_TOP)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        {
            GameProcess first({"--clock", ClockArgument(LIMITS_LEFT_AT)}, dir);
            ASSERT_EQ(first.Send(R"({"cmd":"step","frames":5})")["ok"], true);
            ASSERT_EQ(first.Finish(), 0);  // quitting is a leave: five gifts are promised
        }
        {
            engine::Services services;
            services.SetPrefs(storage::SqlitePreferenceStore::Open(dir));
            gifts(7)();
            c.write();
            ASSERT_TRUE(services.prefs().Save());
        }
        if (c.noted) NoteGiftsAs(dir / "notifications.json", *c.noted);

        GameProcess back({"--clock", ClockArgument(LIMITS_BACK_AT)}, dir);
        json state = back.Send(R"({"cmd":"step","frames":30})");
        ASSERT_TRUE(state.is_object() && state.value("ok", false)) << "the game did not play on";
        state = back.Send(R"({"cmd":"state"})");
        EXPECT_EQ(ComponentOf(state, "ButtonDaily")["streak"], c.streak);
        if (c.card) {
            json row = back.SendJson({{"cmd", "find"}, {"name", "Row_0/Message"}});
            ASSERT_FALSE(row["objects"].empty());
            EXPECT_EQ(row["objects"][0].value("text", ""), c.card);
        }
        EXPECT_EQ(back.Finish(), 0);
        const Saved s = ReadSaved(dir);
        EXPECT_EQ(s.coins, c.coins);
        EXPECT_EQ(s.ledger.at("rubies_from_gifts"), c.giftLedger);
        EXPECT_FALSE(s.damaged);
    }
}

// The command line's check is tested on its own; this is the game refusing to start on such
// a clock, before anything is written.
TEST_F(SavedNumberLimitsTest, AClockNoCalendarHoldsIsRefusedBeforeAnythingIsSaved) {
    for (const char* clock : {"nan", "inf", "8e23"}) {
        SCOPED_TRACE(clock);
        RunOptions run;
        run.args = {"--headless", "--automation", "--data-dir", dir.string(), "--clock", clock};
        run.input = "{\"cmd\":\"step\",\"frames\":5}\n";
        run.env = {{"SDL_AUDIODRIVER", "dummy"}};
        const RunResult r = RunGame(run);
        EXPECT_EQ(r.exitStatus, 2) << r.err;
        EXPECT_NE(r.err.find("--clock"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(fs::exists(dir / storage::SqlitePreferenceStore::FILE_NAME));
    }
}

}  // namespace
}  // namespace ww::test
