// The saved entries that count what the player earned or spent: the ruby balance, the bonus
// counters and the hints used on each level. When another writer changed one of them in the
// file since this process read it (a second copy of the game that bypassed the folder lock),
// this session's change is added to the file's value, so neither copy's earnings or spending
// is lost; every other entry (the unlocked position, a level's progress, settings) keeps the
// file's value, as a stale copy must not move it. Plugged into SqlitePreferenceStore::SetMerge.
#pragma once

#include <optional>
#include <string_view>

#include "engine/PreferenceStore.h"

namespace ww::storage {

bool IsCounterKey(std::string_view key);

// file + (mine - base), within 0..INT32_MAX; nothing (the file's value stands) for a key that
// is not a counter, where one of the three is absent or unreadable.
std::optional<engine::PrefValue> MergeCounter(std::string_view key,
                                              const std::optional<engine::PrefValue>& base,
                                              const std::optional<engine::PrefValue>& file,
                                              const std::optional<engine::PrefValue>& mine);

}  // namespace ww::storage
