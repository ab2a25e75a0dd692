// The generic message: a title, a message and one amber OK button.
#include "engine/ui/Button.h"
#include "framework/OkDialog.h"
#include "scenes/dialogs/DialogLayout.h"
#include "scenes/dialogs/DialogTemplates.h"

namespace ww::scenes::dialogs {

void BuildOkDialog(engine::GameObject& root) {
    DialogFrame frame = BuildDialogFrame(root, "");
    engine::GameObject& message = AddMessage(frame.panel);
    Ui ok = AddButton(frame.panel, "ButtonOk", "OK", 0, BUTTON_Y, true);

    auto& dialog = root.AddComponent<framework::OkDialog>();
    BindDialog(dialog, frame, &message);
    ok.object().GetComponent<engine::Button>()->AddListener([&dialog] { dialog.OnOkClick(); },
                                                            &dialog);
}

}  // namespace ww::scenes::dialogs
