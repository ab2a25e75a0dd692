// The base of the game's push buttons: every click plays the click sound first, then the
// button's own action. Before the first frame it registers its virtual OnButtonClick with
// the push button on the same object, so the most derived override is what runs. Overrides
// call MyButton::OnButtonClick first.
#pragma once

#include "engine/Component.h"
#include "engine/ui/Button.h"

namespace ww::framework {

class MyButton : public engine::Component {
  public:
    engine::Ref<engine::Button> button;

    void Start() override;
    virtual void OnButtonClick();
};

}  // namespace ww::framework
