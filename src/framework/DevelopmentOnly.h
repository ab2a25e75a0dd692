// Development aids, applied once before the first frame: wipe the saved state, set the ruby
// balance, unlock (nearly) every level. The app enables it only for the --dev-... options,
// never in a normal run. The framework does not know the ruby balance service or the level
// table, so the scene passes both in.
//
// Unlocking all levels stores the position (5, 5, 18) clamped into the level table (a
// sub-world past the last one becomes the last level of the last sub-world), so no screen
// ever looks up a level count out of range. Wiping comes first so the other two combine
// with it.
#pragma once

#include <functional>
#include <optional>

#include "engine/Component.h"
#include "framework/BoardAddress.h"

namespace ww::framework {

// Worlds 0..numWorlds-1, each with sub-worlds 0..numSubWorlds-1 of numLevels(world,
// subWorld) levels.
struct LevelTable {
    int numWorlds = 0;
    int numSubWorlds = 0;
    std::function<int(int world, int subWorld)> numLevels;
};

class DevelopmentOnly : public engine::Component {
  public:
    static constexpr BoardAddress UNLOCK_ALL{5, 5, 18};

    bool setRuby = false;
    int ruby = 0;
    bool unlockAllLevels = false;
    bool clearAllPrefs = false;

    std::function<void(int)> setBalance;
    LevelTable levels;

    void Start() override;

    // The nearest position inside the table not beyond `position`; nothing when the table
    // is empty.
    static std::optional<BoardAddress> ClampToTable(BoardAddress position, const LevelTable& table);
};

}  // namespace ww::framework
