/*
 * Rounds volume percentages to the offered steps on the way into the encrypted preferences and on
 * the way out, so a caller gets a level on a step whatever was stored.
 */
#include "framework/Volume.h"

#include <string>

#include "engine/Log.h"
#include "storage/CSecurePrefs.h"

namespace ww::framework {

int Volume::Snap(int percent) {
    if (percent <= 0) return 0;
    if (percent >= MAX) return MAX;
    // Half a step goes on before the integer division: 44 becomes 49 / 10 * 10 = 40, and 45
    // becomes 50.
    return (percent + STEP / 2) / STEP * STEP;
}

int Volume::Read(std::string_view key) {
    const int saved = storage::CSecurePrefs::GetInt(key, MAX);
    const int level = Snap(saved);
    if (level != saved)
        engine::Log::Error("Volume: the saved level " + std::to_string(saved) + " % of \"" +
                           std::string(key) + "\" is not one the game offers; it reads as " +
                           std::to_string(level) + " %");
    return level;
}

void Volume::Write(std::string_view key, int percent) {
    storage::CSecurePrefs::SetInt(key, Snap(percent));
}

}  // namespace ww::framework
