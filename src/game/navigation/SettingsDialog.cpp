#include "game/navigation/SettingsDialog.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Graphic.h"
#include "framework/AccessOptions.h"
#include "framework/Music.h"
#include "framework/Sound.h"
#include "game/rewards/AdvertSetting.h"

namespace ww::game {

using framework::AccessOptions;

std::vector<SettingsDialog::Switch> SettingsDialog::StandardSwitches() {
    auto option = [](const char* name, AccessOptions::Option o) {
        return Switch{name,
                      [o] { return AccessOptions::Get(o); },
                      [o](bool on) { AccessOptions::Set(o, on); },
                      {},
                      {}};
    };
    return {
        {"ToggleSound",
         [] { return framework::Sound::IsEnabled(); },
         [](bool on) {
             if (auto* sound = framework::Sound::instance) sound->SetEnabled(on);
         },
         {},
         {}},
        {"ToggleMusic",
         [] { return framework::Music::IsEnabled(); },
         [](bool on) {
             if (auto* music = framework::Music::instance) music->SetEnabled(on, true);
         },
         {},
         {}},
        option("ToggleHighContrast", AccessOptions::Option::HighContrast),
        option("ToggleShapeMarks", AccessOptions::Option::ShapeMarks),
        option("ToggleReducedMotion", AccessOptions::Option::ReducedMotion),
        option("ToggleLeftHanded", AccessOptions::Option::LeftHanded),
        {"ToggleHouseAds",
         [] { return AdvertSetting::Get(); },
         [](bool on) { AdvertSetting::Set(on); },
         {},
         {}},
    };
}

void SettingsDialog::Start() {
    Dialog::Start();
    Refresh();
}

void SettingsDialog::Toggle(size_t index) {
    if (index >= switches.size()) return;
    // The click sound first, so turning the sound off is heard once more, as on a phone.
    PlayButton();
    Switch& s = switches[index];
    if (s.write) s.write(!s.read());
    Refresh();
}

void SettingsDialog::NextTextSize() {
    PlayButton();
    AccessOptions::SetTextSize(AccessOptions::NextTextSize(AccessOptions::textSize()));
    Refresh();
}

void SettingsDialog::NextFont() {
    PlayButton();
    const auto& fonts = AccessOptions::FONTS;
    const engine::FontFace shown = engine().fontFace;
    size_t at = 0;
    while (at < fonts.size() && fonts[at].face != shown)
        ++at;
    for (size_t step = 1; step <= fonts.size(); ++step) {
        const auto& next = fonts[(at + step) % fonts.size()];
        if (engine().backend().text().HasFace(next.face)) {
            AccessOptions::SetFont(next.face);
            break;
        }
    }
    Refresh();
}

void SettingsDialog::Refresh() {
    if (auto* label = textSizeLabel.get())
        label->text = std::to_string(AccessOptions::textSize()) + "%";
    if (auto* label = fontLabel.get())
        label->text = std::string(AccessOptions::FontOf(engine().fontFace).caption);
    for (Switch& s : switches) {
        bool on = s.read();
        if (auto* track = s.track.get())
            if (auto* image = track->GetComponent<engine::Image>())
                image->color = on ? onColor : offColor;
        if (auto* knob = s.knob.get()) knob->localPosition.x = on ? knobTravel : -knobTravel;
    }
}

void SettingsDialog::DescribeFields(nlohmann::json& out) const {
    Dialog::DescribeFields(out);
    for (const Switch& s : switches)
        out[s.name] = s.read();
    out["textSize"] = AccessOptions::textSize();
    out["font"] = AccessOptions::FontOf(engine().fontFace).key;
}

}  // namespace ww::game
