/*
 * Answers a refused tap with a wiggle, a sound and a toast.
 */
#include "framework/Shake.h"

#include <cmath>

#include "engine/Engine.h"
#include "framework/Sound.h"
#include "framework/Toast.h"

namespace ww::framework {

void Shake(engine::GameObject& object) {
    auto& tweens = engine::Engine::Get().tweens();
    // This stops every tween on the object, not just an earlier wiggle; the reset then levels one
    // cut off mid-swing.
    tweens.StopAll(object);
    object.localRotation = 0;
    engine::Ref<engine::GameObject> target(&object);
    // Three swings that die away, ending level.
    tweens
        .ValueTo(object, 0, 1, SHAKE_SECONDS,
                 [target](float t) {
                     // At t = 1/12 the sine is 1, giving 7 * 11/12, about 6.4 degrees.
                     if (auto* o = target.get())
                         o->localRotation = SHAKE_DEGREES * (1 - t) * std::sin(t * 6 * engine::PI);
                 })
        .Ease(engine::EaseType::Linear);
}

void RefuseLocked(engine::GameObject& object, const std::string& whatUnlocks) {
    Shake(object);
    if (Sound::instance) Sound::instance->Play(Sound::Others::Locked);
    // Any toast showing or queued holds this one back.
    if (auto* toast = Toast::instance; toast && !toast->isShowing() && toast->queue().empty())
        toast->ShowMessage(whatUnlocks, LOCKED_TOAST_SECONDS);
}

}  // namespace ww::framework
