#include "scenes/GameConfigDefaults.h"

#include "engine/Services.h"

#include "scenes/gameplay/WheelTemplates.h"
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
    // The desktop build links to nothing the project does not really have: every link of
    // the shipped settings is empty, and the buttons that would follow them are hidden.
    framework::SettingsLinks links =
        framework::SettingsLinks::Load(engine::Services::Get().resources);
    c.facebookPageID = links.socialPage;
    c.links = links.links;
    c.fontSizeInDiskSelectLevel = 44;
    // Both sizes are in the units of the label's parent: wheel letters stand under the
    // scaled wheel centre, and a cell's label is designed for a cell of side 80.
    c.fontSizeInDiskMainScene = int(WHEEL_LETTER_FONT_IN_CENTRE);
    c.fontSizeInCellMainScene = int(80 * theme::size::CELL_FONT_RATIO);
    c.isWordRightToLeft = false;
    return c;
}

}  // namespace ww::scenes
