// What finishing a level means for progression, decided once, in the frame its last answer
// is found: the level that follows it (across sub-worlds and worlds; (10, 0, 0) after the
// very last) and, when it was the furthest unlocked level, the unlock of that next level.
// The unlock is written here and reaches the file with that frame's commit, together with
// the completion reward and the board's cleared progress; the win dialog only shows the
// outcome, so a pause, a kill, a replay or a second dialog never unlocks twice.
#pragma once

namespace ww::game {

struct LevelCompletion {
    int world = 0;
    int subWorld = 0;
    int level = 0;
    int numLevels = 0;  // of the completed level's sub-world; 0 outside the level table
    bool wasFurthest = false;
    int nextWorld = 0;
    int nextSubWorld = 0;
    int nextLevel = 0;
    int stars = 3;   // what this play earned (the gameplay controller sets it)
    int rubies = 0;  // what it paid (the gameplay controller sets it as it pays)

    bool InTable() const { return numLevels > 0; }
    bool FinishedSubWorld() const { return InTable() && level + 1 == numLevels; }
    bool Completes(int w, int s, int l) const { return world == w && subWorld == s && level == l; }

    // Decides the outcome and, for the furthest level, moves the unlocked position on.
    // A level outside the table is logged and changes nothing.
    static LevelCompletion Complete(int world, int subWorld, int level);
};

}  // namespace ww::game
