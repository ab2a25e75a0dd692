// The player's ruby balance: the only way the game reads or changes it. The balance is not
// held in memory; every read goes to the encrypted store ("coins", absent 10) and every
// change is written and saved at once, so a credit survives the game being killed right
// after it. Balance labels redraw on onBalanceChanged.
//
// A damaged balance entry reads as the default (logged with the key). The first credit or
// debit sets it aside under "coins.damaged-<unix time>" (kept as stored, logged) and
// applies to the default, so the player goes on earning and nothing is overwritten without
// its copy. The balance saturates at the ends of the 32-bit range instead of wrapping.
// Rubies that fly to the balance (a claim) are credited and saved in the claim's frame, so
// nothing interrupts their payment; labels show them only as each lands: the shown balance
// trails the stored one by the rubies still held back, and every hold is released when its
// ruby lands or its holder goes, so the two always meet again.
// Every credit and debit names its reason, which the ruby ledger (RubyLedger) counts with
// what the balance really moved, written before the balance is saved: both land in one commit.
// Static; main thread only.
#pragma once

#include "engine/Event.h"
#include "game/rewards/RubyLedger.h"
#include "storage/ReadResult.h"

namespace ww::game {

class CurrencyController {
  public:
    CurrencyController() = delete;

    static constexpr int DEFAULT_CURRENCY = 10;

    // After every credit and every successful debit.
    static inline engine::Event<> onBalanceChanged;
    // After every credit, with the amount credited (after onBalanceChanged).
    static inline engine::Event<int> onBallanceIncreased;

    static int GetBalance();
    static storage::ReadResult<int> TryGetBalance();
    // Writes and saves; raises nothing and records nothing (the development tool's).
    static void SetBalance(int value);
    // Read, add (negative amounts too, saturating), record, write, save, then the two events.
    static void CreditBalance(int value, RubyReason reason);
    // Refused as a whole (false, nothing changes, no event) when the balance is short.
    static bool DebitBalance(int value, RubyReason reason);

    // What balance labels show: the balance less the rubies held back.
    static int GetShownBalance();
    static int HeldBack() { return heldBack_; }
    // Credits and saves `value` now but holds it back from the labels until ShowHeld
    // releases it (a damaged balance is set aside first, so the credit always applies).
    static void CreditBalanceShownLater(int value, RubyReason reason);
    // Releases up to `value` held rubies to the labels (onBalanceChanged when any).
    static void ShowHeld(int value);

  private:
    static void Credit(int value, RubyReason reason, bool holdBack);
    static inline int heldBack_ = 0;
};

}  // namespace ww::game
