/*
 * Repairs the stored unlocked position and the saved level progress when the component starts. The
 * position is clamped first, so the two progress repairs compare against one that lies in the
 * level table or at its end. Each of those two returns if its flag is set; otherwise it deletes
 * the progress key when the position is on its list, and then sets the flag whether or not
 * anything matched.
 */
#include "game/board/FixIssues.h"

#include <array>
#include <string>

#include "engine/Log.h"
#include "engine/Services.h"
#include "game/board/ConstScript.h"
#include "game/board/UtilsScript.h"
#include "storage/Prefs.h"

namespace ww::game {

void FixIssues::Start() {
    ClampUnlockedPosition();
    FixIssue011();
    FixCatalogueUpdate();
}

void FixIssues::ClampUnlockedPosition() {
    using storage::Prefs;
    const int w = Prefs::unlockedWorld(), s = Prefs::unlockedSubWorld(), l = Prefs::unlockedLevel();
    // The end position has a world equal to NUM_WORLD, one past the last index, so inTable rejects
    // it and it needs its own test.
    const bool atEnd = w == UtilsScript::NUM_WORLD && s == 0 && l == 0;
    // GetNumLevels is reached only with w and s in range, because && stops at the first false
    // test.
    const bool inTable = w >= 0 && w < UtilsScript::NUM_WORLD && s >= 0 &&
                         s < ConstScript::NUM_SUBWORLD && l >= 0 &&
                         l < UtilsScript::GetNumLevels(w, s);
    if (atEnd || inTable) return;
    // One negative part is enough to go back to the start: 3/-1/4 becomes 0/0/0, while 3/9/0,
    // whose sub-world is too large, becomes the end position.
    const bool negative = w < 0 || s < 0 || l < 0;
    const int world = negative ? 0 : UtilsScript::NUM_WORLD;
    engine::Log::Error("FixIssues: the unlocked position " + std::to_string(w) + "/" +
                       std::to_string(s) + "/" + std::to_string(l) +
                       " is outside the level table; it becomes " + std::to_string(world) + "/0/0");
    Prefs::unlockedWorld(world);
    Prefs::unlockedSubWorld(0);
    Prefs::unlockedLevel(0);
}

void FixIssues::FixIssue011() {
    auto& store = engine::Services::Get().prefs();
    if (store.GetInt(ISSUE_011_FIXED, 0) == 1) return;
    struct Position {
        int world, subWorld, level;
    };
    constexpr std::array<Position, 2> affected{{{0, 2, 9}, {0, 2, 15}}};
    for (const auto& p : affected) {
        // An unlocked position of 0/2/9 matches the first entry and loses its progress; 0/2/10
        // matches neither.
        if (storage::Prefs::unlockedWorld() == p.world &&
            storage::Prefs::unlockedSubWorld() == p.subWorld &&
            storage::Prefs::unlockedLevel() == p.level) {
            engine::Log::Info(
                "FixIssues: issue 011, dropping the saved progress of World_0/"
                "SubWorld_2/Level_" +
                std::to_string(p.level));
            store.DeleteKey(storage::Prefs::LEVEL_PROGRESS);
        }
    }
    // Set even when nothing matched, so a player who reaches one of these levels later keeps the
    // progress made there.
    store.SetInt(ISSUE_011_FIXED, 1);
}

void FixIssues::FixCatalogueUpdate() {
    auto& store = engine::Services::Get().prefs();
    if (store.GetInt(CATALOGUE_UPDATE_FIXED, 0) == 1) return;
    struct Position {
        int world, subWorld, level;
    };
    // Printed by tools/levelgen/levelgen.py --previous (the catalogue before the update).
    constexpr std::array<Position, 37> affected{{
        {0, 0, 1},  {0, 0, 2},  {0, 0, 3},  {0, 0, 4}, {0, 0, 6},  {0, 0, 7},  {0, 0, 8},
        {0, 0, 9},  {0, 0, 11}, {0, 0, 12}, {0, 1, 3}, {0, 1, 6},  {5, 0, 7},  {5, 1, 4},
        {5, 4, 3},  {5, 4, 4},  {6, 3, 5},  {6, 3, 6}, {6, 4, 3},  {6, 4, 4},  {6, 4, 11},
        {7, 1, 5},  {7, 4, 10}, {7, 4, 15}, {8, 2, 4}, {8, 4, 5},  {8, 4, 6},  {8, 4, 9},
        {8, 4, 11}, {9, 3, 5},  {9, 3, 6},  {9, 3, 8}, {9, 3, 10}, {9, 3, 12}, {9, 3, 15},
        {9, 3, 17}, {9, 4, 17},
    }};
    const int world = storage::Prefs::unlockedWorld();
    const int subWorld = storage::Prefs::unlockedSubWorld();
    const int level = storage::Prefs::unlockedLevel();
    for (const auto& p : affected) {
        // HasKey limits the log line to cases where there is progress to drop.
        if (p.world == world && p.subWorld == subWorld && p.level == level &&
            store.HasKey(storage::Prefs::LEVEL_PROGRESS)) {
            engine::Log::Info("FixIssues: the answers of level " + std::to_string(world) + "/" +
                              std::to_string(subWorld) + "/" + std::to_string(level) +
                              " changed; dropping its saved progress");
            store.DeleteKey(storage::Prefs::LEVEL_PROGRESS);
        }
    }
    store.SetInt(CATALOGUE_UPDATE_FIXED, 1);
}

}  // namespace ww::game
