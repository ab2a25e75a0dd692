// How far the player has come, from the saved unlocked position: every level before it is
// solved. Counts follow the level table (UtilsScript::LEVELS_PER_SUBWORLD), so the home
// screen, the world map and the continue button always agree.
#pragma once

#include "framework/BoardAddress.h"

namespace ww::game {

using framework::BoardAddress;

int TotalLevels();
int LevelsIn(int world);
// Solved levels in all, and in one world.
int LevelsSolved();
int LevelsSolvedIn(int world);
// The level to go on with: the unlocked position, or nothing once every level is solved.
bool EveryLevelSolved();
BoardAddress ContinueLevel();
// The 1-based number of a level counted over the whole game ("Level 444 of 895").
int OverallLevelNumber(const BoardAddress& level);

}  // namespace ww::game
