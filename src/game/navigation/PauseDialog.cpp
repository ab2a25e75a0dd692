#include "game/navigation/PauseDialog.h"

#include "engine/Services.h"
#include "framework/CUtils.h"
#include "framework/DialogController.h"

namespace ww::game {

namespace {
constexpr int HOME_SCENE = 0;
constexpr int LEVEL_SELECTION_SCENE = 2;
}  // namespace

void PauseDialog::OnContinueClick() {
    PlayButton();
    Close();
}

void PauseDialog::OnQuitClick() {
    engine::Services::Get().RequestQuit();
}

void PauseDialog::OnMenuClick() {
    framework::CUtils::LoadScene(LEVEL_SELECTION_SCENE, true);
    PlayButton();
    Close();
}

void PauseDialog::OnHomeClick() {
    framework::CUtils::LoadScene(HOME_SCENE, true);
    PlayButton();
    Close();
}

void PauseDialog::OpenLinkAndClose(const std::string& link) {
    engine::Services::Get().links.Open(link);  // refuses anything but http and https
    PlayButton();
    Close();
}

void PauseDialog::OnRateClick() {
    OpenLinkAndClose(rateLink);
}
void PauseDialog::OnMoreGameClick() {
    OpenLinkAndClose(moreGamesLink);
}
void PauseDialog::OnPolyciClick() {
    OpenLinkAndClose(privacyLink);
}

void PauseDialog::OnShareClick() {
    PlayButton();
    Close();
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
