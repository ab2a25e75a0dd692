/*
 * Puts the framework's objects into a scene in three steps that AddSceneFramework runs in order:
 * the services root with its configuration, the settings of the controller added in between, then
 * the dialog manager, the ads component and the dimming overlay. The configuration is added before
 * the controller so that it is already there when the controller wakes. Dialog templates are
 * wrapped here, so text scaling and panel fitting apply to them without each template asking for
 * it.
 */
#include "scenes/SceneFramework.h"

#include "engine/ui/Graphic.h"
#include "framework/ConfigController.h"
#include "framework/DialogController.h"
#include "framework/DialogOverlay.h"
#include "game/definitions/DefinitionCardScript.h"
#include "game/rewards/AdsWithMediation.h"
#include "scenes/Builder.h"
#include "scenes/GameConfigDefaults.h"
#include "scenes/PersistentServices.h"
#include "scenes/SceneParts.h"
#include "scenes/dialogs/DialogTemplates.h"
#include "scenes/dialogs/PanelFit.h"
#include "scenes/dialogs/WinDialogTemplate.h"
#include "scenes/gameplay/RewardTemplates.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes {

using namespace ww::engine;

GameObject& BeginSceneServices(Scene& scene) {
    // On the canvas plane: dialogs are created where the dialog manager stands.
    Ui services = Ui::CanvasRoot(scene, "SceneServices");
    services.Add<framework::ConfigController>().config = DefaultGameConfig();
    return services.object();
}

void ConfigureController(framework::BaseController& controller, const SceneSettings& settings,
                         const SceneInfo& info) {
    // The controller receives only the template of the persistent services; building them is left
    // to whoever runs it.
    controller.sceneName = info.sceneName;
    controller.music = info.music;
    controller.persistentServicesTemplate = PersistentServicesTemplate(settings);
}

void EndSceneServices(Scene& scene, GameObject& services) {
    auto templates = dialogs::BaseDialogs();
    // The enum value is the index into the table. These entries have to be set before the loop
    // below, or the two dialogs would miss its wrapping.
    templates[size_t(framework::DialogType::Win)] = dialogs::BuildWinDialog;
    templates[size_t(framework::DialogType::ExtraWord)] = dialogs::BuildExtraWordDialog;
    // Every dialog's text follows the player's text size, and its panel grows with it.
    for (auto& tmpl : templates)
        if (tmpl)
            tmpl = [build = std::move(tmpl)](GameObject& root) {
                // The original template runs first, because the labels and the panel looked up
                // afterwards exist only once it has built them.
                build(root);
                FollowLetterScale(root);
                GameObject *panel = nullptr, *shadow = nullptr;
                // Only direct children are searched, so a template has to put "Panel" and "Shadow"
                // right under its root to be fitted. Without a panel the dialog keeps its own
                // size; a shadow is optional.
                for (auto& child : root.children()) {
                    if (child->name == "Panel") panel = child.get();
                    if (child->name == "Shadow") shadow = child.get();
                }
                // The definition card sizes itself to its word's senses.
                if (!panel || root.GetComponent<game::DefinitionCardScript>()) return;
                auto& fit = panel->AddComponent<dialogs::PanelFit>();
                if (shadow) fit.shadow = *shadow;
                fit.maxHeight = theme::size::DIALOG_MAX_HEIGHT;
            };
    services.AddComponent<framework::DialogController>().baseDialogs = std::move(templates);
    auto& ads = services.AddComponent<game::AdsWithMediation>();
    ads.watchedMessage = theme::text::VIDEO_WATCHED;
    ads.notWatchedMessage = theme::text::VIDEO_NOT_WATCHED;

    // Same layer as the dialogs and earlier in the tree: above the scene, beneath them.
    Ui overlay = Ui::CanvasRoot(scene, "DialogOverlay").Layer(DIALOG_LAYER);
    overlay.FillWindow();
    // The dimming sheet starts switched off, so the scene is clear until a dialog needs it.
    overlay.Fill(theme::color::OVERLAY).enabled = false;
    overlay.Add<framework::DialogOverlay>();
}

}  // namespace ww::scenes
