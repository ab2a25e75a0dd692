// The shop, top to bottom: the balance under the title, the line a short hint leaves, the
// short rewarded card (amber), then where else rubies come from, each row with what it pays,
// and a note on the daily streak. Offers for money come last and only where a purchase
// service is configured (the panel grows to hold them). The close button and the back key
// leave.
#include <string>

#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/daily/DailyStreak.h"
#include "game/navigation/ShopDialog.h"
#include "game/rewards/AdsWithMediation.h"
#include "game/rewards/CurrencyBallance.h"
#include "scenes/dialogs/DialogLayout.h"
#include "scenes/dialogs/DialogTemplates.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes::dialogs {

namespace {

using namespace ww::engine;
namespace color = theme::color;
namespace size = theme::size;
namespace text = theme::text;

// Size without offers; each offer adds OFFER_STEP to the height. The note, 110 tall around 1000,
// ends at 1055, so 75 px stay free beneath it.
constexpr Vec2 SHOP_PANEL{900, 1130};
// Distances from the panel's top edge.
constexpr float TITLE_DOWN = 100;
constexpr float BALANCE_DOWN = 200;
constexpr float MISSING_DOWN = 285;
constexpr float CARD_DOWN = 400;
constexpr float EARN_HEADING_DOWN = 530;
constexpr float FIRST_EARN_DOWN = 630;
// Rows are 96 tall, so this leaves 16 px between them: the three centres fall at 630, 742 and 854,
// clear of the note.
constexpr float EARN_STEP = 112;
constexpr float NOTE_DOWN = 1000;
// Lies past the bare panel's 1130, so it fits only once the panel has grown. With n offers the
// last row ends at 1065 + 150n in a panel 1130 + 150n high, which keeps 65 px below it.
constexpr float FIRST_OFFER_DOWN = 1150;
constexpr float OFFER_STEP = 150;
constexpr Vec2 ROW{760, 130};
constexpr Vec2 EARN_ROW{760, 96};
constexpr float ROW_INSET = 30;
constexpr Vec2 PRICE_PILL{200, 86};

// A ruby and a count at the left of a row.
Text& RubyCount(Ui row, const std::string& count, Color textColor) {
    row.Child("Ruby").At(-ROW.x / 2 + 70, 0).Size(64, 64).Icon(Icon::Ruby, color::RUBY);
    Ui amount = row.Child("Amount");
    // With the pivot on the left edge, x is where the text starts: -380 + 120 = -260, just right
    // of the icon, which ends at -278.
    amount.object().pivot = {0, 0.5f};
    amount.At(-ROW.x / 2 + 120, 0).Size(300, ROW.y);
    Text& label = amount.Label(count, size::BUTTON_FONT, textColor);
    label.hAlign = HAlign::Left;
    return label;
}

Ui Row(Ui panel, const std::string& name, float y, Color fill) {
    Ui row = panel.Child(name).At(0, y).Size(ROW);
    row.Fill(fill, ShapeKind::RoundedRect, size::BUTTON_RADIUS);
    row.Button();
    return row;
}

// A way to earn rubies: what to do on the left, what it pays on the right.
Ref<Text> EarnRow(Ui panel, const std::string& name, float y, const char* caption) {
    Ui row = panel.Child(name).At(0, y).Size(EARN_ROW);
    row.Fill(color::STAT_ROW, ShapeKind::RoundedRect, EARN_ROW.y / 2).raycastTarget = false;
    Ui what = row.Child("Caption");
    what.object().pivot = {0, 0.5f};
    what.At(-EARN_ROW.x / 2 + ROW_INSET, 0).Size(500, EARN_ROW.y);
    Text& whatLabel = what.Label(caption, size::BODY_FONT, color::PANEL_TEXT);
    whatLabel.hAlign = HAlign::Left;
    whatLabel.weight = FontWeight::Regular;
    Ui pays = row.Child("Amount");
    // Centred so that the right edge keeps ROW_INSET: 380 - 30 - 100 = 250, a box from 150 to 350.
    // The caption runs from -350 to 150, so the two just meet; widening one means narrowing the
    // other.
    pays.At(EARN_ROW.x / 2 - ROW_INSET - 100, 0).Size(200, EARN_ROW.y);
    Text& paysLabel = pays.Label("", size::BODY_FONT, color::PANEL_TITLE);
    paysLabel.hAlign = HAlign::Right;
    return paysLabel;
}

}  // namespace

void BuildShopDialog(GameObject& root) {
    // A null purchase service means nothing is for sale. The same flag sizes the panel and decides
    // whether offer rows are built, so the two can't disagree.
    const bool sells = Services::Get().purchases() != nullptr;
    const Vec2 panelSize{
        SHOP_PANEL.x,
        SHOP_PANEL.y + (sells ? float(game::ShopDialog::OFFERS.size()) * OFFER_STEP : 0.f)};
    // Children are placed from the panel's centre with y upwards, so top minus a distance down
    // gives their y. Without offers top is 565 and the balance sits at 365; a taller panel raises
    // top and the distances from the upper edge hold.
    const float top = panelSize.y / 2;
    DialogFrame frame = BuildDialogFrame(root, text::SHOP_TITLE, panelSize);
    frame.title.localPosition.y = top - TITLE_DOWN;
    Ui close = AddCloseButton(frame.panel);
    close.object().localPosition = {panelSize.x / 2 - CLOSE_INSET, top - CLOSE_INSET, 0};
    // Added before the rows because they store their texts in it and their press handlers hold a
    // reference to it.
    auto& dialog = root.AddComponent<game::ShopDialog>();
    BindDialog(dialog, frame);

    Ui balance = frame.panel.Child("Balance").At(0, top - BALANCE_DOWN).Size(300, 90);
    balance.Child("Ruby").At(-60, 0).Size(56, 56).Icon(Icon::Ruby, color::RUBY);
    Ui amount = balance.Child("Amount").At(40, 0).Size(160, 90);
    amount.Label("", size::BALANCE_FONT, color::PANEL_TITLE);
    amount.Add<game::CurrencyBallance>();

    Ui missing = frame.panel.Child("Missing").At(0, top - MISSING_DOWN).Size(MESSAGE_WIDTH, 70);
    dialog.missingText = missing.Label("", size::SMALL_FONT, color::PANEL_TEXT);
    missing.Active(false);
    dialog.missingFormat = text::SHOP_MISSING;

    Ui card = Row(frame.panel, "ButtonWatchVideo", top - CARD_DOWN, color::BUTTON);
    card.Child("Play").At(-ROW.x / 2 + 70, 0).Size(64, 64).Icon(Icon::Play, color::BUTTON_TEXT);
    Ui caption = card.Child("Caption");
    caption.object().pivot = {0, 0.5f};
    caption.At(-ROW.x / 2 + 120, 0).Size(420, ROW.y);
    caption.Label(text::SHOP_CARD, size::BODY_FONT, color::BUTTON_TEXT).hAlign = HAlign::Left;
    Ui bonus = card.Child("Reward").At(ROW.x / 2 - 130, 0).Size(200, ROW.y);
    bonus.Label("+" + std::to_string(game::AdsWithMediation::REWARD), size::BUTTON_FONT,
                color::BUTTON_TEXT);
    OnPress(card, dialog, [&dialog] { dialog.OnWatchVideo(); });

    frame.panel.Child("EarnHeading")
        .At(0, top - EARN_HEADING_DOWN)
        .Size(MESSAGE_WIDTH, 70)
        .Label(text::SHOP_EARN_HEADING, size::BODY_FONT, color::PANEL_TITLE);
    float down = FIRST_EARN_DOWN;
    dialog.levelAmount = EarnRow(frame.panel, "EarnLevel", top - down, text::SHOP_EARN_LEVEL);
    down += EARN_STEP;
    dialog.bonusAmount = EarnRow(frame.panel, "EarnBonus", top - down, text::SHOP_EARN_BONUS);
    down += EARN_STEP;
    dialog.dailyAmount = EarnRow(frame.panel, "EarnDaily", top - down, text::SHOP_EARN_DAILY);
    dialog.dailyDoneText = text::SHOP_DAILY_DONE;
    Ui note = frame.panel.Child("EarnNote").At(0, top - NOTE_DOWN).Size(MESSAGE_WIDTH, 110);
    // Both amounts come from DailyStreak's constants, so the sentence follows a change there.
    Text& noteLabel = note.Label(
        text::SHOP_DAILY_NOTE_PREFIX + std::to_string(game::DailyStreak::REWARD_BASE) +
            text::SHOP_DAILY_NOTE_MIDDLE + std::to_string(game::DailyStreak::REWARD_MAX) + ".",
        size::SMALL_FONT, color::PANEL_TEXT_MUTED);
    noteLabel.wrap = true;
    noteLabel.weight = FontWeight::Regular;

    if (sells) {
        float offerDown = FIRST_OFFER_DOWN;
        int index = 0;
        for (const auto& offer : game::ShopDialog::OFFERS) {
            // The name, the texts pushed below and the index sent to OnBuyProduct all follow the
            // order of OFFERS, so they must advance together, once per offer.
            Ui row = Row(frame.panel, "ButtonBuy_" + std::to_string(index), top - offerDown,
                         color::BUTTON_SECONDARY);
            dialog.numRubyTexts.push_back(
                RubyCount(row, std::to_string(offer.rubies), color::BUTTON_SECONDARY_TEXT));
            Ui pill = row.Child("Price").At(ROW.x / 2 - 40 - PRICE_PILL.x / 2, 0).Size(PRICE_PILL);
            // The pill covers part of the button, so it lets touches through to the row.
            pill.Fill(color::PANEL, ShapeKind::RoundedRect, PRICE_PILL.y / 2).raycastTarget = false;
            dialog.priceTexts.push_back(
                pill.Child("Text").Size(PRICE_PILL).Label("", size::BODY_FONT, color::PANEL_TITLE));
            // The index is captured by value because it changes on each pass and is gone once this
            // block ends; by reference, a press would read a dead variable.
            OnPress(row, dialog, [&dialog, index] { dialog.OnBuyProduct(index); });
            offerDown += OFFER_STEP;
            ++index;
        }
    }
    OnPress(close, dialog);
}

}  // namespace ww::scenes::dialogs
