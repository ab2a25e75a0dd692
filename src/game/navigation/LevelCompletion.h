// What finishing a level means for progression, decided once, in the frame its last answer
// is found: the level that follows it (across sub-worlds and worlds; (10, 0, 0) after the
// very last) and, when it was the furthest unlocked level, the unlock of that next level.
// The unlock is written here and reaches the file with that frame's commit, together with
// the completion reward and the board's cleared progress; the win dialog only shows the
// outcome, so a pause, a kill, a replay or a second dialog never unlocks twice.
#pragma once

#include "framework/BoardAddress.h"

namespace ww::game {

struct LevelCompletion {
    framework::BoardAddress completed;
    int numLevels = 0;  // of the completed level's sub-world; 0 outside the level table
    bool wasFurthest = false;
    framework::BoardAddress next;
    int stars = 3;   // what this play earned (the gameplay controller sets it)
    int rubies = 0;  // what it paid (the gameplay controller sets it as it pays)

    bool InTable() const { return numLevels > 0; }
    bool FinishedSubWorld() const { return InTable() && completed.level + 1 == numLevels; }

    // Decides the outcome and, for the furthest level, moves the unlocked position on.
    // A level outside the table is logged and changes nothing.
    static LevelCompletion Complete(framework::BoardAddress at);
};

}  // namespace ww::game
