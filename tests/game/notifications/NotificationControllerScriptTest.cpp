/*
 * Checks that time away from the game pays what the notifications scheduled on leaving promised,
 * and pays it once. A test launches a small scene, pauses it, moves the clock and then resumes or
 * launches again. The pause saves the leave time and the gift amounts in the preferences and
 * queues the notifications; the next start or resume compares the clock with that stamp, pays what
 * fell due and cancels what is pending. Preferences, clock and queue outlive a relaunch within a
 * test, so they carry the state across. Other tests call the controller's static functions
 * directly.
 */
#include "game/notifications/NotificationControllerScript.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/ui/Text.h"
#include "framework/CUtils.h"
#include "framework/Toast.h"
#include "game/board/UtilsScript.h"
#include "game/rewards/CurrencyController.h"
#include "storage/CSecurePrefs.h"
#include "storage/Prefs.h"
#include "support/EngineFixture.h"

namespace ww::game {
namespace {

using storage::Prefs;
using Controller = NotificationControllerScript;
// The clock and the notification delays count in seconds, the cases below in hours.
constexpr double HOUR = 3600;

// The two pointers lead into the scene of the latest Launch. A second Launch in the same test
// replaces both, while preferences, clock and pending notifications carry over.
class NotificationControllerTest : public test::EngineFixture {
  protected:
    // The unlocked position is also held outside the preference store, so a new store alone could
    // still show the position of the test before.
    NotificationControllerTest() { Prefs::ForgetUnlockedPosition(); }
    // The engine goes down first and the position is forgotten last, so nothing that runs during
    // the teardown can leave a position behind for the next test.
    ~NotificationControllerTest() override {
        ResetEngine();
        Prefs::ForgetUnlockedPosition();
    }

    // A launch: a fresh scene with the scheduler and a toast, run up to its first frame.
    void Launch() {
        LoadScene([this](engine::Scene& s) {
            auto& services = s.CreateObject("Services");
            controller_ = &services.AddComponent<Controller>();
            auto& toast = s.CreateObject("Toast");
            auto& message = toast.CreateChild("Message");
            // Kept so that ToastText can read the words the toast puts on screen.
            toastLabel_ = &message.AddComponent<engine::Text>();
            toast.AddComponent<framework::Toast>().messageTransform = message;
        });
    }
    void Leave() { engine().SendApplicationPause(true); }
    // The frame after the resume gives the scene one update, so the checks see what the player
    // would see.
    void Return() {
        engine().SendApplicationPause(false);
        Frames(1);
    }
    // Moves the clock alone and runs no frame, so the controller meets the absence at the next
    // Return or Launch. A negative number sets the clock back.
    void Away(double hours) { services().clock.Advance(hours * HOUR); }

    std::string ToastText() {
        // A hidden toast reads as empty, so text left in the label from an earlier toast does not
        // count as shown.
        return framework::Toast::instance->isShowing() ? toastLabel_->text : std::string();
    }
    int Balance() { return CurrencyController::GetBalance(); }
    std::size_t Pending() { return services().notifications().Pending().size(); }
    // In the order in which the gifts fall due, so index 0 is the first gift an absence earns and
    // the first n entries add up to the pay for n gifts.
    std::vector<int> SavedAmounts() {
        return {Prefs::noti3Ruby(), Prefs::noti4Ruby(), Prefs::noti5Ruby(), Prefs::noti6Ruby(),
                Prefs::noti7Ruby()};
    }
    // The first level's answers as the catalogue ships them.
    std::vector<std::string> FirstLevelAnswers() {
        // EXPECT and not ASSERT, because a failed ASSERT returns without a value, which does not
        // compile in a function that returns a vector.
        auto record = UtilsScript::Load(0, 0, 0);
        EXPECT_TRUE(record);
        auto list = framework::CUtils::BuildListFromString<std::string>(record->answers, '|');
        return list.value();
    }

    Controller* controller_ = nullptr;
    engine::Text* toastLabel_ = nullptr;
};

// A 0 marks a hidden cell, and numPass says how many hidden cells to skip. A cell is given only
// while another hidden one would remain, so at least numPass + 2 must be hidden. {"111", "1",
// "0100"} hides (2,0), (2,2) and (2,3); skipping one gives (2,2). {"10", "01"} with one skipped
// would give (1,0), the last hidden cell, so the answer is empty.
TEST_F(NotificationControllerTest, HiddenCellSearchGivesAwayNoLastLetter) {
    struct Case {
        std::vector<std::string> progress;
        int numPass;
        std::optional<std::pair<int, int>> found;
    };
    for (const auto& c : std::vector<Case>{{{"00"}, 0, std::pair{0, 0}},
                                           {{"0"}, 0, std::nullopt},
                                           {{"10", "01"}, 0, std::pair{0, 1}},
                                           {{"10", "01"}, 1, std::nullopt},
                                           {{"000"}, 1, std::pair{0, 1}},
                                           {{"111", "1", "0100"}, 1, std::pair{2, 2}},
                                           {{"111", "11"}, 0, std::nullopt},
                                           {{}, 0, std::nullopt}}) {
        SCOPED_TRACE(testing::PrintToString(c.progress) + " pass " + std::to_string(c.numPass));
        auto found = Controller::GetUnlockLetterIndex(c.progress, c.numPass);
        // Must hold before the values are compared: with a mismatch one of the two would be empty
        // when it is read.
        ASSERT_EQ(found.has_value(), c.found.has_value());
        if (found) {
            EXPECT_EQ(std::pair(found->Item1, found->Item2), *c.found);
        }
    }
}

// Seven notifications are possible: two letters, then five ruby gifts. The hours pick how many
// have fallen due: 30 h gives the first letter, 50 h both, 100 h one gift, 250 h three and 800 h
// all five. An absence of exactly 96 h still pays no gift, while 100 h does.
TEST_F(NotificationControllerTest, AnAbsencePaysWhatItsNotificationsPromised) {
    auto answers = FirstLevelAnswers();
    ASSERT_EQ(answers.size(), 2u);
    std::string a = answers[0], b = answers[1];
    // The progress strings below have three digits a word and the checks read a[1] and a[2], so
    // the first answer must have three letters.
    ASSERT_EQ(a.size(), 3u);
    // Hidden are the last two letters of the first word and the whole second word, so the letters
    // promised are a[1] and then a[2].
    const std::vector<std::string> fiveHidden{"100", "000"};
    // The only hidden cell is also the last one, so no letter is promised and just the five gifts
    // are scheduled.
    const std::vector<std::string> oneHidden{"101", "111"};
    struct Case {
        std::string name;
        double hours;
        std::optional<std::vector<std::string>> progress;
        std::size_t scheduled;  // at the leave
        int gifts;              // ruby notifications paid, in timetable order
        std::optional<std::vector<std::string>> progressAfter;
    };
    const std::vector<Case> cases{
        {"exactly 96 h", 96, std::nullopt, 5, 0, std::nullopt},
        {"100 h", 100, std::nullopt, 5, 1, std::nullopt},
        {"800 h", 800, std::nullopt, 5, 5, std::nullopt},
        {"30 h, five hidden", 30, fiveHidden, 7, 0, std::vector<std::string>{"110", "000"}},
        {"50 h, five hidden", 50, fiveHidden, 7, 0, std::vector<std::string>{"111", "000"}},
        {"50 h, one hidden", 50, oneHidden, 5, 0, oneHidden},
        {"no level progress", 250, std::nullopt, 5, 3, std::nullopt},
        {"a few seconds", 3.0 / HOUR, fiveHidden, 7, 0, fiveHidden},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the balance, the leave stamp and the saved amounts of the case before. The clock
        // runs on from case to case, which changes nothing because the time between leave and
        // return is what counts.
        services().prefs().DeleteAll();
        services().notifications().CancelAll();
        Prefs::ForgetUnlockedPosition();
        if (c.progress) {
            ASSERT_TRUE(Prefs::levelProgress(*c.progress));
        }
        Launch();
        Leave();
        ASSERT_EQ(Pending(), c.scheduled);
        // With both letters scheduled they stand at 0 and 1, and the first gift follows at 2.
        if (c.scheduled == 7) {
            auto pending = services().notifications().Pending();
            EXPECT_EQ(pending[0].title, "A free letter");
            // Messages and data carry the capital letter whatever the case of the answer. The cast
            // is needed because toupper returns an int, which cannot be appended to a string.
            EXPECT_EQ(pending[0].data, std::string("letter:") + char(std::toupper(a[1])));
            EXPECT_EQ(pending[0].message, Controller::LetterMessage(char(std::toupper(a[1]))));
            EXPECT_EQ(pending[1].message, Controller::LetterMessage(char(std::toupper(a[2]))));
            EXPECT_DOUBLE_EQ(pending[1].delaySeconds, 48 * HOUR);
            EXPECT_EQ(pending[2].title, "A ruby gift");
            EXPECT_EQ(pending[2].message,
                      "You got " + std::to_string(SavedAmounts()[0]) + " free rubies.");
            EXPECT_EQ(pending[2].data, "ruby_gift:" + std::to_string(SavedAmounts()[0]));
            EXPECT_EQ(pending[2].smallIcon, 4);
        }
        // Read between leave and return, so the expected sum rests on the amounts promised for
        // this absence.
        auto amounts = SavedAmounts();
        int expected = 0;
        for (int i = 0; i < c.gifts; ++i)
            expected += amounts[std::size_t(i)];
        int before = Balance();

        Away(c.hours);
        Return();
        EXPECT_EQ(Balance(), before + expected);
        // Several gifts share one toast with their sum, and an absence that pays no rubies shows
        // no toast, even if it revealed a letter.
        EXPECT_EQ(ToastText(),
                  expected > 0 ? "You got " + std::to_string(expected) + " free rubies" : "");
        if (c.gifts == 5) {
            // A gift is 5 to 9 rubies, so five of them give 5 * 5 = 25 up to 5 * 9 = 45.
            EXPECT_GE(expected, 25);
            EXPECT_LE(expected, 45);
        }
        EXPECT_EQ(Pending(), 0u) << "everything still pending is cancelled";
        // Where no progress was saved, the return must not create an entry for it either.
        if (c.progressAfter)
            EXPECT_EQ(Prefs::levelProgress(), *c.progressAfter);
        else
            EXPECT_FALSE(services().prefs().HasKey(Prefs::LEVEL_PROGRESS));
        // Neither letter may stay marked as promised after the return, or a later start could
        // reveal it again.
        EXPECT_FALSE(Prefs::isNoti1Enabled());
        EXPECT_FALSE(Prefs::isNoti2Enabled());
    }
}

TEST_F(NotificationControllerTest, TheFirstLaunchEverPaysAndCancelsNothing) {
    // Queued by hand before any leave. With no leave stamp in the store the launch must neither
    // pay nor clear the queue, so this one stays.
    services().notifications().Send({"Other", "kept", 60, 0, 0, {}, {}});
    Launch();
    EXPECT_EQ(Balance(), CurrencyController::DEFAULT_CURRENCY);
    EXPECT_EQ(Pending(), 1u);
    EXPECT_EQ(ToastText(), "");
    EXPECT_TRUE(controller_->ingame);
}

// The first launch after the absence pays the gift and uses the absence up. The launch and the
// resume that follow have no new leave behind them, so the balance stays at the starting 10 plus
// one gift.
TEST_F(NotificationControllerTest, OneAbsencePaysOnceHoweverOftenTheGameStarts) {
    Launch();
    Leave();
    int gift = Prefs::noti3Ruby();
    Away(100);
    Launch();  // the controller starts anew, as after a crash that lost no write
    EXPECT_EQ(Balance(), 10 + gift);
    Launch();  // and again, with no leave step between
    Away(1);
    Return();  // a resume without a pause changes nothing either
    EXPECT_EQ(Balance(), 10 + gift);
}

// The clock set back and forward between two dates: only the first absence pays.
TEST_F(NotificationControllerTest, AClockMovedBackAndForthPaysAnAbsenceOnce) {
    Launch();
    Leave();
    const int gift = Prefs::noti3Ruby();
    Away(100);
    Return();
    EXPECT_EQ(Balance(), 10 + gift);
    // With the first leave at hour 0, the paid return was at hour 100. Each round goes back to
    // hour 0, leaves there and returns at hour 100 again. That is an absence of 100 hours by the
    // stamps, but it ends no later than a moment already seen, so it pays nothing.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Leave();
        Away(-100);
        Return();
        Leave();
        Away(100);
        Return();
        EXPECT_EQ(Balance(), 10 + gift);
    }
    // Real time past the latest moment seen pays again.
    Leave();
    // Read after this leave, since the amount owed is the one saved for this absence. It runs from
    // hour 100 to hour 200, past anything seen before.
    const int next = Prefs::noti3Ruby();
    Away(100);
    Return();
    EXPECT_EQ(Balance(), 10 + gift + next);
}

// Gift amounts are plain entries anyone can edit: each pays what the game could promise.
TEST_F(NotificationControllerTest, AnEditedGiftPaysWithinTheRangeTheGamePromises) {
    struct Case {
        int saved;
        int paid;
    };
    // A negative entry pays 0, a positive one is brought into the range 5 to 9: 1 becomes 5, 7
    // stays and the largest int becomes 9.
    for (const auto& c : std::vector<Case>{{std::numeric_limits<int>::max(), 9},
                                           {-1000, 0},
                                           {std::numeric_limits<int>::min(), 0},
                                           {1, 5},
                                           {7, 7}}) {
        SCOPED_TRACE(c.saved);
        services().prefs().DeleteAll();
        Launch();
        Leave();
        // Written after the leave, which saves amounts of its own and would overwrite an earlier
        // edit.
        Prefs::noti3Ruby(c.saved);
        Prefs::noti4Ruby(c.saved);
        Prefs::noti5Ruby(c.saved);
        Prefs::noti6Ruby(c.saved);
        Prefs::noti7Ruby(c.saved);
        Away(800);
        Return();
        // All five gifts are due after 800 h. With the largest int saved that is 10 + 5 * 9 = 55,
        // so the sum cannot overflow.
        EXPECT_EQ(Balance(), 10 + 5 * c.paid);
    }
}

// The second leave replaces the queue of the first: five notifications and not ten. Their messages
// must match the saved amounts, or the player would be promised one sum and paid another.
TEST_F(NotificationControllerTest, TwoLeavesWithoutAReturnScheduleOneSet) {
    Launch();
    Leave();
    Away(1);
    Leave();
    auto pending = services().notifications().Pending();
    ASSERT_EQ(pending.size(), 5u);
    auto amounts = SavedAmounts();
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(pending[i].message, Controller::RubyMessage(amounts[i]));
}

TEST_F(NotificationControllerTest, AnUnlockedPositionWithoutALevelPromisesNoLetter) {
    // Six hidden cells are enough for a letter, so a missing level is the one reason left for
    // promising none.
    ASSERT_TRUE(Prefs::levelProgress(std::vector<std::string>{"000", "000"}));
    struct Case {
        int world, subWorld, level;
    };
    // In turn a world that does not exist, a level one past the last (levels count from 0), a
    // missing sub-world and a negative world.
    for (const auto& c : std::vector<Case>{
             {10, 0, 0}, {0, 0, UtilsScript::GetNumLevels(0, 0)}, {0, 5, 0}, {-1, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.world) + "/" + std::to_string(c.subWorld) + "/" +
                     std::to_string(c.level));
        Prefs::unlockedWorld(c.world);
        Prefs::unlockedSubWorld(c.subWorld);
        Prefs::unlockedLevel(c.level);
        EXPECT_FALSE(Controller::GetUnlockLetter(0));
    }
    // The last case left sub-world and level at 0, so this makes the position 10/0/0 and takes it
    // through a whole launch and leave.
    Prefs::unlockedWorld(10);
    Launch();
    Leave();
    EXPECT_EQ(Pending(), 5u) << "only the ruby notifications";
}

TEST_F(NotificationControllerTest, ADamagedLeaveStampReadsAsNeverLeft) {
    // Text that is no number, an entry of the wrong type, and "nan", which can parse as a number
    // but gives no usable length of time.
    for (auto damaged : {engine::PrefValue::String("yesterday"), engine::PrefValue::Int(5),
                         engine::PrefValue::String("nan")}) {
        SCOPED_TRACE(damaged.stringValue);
        services().prefs().DeleteAll();
        services().prefs().Set("out_game_time", damaged);
        // Gives the launch an amount it could pay by mistake; without it a balance of 10 would
        // prove little.
        Prefs::noti3Ruby(7);
        engine::LogCapture log;
        Launch();
        EXPECT_EQ(Balance(), 10) << "an absence of unknown length pays nothing";
        EXPECT_TRUE(log.Contains("out_game_time"));
        Leave();  // the next leave writes a good stamp
        Away(100);
        Return();
        EXPECT_EQ(Balance(), 10 + Prefs::noti3Ruby());
    }
}

TEST_F(NotificationControllerTest, TheAwayCardFoldsRepeatedGiftsIntoOneRowWithTheirSum) {
    using Row = Controller::AwayRow;
    // Fills only the title, message and data; the other fields keep their defaults in each case.
    auto sent = [](const char* title, const char* message, const char* data) {
        engine::LocalNotification n;
        n.title = title;
        n.message = message;
        n.data = data;
        return n;
    };
    const auto letterA =
        sent("A free letter", "We revealed the letter A in the level you are playing.", "letter:A");
    const auto gift7 = sent("A ruby gift", "You got 7 free rubies.", "ruby_gift:7");
    const auto gift5 = sent("A ruby gift", "You got 5 free rubies.", "ruby_gift:5");
    // As earlier versions saved them in the notification file: no note, older words.
    const auto oldLetter =
        sent("Unlock letter", "We unlocked a letter k for you. Open the game and continue :)", "");
    const auto oldGift =
        sent("Coins gift", "You got 9 free conis. Let's play and challenge yourself", "");
    const auto other = sent("News", "Something else", "");
    struct Case {
        const char* name;
        std::vector<engine::LocalNotification> delivered;
        std::vector<Row> rows;
    };
    // One gift keeps its own words, while two or more fold into a row with count and sum: 7 + 5 +
    // 5 + 7 + 5 = 29. The edited amounts count as 9, 9 and 0, which makes 18, and the gift worth 0
    // is still counted among the three.
    for (const auto& c : std::vector<Case>{
             {"nothing", {}, {}},
             {"one gift", {gift7}, {{"A ruby gift", "You got 7 free rubies."}}},
             {"five gifts",
              {gift7, gift5, gift5, gift7, gift5},
              {{"Ruby gifts", "5 gifts: 29 free rubies in all."}}},
             {"letters keep their rows, gifts fold where the first one stood",
              {letterA, gift7, letterA, gift5},
              {{"A free letter", "We revealed the letter A in the level you are playing."},
               {"Ruby gifts", "2 gifts: 12 free rubies in all."},
               {"A free letter", "We revealed the letter A in the level you are playing."}}},
             {"saved by an earlier version",
              {oldLetter, oldGift, gift5},
              {{"A free letter", "We revealed the letter K in the level you are playing."},
               {"Ruby gifts", "2 gifts: 14 free rubies in all."}}},
             {"another kind stays as it came", {other}, {{"News", "Something else"}}},
             {"edited amounts count as the game could have promised them",
              {sent("A ruby gift", "", "ruby_gift:2147483647"),
               sent("A ruby gift", "", "ruby_gift:2147483647"),
               sent("A ruby gift", "", "ruby_gift:-2147483648")},
              {{"Ruby gifts", "3 gifts: 18 free rubies in all."}}}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Controller::Summarise(c.delivered), c.rows);
    }
}

}  // namespace
}  // namespace ww::game
