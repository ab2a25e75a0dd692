/*
 * Builds the adverts' wording and their object trees. PickAdContent settles the headline, body and
 * emblem letters first, HouseAdCardTemplate carries them into a builder for the full-screen card,
 * and BuildHouseBanner lays out the strip from fixed text. The card's builder makes the visible
 * parts, then hands the countdown, close button and reward line to a game::AdCardScript on the
 * root, where the ad service looks for it.
 */
#include "scenes/ads/HouseAdTemplates.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/Ascii.h"
#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/rewards/AdCardScript.h"
#include "game/rewards/AdsWithMediation.h"
#include "scenes/Builder.h"
#include "scenes/SceneFramework.h"
#include "scenes/SceneParts.h"
#include "scenes/WorldScene.h"
#include "scenes/dialogs/DialogLayout.h"
#include "scenes/theme/Theme.h"
#include "storage/Prefs.h"

namespace ww::scenes {

namespace {

using namespace ww::engine;
namespace color = theme::color;
namespace size = theme::size;
namespace text = theme::text;

// Shared by the caption, the countdown and the close button, which keeps the three on one line.
constexpr float CAPTION_Y = CANVAS_HEIGHT / 2 - size::TOP_BAR_Y;
constexpr float EMBLEM_Y = 330;
constexpr float EMBLEM_RADIUS = 200;
// A letter's box is 110 wide, so its corners reach at most 120 + 55 * 1.41, about 198, from the
// centre: just inside the disc's radius of 200. A larger box or radius would spill over the edge.
constexpr float EMBLEM_LETTER_RADIUS = 120;
constexpr float HEADLINE_Y = 20;
constexpr float BODY_Y = -190;
constexpr Vec2 BODY_SIZE{860, 300};
constexpr float REWARD_LINE_Y = -560;
constexpr float COUNTDOWN_RING = 8;
constexpr float BANNER_HEIGHT = 90;  // clear of the home screen's daily button

// A little wheel with the emblem's letters, the way the game draws its own.
void Emblem(Ui canvas, const std::string& letters) {
    Ui emblem = canvas.Child("Emblem").At(0, EMBLEM_Y).Size(2 * EMBLEM_RADIUS, 2 * EMBLEM_RADIUS);
    auto& disc = emblem.Fill(color::WHEEL_DISC, ShapeKind::Circle);
    disc.shape.borderWidth = 8;
    disc.shape.borderColor = color::WHEEL_DISC_EDGE;
    disc.raycastTarget = false;
    const int n = int(letters.size());
    for (int i = 0; i < n; ++i) {
        // The first letter stands at the top and the rest follow anticlockwise in equal steps.
        // Four letters land at 90, 180, 270 and 360 degrees: top, left, foot, right. With no
        // letters the loop body never runs, so nothing is divided by zero.
        float angle = (90.f + float(i) * 360.f / float(n)) * DEG2RAD;
        Ui letter = emblem.Child("Letter_" + std::to_string(i));
        letter.At(EMBLEM_LETTER_RADIUS * std::cos(angle), EMBLEM_LETTER_RADIUS * std::sin(angle))
            .Size(110, 110);
        letter.Label(std::string(1, letters[size_t(i)]), size::TITLE_FONT, color::WHEEL_LETTER);
    }
}

}  // namespace

AdContent PickAdContent() {
    auto& random = Services::Get().random;
    // A world ahead of the player, when there is one.
    const int next = storage::Prefs::unlockedWorld() + 1;
    const int worlds = int(WORLD_NAMES.size());
    const int tips = int(std::size(text::AD_TIPS));
    // Range's upper bound is left out, as its use for indices below shows, so a preview comes up
    // about half the time. With ten worlds and unlockedWorld at 9, next is 10: no world lies ahead
    // and the card shows a tip.
    if (next < worlds && random.Range(0, 2) == 0) {
        int world = random.Range(next, worlds);
        std::string name(WORLD_NAMES[size_t(world)].world);
        // The emblem takes the name's first word, cut to five letters to fit the wheel: "Harbour
        // Town" gives "HARBO", "Misty Mountains" gives "MISTY". A name without a space makes find
        // return npos, and the minimum is then 5.
        std::string letters =
            engine::ascii::Upper(name.substr(0, std::min<size_t>(5, name.find(' '))));
        // The index counts from 0 and the text from 1, so index 6 is announced as world 7.
        return {name,
                text::AD_WORLD_PREVIEW_PREFIX + std::to_string(world + 1) +
                    text::AD_WORLD_PREVIEW_SUFFIX,
                letters};
    }
    const auto& tip = text::AD_TIPS[size_t(random.Range(0, tips))];
    return {tip.headline, tip.body, tip.emblem};
}

Template HouseAdCardTemplate(AdContent content) {
    // The content is captured by value because the builder runs after this function has returned;
    // a reference to the parameter would dangle by then.
    return [content](GameObject& root) {
        Ui canvas = Ui::MakeCanvas(root).Layer(DIALOG_LAYER);
        canvas.Add<CanvasGroup>();
        dialogs::AddDialogAnimator(root);
        // Opaque and touch-catching: nothing beneath the card reacts while it shows.
        canvas.Child("Blocker").FullScreen().Fill(color::BACKGROUND_BOTTOM);
        AddBackground(canvas);

        canvas.Child("Caption")
            .At(0, CAPTION_Y)
            .Size(600, 80)
            .Label(text::AD_CAPTION, size::SMALL_FONT, color::TEXT_MUTED);

        Ui countdown = canvas.Child("Countdown");
        // Mirrors the close button: both centres stand size::TOP_BAR_Y in from their side of the
        // canvas.
        countdown.At(-CANVAS_WIDTH / 2 + size::TOP_BAR_Y, CAPTION_Y)
            .Size(size::ICON_BUTTON, size::ICON_BUTTON);
        auto& ring = countdown.Fill(color::ICON_BUTTON, ShapeKind::Circle);
        ring.shape.borderWidth = COUNTDOWN_RING;
        ring.shape.borderColor = color::RUBY;
        ring.raycastTarget = false;
        Ui seconds = countdown.Child("CountdownText").Size(size::ICON_BUTTON, size::ICON_BUTTON);
        Text& secondsLabel = seconds.Label("5", size::HEADING_FONT, color::TEXT);

        Ui close = RoundIconButton(canvas, "ButtonCloseAd", CANVAS_WIDTH / 2 - size::TOP_BAR_Y,
                                   CAPTION_Y, Icon::Close);

        Emblem(canvas, content.emblem);
        canvas.Child("Headline")
            .At(0, HEADLINE_Y)
            .Size(960, size::TITLE_FONT * 1.5f)
            .Label(content.headline, size::TITLE_FONT, color::TEXT);
        Ui body = canvas.Child("Body").At(0, BODY_Y).Size(BODY_SIZE);
        Text& bodyLabel = body.Label(content.body, size::BODY_FONT, color::TEXT_MUTED);
        bodyLabel.wrap = true;
        bodyLabel.weight = FontWeight::Regular;

        // Built for every card, since the template isn't told whether the advert is rewarded; that
        // flag reaches the card later, through Play.
        Ui reward = canvas.Child("RewardLine").At(0, REWARD_LINE_Y).Size(900, 90);
        reward.Child("Ruby").At(-420, 0).Size(64, 64).Icon(Icon::Ruby, color::RUBY);
        reward.Child("Text").At(40, 0).Size(700, 90).Label(text::AD_REWARD_LINE, size::BODY_FONT,
                                                           color::TEXT);

        // Added after the parts it refers to. The Animator is looked up on the root, so
        // AddDialogAnimator has to run before this.
        auto& card = root.AddComponent<game::AdCardScript>();
        card.anim = root.GetComponent<Animator>();
        card.hidingAnimation = dialogs::HIDE_STATE;
        // A house advert is the game's own promotional pop-up; no other dialog is of this type.
        card.dialogType = framework::DialogType::PromotePopup;
        card.countdown = countdown.object();
        card.countdownText = secondsLabel;
        card.closeButton = close.object();
        card.rewardLine = reward.object();
        dialogs::OnPress(close, card);
        FitLetterScale(root);
    };
}

void BuildHouseBanner(GameObject& root) {
    Ui canvas = Ui::MakeCanvas(root);
    // The centre sits half the strip's height above the canvas's bottom edge, which sets its foot
    // flush with that edge.
    Ui banner = canvas.Child("Banner")
                    .At(0, -CANVAS_HEIGHT / 2 + BANNER_HEIGHT / 2)
                    .Size(CANVAS_WIDTH, BANNER_HEIGHT);
    // Information only: it takes no touches, so nothing beneath it is ever blocked.
    banner.Fill(color::BALANCE_PILL).raycastTarget = false;
    banner.Child("Ruby").At(-CANVAS_WIDTH / 2 + 80, 0).Size(56, 56).Icon(Icon::Ruby, color::RUBY);
    // The box is 200 narrower than the canvas and shifted right by 40, so it starts 140 from the
    // left edge, clear of the ruby, which ends at 80 + 28 = 108.
    Ui line = banner.Child("Text").At(40, 0).Size(CANVAS_WIDTH - 200, BANNER_HEIGHT);
    Text& label = line.Label(text::BANNER_TEXT, size::SMALL_FONT, color::TEXT);
    label.weight = FontWeight::Regular;
    FitLetterScale(root);
}

}  // namespace ww::scenes
