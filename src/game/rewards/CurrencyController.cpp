#include "game/rewards/CurrencyController.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "storage/CSecurePrefs.h"
#include "storage/PrefKeys.h"

namespace ww::game {

using storage::CSecurePrefs;
using storage::PrefKeys;

namespace {
// The balance stops at the ends of its range rather than wrapping round to a debt.
std::int32_t Saturating(std::int64_t sum) {
    return std::int32_t(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

// The balance a change starts from: a damaged entry is set aside (kept, logged) and the
// change applies to the default, so the player goes on earning.
int BalanceToChange() {
    return CSecurePrefs::GetIntRepairing(PrefKeys::CURRENCY, CurrencyController::DEFAULT_CURRENCY);
}
}  // namespace

storage::ReadResult<int> CurrencyController::TryGetBalance() {
    return CSecurePrefs::TryGetInt(PrefKeys::CURRENCY, DEFAULT_CURRENCY);
}

int CurrencyController::GetBalance() {
    return CSecurePrefs::GetInt(PrefKeys::CURRENCY, DEFAULT_CURRENCY);
}

void CurrencyController::SetBalance(int value) {
    CSecurePrefs::SetInt(PrefKeys::CURRENCY, value);
    CSecurePrefs::Save();  // a failure is logged by the store and retried at the next save
}

void CurrencyController::CreditBalance(int value, RubyReason reason) {
    Credit(value, reason, false);
}

void CurrencyController::CreditBalanceShownLater(int value, RubyReason reason) {
    Credit(value, reason, true);
}

void CurrencyController::Credit(int value, RubyReason reason, bool holdBack) {
    int before = BalanceToChange();
    int after = Saturating(std::int64_t(before) + value);
    // Only what the balance really grew by is held back, so the two always meet again.
    if (holdBack && after > before) heldBack_ += after - before;
    RubyLedger::Record(reason, after - before);
    SetBalance(after);
    onBalanceChanged.Invoke();
    onBallanceIncreased.Invoke(value);
}

int CurrencyController::GetShownBalance() {
    return Saturating(std::int64_t(GetBalance()) - heldBack_);
}

void CurrencyController::ShowHeld(int value) {
    int released = std::min(std::max(value, 0), heldBack_);
    if (released == 0) return;
    heldBack_ -= released;
    onBalanceChanged.Invoke();
}

bool CurrencyController::DebitBalance(int value, RubyReason reason) {
    int balance = BalanceToChange();
    if (balance < value) return false;
    int after = Saturating(std::int64_t(balance) - value);
    RubyLedger::Record(reason, balance - after);
    SetBalance(after);
    onBalanceChanged.Invoke();
    return true;
}

}  // namespace ww::game
