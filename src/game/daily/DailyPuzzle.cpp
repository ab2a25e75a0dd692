/*
 * Ties the daily calendar, the catalogue and the encrypted store together for the puzzle in play.
 * A day number leads to a leap-year index and from there to a puzzle, while saved progress is
 * matched on the full day number.
 */
#include "game/daily/DailyPuzzle.h"

#include "engine/Services.h"
#include "game/board/GameStateScript.h"
#include "game/daily/DailyCalendar.h"
#include "game/daily/DailyCatalogue.h"
#include "storage/CSecurePrefs.h"
#include "storage/CryptoPrefsX.h"

namespace ww::game {

using storage::CryptoPrefsX;
using storage::CSecurePrefs;

std::int64_t DailyPuzzle::Today() {
    return DailyCalendar::DayNumber(engine::Services::Get().clock.Now());
}

int DailyPuzzle::IndexOf(std::int64_t day) {
    return DailyCalendar::LeapYearIndex(DailyCalendar::DateOf(day));
}

std::shared_ptr<const GameLevelScript> DailyPuzzle::Load(std::int64_t day) {
    return DailyCatalogue::Shared().Find(IndexOf(day));
}

BoardAddress DailyPuzzle::CurrentBoard() {
    if (GameStateScript::dailyDay) return {WORLD, 0, int(*GameStateScript::dailyDay)};
    return {GameStateScript::currentWorld, GameStateScript::currentSubWorld,
            GameStateScript::currentLevel};
}

std::vector<std::string> DailyPuzzle::GetProgress(std::int64_t day) {
    if (!CSecurePrefs::HasKey(PROGRESS)) return {};
    // A missing day entry reads as -1, which matches no day from 1970 on.
    if (CSecurePrefs::GetLong(PROGRESS_DAY, -1) != day) return {};
    return CryptoPrefsX::GetStringArray(PROGRESS);
}

void DailyPuzzle::SaveProgress(std::int64_t day, std::span<const std::string> progress) {
    // An empty save leaves the stored progress alone; ClearProgress is what removes it.
    if (progress.empty()) return;
    // The day is written after the strings are accepted, so a refused write does not relabel older
    // progress as this day's.
    if (CryptoPrefsX::SetStringArray(PROGRESS, progress)) CSecurePrefs::SetLong(PROGRESS_DAY, day);
}

void DailyPuzzle::ClearProgress() {
    CSecurePrefs::DeleteKey(PROGRESS);
    CSecurePrefs::DeleteKey(PROGRESS_DAY);
}

}  // namespace ww::game
