/*
 * Drives the wheel's line drawer with simulated fingers and keys, and checks that the chain of
 * chosen slots, the preview's text, the drawn line and the words sent agree. A press starts a
 * chain, moves extend it or take its last slot back, and the release sends the word and clears
 * chain and line. Tests of whole words use the wheel "abcd", whose slots 0 to 3 spell A to D;
 * tests of distances put slots at exact world positions. The dialog tests check that an
 * interrupted word is neither sent nor continued.
 */
#include "game/wheel/LineDrawerScript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/Engine.h"
#include "engine/Spline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LineRenderer.h"
#include "framework/Dialog.h"
#include "framework/DialogController.h"
#include "game/board/WordRegionScript.h"
#include "game/wheel/KeyboardWordInput.h"
#include "game/wheel/WheelTestScene.h"

namespace ww::game {
namespace {

using engine::Vec2;
using engine::Vec3;
using Chain = std::vector<int>;

// The window's centre is the world's origin: a finger there is at exactly (0, 0, 90).
constexpr Vec2 SCREEN_CENTRE{270, 480};

// The spline's last sample is its last control point up to rounding.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(Vec3::Distance(actual, expected), 1e-5f);
}

class LineDrawerScriptTest : public testing::WheelFixture {
  protected:
    // "abcd" at top, left, bottom, right; the preview spells slots in these letters.
    void OpenAbcd() {
        Open("abcd");
        // The preview turns slot numbers into letters of this word, so the chain {0, 1, 2} reads
        // "ABC".
        preview().word = "ABCD";
    }
    // Slots where the test wants them (world space), instead of a wheel's.
    void UseSlots(std::vector<Vec3> slots) {
        // Build comes first because it makes the drawer whose slots are replaced here. The list is
        // const and shared, so a test swaps in a whole new list instead of editing one slot.
        Build();
        drawer().letterPositions = std::make_shared<const std::vector<Vec3>>(std::move(slots));
        preview().word = "ABCD";
    }
    // Meant to be called while the scene is being built; the caller keeps the returned reference
    // to open and close dialogs later. Only the Pause type gets a builder here, and its dialog has
    // no buttons, so the test closes it through the controller.
    framework::DialogController& AddDialogs(engine::GameObject& root) {
        auto& dialogs = root.CreateChild("Dialogs").AddComponent<framework::DialogController>();
        dialogs.baseDialogs[size_t(framework::DialogType::Pause)] = [](engine::GameObject& o) {
            o.AddComponent<framework::Dialog>();
        };
        return dialogs;
    }
};

TEST_F(LineDrawerScriptTest, MovingBackOntoTheLetterBeforeTheLastTakesTheLastBack) {
    OpenAbcd();
    struct Step {
        int slot;
        Chain chain;
        std::string text;
    };
    // Each row gives the slot the finger reaches next and the state that must follow. From {0, 1,
    // 2}, going to slot 1 drops slot 2, because 1 is the one before the last.
    const std::vector<Step> steps{
        {0, {0}, "A"},
        {1, {0, 1}, "AB"},
        {2, {0, 1, 2}, "ABC"},
        {1, {0, 1}, "AB"},
        {0, {0}, "A"},
        {0, {0}, "A"},  // one letter: no take-back
        {1, {0, 1}, "AB"},
        {2, {0, 1, 2}, "ABC"},
        {0, {0, 1, 2}, "ABC"},  // chosen, not the one before the last: nothing
        {3, {0, 1, 2, 3}, "ABCD"},
        {2, {0, 1, 2}, "ABC"},
    };
    // The press already chooses slot 0, so the first row only leaves that letter and comes back:
    // the chain must stay {0}, neither gaining a second 0 nor losing its only slot.
    Down(SlotScreen(steps[0].slot));
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        // Between letters, through the centre: nothing is near enough to change the chain.
        Move(Screen(centrePoint->position()));
        Move(SlotScreen(steps[i].slot));
        EXPECT_EQ(drawer().currentIndexes, steps[i].chain);
        EXPECT_EQ(preview().GetText(), steps[i].text);
    }
    Up(SlotScreen(2));
    // The D chosen on the way was taken back before the release, so the word is "ABC", and it is
    // sent exactly once.
    EXPECT_EQ(words, std::vector<std::string>{"ABC"});
    EXPECT_TRUE(drawer().currentIndexes.empty());
    EXPECT_FALSE(drawer().isDragging);
    EXPECT_EQ(line->positionCount(), 0);
    EXPECT_EQ(drawer().points.size(), 3u);  // left for the next press to rebuild
}

TEST_F(LineDrawerScriptTest, ASlotIsChosenOnlyStrictlyInsideItsRadius) {
    // nextafter towards zero gives the largest float below RADIUS, so no other float lies between
    // the two cases.
    const float inside = std::nextafter(LineDrawerScript::RADIUS, 0.f);
    struct Case {
        float distance;
        bool chosen;
    };
    for (const Case& c : std::vector<Case>{{LineDrawerScript::RADIUS, false}, {inside, true}}) {
        SCOPED_TRACE(c.distance);
        // Slot 0 lies at the tested distance from the pressed point. Slot 1 is about 3.16 units
        // away (the root of 1 + 9) and stays out of reach, so only slot 0 can decide the result.
        UseSlots({{c.distance, 0, 90}, {-1, 3, 90}});
        Down(SCREEN_CENTRE);
        EXPECT_EQ(drawer().mousePoint, Vec3(0, 0, 90));
        EXPECT_EQ(drawer().currentIndexes, c.chosen ? Chain{0} : Chain{});
        Up(SCREEN_CENTRE);
    }
}

TEST_F(LineDrawerScriptTest, OfEquallyNearSlotsTheLowestWins) {
    UseSlots({{-3, 0, 90}, {0.2f, 0, 90}, {-0.2f, 0, 90}, {0.2f, 0, 90}});
    // Slots 1, 2 and 3 are all 0.2 away here, so the lowest number wins.
    EXPECT_EQ(drawer().FindNearest({0, 0, 90}), 1);
    // Slots 1 and 3 share one place, 0.15 from this point, while slot 2 is 0.25 away: the tie
    // again goes to 1. The mirrored point below makes slot 2 the single nearest.
    EXPECT_EQ(drawer().FindNearest({0.05f, 0, 90}), 1);
    EXPECT_EQ(drawer().FindNearest({-0.05f, 0, 90}), 2);
    EXPECT_EQ(drawer().FindNearest({0, 0, 95}), 1);  // depth counts too
    drawer().letterPositions = std::make_shared<const std::vector<Vec3>>();
    // With no slots the result is -1, which is not a valid index, so a caller has to check it
    // before looking up a position.
    EXPECT_EQ(drawer().FindNearest({0, 0, 90}), -1);
}

TEST_F(LineDrawerScriptTest, TheLineReachesTheFingerWithOneLetterOrOnceItLeftTheLast) {
    // Slot 1 lies exactly RADIUS from the screen's centre; slot 0 far from both.
    UseSlots({{-1.5f, 1.5f, 90}, {LineDrawerScript::RADIUS, 0, 90}});
    const Vec3 centre{0, 0, 90};
    Down(Screen({-1.5f, 1.5f, 90}));
    ASSERT_EQ(drawer().currentIndexes, Chain{0});
    // One letter: from the letter to the finger, even inside its circle.
    Move(Screen({-1.4f, 1.5f, 90}));
    ASSERT_EQ(drawer().points.size(), 2u);
    // The renderer gets (points + 2) * 8 positions: 32 for the two points here, 40 once there are
    // three.
    EXPECT_EQ(line->positionCount(), (2 + 2) * 8);
    ExpectNear(line->positions().back(), drawer().mousePoint);

    // The finger passes the screen's centre and stops 0.1 beyond slot 1, well inside its circle,
    // so slot 1 joins the chain.
    Move(Screen({LineDrawerScript::RADIUS + 0.1f, 0, 90}));
    ASSERT_EQ(drawer().currentIndexes, (Chain{0, 1}));
    // Two letters, finger still in the last one's circle: the line ends at the letter.
    EXPECT_EQ(drawer().points,
              (std::vector<Vec3>{{-1.5f, 1.5f, 90}, {LineDrawerScript::RADIUS, 0, 90}}));
    EXPECT_EQ(line->positionCount(), (2 + 2) * 8);
    ExpectNear(line->positions().back(), drawer().points.back());
    // Exactly RADIUS away counts as having left it.
    Move(SCREEN_CENTRE);
    EXPECT_EQ(drawer().points.size(), 3u);
    EXPECT_EQ(drawer().points.back(), centre);
    EXPECT_EQ(line->positionCount(), (3 + 2) * 8);
    // The path is checked at each stage: the control points are smoothed into the drawer's
    // positions, and the renderer must hold those same positions.
    EXPECT_EQ(drawer().positions, engine::SmoothPath(drawer().points));
    EXPECT_EQ(line->positions(), drawer().positions);
    ExpectNear(line->positions().back(), centre);
}

TEST_F(LineDrawerScriptTest, NoLineWithoutALetter) {
    OpenAbcd();
    // Neither the centre nor the corner is near a letter, so this is a press with an empty chain:
    // moving the finger must not start a line from nowhere.
    Down(SCREEN_CENTRE);
    Move({20, 20});
    EXPECT_TRUE(drawer().points.empty());
    EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(LineDrawerScriptTest, ATapAwayFromTheLettersSendsTheEmptyWord) {
    OpenAbcd();
    preview().SetIndexes({0, 1});  // left over from an earlier word
    preview().SetActive(true);
    ASSERT_TRUE(content().activeSelf());
    Tap({20, 20});
    // The word comes from the chain and not from the leftover preview, which still stood for "AB".
    // One empty entry means an empty word was sent, unlike an empty list, which means nothing was
    // sent.
    EXPECT_EQ(words, std::vector<std::string>{""});
    EXPECT_FALSE(content().activeSelf());
}

TEST_F(LineDrawerScriptTest, ADialogEndsTheWordInProgressAndTouchesUnderItChooseNothing) {
    framework::DialogController* dialogs = nullptr;
    GameStateScript::currentLevel = 0;
    // The dialog controller has to be part of the scene as it is built, so this test loads the
    // level and sets the preview's word itself afterwards.
    Build([&](engine::GameObject& root) { dialogs = &AddDialogs(root); });
    pan().Load(testing::Level("abcd"));
    preview().word = "ABCD";
    // Starts as {-1}, which no real chain equals, so finding it empty later proves that the
    // clearing was announced to listeners.
    Chain announced{-1};
    drawer().onChainChanged.AddListener([&](const Chain& chain) { announced = chain; });

    // The finger stays down after this drag, so the dialog opens in the middle of a word.
    DragSlots({0, 1}, false);
    ASSERT_EQ(drawer().currentIndexes, (Chain{0, 1}));
    ASSERT_GT(line->positionCount(), 0);
    ASSERT_NE(
        dialogs->ShowDialog(framework::DialogType::Pause, framework::DialogShow::REPLACE_CURRENT),
        nullptr);
    Frames(1);
    // Nothing of the word is left behind the dialog, and it is not sent.
    EXPECT_TRUE(drawer().currentIndexes.empty());
    EXPECT_EQ(announced, Chain{});
    EXPECT_EQ(preview().GetText(), "");
    EXPECT_FALSE(content().activeSelf());
    EXPECT_EQ(line->positionCount(), 0);
    EXPECT_FALSE(drawer().isDragging);

    // Finishes the old touch and starts a new one, all while the dialog covers the wheel; neither
    // may choose a slot.
    Move(SlotScreen(2));
    Up(SlotScreen(2));
    Down(SlotScreen(3));
    Move(SlotScreen(2));
    EXPECT_TRUE(drawer().currentIndexes.empty());
    EXPECT_EQ(line->positionCount(), 0);
    dialogs->CloseCurrentDialog();
    Frames(1);
    ASSERT_FALSE(dialogs->IsDialogShowing());
    // The finger pressed under the dialog: moving on over the letters spells nothing.
    Move(SlotScreen(1));
    Up(SlotScreen(1));
    EXPECT_TRUE(drawer().currentIndexes.empty());
    EXPECT_TRUE(words.empty());

    // Only a press made after the dialog has closed starts a word, and that word holds nothing of
    // the earlier A and B.
    Down(SlotScreen(3));
    Up(SlotScreen(3));
    EXPECT_EQ(words, std::vector<std::string>{"D"});
}

// The wheel "abcd" (top, left, bottom, right) with typing, a pause button in the top-left
// corner and a pause dialog whose full-screen overlay holds a Continue button: each case
// is a player's sequence and the words it must send.
class InputAfterDialogsTest : public LineDrawerScriptTest {
  protected:
    // Builds a new scene for each case, so the pause button and the drawer are replaced every time
    // and no component state carries over from the case before.
    void OpenGame() {
        Build([this](engine::GameObject& root) {
            auto& dialogs = root.CreateChild("Dialogs").AddComponent<framework::DialogController>();
            dialogs.baseDialogs[size_t(framework::DialogType::Pause)] = [](engine::GameObject& o) {
                auto& dialog = o.AddComponent<framework::Dialog>();
                // The dialog is a root in world units: the overlay covers the screen.
                o.size = {20, 20};
                o.AddComponent<engine::Image>();
                auto& button = o.CreateChild("Continue");
                button.localPosition = CONTINUE;
                button.size = {2, 1};
                button.AddComponent<engine::Image>();
                button.AddComponent<engine::Button>().AddListener([&dialog] { dialog.Close(); },
                                                                  &dialog);
            };
            auto& pause = root.CreateChild("ButtonPause");
            pause.localPosition = {-400, 800, 0};
            pause.size = {120, 120};
            pause.AddComponent<engine::Image>();
            pause.AddComponent<engine::Button>().AddListener(
                [] {
                    framework::DialogController::instance->ShowDialog(
                        framework::DialogType::Pause, framework::DialogShow::REPLACE_CURRENT);
                },
                &pause);
            pauseButton = &pause;
            // Typing and dragging work on the same chain in the drawer, which is what lets the
            // cases mix the two.
            drawerScript->gameObject().AddComponent<KeyboardWordInput>();
        });
        pan().Load(testing::Level("abcd"));
        // Slot k carries letter k in the indexes, the wheel's word and the preview alike, so
        // typing D and touching slot 3 mean the same thing.
        pan().indexes = {0, 1, 2, 3};
        pan().panWord = "abcd";
        preview().word = "ABCD";
        Frames(1);
    }
    bool DialogShows() { return framework::DialogController::instance->IsDialogShowing(); }
    // Opens the dialog without any touch, so a finger that is already down stays down. TapPause
    // reaches the same dialog through a full press and release.
    void OpenPause() {
        ASSERT_NE(framework::DialogController::instance->ShowDialog(
                      framework::DialogType::Pause, framework::DialogShow::REPLACE_CURRENT),
                  nullptr);
        Frames(1);
    }
    void TapPause() {
        Tap(Screen(pauseButton->position()));
        ASSERT_TRUE(DialogShows());
    }
    void TapContinue() {
        ASSERT_TRUE(DialogShows());
        // CONTINUE is an offset from the dialog's root, and the world point under the window's
        // centre has depth 90, so the depth is added before converting to screen coordinates.
        Tap(Screen(CONTINUE + Vec3{0, 0, 90}));
        ASSERT_FALSE(DialogShows());
    }
    // A failed ASSERT in these helpers ends only the helper, not the case that called it.
    void BackKey() {
        ASSERT_TRUE(DialogShows());
        Key(engine::KeyCode::Back);
        ASSERT_FALSE(DialogShows());
    }
    // A queued key is handled when a frame runs, so each key gets a frame of its own and typed
    // letters arrive one at a time.
    void Key(engine::KeyCode code, char letter = 0) {
        engine().input().QueueKey({code, letter});
        Frames(1);
    }
    void Type(const std::string& letters) {
        for (char c : letters)
            Key(engine::KeyCode::Letter, c);
    }
    // What the preview must read for the chain in progress.
    std::string Spelled() const {
        // Built from the chain alone, without asking the preview, so the two can be compared: {0,
        // 3} gives "AD".
        std::string out;
        for (int k : drawerScript->currentIndexes)
            out += "ABCD"[k];
        return out;
    }

    static constexpr Vec3 CONTINUE{0, 2, 0};
    engine::GameObject* pauseButton = nullptr;
};

TEST_F(InputAfterDialogsTest, EveryPressStartsAFreshWordAndOnlyWordEntrySends) {
    struct Case {
        const char* name;
        std::function<void()> play;
        std::vector<std::string> words;
    };
    const std::vector<Case> cases{
        {"a drag released under a dialog is not continued by the next tap",
         [&] {
             // A and B are held when the dialog opens and the release happens under it. If the
             // chain survived, the later tap would send "ABC" instead of "C".
             DragSlots({0, 1}, false);
             OpenPause();
             Up(SlotScreen(1));
             BackKey();
             Tap(SlotScreen(2));
         },
         {"C"}},
        {"the dialog closes while the finger is still down",
         [&] {
             // The finger never lifts while the dialog is up, so the moves after closing belong to
             // the old press and must not begin a word.
             DragSlots({0, 1}, false);
             OpenPause();
             BackKey();
             Move(SlotScreen(2));
             Up(SlotScreen(2));
         },
         {}},
        {"closing a dialog with a tap sends nothing again",
         [&] {
             // This drag ends with a release, so "AB" is sent before the dialog opens; the tap on
             // Continue must not add "AB" again or an empty word.
             DragSlots({0, 1});
             OpenPause();
             TapContinue();
             Type("C");
             Key(engine::KeyCode::Enter);
         },
         {"AB", "C"}},
        {"a tap on a button sends nothing, nor does the tap that closes its dialog",
         [&] {
             // Unlike a tap on an empty part of the wheel, which sends the empty word, a tap taken
             // by a button must leave the list without any entry.
             TapPause();
             TapContinue();
         },
         {}},
        {"typing works once a dialog opened by a tap is closed with the back key",
         [&] {
             TapPause();
             BackKey();
             Type("DA");
             Key(engine::KeyCode::Enter);
         },
         {"DA"}},
        {"typing works once a dialog that interrupted a drag is closed, finger still down",
         [&] {
             // The old finger is still down while B is typed, so it must not block the keyboard;
             // its release after Enter must not send a second word.
             DragSlots({0, 1}, false);
             OpenPause();
             BackKey();
             Type("B");
             Key(engine::KeyCode::Enter);
             Up(SlotScreen(1));
         },
         {"B"}},
        {"typed letters under a dialog are ignored",
         [&] {
             OpenPause();
             Type("AB");
             BackKey();
             Key(engine::KeyCode::Enter);
         },
         {}},
        {"a press after typed letters starts a fresh word",
         [&] {
             // The press drops the typed D before choosing slot 2, so the word is "CB" and not
             // "DCB".
             Type("D");
             Down(SlotScreen(2));
             EXPECT_EQ(drawer().currentIndexes, Chain{2});
             EXPECT_EQ(preview().GetText(), "C");
             Move(SlotScreen(1));
             Up(SlotScreen(1));
         },
         {"CB"}},
        {"a typed word ends unsent when a button is pressed or a dialog opens",
         [&] {
             // Two ways to interrupt typing: AB is ended by pressing the pause button, CD by a
             // dialog that opens on its own. The final Enter then finds an empty chain and sends
             // nothing.
             Type("AB");
             TapPause();
             EXPECT_TRUE(drawer().currentIndexes.empty());
             TapContinue();
             Type("CD");
             OpenPause();
             BackKey();
             Key(engine::KeyCode::Enter);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list belongs to the fixture and outlives a rebuilt scene, so it is emptied before
        // each case.
        words.clear();
        OpenGame();
        c.play();
        EXPECT_EQ(words, c.words);
        // Nothing is left half-entered, and the preview agrees with the chain.
        Frames(1);
        EXPECT_FALSE(drawer().isDragging);
        EXPECT_FALSE(DialogShows());
        if (!drawer().currentIndexes.empty()) {
            EXPECT_EQ(preview().GetText(), Spelled());
        }
        // A last typed word proves that input still works after every case. The preview must read
        // exactly "AD", so a letter left over from the case would show up here.
        Type("AD");
        EXPECT_EQ(preview().GetText(), "AD");
        Key(engine::KeyCode::Enter);
        // Only the last entry is compared, because the case's own words are still in front of it.
        EXPECT_EQ(words.back(), "AD");
    }
}

TEST_F(LineDrawerScriptTest, WithoutAHookTheWordGoesToTheBoard) {
    Build([this](engine::GameObject& root) {
        root.CreateChild("Board").AddComponent<WordRegionScript>().textPreview = previewScript;
    });
    // With the hook cleared the drawer hands the finished word to the board in the scene, so the
    // result has to be read from the preview instead of the list of words.
    drawer().onWordFinished = nullptr;
    pan().Load(testing::Level("abcd"));
    DragSlots({0, 1});
    // Not a word of this empty board: the board says so on the preview and fades it.
    EXPECT_EQ(preview().backgroundRT->GetComponent<engine::Image>()->color, preview().wrongColor);
    // Exactly one tween on the preview means that a single fade is running.
    EXPECT_EQ(engine().tweens().CountFor(preview().gameObject()), 1);
}

TEST_F(LineDrawerScriptTest, TheLineDrawsOnItsOwnSortingLayer) {
    OpenAbcd();
    EXPECT_EQ(line->sortingLayerName, "MyLineRenderer");
    // The drawer must use the same renderer object that the fixture inspects; otherwise the line
    // checks in the other tests would look at the wrong line.
    EXPECT_EQ(drawer().lineRenderer.get(), line);
}

}  // namespace
}  // namespace ww::game
