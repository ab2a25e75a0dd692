/*
 * Builds the extra-word bonus button, the flying ruby and the extra-word dialog, and wires their
 * scripts together. The saved progress in Prefs is what the bonus bar shows: it is read again at
 * the start, when a word lands and when the dialogs close. The button opens the dialog by its
 * type, so the two builders share no objects. Inside the dialog, the parts are made first and the
 * dialog script is then given references to them.
 */
#include "scenes/gameplay/RewardTemplates.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/AccessOptions.h"
#include "framework/ButtonOpenDialog.h"
#include "framework/DialogController.h"
#include "framework/Sound.h"
#include "game/definitions/FoundWordsScript.h"
#include "game/rewards/ExtraProgressScript.h"
#include "game/rewards/ExtraWordDialogScript.h"
#include "game/rewards/ExtraWordScript.h"
#include "game/rewards/RubyFlyScript.h"
#include "scenes/SceneFramework.h"
#include "scenes/dialogs/DialogLayout.h"
#include "scenes/theme/Theme.h"
#include "storage/Prefs.h"

namespace ww::scenes {

using namespace ww::engine;
namespace color = theme::color;
namespace size = theme::size;

namespace {

// Stays silent when there is no Sound instance or its audio source is gone, so callers need no
// check of their own.
void PlayEffect(std::string_view clip) {
    auto* sound = framework::Sound::instance;
    if (auto* source = sound ? sound->audioSource.get() : nullptr)
        source->PlayOneShot(std::string(clip));
}

// Reads both numbers from Prefs at each call and keeps no copy; after a change in Prefs the bar is
// stale until this runs again.
void ShowSavedProgress(game::ExtraProgressScript& bar) {
    bar.target = float(storage::Prefs::extraTarget());
    bar.current(float(storage::Prefs::extraProgress()));
}

// A bar of `barSize` with its track; the fill fills from the left.
game::ExtraProgressScript& Bar(Ui parent, Vec2 at, Vec2 barSize) {
    Ui track = parent.Child("BarTrack").At(at.x, at.y).Size(barSize);
    // A radius of half the height makes round ends: a bar 22 high gets a radius of 11.
    track.Fill(color::BAR_TRACK, ShapeKind::RoundedRect, barSize.y * 0.5f).raycastTarget = false;
    Ui fill = track.Child("Bar").At(-barSize.x * 0.5f, 0).Size(barSize);
    // With the pivot on its left edge and its place at minus half the width, the fill keeps its
    // left end fixed while its width changes. For a bar 640 wide that end is at -320.
    fill.object().pivot = {0, 0.5f};
    fill.Fill(color::BAR_FILL, ShapeKind::RoundedRect, barSize.y * 0.5f).raycastTarget = false;
    // The script sits on the fill, not on the track, so the object it belongs to is the part that
    // grows.
    return fill.Add<game::ExtraProgressScript>();
}

// Keeps the bonus button's bar on the saved progress: from the first frame, after every
// landing word and whenever the dialogs close (a claim may have spent some).
class BonusBarBinding : public Component {
  public:
    // Set by BuildExtraWords right after the component is added; an empty or dead reference makes
    // Refresh do nothing.
    Ref<game::ExtraProgressScript> bar;

    void Start() override {
        Refresh();
        // The controller is looked up at Start, not while the scene is being built. Without one,
        // the bar still follows landing words but misses what a claim spends.
        if (auto* dialogs = framework::DialogController::instance)
            dialogs->onDialogsClosed.AddListener([this] { Refresh(); }, this);
    }
    void Refresh() {
        if (auto* b = bar.get()) ShowSavedProgress(*b);
    }
};

}  // namespace

// Everything hangs under one "ExtraWordBonus" object except the already-found message, which has
// its own place on the canvas. The lights are created before the button so that they lie behind
// it, and both start inactive until the counter needs them.
game::ExtraWordScript& BuildExtraWords(Ui canvas, Vec2 at, Vec2 messageAt, GameObject& beginPoint) {
    Ui bonus = canvas.Child("ExtraWordBonus").At(at.x, at.y);
    Ui light = bonus.Child("Light").Size(BONUS_LIGHT, BONUS_LIGHT).Active(false);
    light.Icon(Icon::Sparkle, color::COMPLIMENT).raycastTarget = false;
    Ui openLight = bonus.Child("OpenLight").Size(BONUS_OPEN_LIGHT, BONUS_OPEN_LIGHT).Active(false);
    auto& ring = openLight.Fill(color::COMPLIMENT, ShapeKind::Ring);
    ring.shape.thickness = 14;
    ring.raycastTarget = false;

    Ui button = bonus.Child("ButtonExtraWord").Size(size::ICON_BUTTON, size::ICON_BUTTON);
    button.Fill(color::ICON_BUTTON, ShapeKind::Circle);
    button.Button();
    float side = size::ICON_BUTTON * size::ICON_RATIO;
    button.Child("Icon").Size(side, side).Icon(Icon::Gift, color::ICON);
    auto& open = button.Add<framework::ButtonOpenDialog>();
    open.dialogType = framework::DialogType::ExtraWord;
    // The bar's centre lies BONUS_BAR.y below the button's lower edge.
    auto& bar = Bar(bonus, {0, -size::ICON_BUTTON * 0.5f - size::BONUS_BAR.y}, {170, 22});
    auto& binding = bonus.Add<BonusBarBinding>();
    binding.bar = bar;

    Ui message = canvas.Child("ExistMessage").At(messageAt.x, messageAt.y).Size(EXIST_MESSAGE_SIZE);
    // The bubble lets touches through to whatever lies beneath it.
    message.Add<CanvasGroup>().blocksRaycasts = false;
    message.Fill(color::TOAST, ShapeKind::RoundedRect, EXIST_MESSAGE_SIZE.y * 0.5f).raycastTarget =
        false;
    message.Child("Text")
        .Size(EXIST_MESSAGE_SIZE)
        .Label("Already found", size::SMALL_FONT, color::TOAST_TEXT);

    // The counter sits on the bonus root, which stays active while the lights it switches are
    // inactive.
    auto& counter = bonus.Add<game::ExtraWordScript>();
    counter.beginPoint = beginPoint;
    counter.endPoint = button.object();
    counter.lightEffect = light.object();
    counter.lightOpenEffect = openLight.object();
    counter.existMessage = message.object();
    counter.flyFontSize = size::PREVIEW_FONT;
    // The callback holds a Ref instead of a plain reference, so a word that lands after the
    // binding is destroyed still plays its sound and skips the bar.
    Ref<BonusBarBinding> refresh(binding);
    // Refresh reads Prefs, so the bar shows a landed word only if its progress has been saved by
    // the time this is called.
    counter.onWordLanded = [refresh] {
        PlayEffect(theme::clip::EXTRA);
        if (auto* b = refresh.get()) b->Refresh();
    };
    return counter;
}

void BuildRubyFly(GameObject& root) {
    // A root in world units (its scale is the flight's), drawn above the dialog it leaves.
    root.sortingLayer = DIALOG_LAYER;
    auto& icon = root.CreateChild("Icon");
    // The root is in world units, so the icon is scaled down by the canvas pixels per unit;
    // RUBY_FLY_SIZE can then be given in canvas pixels.
    icon.localScale = {1 / CANVAS_PX_PER_UNIT, 1 / CANVAS_PX_PER_UNIT, 1};
    Ui(icon).Size(RUBY_FLY_SIZE, RUBY_FLY_SIZE).Icon(Icon::Ruby, color::RUBY).raycastTarget = false;
    root.AddComponent<game::RubyFlyScript>().onLanded = [] { PlayEffect(theme::clip::COINS); };
}

namespace dialogs {

namespace {

// A word's chip grows with the text size; the list then takes fewer columns.
Vec2 FoundWordItem() {
    return FOUND_WORD_ITEM * framework::AccessOptions::LetterScale();
}

// The last column needs no spacing after it, so one spacing is added to the view's width before
// dividing. At letter scale 1 the step is 260 and 820 / 260 gives 3 columns; at 1.25 the step is
// 320 and 2 fit. The clamp keeps at least one column however large the text.
int FoundWordColumns() {
    const float step = FoundWordItem().x + FOUND_WORD_SPACING.x;
    const int fit = int((FOUND_WORDS_VIEW.x + FOUND_WORD_SPACING.x) / step);
    return std::clamp(fit, 1, FOUND_WORD_COLUMNS);
}

// Takes its size from the same function as the grid's cells, so chip and cell agree as long as the
// letter scale has not changed since the dialog was built.
void BuildFoundWord(GameObject& root) {
    dialogs::BuildWordChip(root, FoundWordItem());
}

// The level's answers found so far (green) and its extra words (blue), in a scroll view.
void FoundWords(Ui panel) {
    Ui heading = panel.Child("FoundWordsHeading").At(0, FOUND_WORDS_HEADING_Y);
    heading.Size(MESSAGE_WIDTH, 60);
    heading.Label("Words found: tap one to see what it means", size::SMALL_FONT,
                  color::PANEL_TITLE);

    Ui view = panel.Child("FoundWords");
    // The pivot at the top centre makes FOUND_WORDS_TOP the view's upper edge: it runs from -30
    // down to -720.
    view.object().pivot = {0.5f, 1};
    view.At(0, FOUND_WORDS_TOP).Size(FOUND_WORDS_VIEW);
    Ui grid = VerticalScrollGrid(view, FOUND_WORDS_VIEW.x,
                                 {FoundWordItem(), FOUND_WORD_SPACING, FoundWordColumns(), 10, 10});

    // Lies inside the view's area, near its top, where the first chips would otherwise be.
    Ui empty = panel.Child("NoWordsFound").At(0, FOUND_WORDS_TOP - 80).Size(MESSAGE_WIDTH, 60);
    empty.Label("No words found in this level yet", size::SMALL_FONT, color::PANEL_TEXT_MUTED)
        .weight = FontWeight::Regular;

    auto& list = panel.Add<game::FoundWordsScript>();
    list.content = grid.object();
    // The list receives the builder function, not a finished object, and makes its chips with it.
    list.item = BuildFoundWord;
    list.answerColor = color::PREVIEW_ANSWER;
    list.extraColor = color::BUTTON_SECONDARY;
    list.emptyMessage = empty.object();
}

}  // namespace

// The upper half holds the hint, the bar, the progress and the buttons; the found words fill the
// lower half. The dialog script is added after the parts it refers to, but before the word book
// button and the press handlers, which need it.
void BuildExtraWordDialog(GameObject& root) {
    DialogFrame frame = BuildDialogFrame(root, "Extra words", EXTRA_DIALOG_PANEL);
    Ui hint = frame.panel.Child("Message").At(0, EXTRA_DIALOG_HINT_Y).Size(MESSAGE_WIDTH, 120);
    auto& hintLabel =
        hint.Label("Find words that are not on the board to fill the bar and earn rubies.",
                   size::SMALL_FONT, color::PANEL_TEXT);
    hintLabel.weight = FontWeight::Regular;
    hintLabel.wrap = true;

    auto& bar = Bar(frame.panel, {0, EXTRA_DIALOG_BAR_Y}, EXTRA_DIALOG_BAR);
    Ui progress = frame.panel.Child("Progress").At(0, EXTRA_DIALOG_TEXT_Y).Size(300, 70);
    // Both texts start empty because the dialog script supplies them.
    auto& progressLabel = progress.Label("", size::BODY_FONT, color::PANEL_TEXT);
    // What the claims paid, beside the progress they used.
    Ui paid = frame.panel.Child("Paid").At(EXTRA_DIALOG_PAID_X, EXTRA_DIALOG_TEXT_Y).Size(260, 70);
    auto& paidLabel = paid.Label("", size::BODY_FONT, color::PANEL_TITLE);
    paid.Active(false);

    // The claim (while there is one) and the book of words share a row.
    Ui claim =
        AddButton(frame.panel, "ButtonClaim", "CLAIM", -BUTTON_PAIR_X, EXTRA_DIALOG_CLAIM_Y, true);
    // The ruby is 60 wide and centred 60 in from the button's right edge, so 30 stay free beside
    // it.
    claim.Child("Ruby")
        .At(size::DIALOG_BUTTON.x * 0.5f - 60, 0)
        .Size(60, 60)
        .Icon(Icon::Ruby, color::RUBY)
        .raycastTarget = false;
    Ui close = AddCloseButton(frame.panel);
    FoundWords(frame.panel);

    auto& dialog = root.AddComponent<game::ExtraWordDialogScript>();
    BindDialog(dialog, frame);
    AddWordBookButton(frame.panel, BUTTON_PAIR_X, EXTRA_DIALOG_CLAIM_Y, size::DIALOG_BUTTON,
                      dialog);
    // claimTr and claimButton refer to the same object, so hiding or moving one affects the other.
    dialog.claimTr = claim.object();
    dialog.extraProgress = bar;
    dialog.claimButton = claim.object();
    dialog.progressText = progressLabel;
    dialog.paidText = paidLabel;
    // The handler captures the dialog by reference; this holds because the script is on the root
    // that also owns the button.
    dialogs::OnPress(claim, dialog, [&dialog] { dialog.Claim(); });
    dialogs::OnPress(close, dialog);
}

}  // namespace dialogs

}  // namespace ww::scenes
