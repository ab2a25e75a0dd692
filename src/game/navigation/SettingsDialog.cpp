/*
 * Drives the settings rows through a list of switches, each a pair of read and write functions, so
 * the dialog keeps no setting of its own. A press writes, then Refresh reads everything back,
 * repaints the rows and records the result in shown_. Update compares watched switches with shown_
 * to catch changes that came without a press or arrived late. Text size and font are stepped by
 * their own buttons and end in the same Refresh.
 */
#include "game/navigation/SettingsDialog.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Graphic.h"
#include "framework/AccessOptions.h"
#include "framework/Music.h"
#include "framework/ReadAloud.h"
#include "framework/Sound.h"
#include "game/rewards/AdvertSetting.h"

namespace ww::game {

using framework::AccessOptions;

// Track and knob are left empty here; Refresh skips whichever a row doesn't have.
std::vector<SettingsDialog::Switch> SettingsDialog::StandardSwitches() {
    auto option = [](const char* name, AccessOptions::Option o) {
        return Switch{name,
                      [o] { return AccessOptions::Get(o); },
                      [o](bool on) { AccessOptions::Set(o, on); },
                      {},
                      {},
                      false};
    };
    std::vector<Switch> switches{
        {"ToggleSound",
         [] { return framework::Sound::IsEnabled(); },
         [](bool on) {
             // Without a player the write does nothing, and the read-back in Refresh then leaves
             // the switch showing its old state.
             if (auto* sound = framework::Sound::instance) sound->SetEnabled(on);
         },
         {},
         {},
         false},
        {"ToggleMusic",
         [] { return framework::Music::IsEnabled(); },
         [](bool on) {
             if (auto* music = framework::Music::instance) music->SetEnabled(on, true);
         },
         {},
         {},
         false},
        option("ToggleHighContrast", AccessOptions::Option::HighContrast),
        option("ToggleShapeMarks", AccessOptions::Option::ShapeMarks),
        option("ToggleReducedMotion", AccessOptions::Option::ReducedMotion),
        option("ToggleLeftHanded", AccessOptions::Option::LeftHanded),
        {"ToggleReadAloud",
         [] { return framework::ReadAloud::IsEnabled(); },
         [](bool on) { framework::ReadAloud::SetEnabled(on); },
         {},
         {},
         false},
        {"ToggleHouseAds",
         [] { return AdvertSetting::Get(); },
         [](bool on) { AdvertSetting::Set(on); },
         {},
         {},
         false},
    };
    // Asked of the engine at each use: the switch may outlive nothing it captured.
    auto* engine = engine::Engine::instance;
    // The row exists only where the backend offers full screen. It is the one watched switch in
    // this list, as its state can change outside the dialog.
    if (engine && engine->backend().fullscreenAvailable())
        switches.push_back({"ToggleFullScreen",
                            [] {
                                auto* e = engine::Engine::instance;
                                return e && e->backend().windowState().fullscreen;
                            },
                            [](bool on) {
                                if (auto* e = engine::Engine::instance)
                                    e->backend().SetFullscreen(on);
                            },
                            {},
                            {},
                            true});
    return switches;
}

void SettingsDialog::Start() {
    Dialog::Start();
    Refresh();
}

void SettingsDialog::Update() {
    Dialog::Update();
    // The bound on shown_ covers switches added since the last Refresh, which have no recorded
    // state to compare with yet.
    for (size_t i = 0; i < switches.size() && i < shown_.size(); ++i)
        if (switches[i].watched && switches[i].read() != shown_[i]) {
            // Refresh stores the new state in shown_, so the change is spoken once and not again
            // on the next frame.
            Refresh();
            framework::ReadAloud::Say(Spoken(i), engine::SpeechImportance::Message, true);
        }
}

void SettingsDialog::Toggle(size_t index) {
    if (index >= switches.size()) return;
    // The click sound first, so turning the sound off is heard once more, as on a phone.
    PlayButton();
    Switch& s = switches[index];
    // Taken before the write, since the check at the end compares against it to tell whether the
    // change has already happened.
    const bool was = s.read();
    if (s.write) s.write(!was);
    // This also updates shown_, so a watched switch that changed at once is announced below and
    // not a second time by Update.
    Refresh();
    // A request the platform answers later (a browser's full screen) is said once it holds,
    // by Update; one refused is said nowhere but the log.
    if (s.read() != was)
        framework::ReadAloud::Say(Spoken(index), engine::SpeechImportance::Message, true);
}

std::string SettingsDialog::Spoken(size_t index) const {
    if (index >= switches.size()) return {};
    // Captions run parallel to the switches; a row beyond their end is spoken by its object name,
    // such as "ToggleSound, off".
    const std::string caption = index < captions.size() ? captions[index] : switches[index].name;
    return caption + ", " + (switches[index].read() ? onText : offText);
}

void SettingsDialog::NextTextSize() {
    PlayButton();
    AccessOptions::SetTextSize(AccessOptions::NextTextSize(AccessOptions::textSize()));
    Refresh();
    // Spoken after Refresh, because the label's text is what is read out and only then holds the
    // new size.
    if (auto* label = textSizeLabel.get())
        framework::ReadAloud::Say(label->text, engine::SpeechImportance::Message, true);
}

void SettingsDialog::NextFont() {
    PlayButton();
    const auto& fonts = AccessOptions::FONTS;
    const engine::FontFace shown = engine().fontFace;
    size_t at = 0;
    // If the font in effect isn't in the list, at ends as the list size, and the modulo below
    // treats that like index 0.
    while (at < fonts.size() && fonts[at].face != shown)
        ++at;
    // Tries each font once, starting after the current one and wrapping round. With three fonts
    // and the last in effect the order is 0, 1, 2, so the current font comes up last and stays
    // when no other is installed. If none has a face, nothing is set.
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
    // Resized on every call so that shown_ matches switches index for index, even after rows were
    // added or removed.
    shown_.assign(switches.size(), false);
    for (size_t i = 0; i < switches.size(); ++i) {
        Switch& s = switches[i];
        const bool on = s.read();
        shown_[i] = on;
        if (auto* track = s.track.get())
            if (auto* image = track->GetComponent<engine::Image>())
                image->color = on ? onColor : offColor;
        // The knob moves symmetrically about its parent's origin: a knobTravel of 20 puts it at 20
        // when on and -20 when off.
        if (auto* knob = s.knob.get()) knob->localPosition.x = on ? knobTravel : -knobTravel;
    }
}

void SettingsDialog::DescribeFields(nlohmann::json& out) const {
    Dialog::DescribeFields(out);
    // Reports what read returns now rather than shown_, so the description doesn't depend on when
    // Refresh last ran.
    for (const Switch& s : switches)
        out[s.name] = s.read();
    out["textSize"] = AccessOptions::textSize();
    out["font"] = AccessOptions::FontOf(engine().fontFace).key;
}

}  // namespace ww::game
