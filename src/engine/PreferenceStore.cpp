/*
 * Decides when changed preferences reach the store's own write, and adds typed reads and a
 * map-backed store. Save writes at once or, under a hold, leaves a request that the outermost
 * CommitHeldSaves takes up.
 */
#include "engine/PreferenceStore.h"

#include <utility>

namespace ww::engine {

bool PreferenceStore::Save() {
    if (holdDepth_ > 0) {
        saveRequested_ = true;
        return true;
    }
    return WritePending();
}

bool PreferenceStore::CommitHeldSaves() {
    if (holdDepth_ > 0) --holdDepth_;
    // Holds nest: with two open, the first commit takes the depth from 2 to 1 and returns without
    // writing, and the second reaches 0 and goes on.
    if (holdDepth_ > 0) return true;
    bool requested = std::exchange(saveRequested_, false);
    if (!requested && !HasPendingChanges()) {
        // The exchange clears the flag, so Idle runs once after a commit that wrote and not on the
        // quiet frames that follow. A failed write leaves the flag false.
        if (std::exchange(wroteLastCommit_, false)) Idle();
        return true;
    }
    wroteLastCommit_ = WritePending();
    return wroteLastCommit_;
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    auto v = Get(key);
    return v && v->type == PrefType::Int ? v->intValue : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    auto v = Get(key);
    return v && v->type == PrefType::Float ? v->floatValue : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto v = Get(key);
    return v && v->type == PrefType::String ? v->stringValue : std::string(defaultValue);
}

std::optional<PrefValue> MemoryPreferenceStore::Get(std::string_view key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

void MemoryPreferenceStore::Set(std::string_view key, PrefValue value) {
    // Looked up by view first, so a key string is built only for a new entry.
    auto it = entries_.find(key);
    if (it == entries_.end())
        entries_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it != entries_.end()) entries_.erase(it);
}

void MemoryPreferenceStore::DeleteAll() {
    entries_.clear();
}

std::vector<std::pair<std::string, PrefValue>> MemoryPreferenceStore::Entries() const {
    return {entries_.begin(), entries_.end()};
}

}  // namespace ww::engine
