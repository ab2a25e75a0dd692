// Where a board is: its world, sub-world and level, the key every saved per-level entry is
// filed under. The daily puzzle's boards are in world game::DailyPuzzle::WORLD, by day.
#pragma once

namespace ww::framework {

struct BoardAddress {
    int world = 0;
    int subWorld = 0;
    int level = 0;
    friend bool operator==(const BoardAddress&, const BoardAddress&) = default;
};

}  // namespace ww::framework
