#include "framework/Dialog.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/DialogController.h"
#include "framework/ReadAloud.h"
#include "framework/Sound.h"
#include "framework/Timer.h"

namespace ww::framework {

void Dialog::Awake() {
    if (!anim) anim = gameObject().GetComponent<engine::Animator>();
    // Registered at creation rather than before the first frame: a dialog can be replaced
    // in the very frame it was shown, and its completion must still run.
    completeClosedListener_ =
        onDialogCompleteClosed.AddListener([this] { OnDialogCompleteClosed(); });
}

void Dialog::Start() {
    // Dialogs draw through the scene's only camera; there is no canvas to bind.
}

void Dialog::Update() {
    if (!enableEscape || !engine().input().backKeyDown()) return;
    // Only the dialog in front answers, and one press closes one dialog: otherwise a dialog
    // over another, or the one re-shown beneath, would close with the same press.
    if (DialogController* manager = DialogController::instance) {
        if (manager->current() != this || !manager->ConsumeBackKey()) return;
    }
    OnBackKey();
}

void Dialog::Show() {
    bool alreadyOnScreen = isShowing && gameObject().activeSelf();
    gameObject().SetActive(true);
    // A dialog shown while its animation is not idle (hidden mid-animation and shown again)
    // must still count as showing, or it would stay in front forever, unclosable.
    if (anim && IsIdle() && !alreadyOnScreen) anim->SetTrigger(SHOW_TRIGGER);
    isShowing = true;
    // Said a frame later, once the dialog's Start has filled in its texts.
    if (!alreadyOnScreen)
        Invoke(
            [this] {
                if (isShowing) ReadAloud::DialogShown(*this);
            },
            0);
    onDialogOpened.Invoke(*this);
}

bool Dialog::IsIdle() const {
    return anim && anim->CurrentStateName() == IDLE_STATE;
}

void Dialog::Close() {
    if (!isShowing) return;
    isShowing = false;
    // A second tap on a button of a closing dialog must not run its action twice.
    auto* group = gameObject().GetComponent<engine::CanvasGroup>();
    if (!group) group = &gameObject().AddComponent<engine::CanvasGroup>();
    group->interactable = false;

    const engine::AnimationClip* clip =
        anim && !hidingAnimation.empty() ? anim->FindClip(hidingAnimation) : nullptr;
    if (anim && IsIdle() && !hidingAnimation.empty()) {
        anim->ResetTrigger(SHOW_TRIGGER);
        anim->SetTrigger(HIDE_TRIGGER);
        Timer::Schedule(*this, clip ? clip->length : 0.f, [this] { DoClose(); });
    } else {
        DoClose();
    }
    onDialogClosed.Invoke(*this);
}

void Dialog::DoClose() {
    gameObject().Destroy();
    onDialogCompleteClosed.Invoke();
}

void Dialog::OnDialogCompleteClosed() {
    onDialogCompleteClosed.RemoveListener(completeClosedListener_);
}

void Dialog::Hide() {
    gameObject().SetActive(false);
    isShowing = false;
}

void Dialog::PlayButton() {
    if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
}

void Dialog::DescribeFields(nlohmann::json& out) const {
    out["dialogType"] = std::string(DialogTypeName(dialogType));
    out["isShowing"] = isShowing;
    out["enableEscape"] = enableEscape;
}

}  // namespace ww::framework
