/*
 * Keeps one on-off choice in encrypted storage and tells listeners after each write.
 */
#include "game/rewards/AdvertSetting.h"

#include "storage/CSecurePrefs.h"

namespace ww::game {

bool AdvertSetting::Get() {
    return storage::CSecurePrefs::GetBool(KEY, false);
}

void AdvertSetting::Set(bool on) {
    storage::CSecurePrefs::SetBool(KEY, on);
    onChanged.Invoke();
}

}  // namespace ww::game
