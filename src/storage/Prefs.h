// The game's own saved state, one accessor per preference key: the furthest unlocked level,
// the extra-word counters, the answer-line progress of the level in play, and per level the
// wheel's letter order, the hints used and the extra words found; the reminder flags and
// gifts. Each accessor fixes its key, its store (plain, encrypted, or an encrypted string
// array) and the value an absent key reads as. Nothing here saves: the engine commits every
// change at the end of the frame it was made in (between frames: the next Save).
//
// The unlocked position is read from the store once per process and then served from a
// copy that every write through Prefs updates. The copy lives here rather than in the game
// state because saved state sits below the game layer; ForgetUnlockedPosition() drops it
// (after the store was replaced or cleared).
//
// Damaged entries never stop the game: an encrypted number reads as its default, an array
// as empty, a wheel order as absent; each is logged with its key. Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "storage/ReadResult.h"

namespace ww::storage {

class Prefs {
  public:
    Prefs() = delete;

    static constexpr const char* UNLOCKED_WORLD = "unlocked_world";
    static constexpr const char* UNLOCKED_SUB_WORLD = "unlocked_sub_world";
    static constexpr const char* UNLOCKED_LEVEL = "unlocked_level";
    static constexpr const char* EXTRA_PROGRESS = "extra_progress";
    static constexpr const char* EXTRA_TARGET = "extra_target";
    static constexpr const char* TOTAL_EXTRA_ADDED = "total_extra_added";
    static constexpr const char* LEVEL_PROGRESS = "level_progress";
    static constexpr int DEFAULT_EXTRA_TARGET = 5;
    // Bonus progress and target read as clamped to 0..MAX_BONUS_COUNTER.
    static constexpr int MAX_BONUS_COUNTER = 1000;

    // Encrypted ints, absent 0, cached after the first read. A damaged entry is set aside
    // (CSecurePrefs::GetIntRepairing) and reads as 0.
    static int unlockedWorld();
    static void unlockedWorld(int value);
    static int unlockedSubWorld();
    static void unlockedSubWorld(int value);
    static int unlockedLevel();
    static void unlockedLevel(int value);
    static void ForgetUnlockedPosition();

    // Encrypted ints, absent 0, 5 and 0; damaged ones are set aside and read as absent.
    static int extraProgress();
    static void extraProgress(int value);
    static int extraTarget();
    static void extraTarget(int value);
    static int totalExtraAdded();
    static void totalExtraAdded(int value);

    // An encrypted string array; writing an empty one is refused (false) and keeps the
    // previous value.
    static std::vector<std::string> levelProgress();
    static bool levelProgress(std::span<const std::string> value);

    // Plain ints, absent 0 (the rubies promised by the third to seventh reminder).
    static int noti3Ruby();
    static void noti3Ruby(int value);
    static int noti4Ruby();
    static void noti4Ruby(int value);
    static int noti5Ruby();
    static void noti5Ruby(int value);
    static int noti6Ruby();
    static void noti6Ruby(int value);
    static int noti7Ruby();
    static void noti7Ruby(int value);
    // Plain ints 1 or 0, absent false.
    static bool isNoti1Enabled();
    static void isNoti1Enabled(bool value);
    static bool isNoti2Enabled();
    static void isNoti2Enabled(bool value);

    // The wheel's saved letter order of a level, plain "4|0|3" text. Empty when absent; a
    // damaged entry is logged and reads as absent (the Try form reports it).
    static std::vector<std::int32_t> GetPanWordIndexes(int world, int subWorld, int level);
    static ReadResult<std::vector<std::int32_t>> TryGetPanWordIndexes(int world, int subWorld,
                                                                      int level);
    static void SetPanWordIndexes(int world, int subWorld, int level,
                                  std::span<const std::int32_t> indexes);

    // Hints used on a level, a plain int with no upper bound.
    static int GetNumHint(int world, int subWorld, int level);
    static void AddToNumHint(int world, int subWorld, int level);

    // The lines of a level whose definition clue was bought: one character a line in board
    // order, "1" for a line that had its clue ("0100"). Encrypted; absent reads as "", a
    // damaged entry is logged and reads as "" too.
    static std::string GetClues(int world, int subWorld, int level);
    static void SetClues(int world, int subWorld, int level, std::string_view clues);

    // Extra words found on a level, an encrypted string array (an empty one is refused).
    static std::vector<std::string> GetExtraWords(int world, int subWorld, int level);
    static bool SetExtraWords(int world, int subWorld, int level,
                              std::span<const std::string> extraWords);

    // True when the level in play is the furthest unlocked one. The caller passes the level
    // in play (the game state's current world, sub-world and level).
    static bool IsLastLevel(int world, int subWorld, int level);

    // "<prefix><world>_<subWorld>_<level>", e.g. "pan_word_indexes_v2_0_1_5".
    static std::string LevelKey(std::string_view prefix, int world, int subWorld, int level);
};

}  // namespace ww::storage
