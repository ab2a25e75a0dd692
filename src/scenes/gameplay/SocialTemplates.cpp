#include "scenes/gameplay/SocialTemplates.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/OrientationLayout.h"
#include "engine/ui/Text.h"
#include "framework/MyButton.h"
#include "game/social/SocialRegionScript.h"
#include "scenes/SceneFramework.h"
#include "scenes/SceneParts.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes {

using namespace ww::engine;
namespace color = theme::color;
namespace size = theme::size;

namespace {

// The sheet is taller than what shows, so its lower corners stay below the screen.
constexpr Vec2 PANEL_SIZE{CANVAS_WIDTH, 780};
// Of the sheet's 780 px, 700 show and the lowest 80 stay under the screen's edge.
constexpr float PANEL_VISIBLE = 700;
// Positions are of the panel's centre. The top edge belongs 700 above the screen's bottom, so the
// centre is 390 lower, 310 above the bottom.
constexpr float PANEL_IN_Y = -CANVAS_HEIGHT / 2 + PANEL_VISIBLE - PANEL_SIZE.y / 2;
// Here the centre is 430 below the screen's bottom, which puts the top edge 40 px out of sight.
constexpr float PANEL_OUT_Y = -CANVAS_HEIGHT / 2 - PANEL_SIZE.y / 2 - 40;
constexpr float TOP = PANEL_SIZE.y / 2;  // the panel's top edge in its own units
constexpr Vec2 GRABBER{140, 14};
constexpr float TEXT_WIDTH = 900;

void Clicks(Ui button) {
    button.Add<framework::MyButton>();
}

}  // namespace

game::SocialRegionScript& BuildSocialRegion(Scene& scene) {
    Ui root = Ui::CanvasRoot(scene, "SocialRegion").Layer(DIALOG_LAYER);
    root.Add<CanvasGroup>();
    auto& social = root.Add<game::SocialRegionScript>();

    // A tap anywhere beside the panel closes it.
    Ui overlay = root.Child("SocialOverlay").FullScreen();
    overlay.Fill(color::OVERLAY);
    overlay.Button().AddListener([&social] { social.HidePanel(); }, &social);
    Clicks(overlay);
    social.overlay = overlay.object();

    // The sheet rises from the window's bottom edge, a tall phone's included.
    Ui panelIn = root.Child("PanelIn").At(0, PANEL_IN_Y);
    Ui panelOut = root.Child("PanelOut").At(0, PANEL_OUT_Y);
    panelIn.Add<OrientationLayout>().bottomEdge = true;
    panelOut.Add<OrientationLayout>().bottomEdge = true;
    social.panelIn = panelIn.object();
    social.panelOut = panelOut.object();

    Ui panel = root.Child("SocialPanel").At(0, PANEL_OUT_Y).Size(PANEL_SIZE);
    auto& sheet = panel.Fill(color::PANEL, ShapeKind::RoundedRect, size::PANEL_RADIUS);
    sheet.shape.borderWidth = size::PANEL_BORDER;
    sheet.shape.borderColor = color::PANEL_TITLE;
    // The sheet takes the touches that land on it, so none reaches the wheel beneath.
    panel.Button().pressedScale = 1;
    social.panel = panel.object();

    panel.Child("Grabber")
        .At(0, TOP - 40)
        .Size(GRABBER)
        .Fill(color::TEXT_MUTED, ShapeKind::RoundedRect, GRABBER.y / 2)
        .raycastTarget = false;
    panel.Child("Title")
        .At(0, TOP - 150)
        .Size(TEXT_WIDTH, size::HEADING_FONT * 1.5f)
        .Label("Stuck? Ask a friend", size::HEADING_FONT, color::PANEL_TITLE);
    auto& body = panel.Child("Message")
                     .At(0, TOP - 300)
                     .Size(TEXT_WIDTH, size::BODY_FONT * 2.9f)
                     .Label(
                         "Send a friend the letters and your board: they see which words "
                         "are still missing.",
                         size::BODY_FONT, color::PANEL_TEXT);
    body.weight = FontWeight::Regular;
    body.wrap = true;

    Ui ask = panel.Child("ButtonAskFriend").At(0, TOP - 500).Size(size::PRIMARY_BUTTON);
    ask.Fill(color::BUTTON, ShapeKind::RoundedRect, size::BUTTON_RADIUS);
    ask.Button().AddListener(
        [&social] {
            social.OnAskFriendClick();
            social.HidePanel();
        },
        &social);
    Clicks(ask);
    // Clear of the pill's round ends when the text size fills the box.
    Ui caption = ask.Child("Label").Size(size::PRIMARY_BUTTON.x - size::BUTTON_RADIUS,
                                         size::PRIMARY_BUTTON.y);
    caption.Label("Ask a friend", size::BUTTON_FONT, color::BUTTON_TEXT);
    FitLetterScale(panel.object());
    return social;
}

void AddSocialButton(Ui canvas, game::SocialRegionScript& social, Vec2 position) {
    Ui button = RoundIconButton(canvas, "ButtonSocial", position.x, position.y, Icon::Share);
    // RoundIconButton already supplies the Button, so it is fetched here instead of added.
    button.object().GetComponent<Button>()->AddListener([&social] { social.ShowPanel(); }, &social);
    Clicks(button);
}

}  // namespace ww::scenes
