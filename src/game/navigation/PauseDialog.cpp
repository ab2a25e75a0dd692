#include "game/navigation/PauseDialog.h"

#include "engine/Services.h"
#include "framework/CUtils.h"
#include "framework/ConfigController.h"
#include "framework/DialogController.h"
#include "framework/SceneIndex.h"
#include "framework/YesNoDialog.h"
#include "game/board/GameStateScript.h"
#include "game/board/MainControllerScript.h"

namespace ww::game {

void PauseDialog::OnContinueClick() {
    PlayButton();
    Close();
}

// The win dialog moves the selection on as soon as it opens, so after it the selection may
// name the next sub-world (or none past the last level) while this board still shows.
void PauseDialog::SelectLevelBeingPlayed() {
    // A daily puzzle is no level of the grid: the selection stays as it was.
    if (const MainControllerScript* game = MainControllerScript::instance;
        game && !game->dailyDay) {
        GameStateScript::currentWorld = game->board.world;
        GameStateScript::currentSubWorld = game->board.subWorld;
    }
}

void PauseDialog::OnMenuClick() {
    SelectLevelBeingPlayed();
    framework::CUtils::LoadScene(framework::LEVEL_SCENE, true);
    PlayButton();
    Close();
}

void PauseDialog::OnHomeClick() {
    framework::CUtils::LoadScene(framework::HOME_SCENE, true);
    PlayButton();
    Close();
}

void PauseDialog::OpenLinkAndClose(const std::string& link) {
    engine::Services::Get().links.Open(link);  // refuses anything but plain http and https
    PlayButton();
    Close();
}

void PauseDialog::OnRateClick() {
    OpenLinkAndClose(framework::ConfigController::Config().StorePageUrl());
}
void PauseDialog::OnMoreGameClick() {
    OpenLinkAndClose(framework::ConfigController::Config().links.moreGames);
}
void PauseDialog::OnPolyciClick() {
    PlayButton();
    auto* dialogs = framework::DialogController::instance;
    if (!dialogs) return;
    std::string policy = framework::ConfigController::Config().links.privacy;
    if (policy.empty()) {
        dialogs->ShowOkDialog(privacyTitle, privacyText, {}, framework::DialogShow::STACK);
        return;
    }
    dialogs->ShowYesNoDialog(
        privacyTitle, privacyText + "\n\n" + privacyMore,
        [policy] { engine::Services::Get().links.Open(policy); }, {}, framework::DialogShow::STACK);
}

void PauseDialog::OnHowToPlayClick() {
    PlayButton();
    if (auto* dialogs = framework::DialogController::instance)
        dialogs->ShowDialog(framework::DialogType::HowtoPlay,
                            framework::DialogShow::REPLACE_CURRENT);
}

void PauseDialog::OnStatisticsClick() {
    PlayButton();
    if (auto* dialogs = framework::DialogController::instance)
        dialogs->ShowDialog(framework::DialogType::Statistics, framework::DialogShow::STACK);
}

}  // namespace ww::game
