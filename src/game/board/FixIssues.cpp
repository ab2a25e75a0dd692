#include "game/board/FixIssues.h"

#include <array>

#include "engine/Log.h"
#include "engine/Services.h"
#include "storage/Prefs.h"

namespace ww::game {

void FixIssues::Start() {
    FixIssue011();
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
