// The rewarded-video offer: a big ruby count, a line that names it, and WATCH. The amount
// is put in by whoever opens the dialog (SetAmount).
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/rewards/RewardedVideoDialogScript.h"
#include "scenes/dialogs/DialogLayout.h"
#include "scenes/dialogs/DialogTemplates.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes::dialogs {

void BuildRewardedVideoDialog(engine::GameObject& root) {
    namespace text = theme::text;
    namespace color = theme::color;
    using namespace ww::engine;
    DialogFrame frame = BuildDialogFrame(root, text::VIDEO_TITLE);
    Ui close = AddCloseButton(frame.panel);

    Ui amount = frame.panel.Child("Amount").At(0, 140).Size(500, 140);
    // The ruby reaches 165 left of the centre and the number's box 180 right of it, so the pair
    // looks centred.
    amount.Child("Ruby").At(-110, 0).Size(110, 110).Icon(Icon::Ruby, color::RUBY);
    Text& amountLabel =
        amount.Child("AmountText").At(60, 0).Size(240, 140).Label("", 110, color::PANEL_TITLE);

    // Laid out here instead of with AddMessage, because the amount takes the space above: its box
    // ends at 70 and this one starts at 50.
    Ui message = frame.panel.Child("Message").At(0, -30).Size(MESSAGE_WIDTH, 160);
    Text& messageLabel =
        message.Label(text::VIDEO_MESSAGE, theme::size::BODY_FONT, color::PANEL_TEXT);
    messageLabel.wrap = true;
    messageLabel.weight = FontWeight::Regular;

    Ui watch = AddButton(frame.panel, "ButtonWatchVideo", text::VIDEO_WATCH, 0, BUTTON_Y, true);

    auto& dialog = root.AddComponent<game::RewardedVideoDialogScript>();
    // The message is not passed here; the script gets its label directly below, together with the
    // text for a video that was not watched.
    BindDialog(dialog, frame);
    dialog.amountText = amountLabel;
    dialog.messageText = messageLabel;
    dialog.notWatchedMessage = text::VIDEO_NOT_WATCHED;
    // With an action given, the press does not close the dialog by itself; the close button below
    // has none, so it does.
    OnPress(watch, dialog, [&dialog] { dialog.WatchVideo(); });
    OnPress(close, dialog);
}

}  // namespace ww::scenes::dialogs
