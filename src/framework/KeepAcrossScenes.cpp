/*
 * Keeps the first component to wake as `instance`; a later copy's OnDestroy leaves it alone,
 * because the pointer names another object.
 */
#include "framework/KeepAcrossScenes.h"

#include "engine/Engine.h"

namespace ww::framework {

KeepAcrossScenes* KeepAcrossScenes::instance = nullptr;

void KeepAcrossScenes::Awake() {
    if (instance && instance != this) {
        gameObject().Destroy();
        return;
    }
    instance = this;
    engine().DontDestroyOnLoad(gameObject());
}

void KeepAcrossScenes::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace ww::framework
