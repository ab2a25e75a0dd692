/*
 * Creates dialogs from templates and keeps one of them in front. Every way of showing one ends in
 * ShowDialog(Dialog&, ...), which deals with the present front dialog, records the new one and
 * subscribes to its events. Closing comes back through those events: Dialog::Close raises
 * onDialogClosed, and OnOneDialogClosed takes the entry off the stack and shows the one beneath
 * through ShowDialog again. The two functions can therefore run inside each other, and state has
 * to be updated before each call that may re-enter.
 */
#include "framework/DialogController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "framework/OkDialog.h"
#include "framework/YesNoDialog.h"

namespace ww::framework {

DialogController* DialogController::instance = nullptr;

void DialogController::Awake() {
    instance = this;
}

void DialogController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

Dialog* DialogController::GetDialog(DialogType type) {
    int index = int(type);
    if (index < 0 || index >= DIALOG_TYPE_COUNT || !baseDialogs[size_t(index)]) {
        engine::Log::Error("DialogController: no dialog template for type " +
                           std::to_string(index));
        return nullptr;
    }
    const engine::Template& tmpl = baseDialogs[size_t(index)];
    engine::Vec3 position = gameObject().position();
    float rotation = gameObject().rotation();
    engine::GameObject& object = engine().Instantiate(
        [&](engine::GameObject& o) {
            tmpl(o);
            o.localPosition = position;
            o.localRotation = rotation;
            // The requested type overrides whatever the template set, because CloseDialog,
            // IsDialogShowing and DescribeFields go by this field.
            if (auto* dialog = o.GetComponent<Dialog>()) dialog->dialogType = type;
        },
        std::string(DialogTypeName(type)));
    auto* dialog = object.GetComponent<Dialog>();
    if (!dialog) {
        engine::Log::Error("DialogController: the template of " +
                           std::string(DialogTypeName(type)) + " has no dialog");
        object.Destroy();
    }
    return dialog;
}

Dialog* DialogController::ShowDialog(DialogType type, DialogShow option) {
    Dialog* dialog = GetDialog(type);
    if (!dialog) return nullptr;
    return ShowDialog(*dialog, option) ? dialog : nullptr;
}

bool DialogController::ShowDialog(Dialog& dialog, DialogShow option) {
    // A Ref rather than the bare reference, because closing the front dialog below can destroy
    // this one, and the Ref then tests false.
    engine::Ref<Dialog> shown(dialog);
    if (!shown) {
        engine::Log::Error("DialogController: a destroyed dialog cannot be shown");
        return false;
    }
    std::erase_if(dialogs_, [](const engine::Ref<Dialog>& d) { return !d; });
    Dialog* front = current();
    // Showing the dialog that is already in front skips the modes: it must not be refused, closed
    // or hidden on its own account.
    if (front && front != &dialog) {
        switch (option) {
            case DialogShow::DONT_SHOW_IF_OTHERS_SHOWING:
                dialog.gameObject().Destroy();
                return false;
            case DialogShow::REPLACE_CURRENT:
                // Closing runs the closed-listener at once, which may show the dialog
                // beneath the front one again; the new dialog then goes over it.
                front->Close();
                break;
            case DialogShow::STACK:
                // Hide raises no closed event, so the hidden dialog keeps its place in dialogs_
                // and comes back when those above it have closed.
                front->Hide();
                break;
            case DialogShow::SHOW_PREVIOUS:
            case DialogShow::OVER_CURRENT:
                break;
        }
    }
    if (!shown) return false;  // went with the dialog it replaced
    // Set before Show, so that listeners to the opened events already find this dialog in front.
    current_ = shown;
    bool onStack = std::find(dialogs_.begin(), dialogs_.end(), shown) != dialogs_.end();
    // Each dialog is subscribed once, when it joins the stack. One shown again still carries its
    // listeners, and a second set would run OnOneDialogClosed twice for a single close.
    if (option != DialogShow::SHOW_PREVIOUS && !onStack) {
        dialog.onDialogOpened.AddListener([this](Dialog& d) { OnOneDialogOpened(d); }, this);
        dialog.onDialogClosed.AddListener([this](Dialog& d) { OnOneDialogClosed(d); }, this);
        dialogs_.push_back(shown);
    }
    dialog.Show();
    if (onDialogsOpened.HasListeners()) onDialogsOpened.Invoke();
    return true;
}

void DialogController::OnOneDialogOpened(Dialog&) {}

// Runs inside Dialog::Close, before the hiding clip has played. With Pause stacked under Settings,
// closing Settings leaves only Pause in dialogs_, and Pause is shown again. If Pause closes while
// Settings lies over it, only its entry goes and Settings stays in front.
void DialogController::OnOneDialogClosed(Dialog& dialog) {
    bool wasCurrent = current_ == &dialog;
    std::erase_if(dialogs_, [&](const engine::Ref<Dialog>& d) { return !d || d == &dialog; });
    if (!wasCurrent) return;
    // Cleared before anything else is called: listeners to onDialogsClosed then see no dialog, and
    // the ShowDialog below finds no front dialog to apply a mode to.
    current_.reset();
    if (dialogs_.empty()) {
        // Replacing the only open dialog passes through here too, so listeners hear
        // onDialogsClosed and then onDialogsOpened within the same call.
        if (onDialogsClosed.HasListeners()) onDialogsClosed.Invoke();
        return;
    }
    ShowDialog(*dialogs_.back(), DialogShow::SHOW_PREVIOUS);
}

void DialogController::SetLabel(const engine::Ref<engine::GameObject>& object,
                                const std::string& text) {
    if (engine::GameObject* o = object.get())
        if (auto* label = o->GetComponentInChildren<engine::Text>(true)) label->text = text;
}

YesNoDialog* DialogController::ShowYesNoDialog(const std::string& title, const std::string& content,
                                               std::function<void()> onYesListener,
                                               std::function<void()> onNoListenter,
                                               DialogShow option) {
    // Created without being shown, so that labels and callbacks are in place before Show raises
    // the opened events.
    Dialog* created = GetDialog(DialogType::YesNo);
    auto* dialog = dynamic_cast<YesNoDialog*>(created);
    if (!dialog) {
        // The cast gives null both for a missing template, which GetDialog has already logged, and
        // for a component of another class. Only the second leaves an object behind to destroy.
        if (created) {
            engine::Log::Error("DialogController: the YesNo template has no YesNoDialog");
            created->gameObject().Destroy();
        }
        return nullptr;
    }
    SetLabel(dialog->title, title);
    SetLabel(dialog->message, content);
    dialog->onYesClick = std::move(onYesListener);
    dialog->onNoClick = std::move(onNoListenter);
    return ShowDialog(*dialog, option) ? dialog : nullptr;
}

OkDialog* DialogController::ShowOkDialog(const std::string& title, const std::string& content,
                                         std::function<void()> onOkListener, DialogShow option) {
    Dialog* created = GetDialog(DialogType::Ok);
    auto* dialog = dynamic_cast<OkDialog*>(created);
    if (!dialog) {
        if (created) {
            engine::Log::Error("DialogController: the Ok template has no OkDialog");
            created->gameObject().Destroy();
        }
        return nullptr;
    }
    SetLabel(dialog->title, title);
    SetLabel(dialog->message, content);
    dialog->onOkClick = std::move(onOkListener);
    return ShowDialog(*dialog, option) ? dialog : nullptr;
}

void DialogController::CloseCurrentDialog() {
    if (Dialog* front = current()) front->Close();
}

void DialogController::CloseDialog(DialogType type) {
    // Looks at the front dialog only; one of this type further down the stack stays open.
    if (Dialog* front = current(); front && front->dialogType == type) front->Close();
}

bool DialogController::IsDialogShowing(DialogType type) const {
    Dialog* front = current();
    return front && front->dialogType == type;
}

bool DialogController::ConsumeBackKey() {
    std::int64_t frame = engine().time().frameCount;
    // The frame number marks the press as used: if a dialog takes it in frame 100 and the one
    // beneath comes to the front in that same frame, the second call returns false. The starting
    // value of -1 stands for no press used yet.
    if (!engine().input().backKeyDown() || backKeyFrame_ == frame) return false;
    backKeyFrame_ = frame;
    return true;
}

void DialogController::DescribeFields(nlohmann::json& out) const {
    Dialog* front = current();
    out["current"] = front ? std::string(DialogTypeName(front->dialogType)) : std::string();
    nlohmann::json stack = nlohmann::json::array();
    for (auto& d : dialogs_)
        if (Dialog* dialog = d.get())
            stack.push_back(std::string(DialogTypeName(dialog->dialogType)));
    out["dialogs"] = stack;
}

}  // namespace ww::framework
