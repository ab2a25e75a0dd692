// The player's ruby balance: the only way the game reads or changes it. The balance is not
// held in memory; every read goes to the encrypted store ("coins", absent 10) and every
// change is written and saved at once, so a credit survives the game being killed right
// after it. Balance labels redraw on onBalanceChanged.
//
// A damaged balance entry is never reset: reads give the default (logged with the key),
// and credits and debits are refused (logged, no event) so the entry stays as it was.
// Static; main thread only.
#pragma once

#include "engine/Event.h"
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
    // Writes and saves; raises nothing.
    static void SetBalance(int value);
    // Read, add (32-bit, no limit, negative amounts too), write, save, then the two events.
    static void CreditBalance(int value);
    // Refused as a whole (false, nothing changes, no event) when the balance is short.
    static bool DebitBalance(int value);
};

}  // namespace ww::game
