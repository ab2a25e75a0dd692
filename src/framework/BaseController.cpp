/*
 * Gives scene controllers a common start-up, preference saving and a rule for who gets the back
 * key. Awake records the visit in the preferences, and the flush in Start then saves it. Missing
 * services are skipped or logged, so a scene still starts without them.
 */
#include "framework/BaseController.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/CUtils.h"
#include "framework/DialogController.h"
#include "framework/JobWorker.h"
#include "framework/KeepAcrossScenes.h"
#include "storage/CSecurePrefs.h"

namespace ww::framework {

namespace {

// A failed save is only logged, so the scene carries on; `when` completes the sentence in the log.
void Flush(const char* when) {
    if (!storage::CSecurePrefs::Save())
        engine::Log::Error(std::string("Saving the preferences failed ") + when +
                           "; they are kept for the next save");
}

}  // namespace

void BaseController::Awake() {
    if (!KeepAcrossScenes::instance && persistentServicesTemplate)
        engine().Instantiate(persistentServicesTemplate, "PersistentServices");
    // The engine's tweens work in the plane already; there is no dimension mode to set.
    storage::CSecurePrefs::useRijndael(true);
    // Comes after encryption is switched on, because the visit count is an encrypted entry.
    numofEnterScene = CUtils::IncreaseNumofEnterScene(sceneName);
}

void BaseController::Start() {
    Flush("at the start of a scene");
    if (JobWorker::instance && JobWorker::instance->onEnterScene.HasListeners())
        JobWorker::instance->onEnterScene.Invoke(sceneName);
    if (Music::instance)
        Music::instance->Play(music);
    else
        engine::Log::Error("BaseController: no music player in scene " + sceneName);
    CUtils::ShowBannerAd();
}

void BaseController::OnApplicationPause(bool /*pause*/) {
    engine::Log::Info("On Application Pause");
    Flush("on pause");
}

bool BaseController::TakeBackKey() {
    if (!engine().input().backKeyDown()) return false;
    DialogController* dialogs = DialogController::instance;
    if (!dialogs) return true;
    // The order matters: asking for the key first would use up the press, and the showing dialog's
    // own ConsumeBackKey would then fail and leave it open.
    return !dialogs->IsDialogShowing() && dialogs->ConsumeBackKey();
}

void BaseController::DescribeFields(nlohmann::json& out) const {
    out["sceneName"] = sceneName;
    out["numofEnterScene"] = numofEnterScene;
}

}  // namespace ww::framework
