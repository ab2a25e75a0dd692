// The definition card: the found word on top, its parts of speech and senses below, a hint
// to close at the bottom; its top edge stands near the board's top and it grows downwards.
// The whole screen, the card included, is one close button. The card lays itself out for the
// text size (no PanelFit).
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/definitions/DefinitionCardScript.h"
#include "scenes/dialogs/DialogLayout.h"
#include "scenes/dialogs/DialogTemplates.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes::dialogs {

using namespace ww::engine;
namespace color = theme::color;
namespace size = theme::size;

namespace {

constexpr float CARD_WIDTH = 880;
constexpr float CARD_TEXT_WIDTH = 760;
constexpr float CARD_TOP = CANVAS_HEIGHT / 2 - 250;  // just below the top bar
constexpr float CARD_START_HEIGHT = 400;
constexpr float CARD_PADDING = 36;
constexpr float WORD_HEIGHT = 96;
constexpr float FOOTER_HEIGHT = 50;
constexpr float PART_SPACING = 30;
constexpr float HEADING_GAP = 6;
constexpr float MAX_BODY_HEIGHT = 1100;
constexpr float SHADOW_OFFSET = 16;
constexpr Vec2 REPORT_BUTTON{500, 100};
constexpr float REPORT_PADDING = 40;
constexpr float CANVAS_MARGIN = 40;

void BuildPart(GameObject& root) {
    Ui part(root);
    Text& heading = part.Child("Heading").Label("", size::SMALL_FONT, color::PANEL_TITLE);
    heading.weight = FontWeight::Bold;
    heading.hAlign = HAlign::Left;
    heading.followsLetterScale = true;
    Text& senses = part.Child("Senses").Label("", size::SMALL_FONT, color::PANEL_TEXT);
    senses.weight = FontWeight::Regular;
    senses.hAlign = HAlign::Left;
    senses.followsLetterScale = true;
}

}  // namespace

void BuildDefinitionCard(GameObject& root) {
    Ui ui = Ui::MakeCanvas(root).Layer("Dialog");
    ui.Add<CanvasGroup>();
    AddDialogAnimator(root);

    Ui closer = ui.Child("ButtonCloseCard").FullScreen();
    closer.Fill(color::PANEL.WithAlpha(0));
    closer.Button().pressedScale = 1;

    // Lifts the card off whatever it covers, the extra-word dialog included.
    Ui shadow = ui.Child("Shadow");
    auto& shade = shadow.Fill(color::SHADOW, ShapeKind::Shadow, size::PANEL_RADIUS);
    shade.shape.blur = size::SHADOW_BLUR;
    shade.raycastTarget = false;

    Ui panel = ui.Child("Panel").At(0, CARD_TOP - CARD_START_HEIGHT / 2);
    panel.Size(CARD_WIDTH, CARD_START_HEIGHT);
    auto& card = panel.Fill(color::PANEL, ShapeKind::RoundedRect, size::PANEL_RADIUS);
    card.shape.borderWidth = size::PANEL_BORDER;
    card.shape.borderColor = color::PANEL_TITLE;
    card.raycastTarget = false;  // a tap on the card closes it too

    Text& word = panel.Child("Word")
                     .Size(CARD_TEXT_WIDTH, WORD_HEIGHT)
                     .Label("", size::HEADING_FONT, color::PANEL_TITLE);
    word.weight = FontWeight::Bold;
    Text& footer = panel.Child("Footer")
                       .Size(CARD_TEXT_WIDTH, FOOTER_HEIGHT)
                       .Label("Tap anywhere to close", size::SMALL_FONT, color::PANEL_TEXT_MUTED);
    footer.weight = FontWeight::Regular;
    // Stands between the senses and the footer; the card places it.
    Ui report = panel.Child("ButtonReportWord").Size(REPORT_BUTTON);
    report.Fill(color::BUTTON_SECONDARY, ShapeKind::RoundedRect, REPORT_BUTTON.y / 2);
    report.Button();
    Text& reportLabel =
        report.Child("Label")
            .Size(REPORT_BUTTON)
            .Label(theme::text::REPORT_FOUND, size::SMALL_FONT, color::BUTTON_SECONDARY_TEXT);
    reportLabel.weight = FontWeight::Bold;

    auto& dialog = root.AddComponent<game::DefinitionCardScript>();
    dialog.anim = root.GetComponent<Animator>();
    dialog.hidingAnimation = HIDE_STATE;
    dialog.title = word.gameObject();
    dialog.panel = panel.object();
    dialog.shadow = shadow.object();
    dialog.shadowOffset = SHADOW_OFFSET;
    dialog.wordText = word;
    dialog.footer = footer;
    dialog.reportButton = report.object();
    dialog.reportThanks = theme::text::REPORT_THANKS;
    dialog.reportFailed = theme::text::REPORT_FAILED;
    dialog.partTemplate = BuildPart;
    dialog.textWidth = CARD_TEXT_WIDTH;
    dialog.partSpacing = PART_SPACING;
    dialog.headingGap = HEADING_GAP;
    dialog.verticalPadding = CARD_PADDING;
    dialog.maxBodyHeight = MAX_BODY_HEIGHT;
    dialog.edgeMargin = CANVAS_MARGIN;
    dialog.buttonPadding = REPORT_PADDING;
    dialog.noDefinitionText = "We have no definition of this word yet.";

    OnPress(closer, dialog);
}

}  // namespace ww::scenes::dialogs
