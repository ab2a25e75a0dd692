// The settings: one switch per row for sound, music, the access options (high contrast,
// large letters, shape marks, reduced motion, the left-handed layout) and the house adverts
// (off by default). A switch saves its entry and takes effect in the same press: sound and
// music through their players, the access options through AccessOptions, whose listeners
// restyle what is on screen, the adverts through AdvertSetting. Every
// switch shows the state read back from the store, so what the player sees is what is saved.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/Dialog.h"

namespace ww::game {

class SettingsDialog : public framework::Dialog {
  public:
    struct Switch {
        std::string name;            // the switch's button object, e.g. "ToggleMusic"
        std::function<bool()> read;  // the saved state
        std::function<void(bool)> write;
        engine::Ref<engine::GameObject> track;  // coloured by the state
        engine::Ref<engine::GameObject> knob;   // left when off, right when on
    };
    // The switches and what they change, in the order of the rows.
    static std::vector<Switch> StandardSwitches();

    std::vector<Switch> switches;
    engine::Color onColor, offColor;
    float knobTravel = 0;  // the knob's x when on (minus that when off)

    void Toggle(size_t index);
    void Refresh();

    void Start() override;
    void DescribeFields(nlohmann::json& out) const override;
};

}  // namespace ww::game
