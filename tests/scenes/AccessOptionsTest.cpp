// The access options on the real scenes: each one, switched on while a level is in play,
// shows at once (the palette drawn, the letter sizes, the durations of the effects, the
// buttons' sides, the preview's marks) and leaves the outcome of play as it was.
#include "framework/AccessOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "SceneTest.h"
#include "engine/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/DialogController.h"
#include "game/board/CellScript.h"
#include "game/board/ComplimentScript.h"
#include "game/board/GameStateScript.h"
#include "game/board/LineWordScript.h"
#include "game/board/WordRegionScript.h"
#include "game/wheel/TextPreviewScript.h"
#include "scenes/Scenes.h"
#include "scenes/theme/Theme.h"
#include "storage/CSecurePrefs.h"
#include "storage/Prefs.h"

namespace ww::scenes {
namespace {

using namespace ww::engine;
using framework::AccessOptions;
using framework::DialogController;
using framework::DialogShow;
using framework::DialogType;
using Option = AccessOptions::Option;

class AccessOptionsTest : public test::SceneTest {
  protected:
    // A level without the how-to-play dialog.
    void Play() { SceneTest::Play(0, 1, 3); }
    game::WordRegionScript& Board() { return *game::WordRegionScript::instance; }
    float X(const char* name) { return engine().Find(name)->localPosition.x; }
    // Finds the first text command with exactly this text, or null. The pointer leads into list_,
    // so it holds until the list is built again, by this method or by a test that fills list_
    // itself.
    const DrawCommand* Drawn(const std::string& text) {
        list_ = engine().BuildDrawList();
        for (const DrawCommand& c : list_.commands)
            if (c.kind == DrawCommand::Kind::Text && c.text == text) return &c;
        return nullptr;
    }
    // A member rather than a local, so that the command returned by Drawn outlives the call.
    DrawList list_;
};

TEST_F(AccessOptionsTest, EachOptionReadsAsItsDefaultAndAsSavedUnderItsOwnKey) {
    Play();
    // Entries are changed one after another on the same store. If two shared a key, the later one
    // would find it already present and fail the HasKey check.
    for (const auto& e : AccessOptions::ENTRIES) {
        SCOPED_TRACE(std::string(e.key));
        EXPECT_EQ(AccessOptions::Get(e.option), e.byDefault);
        EXPECT_FALSE(services().prefs().HasKey(std::string(e.key)));
        // Saves the opposite of the default, so the value read back cannot be the default standing
        // in for a missing entry.
        AccessOptions::Set(e.option, !e.byDefault);
        EXPECT_EQ(AccessOptions::Get(e.option), !e.byDefault);
        // Encrypted like the other switches: the store holds text, not the plain value.
        EXPECT_TRUE(services().prefs().HasKey(std::string(e.key)));
        EXPECT_NE(services().prefs().GetString(std::string(e.key), ""), "");
    }
}

TEST_F(AccessOptionsTest, HighContrastRepaintsWhatIsOnScreenAtOnce) {
    Play();
    // Maps a theme colour to the one this palette draws for it, so the expected values follow the
    // palettes and are not written out here.
    const theme::PaletteMap highContrast(theme::HighContrastPalette());
    // Play is painted in its world's look, which high contrast replaces.
    const theme::PaletteMap world(theme::WorldPalette(game::GameStateScript::currentWorld));
    auto background = [&] {
        list_ = engine().BuildDrawList();
        return list_.commands.front().color;  // the gradient behind everything
    };
    EXPECT_EQ(background(), world(theme::color::BACKGROUND_TOP));
    AccessOptions::Set(Option::HighContrast, true);
    Frames(1);
    EXPECT_EQ(background(), highContrast(theme::color::BACKGROUND_TOP));
    // Reads the list that the background() call just above filled, so the two lines must stay in
    // this order.
    EXPECT_EQ(list_.commands.front().shape.colorBottom,
              highContrast(theme::color::BACKGROUND_BOTTOM));
    // A dialog built after the switch is in the new palette too.
    DialogController::instance->ShowDialog(DialogType::Pause, DialogShow::REPLACE_CURRENT);
    // Lets the dialog finish opening, so that the title is compared in its final colour.
    Step(0.5f);
    const DrawCommand* title = Drawn("Paused");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->color, highContrast(theme::color::PANEL_TITLE));
    AccessOptions::Set(Option::HighContrast, false);
    Frames(1);
    // Switching off must bring back the world's palette, not the plain theme colours.
    EXPECT_EQ(background(), world(theme::color::BACKGROUND_TOP));
}

TEST_F(AccessOptionsTest, TextSizeReadsTheOldSwitchAsItsMiddleStepAndDamageAsTheDefault) {
    Play();
    EXPECT_EQ(AccessOptions::textSize(), 100);
    // Sets the old yes/no switch while no size has been chosen yet; it then reads as 125.
    storage::CSecurePrefs::SetBool(AccessOptions::LARGE_LETTERS_KEY, true);
    EXPECT_EQ(AccessOptions::textSize(), 125) << "a save from before the choice";
    struct Case {
        int asked, chosen;
    };
    // 180 and 0 are not offered and end up as 200 and 100. The 100 case also matters because the
    // old switch was turned on above: an explicit choice of 100 must win over it.
    for (const Case& c :
         std::vector<Case>{{150, 150}, {200, 200}, {100, 100}, {180, 200}, {0, 100}}) {
        SCOPED_TRACE(c.asked);
        AccessOptions::SetTextSize(c.asked);
        EXPECT_EQ(AccessOptions::textSize(), c.chosen);
    }
    EXPECT_EQ(AccessOptions::NextTextSize(100), 125);
    // After the largest step the choice wraps round to the smallest.
    EXPECT_EQ(AccessOptions::NextTextSize(200), 100);
    // Writes to the store directly, because SetTextSize would replace 137 with an offered size
    // before saving it.
    storage::CSecurePrefs::SetInt(AccessOptions::TEXT_SIZE_KEY, 137);
    EXPECT_EQ(AccessOptions::textSize(), 100) << "a size the game does not offer";
}

TEST_F(AccessOptionsTest, TextSizeGrowsLettersWithinTheirBoxesAndDialogsAroundTheirTexts) {
    Play();
    auto& board = Board();
    ASSERT_FALSE(board.lines.empty());
    Text* cellLetter = board.lines[0]->cells[0]->letterText.get();
    Text* preview = game::TextPreviewScript::instance->text.get();
    // Every wheel letter has the same path, so the first one found stands for them all.
    Text* wheel = nullptr;
    for (GameObject* o : engine().FindAll("CenterPoint/Letter"))
        if (!wheel) wheel = o->GetComponent<Text>();
    // Stops the test here if one is missing, since all three are dereferenced below.
    ASSERT_TRUE(cellLetter && preview && wheel);

    for (int percent : {125, 150, 200}) {
        SCOPED_TRACE(std::to_string(percent) + " %");
        AccessOptions::SetTextSize(percent);
        Frames(1);
        // The board's cells and the wheel's places do not grow: their letters stop at the
        // largest the board's legibility rule allows.
        for (Text* t : {cellLetter, preview, wheel}) {
            SCOPED_TRACE(t->gameObject().path());
            // fontSize stays the designed size and drawnFontSize carries the scaling. At 200 % the
            // factor is the smaller of 2 and the limit, so these letters stop growing once the
            // limit is reached.
            EXPECT_FLOAT_EQ(
                t->drawnFontSize(),
                t->fontSize * std::min(percent / 100.f, AccessOptions::LARGE_LETTER_SCALE));
        }
        // Every label of the dialogs fits its box at the larger size; the panels grow.
        for (DialogType type :
             {DialogType::Pause, DialogType::Settings, DialogType::Win, DialogType::HowtoPlay,
              DialogType::YesNo, DialogType::Ok, DialogType::ExtraWord, DialogType::Statistics}) {
            SCOPED_TRACE(framework::DialogTypeName(type));
            auto* dialog =
                DialogController::instance->ShowDialog(type, DialogShow::REPLACE_CURRENT);
            ASSERT_NE(dialog, nullptr);
            // Measures after the opening has run, when the panel no longer scales.
            Step(0.5f);
            // A std::function, because the lambda calls itself for the children. An inactive
            // object ends the descent, so hidden branches are not measured.
            std::function<void(const GameObject&)> check = [&](const GameObject& o) {
                if (!o.activeSelf()) return;
                // A text without a width has no box to fit, so it is left out.
                if (auto* t = o.GetComponent<Text>(); t && !t->text.empty() && o.size.x > 0) {
                    SCOPED_TRACE(o.path() + " \"" + t->text + "\"");
                    // Without this a label that ignores the text size would pass the fit checks
                    // just by staying small.
                    EXPECT_TRUE(t->followsLetterScale);
                    const Text::Extent e = t->extent();
                    EXPECT_LE(e.width, o.size.x + 0.5f);
                    // Several lines are measured by the height of the whole block, a single line
                    // by its font size. Half a unit is allowed for rounding.
                    EXPECT_LE(e.lines > 1 ? e.height : t->drawnFontSize(), o.size.y + 0.5f);
                }
                for (auto& child : o.children())
                    check(*child);
            };
            check(dialog->gameObject());
            // The drawn rows the panel moves down for a grown text keep clear of one another.
            if (GameObject* panel = dialog->gameObject().Find("Panel")) {
                // Takes only the panel's own visible children that draw an image; texts and deeper
                // objects are not rows.
                std::vector<const GameObject*> rows;
                for (auto& child : panel->children())
                    if (child->activeSelf() && child->GetComponent<Image>())
                        rows.push_back(child.get());
                for (size_t i = 0; i < rows.size(); ++i)
                    for (size_t j = i + 1; j < rows.size(); ++j) {
                        const Rect a = engine().ScreenRect(*rows[i]);
                        const Rect b = engine().ScreenRect(*rows[j]);
                        // The overlap on one axis is the nearer of the two ends minus the later of
                        // the two starts. Rows spanning 0 to 40 and 50 to 90 give 40 - 50 = -10, a
                        // gap. Two rows collide when both axes overlap by more than a pixel.
                        const float across = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
                        const float down = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
                        EXPECT_FALSE(across > 1 && down > 1)
                            << rows[i]->name << " overlaps " << rows[j]->name << " by " << down;
                    }
            }
            // Closes the dialog and lets that finish before the next type opens.
            DialogController::instance->CloseCurrentDialog();
            Step(0.5f);
        }
    }
}

TEST_F(AccessOptionsTest, ReducedMotionTurnsFlightsAndScaleInsIntoShortFadesWithTheSameOutcome) {
    // Runs the same play both ways. The default pass shows that the timing checks can tell the
    // modes apart, since there each of them must come out the other way.
    for (bool still : {false, true}) {
        SCOPED_TRACE(still ? "reduced motion" : "default");
        Play();
        AccessOptions::Set(Option::ReducedMotion, still);
        auto& board = Board();
        auto* line = board.lines.back();
        auto* cell = line->cells.front();
        // Gives the answer straight to the board, so no drag is needed.
        board.CheckAnswer(line->answer);
        EXPECT_TRUE(line->isShown) << "the answer counts at once either way";
        // Just past the limit for reduced motion: the fade is over by now, while the default
        // flight is not.
        Step(AccessOptions::REDUCED_MOTION_SECONDS + 0.02f);
        Text* letter = cell->letterText.get();
        ASSERT_NE(letter, nullptr);
        // Reduced: the letter has faded in, in its cell, and the cell shows; by default it
        // is still on its way.
        EXPECT_EQ(letter->gameObject().parent() == &cell->gameObject(), still);
        if (still) {
            EXPECT_EQ(letter->color.a, 1.f);
            EXPECT_EQ(cell->background->color, cell->shownColor);
        }
        // By now the flight has landed too, so from here on both modes must show the same cell.
        Step(1.f);
        EXPECT_EQ(letter->gameObject().parent(), &cell->gameObject());
        EXPECT_EQ(cell->background->color, cell->shownColor);
        EXPECT_EQ(letter->text, cell->letter);

        // The dialog fades in within the limit instead of scaling in over a quarter second.
        DialogController::instance->ShowDialog(DialogType::Pause, DialogShow::REPLACE_CURRENT);
        GameObject& pause = DialogController::instance->current()->gameObject();
        Step(AccessOptions::REDUCED_MOTION_SECONDS + 0.02f);
        // Idle is the state after the opening. At this moment the fade has reached it and the
        // default scale-in has not.
        EXPECT_EQ(pause.GetComponent<Animator>()->CurrentStateName() == "Idle", still);
        if (still) {
            EXPECT_EQ(pause.Find("Panel")->localScale.x, 1.f) << "nothing scales";
        }

        // The compliment shows for as long, faded rather than popped.
        auto* compliment = board.compliment.get();
        ASSERT_NE(compliment, nullptr);
        // Clears the dialog away and waits, so the compliment starts on a board with nothing over
        // it.
        DialogController::instance->CloseCurrentDialog();
        Step(1.f);
        compliment->ShowRandom();
        Frames(2);
        EXPECT_EQ(compliment->gameObject().GetComponent<Animator>()->CurrentStateName(),
                  still ? "ShowStill" : "Show");
        // After two frames the default pop is still at another scale, while the faded version
        // stays at exactly 1.
        EXPECT_EQ(compliment->gameObject().localScale.x == 1.f, still);
        // The same wait must be enough in both modes for the compliment to become available again.
        Step(2.f);
        EXPECT_TRUE(compliment->IsAvailable2Show());
    }
}

TEST_F(AccessOptionsTest, TheLeftHandedLayoutSwapsShuffleAndHintAtOnce) {
    Play();
    // Read before the switch, so the mirrored places can be expected as plain negations.
    const float shuffle = X("ButtonShuffle"), hint = X("ButtonHint");
    // The signs matter: a button at 0 would mirror onto itself and the test would prove nothing.
    ASSERT_LT(shuffle, 0.f);
    ASSERT_GT(hint, 0.f);
    AccessOptions::Set(Option::LeftHanded, true);
    // No frame runs between the switch and this check, so the buttons must have moved within the
    // call to Set.
    EXPECT_FLOAT_EQ(X("ButtonShuffle"), -shuffle);
    EXPECT_FLOAT_EQ(X("ButtonHint"), -hint);
    AccessOptions::Set(Option::LeftHanded, false);
    EXPECT_FLOAT_EQ(X("ButtonShuffle"), shuffle);
}

TEST_F(AccessOptionsTest, EveryOutcomeOfThePreviewHasItsOwnShapeMark) {
    using Mark = game::TextPreviewScript::Mark;
    Play();
    auto& preview = *game::TextPreviewScript::instance;
    struct Case {
        // A pointer to the preview's method, so that one loop can call a different outcome for
        // each case.
        void (game::TextPreviewScript::*show)();
        Mark mark;
    };
    for (bool marks : {true, false}) {
        AccessOptions::Set(Option::ShapeMarks, marks);
        for (const Case& c : {Case{&game::TextPreviewScript::SetAnswerColor, Mark::Tick},
                              Case{&game::TextPreviewScript::SetExistColor, Mark::Circle},
                              Case{&game::TextPreviewScript::SetValidColor, Mark::Star},
                              Case{&game::TextPreviewScript::SetWrongColor, Mark::Cross},
                              Case{&game::TextPreviewScript::SetDefaultColor, Mark::None}}) {
            SCOPED_TRACE(testing::Message() << "marks " << marks << " mark " << int(c.mark));
            preview.SetText("WORD");
            (preview.*c.show)();
            // With the option off, every outcome must report no mark, whatever its colour.
            EXPECT_EQ(preview.shownMark(), marks ? c.mark : Mark::None);
            // The default colour has no mark even with the option on, so its object must stay
            // hidden in both passes.
            EXPECT_EQ(preview.mark->activeSelf(), marks && c.mark != Mark::None);
            if (preview.mark->activeSelf()) {
                // Beside the word, inside the pill.
                float right = preview.backgroundRT->size.x / 2;
                float textRight =
                    preview.textRT->localPosition.x + preview.text->preferredWidth() / 2;
                // The mark's centre must be past the end of the word, and its right edge, half its
                // width further, must still be short of the pill's.
                EXPECT_GT(preview.mark->localPosition.x, textRight);
                EXPECT_LT(preview.mark->localPosition.x + preview.mark->size.x / 2, right);
            }
        }
    }
}

}  // namespace
}  // namespace ww::scenes
