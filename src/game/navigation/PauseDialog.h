// The pause menu of the gameplay scene: continue, level selection, home, how to play, the
// statistics, and
// the outside links (rating, more games, privacy policy). Leaving for another scene starts
// the faded change first and closes the menu in the same call. Quit ends the application at
// once, without closing the menu.
#pragma once

#include <string>

#include "framework/Dialog.h"

namespace ww::game {

class PauseDialog : public framework::Dialog {
  public:
    // Outside links; the scene sets them (the build carries placeholders).
    std::string rateLink;
    std::string moreGamesLink;
    std::string privacyLink;

    void OnContinueClick();
    void OnQuitClick();
    void OnMenuClick();
    void OnHomeClick();
    void OnRateClick();
    void OnMoreGameClick();
    void OnPolyciClick();
    void OnShareClick();
    void OnHowToPlayClick();
    // Over the menu, which comes back when the statistics close.
    void OnStatisticsClick();

  private:
    void OpenLinkAndClose(const std::string& link);
};

}  // namespace ww::game
