/*
 * Builds the hand and arrow objects that PlayGuideScript shows and hands them over as Refs. The
 * script is added to the canvas itself, and the arrows become children of the buttons they point
 * at.
 */
#include "scenes/gameplay/GuideTemplates.h"

#include "engine/ui/Graphic.h"
#include "game/board/PlayGuideScript.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes {

namespace {

using namespace ww::engine;
namespace color = theme::color;
namespace size = theme::size;

constexpr float HAND_SIZE = 150;
// The pictogram's fingertip is near its top: the hand hangs below and right of the letter.
constexpr Vec2 HAND_OFFSET{34, -62};
constexpr float ARROW_SIZE = 84;

// A still arrow above `button`, pointing down at it.
Ref<GameObject> NudgeArrow(GameObject* button) {
    // A missing button yields an empty Ref, so a canvas without it still builds.
    if (!button) return {};
    Ui arrow = Ui(*button).Child("NudgeArrow");
    // The arrow's centre is 0.6 * 84 = 50.4 above the button's top edge; half the arrow is 42,
    // which leaves a gap of 8.4.
    arrow.At(0, size::ICON_BUTTON * 0.5f + ARROW_SIZE * 0.6f).Size(ARROW_SIZE, ARROW_SIZE);
    arrow.object().localRotation = -90;
    arrow.Icon(Icon::ArrowRight, color::GUIDE);
    return Ref<GameObject>(arrow.object());
}

}  // namespace

void BuildPlayGuide(Ui canvas) {
    auto& guide = canvas.Add<game::PlayGuideScript>();
    Ui hand = canvas.Child("GuideHand").Size(HAND_SIZE, HAND_SIZE);
    // Only the icon is offset, so the hand's own origin stays on the point being touched.
    Ui icon = hand.Child("Icon").At(HAND_OFFSET.x, HAND_OFFSET.y).Size(HAND_SIZE, HAND_SIZE);
    Ui shadow = icon.Child("Shadow").At(6, -6).Size(HAND_SIZE, HAND_SIZE);
    shadow.Icon(Icon::Hand, color::SHADOW);
    Ui face = icon.Child("Face").Size(HAND_SIZE, HAND_SIZE);
    face.Icon(Icon::Hand, color::GUIDE);
    guide.hand = Ref<GameObject>(hand.object());
    GameObject* shuffle = canvas.object().Find("ButtonShuffle");
    GameObject* hint = canvas.object().Find("ButtonHint");
    if (shuffle) guide.shuffleButton = Ref<GameObject>(*shuffle);
    if (hint) guide.hintButton = Ref<GameObject>(*hint);
    guide.shuffleArrow = NudgeArrow(shuffle);
    guide.hintArrow = NudgeArrow(hint);
}

}  // namespace ww::scenes
