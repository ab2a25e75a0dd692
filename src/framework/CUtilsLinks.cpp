// The outside links the player follows from the home screen.
#include "engine/Services.h"
#include "framework/CUtils.h"
#include "framework/ConfigController.h"
#include "framework/JobWorker.h"
#include "storage/CSecurePrefs.h"

namespace ww::framework {

void CUtils::RateGame() {
    if (JobWorker::instance && JobWorker::instance->onLink2Store.HasListeners())
        JobWorker::instance->onLink2Store.Invoke();
    if (engine::Services::Get().links.Open(ConfigController::Config().StorePageUrl()))
        storage::CSecurePrefs::SetBool("rate_game", true);
}

void CUtils::LikeFacebookPage(const std::string& faceID) {
    // The link service opens only plain http and https, whatever the configuration says.
    if (engine::Services::Get().links.Open(ConfigController::Config().facebookPageID))
        storage::CSecurePrefs::SetBool("like_page_" + faceID, true);
}

}  // namespace ww::framework
