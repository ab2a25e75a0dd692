#include "scenes/dialogs/AwayCardTemplate.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/MyButton.h"
#include "game/notifications/AwayCardScript.h"
#include "scenes/Builder.h"
#include "scenes/SceneFramework.h"
#include "scenes/SceneParts.h"
#include "scenes/dialogs/DialogLayout.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes::dialogs {

using namespace ww::engine;
namespace color = theme::color;
namespace size = theme::size;

namespace {

constexpr float CARD_WIDTH = 900;
// The card hangs below the top bar, so the balance stays in sight as the gifts arrive, and
// up to five rows leave the toast's place free.
constexpr float CARD_TOP = CANVAS_HEIGHT / 2 - 220;
constexpr float HEADER_HEIGHT = 170;
constexpr float ROW_HEIGHT = 150;
constexpr float FOOTER_HEIGHT = 190;
constexpr float ROW_WIDTH = 780;
constexpr float BADGE = 96;
constexpr float TEXT_X = 70;  // the texts' centre, right of the badge
constexpr float TEXT_WIDTH = ROW_WIDTH - BADGE - 44;
constexpr float TITLE_FONT = 42;
// The title's box stands on the message's, two lines tall.
constexpr float TITLE_HEIGHT = TITLE_FONT * 1.4f;
constexpr float MESSAGE_Y = -26;
constexpr float MESSAGE_HEIGHT = size::SMALL_FONT * 2.8f;

// One delivered notification: a round badge, its title and its message (up to two lines).
void BuildRow(GameObject& root) {
    Ui row(root);
    row.Size(ROW_WIDTH, ROW_HEIGHT);
    Ui badge = row.Child("Badge").At(-ROW_WIDTH / 2 + BADGE / 2, 0).Size(BADGE, BADGE);
    badge.Fill(color::ICON_BUTTON, ShapeKind::Circle).raycastTarget = false;
    badge.Child("Icon")
        .Size(BADGE * size::ICON_RATIO, BADGE * size::ICON_RATIO)
        .Icon(Icon::Gift, color::ICON);

    auto& title = row.Child("Title")
                      .At(TEXT_X, MESSAGE_Y + MESSAGE_HEIGHT / 2 + TITLE_HEIGHT / 2)
                      .Size(TEXT_WIDTH, TITLE_HEIGHT)
                      .Label("", TITLE_FONT, color::PANEL_TITLE);
    title.hAlign = HAlign::Left;
    auto& message = row.Child("Message")
                        .At(TEXT_X, MESSAGE_Y)
                        .Size(TEXT_WIDTH, MESSAGE_HEIGHT)
                        .Label("", size::SMALL_FONT, color::PANEL_TEXT);
    message.weight = FontWeight::Regular;
    message.hAlign = HAlign::Left;
    message.vAlign = VAlign::Top;
    message.wrap = true;
    FitLetterScale(root);
}

}  // namespace

void BuildAwayCard(GameObject& root) {
    Ui canvas = Ui::MakeCanvas(root).Layer(DIALOG_LAYER);
    auto& away = canvas.Add<game::AwayCardScript>();

    Ui card = canvas.Child("Card");
    card.Add<CanvasGroup>();
    away.card = card.object();

    // A tap beside the panel closes the card, as on a dialog.
    Ui overlay = card.Child("Overlay").FullScreen();
    overlay.Fill(color::OVERLAY);
    overlay.Button().AddListener([&away] { away.Close(); }, &away);
    overlay.Add<framework::MyButton>();

    Ui sheet = card.Child("Sheet");
    away.sheet = sheet.object();
    away.top = CARD_TOP;
    Ui shadow = sheet.Child("Shadow").At(0, -12).Size(CARD_WIDTH, 0);
    auto& shade = shadow.Fill(color::SHADOW, ShapeKind::Shadow, size::PANEL_RADIUS);
    shade.shape.blur = size::SHADOW_BLUR;
    shade.raycastTarget = false;
    Ui panel = sheet.Child("Panel").Size(CARD_WIDTH, 0);
    auto& fill = panel.Fill(color::PANEL, ShapeKind::RoundedRect, size::PANEL_RADIUS);
    fill.shape.borderWidth = size::PANEL_BORDER;
    fill.shape.borderColor = color::PANEL_TITLE;
    // The panel takes the touches that land on it, so none reaches the wheel beneath.
    panel.Button().pressedScale = 1;
    away.panelParts = {shadow.object(), panel.object()};

    Ui heading = panel.Child("Title").Size(CARD_WIDTH - 80, size::HEADING_FONT * 1.5f);
    heading.Label("While you were away", size::HEADING_FONT, color::PANEL_TITLE);
    away.heading = heading.object();

    away.rows = panel.Child("Rows").object();
    away.rowTemplate = BuildRow;

    Ui footer = panel.Child("Footer");
    Ui ok = AddButton(footer, "ButtonAwayContinue", "Continue", 0, 0, true);
    ok.object().GetComponent<Button>()->AddListener([&away] { away.Close(); }, &away);
    ok.Add<framework::MyButton>();
    away.footer = footer.object();

    away.headerHeight = HEADER_HEIGHT;
    away.rowHeight = ROW_HEIGHT;
    away.footerHeight = FOOTER_HEIGHT;
    FitLetterScale(root);
}

}  // namespace ww::scenes::dialogs
