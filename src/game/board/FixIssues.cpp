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
}

void FixIssues::ClampUnlockedPosition() {
    using storage::Prefs;
    const int w = Prefs::unlockedWorld(), s = Prefs::unlockedSubWorld(), l = Prefs::unlockedLevel();
    const bool atEnd = w == UtilsScript::NUM_WORLD && s == 0 && l == 0;
    const bool inTable = w >= 0 && w < UtilsScript::NUM_WORLD && s >= 0 &&
                         s < ConstScript::NUM_SUBWORLD && l >= 0 &&
                         l < UtilsScript::GetNumLevels(w, s);
    if (atEnd || inTable) return;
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
    store.SetInt(ISSUE_011_FIXED, 1);
}

}  // namespace ww::game
