// A development aid for looking over the catalogue from a scene; the game never calls it.
// Both routines visit worlds 0-5, every sub-world and every level in order, skip addresses
// without a usable record (Load logs them), write their findings to the developer log at
// info level and return them for inspection.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace ww::game {

class TestScript : public engine::Component {
  public:
    static constexpr int WORLDS_VISITED = 6;

    // Every record's `word`, each followed by a line break, logged as one text.
    std::string Test_1();
    // "world|subWorld|level" of every level whose word holds both "a" and "m" and whose
    // first answer has exactly two letters, one log line each.
    std::vector<std::string> Test_2();
};

}  // namespace ww::game
