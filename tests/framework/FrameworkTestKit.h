// Small scene pieces for the framework's tests: dialog templates shaped like the game's
// (an "Idle"/"Show"/"Hide" Animator, a panel that catches touches, named buttons), a screen
// fader, a sound and a music player, and a fixture that resets the framework's static state.
#pragma once

#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/BaseController.h"
#include "framework/Dialog.h"
#include "framework/DialogController.h"
#include "framework/JobWorker.h"
#include "framework/KeepAcrossScenes.h"
#include "framework/Music.h"
#include "framework/ScreenFader.h"
#include "framework/Sound.h"
#include "storage/CSecurePrefs.h"
#include "storage/Prefs.h"
#include "support/EngineFixture.h"

namespace ww::framework::testkit {

using namespace ww::engine;

inline constexpr float SHOW_SECONDS = 0.25f;
inline constexpr float HIDE_SECONDS = 0.2f;

inline void MakeCanvas(GameObject& o) {
    o.localPosition = {0, 0, CANVAS_DEPTH};
    o.localScale = {1 / CANVAS_PX_PER_UNIT, 1 / CANVAS_PX_PER_UNIT, 1};
    o.size = {CANVAS_WIDTH, CANVAS_HEIGHT};
}

inline AnimationClip Clip(std::string name, float length) {
    AnimationClip c;
    c.name = std::move(name);
    c.length = length;
    return c;
}

inline void AddDialogAnimator(GameObject& o) {
    o.AddComponent<Animator>()
        .AddState("Idle", Clip("Idle", 0))
        .AddState("Show", Clip("Show", SHOW_SECONDS))
        .AddState("Hide", Clip("Hide", HIDE_SECONDS))
        .AddTriggerTransition("Idle", "show", "Show")
        .AddTriggerTransition("Idle", "hide", "Hide")
        .AddExitTransition("Show", "Idle");
}

// A panel of 600x400 canvas px in the middle of the screen with the named buttons.
inline GameObject& AddPanel(GameObject& root, const std::vector<std::string>& buttons) {
    MakeCanvas(root);
    root.sortingLayer = "Dialog";
    auto& panel = root.CreateChild("Panel");
    panel.size = {600, 400};
    panel.AddComponent<Image>();
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto& b = panel.CreateChild(buttons[i]);
        b.localPosition = {-150.f + 300.f * float(i), -100, 0};
        b.size = {200, 100};
        b.AddComponent<Image>();
        b.AddComponent<Button>();
    }
    for (const char* name : {"Title", "Message"})
        panel.CreateChild(name).AddComponent<Text>();
    return panel;
}

template <class D>
D& AddDialog(GameObject& root, const std::vector<std::string>& buttons, bool animated = true) {
    auto& panel = AddPanel(root, buttons);
    if (animated) AddDialogAnimator(root);
    auto& dialog = root.AddComponent<D>();
    dialog.hidingAnimation = "Hide";
    dialog.title = *panel.Find("Title");
    dialog.message = *panel.Find("Message");
    return dialog;
}

// Every type gets a plain animated dialog with a ButtonClose; YesNo and Ok their own.
std::array<Template, DIALOG_TYPE_COUNT> TestDialogTemplates();

inline void BuildFader(GameObject& o) {
    MakeCanvas(o);
    o.sortingLayer = "Fader";
    o.AddComponent<Image>().enabled = false;
    o.AddComponent<Animator>()
        .AddState("Clear", Clip("Clear", 0))
        .AddState("ScreenFader_Out", Clip("ScreenFader_Out", ScreenFader::DURATION))
        .AddState("ScreenFader_In", Clip("ScreenFader_In", ScreenFader::DURATION))
        .AddTriggerTransition("*", "fade_out", "ScreenFader_Out")
        .AddTriggerTransition("*", "fade_in", "ScreenFader_In")
        .AddExitTransition("ScreenFader_In", "Clear");
    o.AddComponent<ScreenFader>();
}

inline Sound& BuildSound(GameObject& o) {
    o.AddComponent<AudioSource>();
    auto& sound = o.AddComponent<Sound>();
    sound.buttonClips = {"click"};
    sound.otherClips = {"match", "win", "fanfare", "shuffle", "hint", "again", "locked", "claim"};
    return sound;
}

inline Music& BuildMusic(GameObject& o) {
    o.AddComponent<AudioSource>().loop = true;
    auto& music = o.AddComponent<Music>();
    music.musicClips = {"", "menu", "main0", "main1", "main2"};
    return music;
}

// The persistent services: job hooks, music, sound and the screen fader.
inline void BuildPersistentServices(GameObject& root) {
    root.AddComponent<KeepAcrossScenes>();
    root.AddComponent<JobWorker>();
    BuildMusic(root.CreateChild("Music"));
    BuildSound(root.CreateChild("Sound"));
    BuildFader(root.CreateChild("ScreenFader"));
}

// A scene with a controller that brings the persistent services and a label to find.
inline SceneBuilder ControllerScene(std::string sceneName, Music::Type music) {
    return [sceneName, music](Scene& s) {
        auto& c = s.CreateObject("Controller").AddComponent<BaseController>();
        c.sceneName = sceneName;
        c.music = music;
        c.persistentServicesTemplate = BuildPersistentServices;
        s.CreateObject("In" + sceneName);
    };
}

// An engine on the null backend with the framework's saved-state switches reset.
class FrameworkFixture : public test::EngineFixture {
  protected:
    FrameworkFixture() { storage::Prefs::ForgetUnlockedPosition(); }
    ~FrameworkFixture() override {
        ResetEngine();
        storage::CSecurePrefs::useRijndael(true);
        storage::Prefs::ForgetUnlockedPosition();
    }

    // The centre of an object on screen, for taps.
    Vec2 CentreOf(const std::string& nameOrPath) {
        GameObject* o = engine().Find(nameOrPath);
        EXPECT_NE(o, nullptr) << nameOrPath;
        return o ? engine().ScreenRect(*o).Center() : Vec2{};
    }
    void TapObject(const std::string& nameOrPath) { Tap(CentreOf(nameOrPath)); }
    void PressBack() {
        engine().input().QueueKey({KeyCode::Back});
        Frames(1);
    }
    // Sound events of one kind ("effect" or "music") since the last call.
    std::vector<nlohmann::json> Sounds(const std::string& kind) {
        std::vector<nlohmann::json> out;
        for (auto& e : TakeSoundEvents())
            if (e["kind"] == kind) out.push_back(e);
        return out;
    }
};

}  // namespace ww::framework::testkit
