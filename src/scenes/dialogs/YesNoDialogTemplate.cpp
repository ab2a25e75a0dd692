// The generic confirmation: a title, a message, Yes (amber) on the right and No on the left.
#include "engine/ui/Button.h"
#include "framework/YesNoDialog.h"
#include "scenes/dialogs/DialogLayout.h"
#include "scenes/dialogs/DialogTemplates.h"

namespace ww::scenes::dialogs {

void BuildYesNoDialog(engine::GameObject& root) {
    DialogFrame frame = BuildDialogFrame(root, "");
    engine::GameObject& message = AddMessage(frame.panel);
    Ui no = AddButton(frame.panel, "ButtonNo", "NO", -BUTTON_PAIR_X, BUTTON_Y, false);
    Ui yes = AddButton(frame.panel, "ButtonYes", "YES", BUTTON_PAIR_X, BUTTON_Y, true);

    auto& dialog = root.AddComponent<framework::YesNoDialog>();
    BindDialog(dialog, frame, &message);
    yes.object().GetComponent<engine::Button>()->AddListener([&dialog] { dialog.OnYesClick(); },
                                                             &dialog);
    no.object().GetComponent<engine::Button>()->AddListener([&dialog] { dialog.OnNoClick(); },
                                                            &dialog);
}

}  // namespace ww::scenes::dialogs
