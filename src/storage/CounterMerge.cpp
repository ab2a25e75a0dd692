/*
 * Merges a counter changed in two places since a common base, by adding our change to the file's
 * value. Encrypted counters are decoded through CSecurePrefs before the sum and encoded again
 * after it; hint counters are plain integers.
 */
#include "storage/CounterMerge.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "storage/CSecurePrefs.h"
#include "storage/PrefKeys.h"
#include "storage/Prefs.h"

namespace ww::storage {

namespace {

using engine::PrefType;
using engine::PrefValue;

constexpr std::string_view HINTS_PREFIX = "numhint_used_";

bool IsEncryptedCounter(std::string_view key) {
    return key == PrefKeys::CURRENCY || key == Prefs::EXTRA_PROGRESS ||
           key == Prefs::TOTAL_EXTRA_ADDED;
}

// Gives nothing for an unreadable or wrongly typed entry, which makes MergeCounter decline.
std::optional<std::int64_t> Number(std::string_view key, const PrefValue& value) {
    if (IsEncryptedCounter(key)) {
        auto read = CSecurePrefs::DecodeInt(key, value);
        if (!read) return std::nullopt;
        return read.value();
    }
    if (value.type != PrefType::Int) return std::nullopt;
    return value.intValue;
}

}  // namespace

bool IsCounterKey(std::string_view key) {
    return IsEncryptedCounter(key) || key.substr(0, HINTS_PREFIX.size()) == HINTS_PREFIX;
}

// With base 100, file 130 and mine 90, the result is 130 + (90 - 100) = 120. A sum below zero
// becomes 0.
std::optional<PrefValue> MergeCounter(std::string_view key, const std::optional<PrefValue>& base,
                                      const std::optional<PrefValue>& file,
                                      const std::optional<PrefValue>& mine) {
    // Without a base there is no change to compute, so all three values are required.
    if (!IsCounterKey(key) || !base || !file || !mine) return std::nullopt;
    auto was = Number(key, *base), now = Number(key, *file), ours = Number(key, *mine);
    if (!was || !now || !ours) return std::nullopt;
    // Each term is a 32-bit number, so the sum cannot overflow 64 bits.
    std::int64_t merged = std::clamp<std::int64_t>(*now + (*ours - *was), 0,
                                                   std::numeric_limits<std::int32_t>::max());
    if (IsEncryptedCounter(key)) return CSecurePrefs::EncodeInt(key, std::int32_t(merged));
    return PrefValue::Int(std::int32_t(merged));
}

}  // namespace ww::storage
