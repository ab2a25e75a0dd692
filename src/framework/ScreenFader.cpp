/*
 * Runs each fade as an Animator trigger plus a timer of the same fixed length; the timer, not the
 * animation, decides when callbacks run and when touches are let through. GotoScene chains the
 * steps: fade out, load the target, and let the scene-loaded listener start the fade-in. The
 * blocking image, the pending target and the fade counter are the state these steps share.
 */
#include "framework/ScreenFader.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "framework/Timer.h"

namespace ww::framework {

ScreenFader* ScreenFader::instance = nullptr;

void ScreenFader::Awake() {
    instance = this;
    if (!anim) anim = gameObject().GetComponent<engine::Animator>();
    if (!image) image = gameObject().GetComponent<engine::Image>();
    SetBlocking(false);
    sceneLoadedListener_ =
        engine().sceneLoaded.AddListener([this](engine::Scene&) { OnSceneLoaded(); }, this);
}

void ScreenFader::OnDestroy() {
    engine().sceneLoaded.RemoveListener(sceneLoadedListener_);
    // Cleared only if it still points here, so a newer fader that has registered itself is kept.
    if (instance == this) instance = nullptr;
}

void ScreenFader::FadeOut(std::function<void()> onComplete) {
    // Outdates any fade-in still waiting on its timer: one started as number 2 finds 3 here and
    // leaves the image on.
    ++fadeGeneration_;
    fadedOut_ = true;
    if (anim) {
        anim->ResetTrigger(FADE_IN_TRIGGER);
        anim->SetTrigger(FADE_OUT_TRIGGER);
    }
    SetBlocking(true);
    // The callback does not check the counter, so it runs even if a fade-in starts before the time
    // is up.
    Timer::Schedule(*this, DURATION, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void ScreenFader::FadeIn(std::function<void()> onComplete) {
    unsigned generation = ++fadeGeneration_;
    fadedOut_ = false;
    if (anim) {
        anim->ResetTrigger(FADE_OUT_TRIGGER);
        anim->SetTrigger(FADE_IN_TRIGGER);
    }
    Timer::Schedule(*this, DURATION, [this, generation, onComplete = std::move(onComplete)] {
        // A fade-out that started meanwhile keeps the screen covered.
        if (generation == fadeGeneration_) SetBlocking(false);
        if (onComplete) onComplete();
    });
}

void ScreenFader::GotoScene(int sceneIndex) {
    // A fade towards a scene is already under way and its callback reads the target only at the
    // end, so GotoScene(2) followed at once by GotoScene(5) loads 5.
    if (targetScene_) {
        targetScene_ = sceneIndex;
        return;
    }
    targetScene_ = sceneIndex;
    FadeOut([this] {
        // Copied before the reset, which empties the optional; after it, a new GotoScene starts a
        // fade of its own.
        int target = *targetScene_;
        targetScene_.reset();
        engine().LoadScene(target);
    });
}

bool ScreenFader::IsBusy() const {
    const engine::Image* blocking = image.get();
    return targetScene_.has_value() || (blocking && blocking->enabled);
}

void ScreenFader::OnSceneLoaded() {
    if (!isActiveAndEnabled()) return;
    // The flag covers the moment between the trigger and the Animator reaching the state.
    if ((anim && anim->IsInState(OUT_STATE)) || fadedOut_) FadeIn();
}

void ScreenFader::SetBlocking(bool on) {
    if (engine::Image* blocking = image.get()) blocking->enabled = on;
}

void ScreenFader::DescribeFields(nlohmann::json& out) const {
    out["isBusy"] = IsBusy();
}

}  // namespace ww::framework
