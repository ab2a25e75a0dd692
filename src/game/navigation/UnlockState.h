// Where an entry of the selection screens stands against the furthest unlocked position
// (saved, read through Prefs): already solved, the one in play, or not reachable yet. Both
// selection screens and their tests use these two comparisons, so they never disagree.
#pragma once

namespace ww::game {

enum class UnlockState { Solved, Current, Locked };

// A whole sub-world: solved once the unlocked position lies beyond it.
UnlockState SubWorldState(int world, int subWorld);
// One level of a sub-world.
UnlockState LevelState(int world, int subWorld, int level);

const char* UnlockStateName(UnlockState state);

// When nothing was selected yet in this run, selects the furthest unlocked level (past the
// last level of the game: the last level) so the selection screens open where the player
// stands.
void SelectUnlockedLevel();

}  // namespace ww::game
