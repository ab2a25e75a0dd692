// The scene's dialog manager. It creates dialogs from the templates in `baseDialogs` (by
// DialogType), keeps the dialog in front (`current`) and the stack of open dialogs in the
// order they were shown, and decides by a DialogShow mode what happens to the dialog in
// front when another is requested. When the dialog in front closes, the one beneath it is
// shown again (SHOW_PREVIOUS); when the last one closes, onDialogsClosed is raised.
//
// A closed dialog leaves the stack wherever it stands (a dialog under an OVER_CURRENT one
// can close too), and a destroyed dialog is never shown again. One per scene, reached
// through `instance`; dialogs belong to it and go with the scene.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Scene.h"
#include "framework/Dialog.h"
#include "framework/DialogType.h"

namespace ww::framework {

class YesNoDialog;
class OkDialog;

class DialogController : public engine::Component {
  public:
    static DialogController* instance;

    // Templates by DialogType; types the scene never opens may stay empty. Each builds a
    // root object with a Dialog (or subclass) component.
    std::array<engine::Template, DIALOG_TYPE_COUNT> baseDialogs;
    engine::Event<> onDialogsOpened;
    engine::Event<> onDialogsClosed;

    // The dialog in front, or nullptr.
    Dialog* current() const { return current_.get(); }
    // Open dialogs, oldest first (the one in front last).
    const std::vector<engine::Ref<Dialog>>& dialogs() const { return dialogs_; }

    // A new dialog of `type` with `option`; nullptr when it was refused or has no template.
    Dialog* ShowDialog(DialogType type,
                       DialogShow option = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    // False when the dialog was refused (and destroyed) or is gone.
    bool ShowDialog(Dialog& dialog, DialogShow option);
    // A new dialog copied from the template, not yet shown; nullptr (logged) without one.
    Dialog* GetDialog(DialogType type);

    YesNoDialog* ShowYesNoDialog(const std::string& title, const std::string& content,
                                 std::function<void()> onYesListener,
                                 std::function<void()> onNoListenter,
                                 DialogShow option = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    OkDialog* ShowOkDialog(const std::string& title, const std::string& content,
                           std::function<void()> onOkListener,
                           DialogShow option = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);

    void CloseCurrentDialog();
    void CloseDialog(DialogType type);
    bool IsDialogShowing() const { return current() != nullptr; }
    bool IsDialogShowing(DialogType type) const;

    // True for the first caller in a frame in which the back key went down, so one press
    // acts once (dialogs use it; so can a scene that opens a dialog on the back key).
    bool ConsumeBackKey();

    void Awake() override;
    void OnDestroy() override;
    void DescribeFields(nlohmann::json& out) const override;

  private:
    void OnOneDialogOpened(Dialog& dialog);
    void OnOneDialogClosed(Dialog& dialog);
    static void SetLabel(const engine::Ref<engine::GameObject>& object, const std::string& text);

    engine::Ref<Dialog> current_;
    std::vector<engine::Ref<Dialog>> dialogs_;
    std::int64_t backKeyFrame_ = -1;
};

}  // namespace ww::framework
