// The base of every dialog: a copy of a template that the dialog manager creates, shows with
// an appearing animation and destroys after a hiding one. The Animator on the dialog has a
// state "Idle" and the triggers "show" and "hide"; `hidingAnimation` names the state whose
// clip hides the dialog, and that clip's length is how long the dialog waits before it
// destroys itself.
//
// Life of a dialog: created (not shown) -> Show (showing, opened listeners) -> either Hide
// (inactive, kept; shown again later) or Close (not showing, closed listeners at once) ->
// destroyed once the hiding clip has played -> onDialogCompleteClosed. Show always marks it
// showing; only the appearing trigger is skipped when the animation is not idle (or the
// dialog is already on screen). Once closing, nothing inside it reacts to touches. The back
// key closes the dialog in front when `enableEscape` is set. No dialog brings an advert:
// those come only between levels (game::AdsWithMediation).
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/ui/Animator.h"
#include "framework/DialogType.h"

namespace ww::framework {

class Dialog : public engine::Component {
  public:
    static constexpr const char* IDLE_STATE = "Idle";
    static constexpr const char* SHOW_TRIGGER = "show";
    static constexpr const char* HIDE_TRIGGER = "hide";

    engine::Ref<engine::Animator> anim;  // the Animator on this object when not set
    std::string hidingAnimation;         // the state that plays the hiding clip
    engine::Ref<engine::GameObject> title;
    engine::Ref<engine::GameObject> message;

    engine::Event<Dialog&> onDialogOpened;
    engine::Event<Dialog&> onDialogClosed;
    engine::Event<> onDialogCompleteClosed;

    DialogType dialogType = DialogType::Ok;
    bool enableEscape = true;

    // The creation hook; subclasses that override it call it first.
    void Awake() override;
    void Start() override;
    void Update() override;
    virtual void Show();
    virtual void Close();
    // The back key pressed while this dialog is in front (and `enableEscape`): closes it.
    virtual void OnBackKey() { Close(); }
    // Runs once the dialog is gone (its object destroyed). Subclasses act here after it.
    virtual void OnDialogCompleteClosed();

    void Hide();
    bool IsIdle() const;
    bool IsShowing() const { return isShowing; }
    void PlayButton();
    void DescribeFields(nlohmann::json& out) const override;

  protected:
    bool isShowing = false;

  private:
    void DoClose();
    engine::ListenerId completeClosedListener_ = 0;
};

}  // namespace ww::framework
