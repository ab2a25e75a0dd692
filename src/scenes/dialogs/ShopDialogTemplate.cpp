// The shop: the balance under the title, the free video first (amber), then the ruby offers
// with their prices. Every row is a button; the close button and the back key leave.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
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

constexpr Vec2 SHOP_PANEL{900, 1140};
constexpr float SHOP_TITLE_Y = 470;
constexpr float BALANCE_Y = 370;
constexpr Vec2 ROW{760, 130};
constexpr float VIDEO_Y = 220;
// The four offers sit at 60, -90, -240 and -390. The last row ends at -455 and the panel at -570,
// so a fifth offer at -540 would stick out of the panel.
constexpr float FIRST_OFFER_Y = 60;
constexpr float OFFER_STEP = 150;
constexpr Vec2 PRICE_PILL{200, 86};

struct Offer {
    int rubies;
    const char* price;
};
// An offer's position here is the index its row passes to OnBuyProduct and the number in its
// button's name, so reordering the list changes what each row asks to buy.
constexpr Offer OFFERS[] = {{300, "$0.99"}, {800, "$1.99"}, {2000, "$3.99"}, {5000, "$7.99"}};

// A ruby and a count at the left of a row.
Text& RubyCount(Ui row, const std::string& count, Color textColor) {
    // The ruby is centred at -380 + 70 = -310 and ends at -278; the count starts at -260.
    row.Child("Ruby").At(-ROW.x / 2 + 70, 0).Size(64, 64).Icon(Icon::Ruby, color::RUBY);
    Ui amount = row.Child("Amount");
    // The pivot on the left edge keeps the start of the number in place however many digits it
    // has.
    amount.object().pivot = {0, 0.5f};
    amount.At(-ROW.x / 2 + 120, 0).Size(300, ROW.y);
    Text& label = amount.Label(count, size::BUTTON_FONT, textColor);
    label.hAlign = HAlign::Left;
    return label;
}

// Makes the bar and its Button but attaches no action; the caller does that with OnPress once the
// row's content is in.
Ui Row(Ui panel, const std::string& name, float y, Color fill) {
    Ui row = panel.Child(name).At(0, y).Size(ROW);
    row.Fill(fill, ShapeKind::RoundedRect, size::BUTTON_RADIUS);
    row.Button();
    return row;
}

}  // namespace

void BuildShopDialog(GameObject& root) {
    namespace text = theme::text;
    DialogFrame frame = BuildDialogFrame(root, text::SHOP_TITLE);
    frame.panel.Size(SHOP_PANEL);
    // 100 below the panel's top edge, which is at 570.
    frame.title.localPosition.y = SHOP_TITLE_Y;
    Ui close = AddCloseButton(frame.panel);
    close.object().localPosition = {SHOP_PANEL.x / 2 - CLOSE_INSET, SHOP_PANEL.y / 2 - CLOSE_INSET,
                                    0};
    auto& dialog = root.AddComponent<game::ShopDialog>();
    BindDialog(dialog, frame);
    dialog.notAvailableMessage = text::SHOP_NOT_AVAILABLE;

    Ui balance = frame.panel.Child("Balance").At(0, BALANCE_Y).Size(300, 90);
    balance.Child("Ruby").At(-60, 0).Size(56, 56).Icon(Icon::Ruby, color::RUBY);
    Ui amount = balance.Child("Amount").At(40, 0).Size(160, 90);
    amount.Label("", size::BALANCE_FONT, color::PANEL_TITLE);
    // No number is written here: the label starts empty and CurrencyBallance sits on the same
    // object.
    amount.Add<game::CurrencyBallance>();

    Ui video = Row(frame.panel, "ButtonWatchVideo", VIDEO_Y, color::BUTTON);
    video.Child("Play").At(-ROW.x / 2 + 70, 0).Size(64, 64).Icon(Icon::Play, color::BUTTON_TEXT);
    Ui caption = video.Child("Caption");
    caption.object().pivot = {0, 0.5f};
    caption.At(-ROW.x / 2 + 120, 0).Size(420, ROW.y);
    caption.Label(text::SHOP_VIDEO, size::BODY_FONT, color::BUTTON_TEXT).hAlign = HAlign::Left;
    Ui bonus = video.Child("Reward").At(ROW.x / 2 - 130, 0).Size(200, ROW.y);
    // Read from the constant so that the label follows a change of the reward.
    bonus.Label("+" + std::to_string(game::AdsWithMediation::REWARD), size::BUTTON_FONT,
                color::BUTTON_TEXT);
    OnPress(video, dialog, [&dialog] { dialog.OnWatchVideo(); });

    float y = FIRST_OFFER_Y;
    int index = 0;
    for (const Offer& offer : OFFERS) {
        Ui row = Row(frame.panel, "ButtonBuy_" + std::to_string(index), y, color::BUTTON_SECONDARY);
        // Both text lists grow by one per offer in the order of OFFERS, so entry i of each belongs
        // to offer i.
        dialog.numRubyTexts.push_back(
            RubyCount(row, std::to_string(offer.rubies), color::BUTTON_SECONDARY_TEXT));
        // The centre is 380 - 40 - 100 = 240, which leaves 40 between the pill and the row's right
        // edge.
        Ui pill = row.Child("Price").At(ROW.x / 2 - 40 - PRICE_PILL.x / 2, 0).Size(PRICE_PILL);
        // The pill lies on top of the row's button, so it must not catch the press meant for the
        // row.
        pill.Fill(color::PANEL, ShapeKind::RoundedRect, PRICE_PILL.y / 2).raycastTarget = false;
        dialog.priceTexts.push_back(pill.Child("Text")
                                        .Size(PRICE_PILL)
                                        .Label(offer.price, size::BODY_FONT, color::PANEL_TITLE));
        // `index` is captured by value: it changes on each pass and is gone when this function
        // returns, long before a press.
        OnPress(row, dialog, [&dialog, index] { dialog.OnBuyProduct(index); });
        y -= OFFER_STEP;
        ++index;
    }
    OnPress(close, dialog);
}

}  // namespace ww::scenes::dialogs
