#include "scenes/GameConfigDefaults.h"

#include "scenes/theme/Theme.h"

namespace ww::scenes {

framework::GameConfig DefaultGameConfig() {
    framework::GameConfig c;
    c.adPeriod = 90;
    c.rewardedVideoPeriod = 60;
    c.rewardedVideoAmount = 50;
    c.androidPackageID = "org.wordwheel.game";
    c.iosAppID = "";
    c.macAppID = "";
    c.facebookPageID = "https://wordwheel.example.org/community";
    c.fontSizeInDiskSelectLevel = 44;
    c.fontSizeInDiskMainScene = int(theme::size::WHEEL_LETTER_FONT);
    c.fontSizeInCellMainScene = int(theme::size::CELL_MAX * theme::size::CELL_FONT_RATIO);
    c.isWordRightToLeft = false;
    return c;
}

}  // namespace ww::scenes
