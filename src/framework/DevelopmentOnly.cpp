/*
 * Applies the requested development changes to the saved state in one pass of Start. The wipe runs
 * first, then the ruby balance, then the unlocking, so later steps write into the emptied store.
 * The unlock target passes through ClampToTable before anything is stored, and an empty table
 * leaves the unlocked position as it was.
 */
#include "framework/DevelopmentOnly.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "storage/CSecurePrefs.h"
#include "storage/Prefs.h"

namespace ww::framework {

std::optional<BoardAddress> DevelopmentOnly::ClampToTable(BoardAddress position,
                                                          const LevelTable& table) {
    // The check for numLevels is needed because calling an empty std::function throws.
    if (table.numWorlds < 1 || table.numSubWorlds < 1 || !table.numLevels) return std::nullopt;
    auto lastLevel = [&](int world, int subWorld) {
        // A sub-world without levels gives 0 rather than -1, which also keeps the bounds of the
        // clamp below in order.
        return std::max(table.numLevels(world, subWorld) - 1, 0);
    };
    BoardAddress p = position;
    if (p.world < 0) return BoardAddress{0, 0, 0};
    // A part past its end moves the parts below it to their last values, even when those were in
    // range. With 6 worlds of 5 sub-worlds of 18 levels, (7, 0, 0) becomes (5, 4, 17), and
    // UNLOCK_ALL (5, 5, 18) ends there too through the sub-world branch.
    if (p.world >= table.numWorlds) {
        p.world = table.numWorlds - 1;
        p.subWorld = table.numSubWorlds - 1;
        p.level = lastLevel(p.world, p.subWorld);
        return p;
    }
    if (p.subWorld < 0) return BoardAddress{p.world, 0, 0};
    if (p.subWorld >= table.numSubWorlds) {
        p.subWorld = table.numSubWorlds - 1;
        p.level = lastLevel(p.world, p.subWorld);
        return p;
    }
    // World and sub-world are in range by now, so the level count can be looked up.
    p.level = std::clamp(p.level, 0, lastLevel(p.world, p.subWorld));
    return p;
}

void DevelopmentOnly::Start() {
    if (clearAllPrefs) {
        storage::CSecurePrefs::DeleteAll();
        storage::Prefs::ForgetUnlockedPosition();
        if (!storage::CSecurePrefs::Save()) engine::Log::Error("DevelopmentOnly: saving failed");
        engine::Log::Info("DevelopmentOnly: every saved entry deleted");
    }
    if (setRuby) {
        if (setBalance) {
            setBalance(ruby);
            engine::Log::Info("DevelopmentOnly: ruby balance set to " + std::to_string(ruby));
        } else {
            engine::Log::Error("DevelopmentOnly: no ruby balance to set");
        }
    }
    if (unlockAllLevels) {
        std::optional<BoardAddress> p = ClampToTable(UNLOCK_ALL, levels);
        if (!p) {
            engine::Log::Error("DevelopmentOnly: no level table, nothing unlocked");
            return;
        }
        storage::Prefs::unlockedWorld(p->world);
        storage::Prefs::unlockedSubWorld(p->subWorld);
        storage::Prefs::unlockedLevel(p->level);
        if (!storage::CSecurePrefs::Save()) engine::Log::Error("DevelopmentOnly: saving failed");
        engine::Log::Info("DevelopmentOnly: unlocked up to world " + std::to_string(p->world) +
                          ", sub-world " + std::to_string(p->subWorld) + ", level " +
                          std::to_string(p->level));
    }
}

}  // namespace ww::framework
