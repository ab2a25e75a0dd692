/*
 * Fills a table with one builder function per dialog type, starting from a plain closable dialog
 * and then replacing the YesNo and Ok entries. Each builder creates its panel and dialog through
 * AddDialog, then finds the buttons by name to attach the handlers.
 */
#include "FrameworkTestKit.h"

#include "framework/OkDialog.h"
#include "framework/YesNoDialog.h"

namespace ww::framework::testkit {

std::array<Template, DIALOG_TYPE_COUNT> TestDialogTemplates() {
    std::array<Template, DIALOG_TYPE_COUNT> templates;
    // This loop has to run before the two assignments below, because it writes every slot and
    // would otherwise replace them with the plain dialog.
    for (auto& t : templates)
        t = [](GameObject& root) {
            auto& dialog = AddDialog<Dialog>(root, {"ButtonClose"});
            root.Find("ButtonClose")
                ->GetComponent<Button>()
                ->AddListener([&dialog] { dialog.Close(); }, &dialog);
        };
    templates[size_t(DialogType::YesNo)] = [](GameObject& root) {
        auto& dialog = AddDialog<YesNoDialog>(root, {"ButtonNo", "ButtonYes"});
        root.Find("ButtonYes")
            ->GetComponent<Button>()
            ->AddListener([&dialog] { dialog.OnYesClick(); }, &dialog);
        root.Find("ButtonNo")
            ->GetComponent<Button>()
            ->AddListener([&dialog] { dialog.OnNoClick(); }, &dialog);
    };
    templates[size_t(DialogType::Ok)] = [](GameObject& root) {
        auto& dialog = AddDialog<OkDialog>(root, {"ButtonOk"});
        root.Find("ButtonOk")
            ->GetComponent<Button>()
            ->AddListener([&dialog] { dialog.OnOkClick(); }, &dialog);
    };
    return templates;
}

}  // namespace ww::framework::testkit
