/*
 * Maps each piece of saved game state to a key and to one of three routes: CSecurePrefs for
 * encrypted values, CryptoPrefsX for encrypted string arrays, and the plain store for the rest.
 * Per-level entries build their key with LevelKey, so a getter and its setter must pass the same
 * prefix. The three parts of the unlocked position also pass through a process-wide cache, filled
 * on first read and updated on each write; IsLastLevel compares against it. The other getters go
 * to their store on each call.
 */
#include "storage/Prefs.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Services.h"
#include "storage/CSecurePrefs.h"
#include "storage/CryptoPrefsX.h"
#include "storage/ListCodec.h"

namespace ww::storage {

namespace {

constexpr char LIST_SEPARATOR = '|';
// Marks a part of the position not yet fetched. It lies outside the values play stores, and a
// stored -1 would simply be fetched again on each call.
constexpr int NOT_READ = -1;

// Each field is filled on its own, so reading the world does not fetch the sub-world or the level.
struct UnlockCache {
    int unlockedWorld = NOT_READ;
    int unlockedSubWord = NOT_READ;
    int unlockedLevel = NOT_READ;
};

// Returns a reference to the one shared copy, so that ReadCached and WriteCached can change its
// fields in place.
UnlockCache& Cache() {
    static UnlockCache cache;
    return cache;
}

// Asks Services on each call instead of holding a reference, so that a replaced store is picked
// up.
engine::PreferenceStore& Plain() {
    return engine::Services::Get().prefs();
}

// `cached` must be the field that belongs to `key`: it is returned without a look at the store
// once it holds anything but NOT_READ.
int ReadCached(int& cached, const char* key) {
    if (cached == NOT_READ) cached = CSecurePrefs::GetIntRepairing(key, 0);
    return cached;
}

// A counter far outside anything play can reach (a damaged or edited save) would let float
// arithmetic lose the claim's step, or pay forever.
int ReadCounter(const char* key, int defaultValue) {
    // With a limit of 1000, a stored 5000 reads as 1000 and a stored -3 as 0.
    return std::clamp(CSecurePrefs::GetIntRepairing(key, defaultValue), 0,
                      Prefs::MAX_BONUS_COUNTER);
}

// Store and cache change together. If only the store were written, a part already read would keep
// its old value until ForgetUnlockedPosition.
void WriteCached(int& cached, const char* key, int value) {
    CSecurePrefs::SetInt(key, value);
    cached = value;
}

std::string NotiRubyKey(int n) {
    return "noti_" + std::to_string(n) + "_ruby";
}
std::string NotiEnabledKey(int n) {
    return "is_noti_" + std::to_string(n) + "_enabled";
}

}  // namespace

// The underscores keep neighbouring numbers apart: world 1, sub-world 11 gives "1_11_", while
// world 11, sub-world 1 gives "11_1_". Changing this format would orphan the per-level entries
// already saved.
std::string Prefs::LevelKey(std::string_view prefix, int world, int subWorld, int level) {
    return std::string(prefix) + std::to_string(world) + "_" + std::to_string(subWorld) + "_" +
           std::to_string(level);
}

int Prefs::unlockedWorld() {
    return ReadCached(Cache().unlockedWorld, UNLOCKED_WORLD);
}
void Prefs::unlockedWorld(int v) {
    WriteCached(Cache().unlockedWorld, UNLOCKED_WORLD, v);
}
int Prefs::unlockedSubWorld() {
    return ReadCached(Cache().unlockedSubWord, UNLOCKED_SUB_WORLD);
}
void Prefs::unlockedSubWorld(int v) {
    WriteCached(Cache().unlockedSubWord, UNLOCKED_SUB_WORLD, v);
}
int Prefs::unlockedLevel() {
    return ReadCached(Cache().unlockedLevel, UNLOCKED_LEVEL);
}
void Prefs::unlockedLevel(int v) {
    WriteCached(Cache().unlockedLevel, UNLOCKED_LEVEL, v);
}
// A fresh UnlockCache puts all three fields back to NOT_READ, so the next getter of each goes to
// the store. The stored values are not touched.
void Prefs::ForgetUnlockedPosition() {
    Cache() = UnlockCache{};
}

int Prefs::extraProgress() {
    return ReadCounter(EXTRA_PROGRESS, 0);
}
// Stores the value as given; the limits apply on reading. Writing 1200 here therefore reads back
// as 1000.
void Prefs::extraProgress(int v) {
    CSecurePrefs::SetInt(EXTRA_PROGRESS, v);
}
int Prefs::extraTarget() {
    return ReadCounter(EXTRA_TARGET, DEFAULT_EXTRA_TARGET);
}
void Prefs::extraTarget(int v) {
    CSecurePrefs::SetInt(EXTRA_TARGET, v);
}
// Only negative values are corrected. Unlike the progress and the target, this total has no upper
// limit.
int Prefs::totalExtraAdded() {
    return std::max(CSecurePrefs::GetIntRepairing(TOTAL_EXTRA_ADDED, 0), 0);
}
void Prefs::totalExtraAdded(int v) {
    CSecurePrefs::SetInt(TOTAL_EXTRA_ADDED, v);
}

std::vector<std::string> Prefs::levelProgress() {
    return CryptoPrefsX::GetStringArray(LEVEL_PROGRESS);
}
// Callers need to look at the result: after false, levelProgress() still returns what was saved
// before.
bool Prefs::levelProgress(std::span<const std::string> v) {
    return CryptoPrefsX::SetStringArray(LEVEL_PROGRESS, v);
}

// The reminder amounts are neither cached nor clamped, so a negative number written here is read
// back as it is.
int Prefs::noti3Ruby() {
    return Plain().GetInt(NotiRubyKey(3), 0);
}
void Prefs::noti3Ruby(int v) {
    Plain().SetInt(NotiRubyKey(3), v);
}
int Prefs::noti4Ruby() {
    return Plain().GetInt(NotiRubyKey(4), 0);
}
void Prefs::noti4Ruby(int v) {
    Plain().SetInt(NotiRubyKey(4), v);
}
int Prefs::noti5Ruby() {
    return Plain().GetInt(NotiRubyKey(5), 0);
}
void Prefs::noti5Ruby(int v) {
    Plain().SetInt(NotiRubyKey(5), v);
}
int Prefs::noti6Ruby() {
    return Plain().GetInt(NotiRubyKey(6), 0);
}
void Prefs::noti6Ruby(int v) {
    Plain().SetInt(NotiRubyKey(6), v);
}
int Prefs::noti7Ruby() {
    return Plain().GetInt(NotiRubyKey(7), 0);
}
void Prefs::noti7Ruby(int v) {
    Plain().SetInt(NotiRubyKey(7), v);
}
// Only exactly 1 counts as enabled; any other stored number reads as false.
bool Prefs::isNoti1Enabled() {
    return Plain().GetInt(NotiEnabledKey(1), 0) == 1;
}
void Prefs::isNoti1Enabled(bool v) {
    Plain().SetInt(NotiEnabledKey(1), v ? 1 : 0);
}
bool Prefs::isNoti2Enabled() {
    return Plain().GetInt(NotiEnabledKey(2), 0) == 1;
}
void Prefs::isNoti2Enabled(bool v) {
    Plain().SetInt(NotiEnabledKey(2), v ? 1 : 0);
}

// Empty text decodes to an empty list, which is a success and not a failure. "4|0|3" gives 4, 0,
// 3, while "4|x|3" fails with a message that names piece 1.
ReadResult<std::vector<std::int32_t>> Prefs::TryGetPanWordIndexes(int world, int subWorld,
                                                                  int level) {
    return DecodeList<std::int32_t>(
        Plain().GetString(LevelKey("pan_word_indexes_v2_", world, subWorld, level)),
        LIST_SEPARATOR);
}

std::vector<std::int32_t> Prefs::GetPanWordIndexes(int world, int subWorld, int level) {
    auto indexes = TryGetPanWordIndexes(world, subWorld, level);
    if (indexes) return std::move(indexes).value();
    // The wheel then lays out and saves its seeded first order, as for a level never played.
    engine::Log::Error("Preferences: the saved wheel order \"" +
                       LevelKey("pan_word_indexes_v2_", world, subWorld, level) +
                       "\" is damaged (" + indexes.error() + "); treating it as absent");
    return {};
}

void Prefs::SetPanWordIndexes(int world, int subWorld, int level,
                              std::span<const std::int32_t> indexes) {
    // An empty span writes empty text, which reads back as an empty list. The prefix must match
    // the one in TryGetPanWordIndexes.
    Plain().SetString(LevelKey("pan_word_indexes_v2_", world, subWorld, level),
                      EncodeList(indexes, LIST_SEPARATOR));
}

int Prefs::GetNumHint(int world, int subWorld, int level) {
    return Plain().GetInt(LevelKey("numhint_used_", world, subWorld, level), 0);
}

// Reads the count through GetNumHint and writes it back one higher under the same key, so a level
// without an entry goes from 0 to 1. At 2147483647 the next count is -2147483648.
void Prefs::AddToNumHint(int world, int subWorld, int level) {
    // Wrapping like the 32-bit counter it is, rather than overflowing.
    auto next = std::int32_t(std::uint32_t(GetNumHint(world, subWorld, level)) + 1u);
    Plain().SetInt(LevelKey("numhint_used_", world, subWorld, level), next);
}

std::string Prefs::GetClues(int world, int subWorld, int level) {
    const std::string key = LevelKey("clues_given_", world, subWorld, level);
    // The Try form is used to tell damage from absence: both end as "", but only damage is logged.
    auto clues = CSecurePrefs::TryGetString(key);
    if (clues) return std::move(clues).value();
    engine::Log::Error("Preferences: the clues of \"" + key + "\" are damaged (" + clues.error() +
                       "); treating them as none given");
    return {};
}

void Prefs::SetClues(int world, int subWorld, int level, std::string_view clues) {
    CSecurePrefs::SetString(LevelKey("clues_given_", world, subWorld, level), clues);
}

std::vector<std::string> Prefs::GetExtraWords(int world, int subWorld, int level) {
    return CryptoPrefsX::GetStringArray(LevelKey("extra_words_", world, subWorld, level));
}

// As with levelProgress, an empty list cannot be used to clear the entry; the words saved earlier
// stay.
bool Prefs::SetExtraWords(int world, int subWorld, int level,
                          std::span<const std::string> extraWords) {
    return CryptoPrefsX::SetStringArray(LevelKey("extra_words_", world, subWorld, level),
                                        extraWords);
}

// All three parts must match, so replaying an earlier level gives false. With nothing saved the
// position reads as 0, 0, 0, and only that level gives true.
bool Prefs::IsLastLevel(int world, int subWorld, int level) {
    return world == unlockedWorld() && subWorld == unlockedSubWorld() && level == unlockedLevel();
}

}  // namespace ww::storage
