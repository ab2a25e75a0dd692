// The settings: one switch per row for sound, music, the access options (high contrast,
// shape marks, reduced motion, the left-handed layout, reading aloud), the house adverts
// (off by default) and full screen where the platform has it, a slider for the effects' and the
// music's level beneath their switches, the text size, a button that steps through the sizes on
// offer and shows the chosen one, and the font, one that steps through the fonts installed. A
// switch or a step saves its entry and takes effect in the same press: sound and music through
// their players, the access options through AccessOptions, whose listeners restyle what is on
// screen, the adverts through AdvertSetting. Every switch shows the state read back from the store,
// so what the player sees is what is saved. Full screen is the window's or the page's own state,
// not a saved entry: a browser grants it a moment after the press, or leaves it by its own Escape,
// and the switch follows (and says) whatever holds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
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
        // The state changes without a press too: it is read again every frame.
        bool watched = false;
    };
    // The switches and what they change, in the order of the rows.
    static std::vector<Switch> StandardSwitches();

    std::vector<Switch> switches;
    // The text size's button ("ButtonTextSize") and its caption, e.g. "125%".
    engine::Ref<engine::Text> textSizeLabel;
    void NextTextSize();
    // The font's button ("ButtonFont"), showing the font in effect; it steps through the
    // fonts that are installed.
    engine::Ref<engine::Text> fontLabel;
    void NextFont();
    // Said after a switch is pressed, with its caption: "Sound, off".
    std::string onText = "on", offText = "off";
    std::vector<std::string> captions;  // by switch
    engine::Color onColor, offColor;
    float knobTravel = 0;  // the knob's x when on (minus that when off)

    void Toggle(size_t index);
    void Refresh();
    // A switch's caption and state, as said aloud.
    std::string Spoken(size_t index) const;

    void Start() override;
    void Update() override;
    void DescribeFields(nlohmann::json& out) const override;

  private:
    std::vector<bool> shown_;  // by switch, what Refresh last showed
};

}  // namespace ww::game
