/*
 * Links a button's click to the overridable OnButtonClick; without a Button on the object, nothing
 * is registered.
 */
#include "framework/MyButton.h"

#include "engine/GameObject.h"
#include "framework/Sound.h"

namespace ww::framework {

void MyButton::Start() {
    button = gameObject().GetComponent<engine::Button>();
    if (engine::Button* b = button.get()) b->AddListener([this] { OnButtonClick(); }, this);
}

void MyButton::OnButtonClick() {
    // Without a Sound instance the click is silent.
    if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
}

}  // namespace ww::framework
