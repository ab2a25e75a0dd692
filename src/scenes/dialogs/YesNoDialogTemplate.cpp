// The two-button confirmations: a title, a message, Yes (amber) on the right and No on the
// left. The generic one is filled by the dialog manager; quit and rate carry their own texts.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/YesNoDialog.h"
#include "game/navigation/QuitGameDialog.h"
#include "game/navigation/RateDialog.h"
#include "scenes/dialogs/DialogLayout.h"
#include "scenes/dialogs/DialogTemplates.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes::dialogs {

namespace {

struct Texts {
    const char* title;
    const char* message;
    const char* yes;
    const char* no;
};

// One body serves the three dialogs below, which differ only in D and the texts. D has to offer
// OnYesClick and OnNoClick and be a type BindDialog accepts; a type without them fails to compile
// rather than at run time.
template <class D>
void BuildConfirmation(engine::GameObject& root, const Texts& texts) {
    DialogFrame frame = BuildDialogFrame(root, texts.title);
    engine::GameObject& message = AddMessage(frame.panel);
    message.GetComponent<engine::Text>()->text = texts.message;
    // The pair mirrors about the panel's centre line: the same offset, negative for No and
    // positive for Yes, so one constant moves both apart.
    Ui no = AddButton(frame.panel, "ButtonNo", texts.no, -BUTTON_PAIR_X, BUTTON_Y, false);
    Ui yes = AddButton(frame.panel, "ButtonYes", texts.yes, BUTTON_PAIR_X, BUTTON_Y, true);

    // The component goes on the root once the frame, message and buttons exist, because BindDialog
    // and the listeners below need both sides.
    auto& dialog = root.AddComponent<D>();
    BindDialog(dialog, frame, &message);
    // The lambda holds a plain reference to the dialog, so the component must still exist when a
    // click arrives.
    yes.object().GetComponent<engine::Button>()->AddListener([&dialog] { dialog.OnYesClick(); },
                                                             &dialog);
    no.object().GetComponent<engine::Button>()->AddListener([&dialog] { dialog.OnNoClick(); },
                                                            &dialog);
}

}  // namespace

void BuildYesNoDialog(engine::GameObject& root) {
    // Only the captions are settled here; the order of the four strings follows Texts: title,
    // message, yes, no.
    BuildConfirmation<framework::YesNoDialog>(root, {"", "", "YES", "NO"});
}

void BuildQuitGameDialog(engine::GameObject& root) {
    namespace text = theme::text;
    BuildConfirmation<game::QuitGameDialog>(root,
                                            {text::QUIT_TITLE, text::QUIT_MESSAGE, "QUIT", "STAY"});
}

void BuildRateDialog(engine::GameObject& root) {
    namespace text = theme::text;
    BuildConfirmation<game::RateDialog>(root,
                                        {text::RATE_TITLE, text::RATE_MESSAGE, "RATE", "LATER"});
}

}  // namespace ww::scenes::dialogs
