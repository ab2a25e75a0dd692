// Stands in for a dialog whose real content is not built yet: its name and a close button,
// with the same animation and behaviour as every dialog.
#include <string>

#include "engine/ui/Button.h"
#include "framework/Dialog.h"
#include "scenes/dialogs/DialogLayout.h"
#include "scenes/dialogs/DialogTemplates.h"

namespace ww::scenes::dialogs {

engine::Template PlaceholderDialog(framework::DialogType type) {
    return [type](engine::GameObject& root) {
        DialogFrame frame = BuildDialogFrame(root, std::string(framework::DialogTypeName(type)));
        Ui close = AddCloseButton(frame.panel);
        auto& dialog = root.AddComponent<framework::Dialog>();
        BindDialog(dialog, frame);
        OnPress(close, dialog);
    };
}

}  // namespace ww::scenes::dialogs
