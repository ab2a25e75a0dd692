/*
 * Checks how rubies are credited, debited and set, together with the order of storing, saving and
 * events. A store that notes what each save contained stands behind the services, and listeners
 * write the events into a list with the balance saved at that moment. Comparing the two shows
 * whether a save came before its event, and whether balance and ledger went into the same save.
 * The events are static and outlive a test, so the fixture takes its listeners off again.
 */
#include "game/rewards/CurrencyController.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Services.h"
#include "storage/CSecurePrefs.h"

namespace ww::game {
namespace {

using engine::LogCapture;
using storage::CSecurePrefs;

// Remembers the balance that the last Save made durable.
class RecordingStore : public engine::MemoryPreferenceStore {
  protected:
    // Runs when a save is carried out and reads the entries as they stand then. The raw entry is
    // read with -1 as fallback, because GetBalance would answer 10 for a missing entry and hide
    // the gap.
    bool WritePending() override {
        ++saves;
        savedBalance = CSecurePrefs::GetInt("coins", -1);
        savedHints = RubyLedger::Total(RubyReason::Hint);
        savedLevels = RubyLedger::Total(RubyReason::Level);
        return true;
    }

  public:
    int saves = 0;
    // Stays -1 until the first save, so an event raised too early shows up as "changed -1".
    int savedBalance = -1;
    int savedHints = 0, savedLevels = 0;  // the ledger as the same save found it
};

class CurrencyControllerTest : public ::testing::Test {
  protected:
    CurrencyControllerTest() {
        auto recording = std::make_unique<RecordingStore>();
        // The services take over ownership in the next line; this pointer stays usable as long as
        // they keep the store.
        store = recording.get();
        services.SetPrefs(std::move(recording));
        changed = CurrencyController::onBalanceChanged.AddListener(
            [this] { events.push_back("changed " + std::to_string(store->savedBalance)); });
        increased = CurrencyController::onBallanceIncreased.AddListener(
            [this](int amount) { events.push_back("increased " + std::to_string(amount)); });
    }
    // Both listeners capture this fixture, so one left behind would be called on a destroyed
    // object by a later test.
    ~CurrencyControllerTest() override {
        CurrencyController::onBalanceChanged.RemoveListener(changed);
        CurrencyController::onBallanceIncreased.RemoveListener(increased);
    }
    engine::Services services;
    RecordingStore* store = nullptr;
    std::vector<std::string> events;
    engine::ListenerId changed = 0, increased = 0;
    LogCapture log;
};

TEST_F(CurrencyControllerTest, FreshInstallHoldsTenWithoutAnEntry) {
    EXPECT_EQ(CurrencyController::GetBalance(), 10);
    // The 10 is a fallback for a missing entry; reading it must not write it.
    EXPECT_FALSE(store->HasKey("coins"));
}

TEST_F(CurrencyControllerTest, CreditIsStoredAndSavedBeforeTheEventsInOrder) {
    CurrencyController::CreditBalance(2, RubyReason::Level);
    EXPECT_EQ(events, (std::vector<std::string>{"changed 12", "increased 2"}));
    EXPECT_EQ(CurrencyController::GetBalance(), 12);
    EXPECT_EQ(store->saves, 1);
    // A negative credit is allowed and lowers the balance: 12 - 5 = 7.
    CurrencyController::CreditBalance(-5, RubyReason::Level);
    EXPECT_EQ(CurrencyController::GetBalance(), 7);
}

TEST_F(CurrencyControllerTest, DebitIsAllOrNothing) {
    // 150 rubies against 10: nothing is taken, no event is raised and nothing is saved.
    EXPECT_FALSE(CurrencyController::DebitBalance(150, RubyReason::Hint));
    EXPECT_EQ(CurrencyController::GetBalance(), 10);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(store->saves, 0);

    // The exact balance may be spent down to 0. A debit raises only the changed event, not the
    // increased one.
    EXPECT_TRUE(CurrencyController::DebitBalance(10, RubyReason::Hint));
    EXPECT_EQ(CurrencyController::GetBalance(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"changed 0"}));
    EXPECT_EQ(store->saves, 1);
    EXPECT_FALSE(CurrencyController::DebitBalance(1, RubyReason::Hint));
}

TEST_F(CurrencyControllerTest, SetBalanceSavesWithoutEvents) {
    CurrencyController::SetBalance(500);
    EXPECT_EQ(CurrencyController::GetBalance(), 500);
    EXPECT_EQ(store->savedBalance, 500);
    EXPECT_TRUE(events.empty());
}

TEST_F(CurrencyControllerTest, TheBalanceStopsAtTheEndsOfItsRange) {
    // One more ruby would overflow the int, which is undefined in C++, so the sum has to be
    // limited before it is stored. The lower end is tried with INT_MIN + 1 and -5.
    CurrencyController::SetBalance(INT_MAX);
    CurrencyController::CreditBalance(1, RubyReason::Level);
    EXPECT_EQ(CurrencyController::GetBalance(), INT_MAX);
    CurrencyController::SetBalance(INT_MIN + 1);
    CurrencyController::CreditBalance(-5, RubyReason::Level);
    EXPECT_EQ(CurrencyController::GetBalance(), INT_MIN);
    // A claim at the top holds back only what the balance grew by.
    CurrencyController::SetBalance(INT_MAX - 1);
    CurrencyController::CreditBalanceShownLater(4, RubyReason::BonusWords);
    EXPECT_EQ(CurrencyController::HeldBack(), 1);
    CurrencyController::ShowHeld(4);
    EXPECT_EQ(CurrencyController::GetShownBalance(), INT_MAX);
}

TEST_F(CurrencyControllerTest, ADamagedBalanceIsKeptAsideAndThePlayerGoesOnEarning) {
    // Written past the encoding, so the entry exists but cannot be read. Reading falls back to 10
    // while TryGetBalance reports the failure.
    store->SetString("coins", "damaged==");
    EXPECT_EQ(CurrencyController::GetBalance(), 10);
    EXPECT_FALSE(CurrencyController::TryGetBalance().ok());
    // The credit builds on the fallback, 10 + 2 = 12, and the unreadable text moves to an entry of
    // its own instead of being overwritten.
    CurrencyController::CreditBalance(2, RubyReason::Level);
    EXPECT_EQ(CurrencyController::GetBalance(), 12);
    EXPECT_TRUE(CurrencyController::DebitBalance(1, RubyReason::Hint));
    EXPECT_EQ(CurrencyController::GetBalance(), 11);
    EXPECT_EQ(events.size(), 3u);  // changed and increased, then changed
    std::string aside;
    for (auto& [key, value] : store->Entries())
        if (key.rfind("coins.damaged-", 0) == 0) aside = value.stringValue;
    EXPECT_EQ(aside, "damaged==");
    EXPECT_TRUE(log.Contains("kept as \"coins.damaged-"));
}

TEST_F(CurrencyControllerTest, TheLedgerCountsWhatTheBalanceReallyMovedInTheSameSave) {
    struct Step {
        const char* name;
        int startBalance;
        bool credit;
        int amount;
        RubyReason reason;
        int balance;  // afterwards
        int total;    // the reason's total afterwards
    };
    constexpr int MAX = std::numeric_limits<int>::max();
    // The ledger counts what was moved, not what was asked for: from MAX - 20 a credit of 50 adds
    // 20, and a refused hint adds 0. A paid hint counts as a positive 150, a negative gift as -5.
    for (const auto& c : std::vector<Step>{
             {"a level", 10, true, 2, RubyReason::Level, 12, 2},
             {"a hint", 160, false, 150, RubyReason::Hint, 10, 150},
             {"a hint refused", 10, false, 150, RubyReason::Hint, 10, 0},
             {"a card at the top of the range", MAX - 20, true, 50, RubyReason::Card, MAX, 20},
             {"a negative gift", 10, true, -5, RubyReason::Gift, 5, -5}}) {
        SCOPED_TRACE(c.name);
        // Empties balance and ledger, so totals from the step before do not add up.
        services.prefs().DeleteAll();
        CurrencyController::SetBalance(c.startBalance);
        if (c.credit)
            CurrencyController::CreditBalance(c.amount, c.reason);
        else
            CurrencyController::DebitBalance(c.amount, c.reason);
        EXPECT_EQ(CurrencyController::GetBalance(), c.balance);
        EXPECT_EQ(RubyLedger::Total(c.reason), c.total);
        EXPECT_EQ(store->savedBalance, c.balance);
        // The store notes only the Hint and Level totals, so the check for the same save is made
        // for these two reasons.
        if (c.reason == RubyReason::Hint) {
            EXPECT_EQ(store->savedHints, c.total) << "one save";
        }
        if (c.reason == RubyReason::Level) {
            EXPECT_EQ(store->savedLevels, c.total) << "one save";
        }
        // No other reason may have moved, which also shows that SetBalance leaves no trace in the
        // ledger.
        for (const auto& entry : RubyLedger::ENTRIES) {
            if (entry.reason == c.reason) continue;
            EXPECT_EQ(RubyLedger::Total(entry.reason), 0);
        }
    }
}

}  // namespace
}  // namespace ww::game
