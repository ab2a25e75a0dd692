// Stars a finished level earns: three without a hint, two with one or two, one with more.
// The best a level ever earned is kept under its own plain int key; a level solved before
// stars were kept (no key, but behind the unlocked position) counts as three.
#pragma once

namespace ww::game {

struct LevelStars {
    static constexpr int MAX = 3;
    static int ForHints(int hints);
    // 0 for a level not solved yet.
    static int Best(int world, int subWorld, int level);
    // Keeps `stars` when it beats the saved best (read before the level counted as solved:
    // `solvedBefore`); returns the best.
    static int Record(int world, int subWorld, int level, int stars, bool solvedBefore);
};

}  // namespace ww::game
