// Dims the scene and blocks every touch beneath the dialogs while any dialog is open: its
// full-screen image is on from the first dialog shown until the last one closes, and off
// after every scene load. The image sits beneath the dialogs (same sorting layer, earlier in
// the tree), so only the dialogs themselves can be touched.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/Graphic.h"

namespace ww::framework {

class DialogOverlay : public engine::Component {
  public:
    engine::Ref<engine::Image> overlay;  // the Image on this object when not set

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool isOn() const;

  private:
    void SetOn(bool on);
    engine::ListenerId openedListener_ = 0;
    engine::ListenerId closedListener_ = 0;
    engine::ListenerId sceneLoadedListener_ = 0;
};

}  // namespace ww::framework
