// The pause menu of the gameplay scene: continue, level selection, home, how to play, the
// statistics, and the outside links (rating, more games, privacy). Leaving for another scene
// starts the faded change first and closes the menu in the same call. Quit ends the
// application at once, without closing the menu. Levels opens the grid of the level being
// played. The links come from the configuration. Privacy shows the game's own text, stacked
// over the menu so that closing it comes back here; with a privacy link configured it offers
// to open the full policy too.
#pragma once

#include <string>

#include "framework/Dialog.h"

namespace ww::game {

class PauseDialog : public framework::Dialog {
  public:
    // The privacy text; the scene sets them.
    std::string privacyTitle;
    std::string privacyText;
    std::string privacyMore;  // the question added when a full policy can be opened

    void OnContinueClick();
    void OnMenuClick();
    void OnHomeClick();
    void OnRateClick();
    void OnMoreGameClick();
    void OnPolyciClick();
    void OnHowToPlayClick();
    // Over the menu, which comes back when the statistics close.
    void OnStatisticsClick();

  private:
    void OpenLinkAndClose(const std::string& link);
    void SelectLevelBeingPlayed();
};

}  // namespace ww::game
