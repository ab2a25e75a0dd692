/*
 * Builds the parts that the dialog templates share, on objects the caller hands in. A template
 * first calls BuildDialogFrame for the canvas, animator, shadow, panel and title, then adds its
 * script and passes both to BindDialog, which looks up that animator. Most buttons come without a
 * listener, and OnPress connects them once the dialog script exists. The pieces find each other by
 * name, such as "Panel", "Label" and HIDE_STATE, so a rename has to be made on both sides.
 */
#include "scenes/dialogs/DialogLayout.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/AccessOptions.h"
#include "framework/DefaultButton.h"
#include "framework/Dialog.h"
#include "framework/DialogController.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes::dialogs {

using namespace ww::engine;
namespace color = theme::color;
namespace size = theme::size;

namespace {

// Makes a clip of two tracks over the same length: an eased scale and a linear fade. The scale
// track finds its target by the name "Panel", so the shadow, a sibling of the panel, is not scaled
// with it.
AnimationClip Clip(std::string name, float length, float scaleFrom, float scaleTo, float alphaFrom,
                   float alphaTo) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.length = length;
    clip.tracks.push_back(
        {"Panel", AnimatedProperty::Scale,
         AnimationCurve::Line(scaleFrom, scaleTo, length, EaseType::EaseOutSine)});
    clip.tracks.push_back({"", AnimatedProperty::Opacity,
                           AnimationCurve::Line(alphaFrom, alphaTo, length, EaseType::Linear)});
    return clip;
}

}  // namespace

void AddDialogAnimator(GameObject& root) {
    // Reduced motion: a short fade in place of the scale-in (read when the dialog is made,
    // which is when it opens).
    const bool still = framework::AccessOptions::reducedMotion();
    // Reduced motion only ever shortens the clips: min keeps the usual 0.25 and 0.2 seconds if the
    // limit is longer. The scale then runs from 1 to 1, which leaves the fade alone.
    const float limit = framework::AccessOptions::REDUCED_MOTION_SECONDS;
    const float show = still ? std::min(SHOW_SECONDS, limit) : SHOW_SECONDS;
    const float hide = still ? std::min(HIDE_SECONDS, limit) : HIDE_SECONDS;
    auto& anim = root.AddComponent<Animator>();
    // Idle has no length and holds full scale and opacity. Show returns to it by itself, while
    // Hide has no way out and ends transparent. Both triggers start from Idle, so no transition
    // leads from Show straight to Hide.
    anim.AddState(framework::Dialog::IDLE_STATE, Clip("Idle", 0, 1, 1, 1, 1))
        .AddState("Show", Clip("Show", show, still ? 1 : SHOW_FROM_SCALE, 1, 0, 1))
        .AddState(HIDE_STATE, Clip("Hide", hide, 1, still ? 1 : HIDE_TO_SCALE, 1, 0))
        .AddTriggerTransition(framework::Dialog::IDLE_STATE, framework::Dialog::SHOW_TRIGGER,
                              "Show")
        .AddTriggerTransition(framework::Dialog::IDLE_STATE, framework::Dialog::HIDE_TRIGGER,
                              HIDE_STATE)
        .AddExitTransition("Show", framework::Dialog::IDLE_STATE);
}

DialogFrame BuildDialogFrame(GameObject& root, const std::string& titleText, Vec2 panelSize) {
    Ui ui = Ui::MakeCanvas(root).Layer("Dialog");
    ui.Add<CanvasGroup>();
    AddDialogAnimator(root);

    // Made before the panel and set 12 lower. It takes no touches, so it cannot catch a tap meant
    // for something else.
    Ui shadow = ui.Child("Shadow").At(0, -12).Size(panelSize);
    auto& shade = shadow.Fill(color::SHADOW, ShapeKind::Shadow, size::PANEL_RADIUS);
    shade.shape.blur = size::SHADOW_BLUR;
    shade.raycastTarget = false;

    Ui panel = ui.Child("Panel").Size(panelSize);
    auto& card = panel.Fill(color::PANEL, ShapeKind::RoundedRect, size::PANEL_RADIUS);
    card.shape.borderWidth = size::PANEL_BORDER;
    card.shape.borderColor = color::PANEL_TITLE;

    // Keeps the title 110 below the top edge at any height: 270 on a panel 760 tall, 690 on one
    // 1600 tall. The width gives up the close button's inset and half its size on both sides, so
    // the title stays centred.
    Ui title = panel.Child("Title")
                   .At(0, TITLE_Y + (panelSize.y - PANEL_SIZE.y) / 2)
                   .Size(panelSize.x - 2 * (CLOSE_INSET + size::CLOSE_BUTTON / 2),
                         size::HEADING_FONT * 1.5f);  // clear of the buttons in the corners
    title.Label(titleText, size::HEADING_FONT, color::PANEL_TITLE);
    return {ui, panel, title.object()};
}

// Call it after BuildDialogFrame, which adds the animator fetched here. With a null message,
// dialog.message is left as it was.
void BindDialog(framework::Dialog& dialog, const DialogFrame& frame, GameObject* message) {
    dialog.anim = frame.root.object().GetComponent<Animator>();
    dialog.hidingAnimation = HIDE_STATE;
    dialog.title = frame.title;
    if (message) dialog.message = *message;
}

GameObject& AddMessage(Ui panel) {
    Ui message = panel.Child("Message").At(0, MESSAGE_Y).Size(MESSAGE_WIDTH, 280);
    auto& label = message.Label("", size::BODY_FONT, color::PANEL_TEXT);
    label.weight = FontWeight::Regular;
    label.wrap = true;
    return message.object();
}

// The button does nothing until a listener is added. Only a primary one gets the DefaultButton
// component, so a dialog should have at most one.
Ui AddButton(Ui parent, const std::string& name, const std::string& caption, float x, float y,
             bool primary) {
    Ui button = parent.Child(name).At(x, y).Size(size::DIALOG_BUTTON);
    button.Fill(primary ? color::BUTTON : color::BUTTON_SECONDARY, ShapeKind::RoundedRect,
                size::BUTTON_RADIUS);
    button.Button();
    if (primary) button.Add<framework::DefaultButton>();
    button.Child("Label")
        .Size(size::PillLabel(size::DIALOG_BUTTON, size::BUTTON_RADIUS))
        .Label(caption, size::BUTTON_FONT,
               primary ? color::BUTTON_TEXT : color::BUTTON_SECONDARY_TEXT);
    return button;
}

constexpr float WORD_BOOK_LETTER_SCALE = 1.5f;

// Starts as an ordinary secondary button and is then resized; the label has to be resized too,
// since AddButton fitted it to the usual button size.
Ui AddWordBookButton(Ui panel, float x, float y, Vec2 buttonSize, framework::Dialog& dialog) {
    Ui button = AddButton(panel, "ButtonWordBook", theme::text::WORD_BOOK_BUTTON, x, y, false);
    button.Size(buttonSize);
    if (engine::GameObject* label = button.object().Find("Label")) {
        label->size = size::PillLabel(buttonSize, size::BUTTON_RADIUS);
        // One line at every text size, so the row it shares never grows.
        if (auto* caption = label->GetComponent<engine::Text>()) {
            caption->fontSize = size::BODY_FONT;
            caption->maxLetterScale = WORD_BOOK_LETTER_SCALE;
        }
    }
    // The action is not empty, so OnPress leaves the dialog open under the book. Without a
    // controller, a press only plays the click.
    OnPress(button, dialog, [] {
        if (auto* dialogs = framework::DialogController::instance)
            dialogs->ShowDialog(framework::DialogType::WordBook, framework::DialogShow::STACK);
    });
    return button;
}

Ui AddCloseButton(Ui panel) {
    // Reads the size the panel has now, so size the panel first. The usual 900 by 760 gives (380,
    // 310).
    Vec2 panelSize = panel.object().size;
    float x = panelSize.x / 2 - CLOSE_INSET, y = panelSize.y / 2 - CLOSE_INSET;
    Ui button = panel.Child("ButtonClose").At(x, y).Size(size::CLOSE_BUTTON, size::CLOSE_BUTTON);
    button.Fill(color::ICON_BUTTON, ShapeKind::Circle);
    button.Button();
    float icon = size::CLOSE_BUTTON * size::ICON_RATIO;
    button.Child("Icon").Size(icon, icon).Icon(Icon::Close, color::ICON);
    return button;
}

// The button must already have its Button component, as the result of the lookup is used
// unchecked. The listener keeps a reference to the dialog, which is also passed as its owner, and
// holds its own copy of the action.
void OnPress(Ui button, framework::Dialog& dialog, std::function<void()> action) {
    button.object().GetComponent<engine::Button>()->AddListener(
        [&dialog, action = std::move(action)] {
            dialog.PlayButton();
            if (action)
                action();
            else
                dialog.Close();
        },
        &dialog);
}

void BuildWordChip(engine::GameObject& root, engine::Vec2 chip) {
    Ui item(root);
    item.Size(chip);
    // Rounding by half the height makes the ends full semicircles for any chip size.
    item.Fill(theme::color::BUTTON_SECONDARY, engine::ShapeKind::RoundedRect, chip.y * 0.5f);
    item.Button();
    engine::Text& label = item.Child("Text").Size(chip).Label("", theme::size::SMALL_FONT,
                                                              theme::color::BUTTON_SECONDARY_TEXT);
    label.weight = engine::FontWeight::Bold;
    label.followsLetterScale = true;
}

}  // namespace ww::scenes::dialogs
