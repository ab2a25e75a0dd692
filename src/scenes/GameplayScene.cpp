#include "scenes/GameplayScene.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LetterScaleLayout.h"
#include "engine/ui/OrientationLayout.h"
#include "engine/ui/Text.h"
#include "framework/AccessController.h"
#include "framework/ButtonOpenDialog.h"
#include "framework/HandedPlacement.h"
#include "framework/KeyShortcut.h"
#include "framework/MonoUtilsScript.h"
#include "framework/ReadAloud.h"
#include "framework/ScreenAnnouncer.h"
#include "framework/Shake.h"
#include "framework/SpokenName.h"
#include "game/board/AnswerFeedbackScript.h"
#include "game/board/ChosenLetterScript.h"
#include "game/board/ComplimentScript.h"
#include "game/board/ConstScript.h"
#include "game/board/FixIssues.h"
#include "game/board/GameStateScript.h"
#include "game/board/MainControllerScript.h"
#include "game/board/WordRegionScript.h"
#include "game/definitions/ClueScript.h"
#include "game/definitions/WordBookRecorder.h"
#include "game/navigation/Celebration.h"
#include "game/rewards/ExtraWordScript.h"
#include "game/social/SocialRegionScript.h"
#include "game/speech/PlayNarration.h"
#include "game/wheel/KeyboardWordInput.h"
#include "game/wheel/LineDrawerScript.h"
#include "game/wheel/PanScript.h"
#include "game/wheel/TextPreviewScript.h"
#include "scenes/Builder.h"
#include "scenes/SceneFramework.h"
#include "scenes/SceneParts.h"
#include "scenes/Scenery.h"
#include "scenes/WorldScene.h"
#include "scenes/gameplay/BoardTemplates.h"
#include "scenes/gameplay/GuideTemplates.h"
#include "scenes/gameplay/RewardTemplates.h"
#include "scenes/gameplay/SocialTemplates.h"
#include "scenes/gameplay/WheelTemplates.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes {

namespace {

using namespace ww::engine;
namespace color = theme::color;
namespace size = theme::size;

// The wheel, its buttons and the preview keep their places relative to each other and move
// together into the right half of a landscape window; on a phone taller than 9:16 they keep
// their distance from the window's bottom edge, where the thumb is.
void RightHalfInLandscape(Ui part) {
    part.Landscape([](Rect visible, Placement p) {
        p.position = p.position + Vec2{visible.w / 4, size::LANDSCAPE_WHEEL_LIFT};
        return p;
    });
    part.object().GetComponent<OrientationLayout>()->bottomEdge = true;
}

float BoardCentreY() {
    return FromCanvasTopLeft({0, size::BOARD_TOP_LEFT.y + size::BOARD_SIZE.y * 0.5f}).y;
}

game::Celebration& BuildCelebration(Ui canvas) {
    Ui root = canvas.Child("Celebration").Layer(CELEBRATION_LAYER);
    // Over the finished board, where the board is in either orientation.
    Ui banner = root.Child("CelebrationBanner").At(0, BoardCentreY());
    banner.Landscape([](Rect visible, Placement p) {
        p.position = {-visible.w / 4, size::LANDSCAPE_BOARD_CENTRE_Y};
        return p;
    });
    banner.Add<CanvasGroup>();
    banner.Child("Backing")
        .Size(size::CELEBRATION_BANNER)
        .Fill(color::COMPLIMENT_BACKING, ShapeKind::RoundedRect, size::CELEBRATION_BANNER.y / 2)
        .raycastTarget = false;
    banner.Child("Trophy").At(0, 60).Size(110, 110).Icon(Icon::Trophy, color::STAR);
    Ui title = banner.Child("Title").At(0, -50).Size(size::CELEBRATION_BANNER.x - 60, 100);
    auto& label = title.Label("", size::HEADING_FONT, color::CELEBRATION_TEXT);
    label.weight = FontWeight::Bold;

    auto& party = root.Add<game::Celebration>();
    party.banner = banner.object();
    party.title = label;
    party.colours.assign(std::begin(color::CONFETTI), std::end(color::CONFETTI));
    party.subWorldDone = "{name} complete!";
    party.worldDone = "{name} complete!";
    party.gameDone = "Every world complete!";
    for (const WorldNames& names : WORLD_NAMES)
        party.worldNames.emplace_back(names.world);
    return party;
}

constexpr float TOP_BAR_PLACE_WIDTH = 560;

void PlayTopBar(Ui canvas, game::MainControllerScript& controller) {
    Ui bar = TopBar(canvas);
    Ui pause = TopBarButton(bar, "ButtonPause", Icon::Pause);
    KeepSideInsetInLandscape(pause);
    auto& open = pause.Add<framework::ButtonOpenDialog>();
    open.dialogType = framework::DialogType::Pause;
    open.dialogShow = framework::DialogShow::REPLACE_CURRENT;

    // The level's name above the sub-world's, their boxes meeting: each grows with the text
    // size within its own.
    Ui title = TopBarTitle(bar, "LevelName",
                           {size::TOP_BAR_TITLE_BESIDE_BALANCE.x, size::TOP_BAR_TITLE_HEIGHT});
    title.At(0, TopBarY() + size::TOP_BAR_TITLE_RISE);  // clear of the pause button and balance
    controller.levelNameText = &title.Label("Level", size::TITLE_FONT, color::TEXT);
    // Where the player is: "Level N" restarts in every sub-world, so its name goes beneath.
    Ui where = bar.Child("SubWorldName");
    where
        .At(0, TopBarY() + size::TOP_BAR_TITLE_RISE - size::TOP_BAR_TITLE_HEIGHT / 2 -
                   size::TOP_BAR_PLACE_HEIGHT / 2)
        .Size(TOP_BAR_PLACE_WIDTH, size::TOP_BAR_PLACE_HEIGHT);
    controller.subWorldText = &where.Label("", size::SMALL_FONT, color::TEXT_MUTED);
    // At larger text sizes both grow, the pair kept centred where it stands, within the band
    // above the board that a letter's offer keeps clear; the sub-world's name, the smaller,
    // has the first claim on the room, and keeps clear of the balance.
    title.object().GetComponent<LetterScaleLayout>()->apply =
        [name = Ref(title.object()), place = Ref(where.object())](float scale) {
            if (!name || !place) return;
            const float bandTop = CANVAS_HEIGHT / 2 - size::TOP_BAR_BAND_TOP;
            const float bandFoot = CANVAS_HEIGHT / 2 - size::LETTER_OFFER_TOP;
            const float band = bandTop - bandFoot;
            const float placeH =
                std::clamp(size::SMALL_FONT * scale + size::TOP_BAR_TITLE_MARGIN,
                           size::TOP_BAR_PLACE_HEIGHT, band - size::TOP_BAR_TITLE_HEIGHT);
            const float nameH = std::clamp(size::TITLE_FONT * scale + size::TOP_BAR_TITLE_MARGIN,
                                           size::TOP_BAR_TITLE_HEIGHT, band - placeH);
            // The design's pair, from the top: the name's box at 42, the place's foot at 202.
            const float total = nameH + placeH;
            float top = CANVAS_HEIGHT / 2 - 122 + total / 2;
            if (top - total < bandFoot && scale > 1) top = bandFoot + total;
            top = std::min(top, bandTop);
            name->size.y = nameH;
            name->localPosition.y = top - nameH / 2;
            place->size = {scale > 1 ? size::TOP_BAR_TITLE_BESIDE_BALANCE.x : TOP_BAR_PLACE_WIDTH,
                           placeH};
            place->localPosition.y = top - nameH - placeH / 2;
        };

    // Flying rubies land on the object tagged "RubyBalance".
    Ui balance = RubyBalance(bar);
    balance.object().tag = "RubyBalance";
    KeepSideInsetInLandscape(balance);
    // The bar's height is fixed: its labels grow only as far as their boxes hold them.
    for (Ui part : {title, where, balance})
        FitLetterScale(part.object());
}

game::WordRegionScript& Board(Ui canvas) {
    Vec2 topLeft = FromCanvasTopLeft(size::BOARD_TOP_LEFT);
    Ui board = canvas.Child("Board");
    board.object().pivot = {0, 0};  // the board lays its lines out from its bottom-left corner
    board.At(topLeft.x, topLeft.y - size::BOARD_SIZE.y).Size(size::BOARD_SIZE);
    // Before the board's script, which reads its rectangle when it wakes.
    board.Landscape([](Rect visible, Placement) {
        Vec2 s = size::LandscapeBoardSize(visible.w);
        return Placement{{-visible.w / 4 - s.x / 2, size::LANDSCAPE_BOARD_CENTRE_Y - s.y / 2}, s};
    });
    // Between the top bar and the wheel, a tall phone's extra height included.
    board.object().GetComponent<OrientationLayout>()->growTall = true;
    auto& region = board.Add<game::WordRegionScript>();
    region.growsOnTallWindow = true;
    board.object().GetComponent<OrientationLayout>()->onChanged = [region = Ref(region)] {
        if (region) region->Relayout();
    };
    return region;
}

// A hint's price on a small pill beneath its button.
void Cost(Ui button, int rubies) {
    Ui cost = button.Child("Cost");
    cost.At(0, -size::ICON_BUTTON * 0.5f - 10).Size(120, 54);
    cost.Fill(color::BALANCE_PILL, ShapeKind::RoundedRect, 27).raycastTarget = false;
    cost.Child("Amount").Size(110, 50).Label(std::to_string(rubies), size::SMALL_FONT,
                                             color::BALANCE_TEXT);
    FitLetterScale(cost.object());
    // Its only label is the price: aloud it says what it is too ("Clue, 50 rubies").
    button.Add<framework::SpokenName>().text =
        [name = framework::ReadAloud::Words(button.object().name), rubies] {
            std::string text = theme::text::SAY_PRICED_BUTTON;
            text.replace(text.find("{1}"), 3, std::to_string(rubies));
            text.replace(text.find("{0}"), 3, name);
            return text;
        };
}

// The clue beside the hint and first letters beside the shuffle, both halfway up the wheel;
// they swap sides with the hint and the shuffle.
void HintsBesideTheWheel(Ui canvas, game::WordRegionScript& board) {
    const float side = size::WHEEL_RADIUS + size::WHEEL_BUTTON_SIDE;
    const float middle = WHEEL_CENTRE_POSITION.y + size::WHEEL_BUTTON_MIDDLE;

    Ui clueButton =
        RoundIconButton(canvas, "ButtonClue", WHEEL_CENTRE_POSITION.x + side, middle, Icon::Help);
    RightHalfInLandscape(clueButton);
    clueButton.Add<framework::HandedPlacement>().rightHandedX = clueButton.object().localPosition.x;
    Cost(clueButton, game::ConstScript::CLUE_COST);
    auto& clue = clueButton.Add<game::ClueScript>();
    clue.board = board;
    clue.lengthFormat = theme::text::CLUE_TITLE;
    clue.recapFormat = theme::text::CLUE_RECAP_HEADING;
    clue.allCluedText = theme::text::CLUE_ALL_GIVEN;
    clue.noClueText = theme::text::CLUE_NONE;
    clue.portraitTop =
        CANVAS_HEIGHT / 2 - size::BOARD_TOP_LEFT.y - size::BOARD_SIZE.y - size::CLUE_CARD_GAP;
    clue.landscapeTop = CANVAS_HEIGHT / 2 - size::BOARD_TOP_LEFT.y;
    clue.maxBodyHeight = size::CLUE_CARD_MAX_BODY;
    clue.onRefused = [button = Ref(clueButton.object())](const std::string& reason) {
        if (button) framework::RefuseLocked(*button, reason);
    };
    clueButton.object().GetComponent<Button>()->AddListener([&clue] { clue.OnClick(); }, &clue);
    board.onLinesBuilt = [clue = Ref(clue)] {
        if (clue) clue->ApplyMarks();
    };

    Ui first = canvas.Child("ButtonFirstLetters");
    first.At(WHEEL_CENTRE_POSITION.x - side, middle).Size(size::ICON_BUTTON, size::ICON_BUTTON);
    first.Fill(color::ICON_BUTTON, ShapeKind::Circle);
    first.Button();
    // A board cell showing its first letter.
    const float cell = size::ICON_BUTTON * size::ICON_RATIO;
    Ui icon = first.Child("Icon").Size(cell, cell);
    icon.Fill(color::CELL, ShapeKind::RoundedRect, cell * size::CELL_RADIUS_RATIO).raycastTarget =
        false;
    icon.Child("Letter")
        .Size(cell, cell)
        .Label("A", cell * size::CELL_FONT_RATIO, color::CELL_LETTER);
    RightHalfInLandscape(first);
    first.Add<framework::HandedPlacement>().rightHandedX = first.object().localPosition.x;
    Cost(first, game::ConstScript::FIRST_LETTERS_COST);
    first.object().GetComponent<Button>()->AddListener([&board] { board.FirstLettersClick(); },
                                                       &board);
    board.firstLettersShownText = theme::text::FIRST_LETTERS_SHOWN;
    board.onRefused = [button = Ref(first.object())](const std::string& reason) {
        if (button) framework::RefuseLocked(*button, reason);
    };
}

// The offer of a chosen letter, over the board and the wheel and beneath the dialogs.
void LetterOffer(Ui canvas, game::ChosenLetterScript& chosen, game::WordRegionScript& board) {
    Ui bubble = canvas.Child("ButtonConfirmLetter").Layer(CELEBRATION_LAYER);
    bubble.Size(size::LETTER_OFFER);
    bubble.Fill(color::BUTTON, ShapeKind::RoundedRect, size::LETTER_OFFER.y / 2);
    bubble.Button();
    Ui tail = bubble.Child("Tail").Size(size::LETTER_OFFER_TAIL, size::LETTER_OFFER_TAIL);
    tail.Fill(color::BUTTON, ShapeKind::RoundedRect, 6).raycastTarget = false;
    tail.object().localRotation = 45;
    const float w = size::LETTER_OFFER.x, h = size::LETTER_OFFER.y;
    Text& what = bubble.Child("Text")
                     .At(-w * 0.18f, 0)
                     .Size(w * 0.44f, h * 0.8f)
                     .Label(theme::text::LETTER_OFFER_TEXT, size::BODY_FONT, color::BUTTON_TEXT);
    what.weight = FontWeight::Bold;
    // Both at their design size, clear of the bubble's round ends: a wider font shrinks
    // into the boxes.
    auto keepInBox = [](Text& label) {
        label.followsLetterScale = true;
        label.maxLetterScale = 1;
        label.fitsBox = true;
    };
    keepInBox(what);
    bubble.Child("Ruby").At(w * 0.12f, 0).Size(h * 0.4f, h * 0.4f).Icon(Icon::Ruby, color::RUBY);
    keepInBox(bubble.Child("Amount")
                  .At(w * 0.28f, 0)
                  .Size(w * 0.2f, h * 0.8f)
                  .Label(std::to_string(game::ConstScript::HINT_COST), size::BODY_FONT,
                         color::BUTTON_TEXT));
    chosen.bubble = bubble.object();
    chosen.tail = tail.object();
    chosen.board = board;
    chosen.gap = size::LETTER_OFFER_GAP;
    chosen.topLimit = size::LETTER_OFFER_TOP;
}

void Wheel(Ui canvas, game::TextPreviewScript& preview, game::WordRegionScript& board,
           game::AnswerFeedbackScript& feedback) {
    Ui disc = canvas.Child("Wheel");
    disc.At(WHEEL_CENTRE_POSITION.x, WHEEL_CENTRE_POSITION.y)
        .Size(2 * size::WHEEL_RADIUS, 2 * size::WHEEL_RADIUS);
    BuildWheelDisc(disc.object());
    RightHalfInLandscape(disc);

    Ui line = canvas.Child("DragLine");
    auto& drawer = BuildDragLine(line.object());
    drawer.textPreview = preview;
    auto& narration = line.Add<game::PlayNarration>();
    drawer.onWordFinished = [board = Ref(board), feedback = Ref(feedback),
                             narration = Ref(narration)](const std::string& word) {
        if (!board || !feedback) return;
        const game::AnswerCheck check = board->CheckAnswer(word);
        feedback->Show(check, word);
        if (narration) narration->SayOutcome(check, word);
    };
    line.Add<game::KeyboardWordInput>();

    Ui centre = canvas.Child("CenterPoint");
    centre.At(WHEEL_CENTRE_POSITION.x, WHEEL_CENTRE_POSITION.y).Layer(WHEEL_LETTER_LAYER);
    MakeWheelCentre(centre.object());
    RightHalfInLandscape(centre);
    auto& pan = disc.Add<game::PanScript>();
    pan.centerPoint = centre.object();
    centre.object().GetComponent<OrientationLayout>()->onChanged = [pan = Ref(pan)] {
        if (pan) pan->RefreshPositions();
    };
    pan.textPreview = preview;
    AddWheelFeedback(centre.object());

    const float side = size::WHEEL_RADIUS + size::WHEEL_BUTTON_SIDE;
    const float low = WHEEL_CENTRE_POSITION.y - size::WHEEL_RADIUS + size::WHEEL_BUTTON_LOW;
    Ui shuffle = RoundIconButton(canvas, "ButtonShuffle", WHEEL_CENTRE_POSITION.x - side, low,
                                 Icon::Shuffle);
    RightHalfInLandscape(shuffle);
    shuffle.object().GetComponent<Button>()->AddListener([&pan] { pan.Shuffle(); }, &pan);
    shuffle.Add<framework::KeyShortcut>().key = KeyCode::Space;
    shuffle.Add<framework::HandedPlacement>().rightHandedX = shuffle.object().localPosition.x;

    Ui hint =
        RoundIconButton(canvas, "ButtonHint", WHEEL_CENTRE_POSITION.x + side, low, Icon::Bulb);
    RightHalfInLandscape(hint);
    hint.object().GetComponent<Button>()->AddListener([&board] { board.HintClick(); }, &board);
    hint.Add<framework::KeyShortcut>().key = KeyCode::Question;
    hint.Add<framework::HandedPlacement>().rightHandedX = hint.object().localPosition.x;
    Cost(hint, game::ConstScript::HINT_COST);
    HintsBesideTheWheel(canvas, board);
}

// The world in play paints the screen in its own tones over its own scenery; the daily puzzle
// has a look of its own.
void WorldLook(Ui canvas) {
    const int look =
        game::GameStateScript::dailyDay ? theme::DAILY_LOOK : game::GameStateScript::currentWorld;
    const theme::WorldLook& world = theme::LookOf(look);
    AddScenery(canvas, world.scenery);
    auto& palette = canvas.Add<framework::ScenePalette>();
    palette.name = std::string(world.name);
    palette.map = theme::PaletteMap(theme::WorldPalette(look));
}

game::PlayNarration::Texts SpokenTexts() {
    namespace text = theme::text;
    game::PlayNarration::Texts t;
    t.wheel = text::SAY_WHEEL;
    t.removed = text::SAY_REMOVED;
    t.answer = text::SAY_ANSWER;
    t.extraWord = text::SAY_EXTRA_WORD;
    t.refused = text::SAY_REFUSED;
    t.hint = text::SAY_HINT;
    t.rubies = text::SAY_RUBIES;
    t.blank = text::SAY_BLANK;
    t.line = text::SAY_LINE;
    t.linesLeft = text::SAY_LINES_LEFT;
    t.lengthCount = text::SAY_LENGTH_COUNT;
    t.extraWords = text::SAY_EXTRA_WORDS;
    t.noExtraWords = text::SAY_NO_EXTRA_WORDS;
    t.numbers.assign(std::begin(text::SAY_NUMBERS), std::end(text::SAY_NUMBERS));
    return t;
}

}  // namespace

void BuildGameplayScene(Scene& scene, const SceneSettings& settings) {
    // The one-off repair of saved progress must start before the board reads it.
    scene.CreateObject("FixIssues").AddComponent<game::FixIssues>();
    scene.CreateObject("WordBookRecorder").AddComponent<game::WordBookRecorder>();
    NameSelectedSubWorld();
    // Before the controller, so a back press that closes the share panel or withdraws a
    // letter's offer does not also open the pause menu.
    auto& social = BuildSocialRegion(scene);
    auto& chosen = scene.CreateObject("ChosenLetter").AddComponent<game::ChosenLetterScript>();
    auto& controller = AddSceneFramework<game::MainControllerScript>(
        scene, settings, {"Main", framework::Music::Type::None});
    Ui canvas = Ui::CanvasRoot(scene, "Canvas");
    AddBackground(canvas);
    WorldLook(canvas);

    PlayTopBar(canvas, controller);
    auto& board = Board(canvas);

    Ui previewObject = canvas.Child("TextPreview");
    previewObject.At(PREVIEW_POSITION.x, PREVIEW_POSITION.y);
    RightHalfInLandscape(previewObject);
    auto& preview = BuildWordPreview(previewObject.object());
    board.textPreview = &preview;

    // The reason a word was not taken stands just beneath the preview, and goes with it.
    const float reasonY = PREVIEW_POSITION.y - size::PREVIEW_HEIGHT * PILL_LETTER_SCALE * 0.5f -
                          size::REASON_GAP - size::REASON_HEIGHT * 0.5f;
    auto& feedback = BuildAnswerFeedback(canvas, {PREVIEW_POSITION.x, reasonY}, preview);
    RightHalfInLandscape(Ui(*canvas.object().Find("Reason")));
    RightHalfInLandscape(Ui(*canvas.object().Find("ButtonShouldCount")));
    Wheel(canvas, preview, board, feedback);

    // Extra words fly from the preview to the bonus button at the wheel's upper left.
    const float high = WHEEL_CENTRE_POSITION.y + size::WHEEL_RADIUS - size::WHEEL_BUTTON_HIGH;
    const float side = size::WHEEL_RADIUS + size::WHEEL_BUTTON_SIDE;
    auto& extraWords = BuildExtraWords(
        canvas, {WHEEL_CENTRE_POSITION.x - side, high},
        {PREVIEW_POSITION.x, PREVIEW_POSITION.y + size::PREVIEW_HEIGHT}, previewObject.object());
    for (const char* part : {"ExtraWordBonus", "ExistMessage"})
        for (auto& child : canvas.object().children())
            if (child->name == part) RightHalfInLandscape(Ui(*child));
    board.onExtraWord = [extraWords = Ref(extraWords)](const std::string& word) {
        if (extraWords) extraWords->ProcessWorld(word);
    };
    board.isExtraWordFound = [extraWords = Ref(extraWords)](const std::string& word) {
        const game::ExtraWordScript* words = extraWords.get();
        return words && std::find(words->extraWords.begin(), words->extraWords.end(), word) !=
                            words->extraWords.end();
    };

    // Asking a friend, opposite the bonus button; the picture shows the title and the board.
    AddSocialButton(canvas, social, {WHEEL_CENTRE_POSITION.x + side, high});
    RightHalfInLandscape(Ui(*canvas.object().Find("ButtonSocial")));
    canvas.object().Find("ButtonSocial")->AddComponent<framework::SpokenName>().text = [] {
        return std::string(theme::text::SAY_SHARE_BUTTON);
    };
    social.pictureArea = {board.gameObject(), *canvas.object().Find("LevelName")};

    // Letters fly above the board and the wheel.
    Ui fly = canvas.Child("TextFly");
    // A compliment takes the place of the word just spelled, which has left for the board:
    // it covers no cell and goes with the wheel.
    Ui banner = canvas.Child("Compliment");
    banner.At(PREVIEW_POSITION.x, PREVIEW_POSITION.y);
    BuildComplimentBanner(banner.object());
    RightHalfInLandscape(banner);
    board.compliment = banner.object().GetComponent<game::ComplimentScript>();
    board.onComplete = [controller = Ref(controller)] {
        if (controller) controller->OnComplete();
    };

    LetterOffer(canvas, chosen, board);
    auto* narration = canvas.object().Find("DragLine")->GetComponent<game::PlayNarration>();
    narration->texts = SpokenTexts();
    narration->wheel = canvas.object().Find("Wheel")->GetComponent<game::PanScript>();
    narration->drawer = canvas.object().Find("DragLine")->GetComponent<game::LineDrawerScript>();
    narration->board = board;
    narration->extraWords = extraWords;
    narration->feedback = feedback;
    // Entering a level says where it is, then the wheel's letters.
    auto& announcer = canvas.Add<framework::ScreenAnnouncer>();
    announcer.parts = {*canvas.object().Find("LevelName"), *canvas.object().Find("SubWorldName")};
    announcer.more = [narration = Ref(*narration)] {
        return narration ? narration->WheelText() : std::string();
    };

    controller.celebration = BuildCelebration(canvas);
    BuildPlayGuide(canvas);

    auto& templates = canvas.Add<framework::MonoUtilsScript>();
    templates.letter = BuildWheelLetter;
    templates.cell = BuildCell;
    templates.lineWord = BuildLineWord;
    templates.textFlyTransform = fly.object();
    templates.rubyFly = BuildRubyFly;
}

}  // namespace ww::scenes
