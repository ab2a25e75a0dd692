/*
 * Keeps the running ruby totals in the encrypted store, reading and rewriting one total per
 * change.
 */
#include "game/rewards/RubyLedger.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "storage/CSecurePrefs.h"

namespace ww::game {

using storage::CSecurePrefs;

// KeyOf indexes ENTRIES by the reason's value, so a misplaced entry would book rubies under
// another key.
static_assert(
    [] {
        for (size_t i = 0; i < RubyLedger::ENTRIES.size(); ++i)
            if (size_t(RubyLedger::ENTRIES[i].reason) != i) return false;
        return true;
    }(),
    "the ledger's entries stand in the order of their reasons");

std::string_view RubyLedger::KeyOf(RubyReason reason) {
    return ENTRIES[size_t(reason)].key;
}

int RubyLedger::Total(RubyReason reason) {
    return CSecurePrefs::GetInt(KeyOf(reason), 0);
}

void RubyLedger::Record(RubyReason reason, int amount) {
    if (amount == 0) return;
    // Added in 64 bits so the sum cannot overflow before the clamp: 2147483640 + 10 is stored as
    // 2147483647.
    const std::int64_t sum = std::int64_t(Total(reason)) + amount;
    CSecurePrefs::SetInt(KeyOf(reason),
                         int(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max())));
}

}  // namespace ww::game
