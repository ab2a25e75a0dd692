#include "game/rewards/CurrencyController.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "storage/CSecurePrefs.h"
#include "storage/PrefKeys.h"

namespace ww::game {

using storage::CSecurePrefs;
using storage::PrefKeys;

namespace {
std::int32_t Wrapping(std::int64_t sum) {
    return std::int32_t(std::uint32_t(sum));
}

void LogRefused(const char* what, int value, const std::string& reason) {
    engine::Log::Error(std::string("Ruby balance: the saved \"") + PrefKeys::CURRENCY +
                       "\" cannot be read (" + reason + "); the " + what + " of " +
                       std::to_string(value) + " is not applied and the entry is kept");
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

void CurrencyController::CreditBalance(int value) {
    auto balance = TryGetBalance();
    if (!balance) {
        LogRefused("credit", value, balance.error());
        return;
    }
    SetBalance(Wrapping(std::int64_t(balance.value()) + value));
    onBalanceChanged.Invoke();
    onBallanceIncreased.Invoke(value);
}

int CurrencyController::GetShownBalance() {
    return Wrapping(std::int64_t(GetBalance()) - heldBack_);
}

bool CurrencyController::CreditBalanceShownLater(int value) {
    auto balance = TryGetBalance();
    if (!balance) {
        LogRefused("credit", value, balance.error());
        return false;
    }
    if (value > 0) heldBack_ += value;
    SetBalance(Wrapping(std::int64_t(balance.value()) + value));
    onBalanceChanged.Invoke();
    onBallanceIncreased.Invoke(value);
    return true;
}

void CurrencyController::ShowHeld(int value) {
    int released = std::min(std::max(value, 0), heldBack_);
    if (released == 0) return;
    heldBack_ -= released;
    onBalanceChanged.Invoke();
}

bool CurrencyController::DebitBalance(int value) {
    auto balance = TryGetBalance();
    if (!balance) {
        LogRefused("debit", value, balance.error());
        return false;
    }
    if (balance.value() < value) return false;
    SetBalance(Wrapping(std::int64_t(balance.value()) - value));
    onBalanceChanged.Invoke();
    return true;
}

}  // namespace ww::game
