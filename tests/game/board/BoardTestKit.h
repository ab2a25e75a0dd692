// A gameplay-like scene for the board's tests on the null backend: a canvas with the board
// (bottom-left origin), the word preview, the flying-text layer, the compliment banner, the
// template holder with small cell and line templates, configuration, sound and a dialog
// manager that can open the shop. The fixture resets the selected level, the unlocked
// position and the hooks' records between tests; time only moves when a test steps it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/ConfigController.h"
#include "framework/Dialog.h"
#include "framework/DialogController.h"
#include "framework/MonoUtilsScript.h"
#include "framework/Sound.h"
#include "game/board/CellScript.h"
#include "game/board/ComplimentScript.h"
#include "game/board/GameStateScript.h"
#include "game/board/LineWordScript.h"
#include "game/board/WordRegionScript.h"
#include "game/wheel/TextPreviewScript.h"
#include "storage/Prefs.h"
#include "support/EngineFixture.h"

namespace ww::game::testkit {

using namespace ww::engine;

// The five preview colours all differ, so PreviewColor() alone tells which one the preview has
// taken.
inline constexpr Color ANSWER_COLOR{0, 1, 0, 1};
inline constexpr Color EXIST_COLOR{1, 1, 0, 1};
inline constexpr Color WRONG_COLOR{1, 0, 0, 1};
inline constexpr Color DEFAULT_COLOR{0, 0, 1, 1};
inline constexpr Color EXTRA_COLOR{0.5f, 0, 1, 1};
// An empty and a shown cell differ only in alpha, so a comparison of the two has to include it.
inline constexpr Color EMPTY_CELL{1, 1, 1, 0.25f};
inline constexpr Color SHOWN_CELL{1, 1, 1, 1};
// Differs from the 60 that SceneOptions configures, so a cell still at the template's size can be
// told from one given the configured size.
inline constexpr float TEMPLATE_FONT = 50;
inline constexpr float BANNER_SECONDS = 0.5f;
// The preview's label is drawn larger than a cell's: flights start at this scale.
inline constexpr Vec3 PREVIEW_LABEL_SCALE{1.5f, 1.5f, 1};

// Fills an object handed to it rather than making one, so the same function serves for every cell.
inline void BuildTestCell(GameObject& o) {
    o.size = {80, 80};
    auto& background = o.AddComponent<Image>();
    background.color = EMPTY_CELL;
    auto& letter = o.CreateChild("Letter");
    letter.size = {80, 80};
    auto& label = letter.AddComponent<Text>();
    label.fontSize = TEMPLATE_FONT;
    auto& cell = o.AddComponent<CellScript>();
    cell.letterText = label;
    cell.background = background;
    cell.shownColor = SHOWN_CELL;
}

inline void BuildTestLine(GameObject& o) {
    // With the pivot in the corner, a line's localPosition is its bottom-left corner, which is
    // what LinePosition() returns.
    o.pivot = {0, 0};
    o.AddComponent<LineWordScript>();
}

// The animator waits in Idle, goes to Show on the "show" trigger and leaves by the exit transition
// back to Idle, so the banner can be triggered again.
inline void BuildTestBanner(GameObject& o) {
    auto& label = o.CreateChild("Text").AddComponent<Text>();
    AnimationClip show;
    show.name = "Show";
    show.length = BANNER_SECONDS;
    o.AddComponent<Animator>()
        .AddState("Idle")
        .AddState("Show", show)
        .AddTriggerTransition("Idle", "show", "Show")
        .AddExitTransition("Show", "Idle");
    auto& compliment = o.AddComponent<ComplimentScript>();
    compliment.sRenderer = label;
    compliment.sprites = {"three", "four", "good", "great", "well", "excellent", "awesome"};
}

// What a test may vary about the scene. It has to be passed to BuildScene before the first
// LoadLevel or MakeLine, which otherwise build the scene with these defaults.
struct SceneOptions {
    Vec2 boardSize{1000, 600};
    Vec2 boardPivot{0, 0};
    bool rightToLeft = false;
    int fontSizeInCell = 60;
};

// The pointers below lead into the loaded scene and are set by BuildScene; the fixture does not
// own what they point to.
class BoardFixture : public test::EngineFixture {
  protected:
    BoardFixture() { ResetGameState(); }
    // The engine goes first and the run state after it, so whatever the scene writes there while
    // it is torn down is forgotten too. This happens in the destructor's body, while the members
    // that the board's hooks reach through `this` still exist.
    ~BoardFixture() override {
        ResetEngine();
        ResetGameState();
    }

    // The run state is static and outlives a scene, so a new scene alone would not bring a test
    // back to the first level.
    static void ResetGameState() { GameStateScript::ForgetRunState(); }

    void BuildScene(SceneOptions options = {}) {
        // The options are captured by value, so the builder does not depend on this call's
        // parameter.
        LoadScene([options](Scene& s) {
            auto& canvas = s.CreateObject("Canvas");
            canvas.localPosition = {0, 0, CANVAS_DEPTH};
            // Scales canvas pixels down to world units, so everything beneath is laid out in
            // pixels.
            canvas.localScale = {1 / CANVAS_PX_PER_UNIT, 1 / CANVAS_PX_PER_UNIT, 1};
            canvas.size = {CANVAS_WIDTH, CANVAS_HEIGHT};

            auto& config = canvas.AddComponent<framework::ConfigController>();
            config.config.isWordRightToLeft = options.rightToLeft;
            config.config.fontSizeInCellMainScene = options.fontSizeInCell;

            auto& sound = canvas.AddComponent<framework::Sound>();
            canvas.AddComponent<AudioSource>();
            sound.buttonClips = {"click"};
            // These names are what Sounds() returns, such as "again" for an answer found before.
            sound.otherClips = {"match", "win",   "fanfare", "shuffle",
                                "hint",  "again", "locked",  "claim"};

            auto& dialogs = canvas.AddComponent<framework::DialogController>();
            // Only the shop gets a builder here, and it makes a bare dialog without content.
            dialogs.baseDialogs[size_t(framework::DialogType::Shop)] = [](GameObject& d) {
                d.AddComponent<framework::Dialog>();
            };

            auto& board = canvas.CreateChild("Board");
            board.pivot = options.boardPivot;
            board.size = options.boardSize;
            // With the default pivot and size the board spans x -500 to 500 and y -100 to 500,
            // which keeps it above the preview at y -500. Another pivot shifts that span.
            board.localPosition = {-500, -100, 0};
            auto& region = board.AddComponent<WordRegionScript>();

            auto& previewObject = canvas.CreateChild("Preview");
            previewObject.localPosition = {0, -500, 0};
            auto& content = previewObject.CreateChild("Content");
            content.AddComponent<CanvasGroup>();
            auto& background = content.CreateChild("Background");
            background.AddComponent<Image>().color = DEFAULT_COLOR;
            auto& textObject = content.CreateChild("Text");
            textObject.localScale = PREVIEW_LABEL_SCALE;
            auto& preview = previewObject.AddComponent<TextPreviewScript>();
            preview.content = content;
            preview.backgroundRT = background;
            preview.textRT = textObject;
            preview.text = &textObject.AddComponent<Text>();
            preview.answerColor = ANSWER_COLOR;
            preview.existColor = EXIST_COLOR;
            preview.wrongColor = WRONG_COLOR;
            preview.defaultColor = DEFAULT_COLOR;
            preview.validColor = EXTRA_COLOR;
            region.textPreview = &preview;

            auto& banner = canvas.CreateChild("Compliment");
            BuildTestBanner(banner);
            region.compliment = banner.GetComponent<ComplimentScript>();

            auto& fly = canvas.CreateChild("TextFly");
            auto& utils = canvas.AddComponent<framework::MonoUtilsScript>();
            // The templates are held as functions, not as objects in the scene, so no stray cell
            // or line turns up in a search by name.
            utils.cell = BuildTestCell;
            utils.lineWord = BuildTestLine;
            utils.textFlyTransform = fly;
        });
        // Read only after LoadScene has returned, as the scripts come into being with the scene.
        board = WordRegionScript::instance;
        preview = TextPreviewScript::instance;
        compliment = board->compliment.get();
        fly = engine().Find("TextFly");
        // The hooks belong to the board just built, while the records belong to the fixture: a
        // second BuildScene in one test adds to them and does not clear them.
        board->onExtraWord = [this](const std::string& w) { extraWords.push_back(w); };
        board->onComplete = [this] { ++completions; };
    }

    // Builds the scene (if not built yet) and loads a level with these answers.
    void LoadLevel(const std::string& answers, const std::string& validWords = "") {
        // A scene built earlier with its own options is kept, so a test can call BuildScene first
        // and load several levels into it.
        if (!board) BuildScene();
        auto level = std::make_shared<GameLevelScript>();
        // The answers need not be spelled from these letters: the tests hand words straight to
        // CheckAnswer, so DOG works without an O here.
        level->word = "abcdefg";
        level->answers = answers;
        // Separated by "|" like the answers, but written in small letters: "act" is what makes the
        // spelled ACT an extra word.
        level->validWords = validWords;
        board->Load(level);
    }

    // A line built on its own under the board, as the board builds its lines.
    LineWordScript& MakeLine(const std::string& answer, float cellSize = 80, bool rtl = false) {
        // The line hangs under the board but is not added to board->lines here, so use the
        // returned reference and not Line() or Progress().
        if (!board) BuildScene();
        auto& object = engine().Instantiate(BuildTestLine, "Line", &board->gameObject());
        auto& line = *object.GetComponent<LineWordScript>();
        line.answer = answer;
        line.cellSize = cellSize;
        // The answer and the cell size go in first, then the width is set, and the cells are built
        // last.
        line.SetLineWidth();
        line.Build(rtl);
        return line;
    }

    // at() throws for a line that does not exist, so a wrong index fails the test instead of
    // reading past the end.
    LineWordScript& Line(size_t i) { return *board->lines.at(i); }
    Vec3 LinePosition(size_t i) { return Line(i).gameObject().localPosition; }
    Color PreviewColor() { return preview->backgroundRT->GetComponent<Image>()->color; }
    // Counts the tweens on the preview's own object, so it turns false once they have ended.
    bool PreviewFading() { return engine().tweens().CountFor(preview->gameObject()) > 0; }
    // Effect clips played since the last call, in order.
    std::vector<std::string> Sounds() {
        // Events without a "clip" entry are skipped. Taking the events also removes them, so a
        // call whose result is ignored clears the record.
        std::vector<std::string> clips;
        for (auto& e : TakeSoundEvents())
            if (e.contains("clip")) clips.push_back(e["clip"].get<std::string>());
        return clips;
    }
    // Returns copies, so a list taken before a word is judged can be compared with one taken
    // after.
    std::vector<std::string> Progress() {
        std::vector<std::string> p;
        for (auto* line : board->lines)
            p.push_back(line->GetProgress());
        return p;
    }

    // Null until BuildScene has run, which is how LoadLevel and MakeLine know that a scene is
    // needed.
    WordRegionScript* board = nullptr;
    TextPreviewScript* preview = nullptr;
    ComplimentScript* compliment = nullptr;
    GameObject* fly = nullptr;
    // Holds a word once for each time the board reports it, so ACT spelled twice stands here
    // twice.
    std::vector<std::string> extraWords;
    int completions = 0;
};

}  // namespace ww::game::testkit
