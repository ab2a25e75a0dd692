// The base of every scene's controller.
//   Creation (Awake): creates the persistent services object from its template when none
//     exists yet, switches encryption on, and counts this visit of the scene.
//   Start: flushes the preference store, tells JobWorker's listeners which scene was
//     entered, starts the scene's music and runs the banner hook.
//   Pause (OnApplicationPause): logs "On Application Pause" and flushes the preference
//     store. A resume brings no advert: adverts come only between levels.
// Derived controllers that override Awake or Start call the base first. TakeBackKey is how a
// scene reacts to the back key: a press that a dialog took (one shows, or one closed on it
// in this frame) is not the scene's.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Scene.h"
#include "framework/Music.h"

namespace ww::framework {

class BaseController : public engine::Component {
  public:
    engine::Template persistentServicesTemplate;
    std::string sceneName;
    Music::Type music = Music::Type::None;
    int numofEnterScene = 0;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool pause) override;
    void DescribeFields(nlohmann::json& out) const override;

  protected:
    // True once for a back-key press of this frame that no dialog took.
    bool TakeBackKey();
};

}  // namespace ww::framework
