/*
 * Turns each counter into its storage key and does every count as a read, add and write on the
 * encrypted store, keeping no copy in memory.
 */
#include "game/stats/Statistics.h"

#include <algorithm>
#include <limits>

#include "storage/CSecurePrefs.h"

namespace ww::game {

using storage::CSecurePrefs;

const char* Statistics::KeyOf(Counter counter) {
    switch (counter) {
        case Counter::LevelsSolved:
            return LEVELS_SOLVED;
        case Counter::WordsFound:
            return WORDS_FOUND;
        case Counter::ExtraWordsFound:
            return EXTRA_WORDS_FOUND;
        case Counter::HintsUsed:
            return HINTS_USED;
    }
    return LEVELS_SOLVED;
}

int Statistics::Get(Counter counter) {
    return std::max(CSecurePrefs::GetInt(KeyOf(counter), 0), 0);
}

void Statistics::Count(Counter counter) {
    // Get lifts a negative stored value to 0, so a stored -5 becomes 1 here.
    const int now = Get(counter);
    if (now < std::numeric_limits<int>::max()) CSecurePrefs::SetInt(KeyOf(counter), now + 1);
}

}  // namespace ww::game
