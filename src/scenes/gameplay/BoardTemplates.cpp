#include "scenes/gameplay/BoardTemplates.h"

#include <string>

#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/AccessOptions.h"
#include "game/board/AnswerFeedbackScript.h"
#include "game/board/CellScript.h"
#include "game/board/ChosenLetterScript.h"
#include "game/board/ComplimentScript.h"
#include "game/board/LineWordScript.h"
#include "game/definitions/WordTapScript.h"
#include "game/wheel/TextPreviewScript.h"
#include "scenes/Builder.h"
#include "scenes/gameplay/WheelTemplates.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes {

using namespace ww::engine;
using game::LineWordScript;

namespace {

// Either side of the reason's text.
constexpr float REASON_PADDING = 60;

// Corner radii are canvas px, not fractions of the shape, and the line sizes its cells only
// after the template ran: round the corners once the cell knows its side.
class CellCorners : public Component {
  public:
    Ref<Image> image;
    void Start() override {
        if (auto* i = image.get())
            i->shape.cornerRadius = theme::size::CELL_RADIUS_RATIO * gameObject().size.x;
    }
};

AnimationClip Clip(const char* name, float length, std::vector<AnimationTrack> tracks) {
    AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.tracks = std::move(tracks);
    return clip;
}

}  // namespace

void BuildCell(GameObject& root) {
    constexpr float SIDE = LineWordScript::DESIGN_CELL_SIZE;
    Ui cell(root);
    cell.Size(SIDE, SIDE);
    // A target of its own, so a tap tells its line which letter the player chose.
    Image& background = cell.Fill(theme::color::CELL_EMPTY, ShapeKind::RoundedRect,
                                  theme::size::CELL_RADIUS_RATIO * SIDE);
    cell.Add<CellCorners>().image = background;

    Ui letter = cell.Child("Letter").Size(SIDE, SIDE);
    Text& label = letter.Label("", SIDE * theme::size::CELL_FONT_RATIO, theme::color::CELL_LETTER);
    label.weight = FontWeight::Bold;
    label.followsLetterScale = true;
    label.maxLetterScale = framework::AccessOptions::LARGE_LETTER_SCALE;  // the cell's side

    auto& script = cell.Add<game::CellScript>();
    script.letterText = label;
    script.background = background;
    script.shownColor = theme::color::CELL;
    script.clueColor = theme::color::CELL_CLUE;
}

void BuildLineWord(GameObject& root) {
    root.pivot = {0, 0};
    auto& line = root.AddComponent<LineWordScript>();
    // A tap on a solved line shows what its word means; on a hidden cell of an unsolved one
    // it offers that letter for a hint's price. Nothing moves, so a tap never tells which
    // lines are which.
    Ui tappable(root);
    tappable.Fill(theme::color::CELL.WithAlpha(0));
    Button& button = tappable.Button();
    button.pressedScale = 1;
    Ref<LineWordScript> offered(line);
    button.AddListener(
        [offered] {
            if (auto* l = offered.get(); l && game::ChosenLetterScript::instance)
                game::ChosenLetterScript::instance->OnLineTapped(*l);
        },
        &line);
    auto& tap = root.AddComponent<game::WordTapScript>();
    Ref<LineWordScript> solved(line);
    tap.word = [solved] {
        const LineWordScript* l = solved.get();
        return l && l->isShown ? l->answer : std::string();
    };
}

constexpr Vec2 COMPLIMENT_BACKING{640, 150};

void BuildComplimentBanner(GameObject& root) {
    Ui banner(root);
    banner.Size(theme::size::BOARD_SIZE.x, 160);
    // A solid backing: the text reads over white cells as well as over the background.
    banner.Child("Backing")
        .Size(COMPLIMENT_BACKING)
        .Fill(theme::color::COMPLIMENT_BACKING, ShapeKind::RoundedRect, COMPLIMENT_BACKING.y / 2)
        .raycastTarget = false;
    Text& label = banner.Child("Text")
                      .Size(theme::size::BOARD_SIZE.x, 160)
                      .Label("", theme::size::TITLE_FONT, theme::color::COMPLIMENT);
    label.weight = FontWeight::Bold;

    // Pops past full size, settles, then fades; invisible while idle.
    constexpr float T = COMPLIMENT_SHOW_SECONDS;
    AnimationCurve pop{{{0, 0.4f}, {0.18f, 1.15f}, {0.3f, 1}, {T, 1}}};
    AnimationCurve fade{{{0, 0}, {0.12f, 1}, {T - 0.3f, 1}, {T, 0}}};
    constexpr float F = framework::AccessOptions::REDUCED_MOTION_SECONDS;
    AnimationCurve still{{{0, 0}, {F, 1}, {T - F, 1}, {T, 0}}};
    root.AddComponent<Animator>()
        .AddState(game::ComplimentScript::IDLE_STATE,
                  Clip("Idle", 0, {{"", AnimatedProperty::Opacity, AnimationCurve::Constant(0)}}))
        .AddState("Show",
                  Clip("Show", T,
                       {{"", AnimatedProperty::Scale, pop}, {"", AnimatedProperty::Opacity, fade}}))
        .AddState("ShowStill", Clip("ShowStill", T,
                                    {{"", AnimatedProperty::Scale, AnimationCurve::Constant(1)},
                                     {"", AnimatedProperty::Opacity, still}}))
        .AddTriggerTransition(game::ComplimentScript::IDLE_STATE,
                              game::ComplimentScript::SHOW_TRIGGER, "Show")
        .AddTriggerTransition(game::ComplimentScript::IDLE_STATE,
                              game::ComplimentScript::STILL_TRIGGER, "ShowStill")
        .AddExitTransition("Show", game::ComplimentScript::IDLE_STATE)
        .AddExitTransition("ShowStill", game::ComplimentScript::IDLE_STATE);

    auto& compliment = root.AddComponent<game::ComplimentScript>();
    compliment.sRenderer = label;
    // By ComplimentScript::Type. The game picks one at random, so none of them claims a streak.
    compliment.sprites = {"Nice!",      "Brilliant!", "Good job!", "Great!",
                          "Well done!", "Excellent!", "Awesome!"};
}

constexpr Vec2 REPORT_BUTTON{560, theme::size::PREVIEW_HEIGHT};

game::AnswerFeedbackScript& BuildAnswerFeedback(Ui canvas, Vec2 at,
                                                game::TextPreviewScript& preview) {
    constexpr float HEIGHT = theme::size::REASON_HEIGHT;
    Ui reason = canvas.Child("Reason").At(at.x, at.y).Size(REASON_PADDING, HEIGHT);
    reason.Layer(WHEEL_LETTER_LAYER);
    auto& group = reason.Add<CanvasGroup>();
    group.blocksRaycasts = false;
    group.interactable = false;
    reason.Fill(theme::color::PREVIEW_WRONG, ShapeKind::RoundedRect, HEIGHT / 2).raycastTarget =
        false;
    Text& text =
        reason.Child("Text").Label("", theme::size::SMALL_FONT, theme::color::PREVIEW_TEXT);
    text.weight = FontWeight::Bold;
    text.followsLetterScale = true;
    text.maxLetterScale = PILL_LETTER_SCALE;

    // In the preview's place, once the refused word has faded from it.
    const Vec3 previewAt = preview.gameObject().localPosition;
    Ui report = canvas.Child("ButtonShouldCount").At(previewAt.x, previewAt.y);
    report.Size(REPORT_BUTTON).Layer(WHEEL_LETTER_LAYER);
    report.Add<CanvasGroup>();
    report.Fill(theme::color::BUTTON_SECONDARY, ShapeKind::RoundedRect, REPORT_BUTTON.y / 2);
    report.Button();
    Text& reportLabel = report.Child("Label")
                            .Size(REPORT_BUTTON)
                            .Label(theme::text::REPORT_REFUSED, theme::size::SMALL_FONT,
                                   theme::color::BUTTON_SECONDARY_TEXT);
    reportLabel.weight = FontWeight::Bold;
    reportLabel.followsLetterScale = true;
    reportLabel.maxLetterScale = PILL_LETTER_SCALE;

    auto& feedback = canvas.Child("AnswerFeedback").Add<game::AnswerFeedbackScript>();
    feedback.reportButton = report.object();
    feedback.reportDelay = game::TextPreviewScript::FADE_OUT_TIME;
    feedback.reportThanks = theme::text::REPORT_THANKS;
    feedback.reportFailed = theme::text::REPORT_FAILED;
    feedback.preview = preview;
    feedback.reason = reason.object();
    feedback.reasonText = text;
    feedback.reasonPadding = REASON_PADDING;
    feedback.tooShortText = "Too short";
    feedback.alreadyFoundText = "Already found";
    feedback.extraAgainText = "Already found as a bonus word";
    feedback.notInWordListText = "Not in our word list";
    feedback.wrongClip = std::string(theme::clip::WRONG);
    feedback.flashColor = theme::color::CELL_FLASH;
    return feedback;
}

}  // namespace ww::scenes
