/*
 * Loads the small level selection scene and checks its tiles: their state, the letters on their
 * wheel, the stars and what a tap does. The tests first set the unlocked position, and where
 * needed saved letter orders or stars, then open a sub-world and read the tiles back. Selection
 * and unlocked position are shared state outside the scene, so they have to be in place before the
 * scene loads. Level indexes start at 0 while the numbers shown to the player start at 1.
 */
#include "game/navigation/LevelButtonScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Services.h"
#include "framework/PluginExtension.h"
#include "framework/Toast.h"
#include "game/board/UtilsScript.h"
#include "game/navigation/NavigationTestKit.h"

namespace ww::game {
namespace {

using namespace testkit;

class LevelButtonScriptTest : public NavigationTest {
  protected:
    void Open(int world, int subWorld, std::string name = "Dewdrop") {
        // The selection is written before the load because the tiles are made for the world and
        // sub-world it names.
        GameStateScript::currentWorld = world;
        GameStateScript::currentSubWorld = subWorld;
        GameStateScript::currentSubWorldName = std::move(name);
        GameStateScript::hasSelection = true;  // chosen on the world screen
        LoadScene(BuildLevelSelection, LEVEL_SCENE, "Level");
        RegisterTargets();
        Frames(1);
    }
    // The position in the result is the level index. The pointers belong to the loaded scene, so
    // fetch them again after opening another one.
    std::vector<LevelButtonScript*> Buttons() {
        std::vector<LevelButtonScript*> out;
        for (auto& child : engine().Find("Grid")->children())
            out.push_back(child->GetComponent<LevelButtonScript>());
        return out;
    }
};

TEST_F(LevelButtonScriptTest, AFreshInstallShowsLevelOneCurrentAndTheRestLocked) {
    Open(0, 0);
    auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 14u);
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        LevelButtonScript& b = *buttons[size_t(i)];
        EXPECT_EQ(b.level, i);
        EXPECT_EQ(b.levelText->text, std::to_string(i + 1));
        // With nothing unlocked the position is 0/0/0, so tile 0 is the one to play and tiles 1 to
        // 13 wait behind it.
        const bool current = i == 0;
        EXPECT_EQ(b.background->color, current ? CURRENT : LOCKED);
        EXPECT_EQ(b.star->gameObject().activeSelf(), current);
        // Every tile shows its number; a locked one shows its lock too.
        EXPECT_TRUE(b.levelText->gameObject().activeSelf());
        EXPECT_EQ(b.lockIcon->activeSelf(), !current);
        // A locked tile still answers a tap (it shakes and says what opens it).
        EXPECT_TRUE(b.gameObject().GetComponent<Button>()->interactable);
        EXPECT_EQ(b.locked(), !current);
    }
}

TEST_F(LevelButtonScriptTest, StatesFollowTheUnlockedPosition) {
    struct Case {
        int uw, us, ul;
        int world, subWorld;
        // With -1 neither i < solved nor i == solved can hold, so the whole sub-world is expected
        // locked.
        int solved;  // levels before the current one; -1: the sub-world is locked
        bool current;
    };
    // The first case is the sub-world holding the unlocked position, and the second one lies
    // before it. The last two use 10/0/0, the position after the final level, where the full
    // sub-worlds count 18 and 21 solved levels.
    for (const auto& c : std::vector<Case>{{1, 2, 7, 1, 2, 7, true},
                                           {1, 2, 7, 0, 3, 18, false},
                                           {1, 2, 7, 1, 3, -1, false},
                                           {10, 0, 0, 9, 4, 18, false},
                                           {10, 0, 0, 6, 0, 21, false}}) {
        SCOPED_TRACE(std::to_string(c.world) + "/" + std::to_string(c.subWorld));
        // The cases share static state, so each one starts again from nothing unlocked.
        Reset();
        Unlock(c.uw, c.us, c.ul);
        Open(c.world, c.subWorld);
        auto buttons = Buttons();
        ASSERT_EQ(int(buttons.size()), UtilsScript::GetNumLevels(c.world, c.subWorld));
        for (int i = 0; i < int(buttons.size()); ++i) {
            SCOPED_TRACE(i);
            // For 1/2 with 7 solved, tiles 0 to 6 are solved, tile 7 is current and 8 to 17 are
            // locked. When the sub-world is complete, i never reaches solved and no tile is
            // current.
            Color expected =
                i < c.solved ? SOLVED : (c.current && i == c.solved ? CURRENT : LOCKED);
            EXPECT_EQ(buttons[size_t(i)]->background->color, expected);
            EXPECT_EQ(buttons[size_t(i)]->star->gameObject().activeSelf(), expected != LOCKED);
        }
    }
}

TEST_F(LevelButtonScriptTest, ALevelWithoutASavedOrderGetsTheWheelsFirstOrder) {
    Unlock(0, 2, 3);
    Open(0, 2);
    // Tile 5 lies past the unlocked level 3, so this also shows that a locked tile loads its level
    // and saves an order.
    LevelButtonScript& b = *Buttons()[5];
    ASSERT_TRUE(b.gameLevel);
    const std::string_view letters = b.gameLevel->Letters();
    const int n = int(letters.size());
    ASSERT_GE(n, 3);

    std::vector<std::int32_t> expected(static_cast<size_t>(n));
    std::iota(expected.begin(), expected.end(), 0);
    // The same seed on the same starting sequence 0..n-1 gives the same permutation, so the test
    // can work out the order by itself. Changing the seed or the starting sequence on one side
    // alone breaks the match.
    framework::PluginExtension::Shuffle(expected, 5);  // seeded with the level index
    EXPECT_EQ(storage::Prefs::GetPanWordIndexes(0, 2, 5), expected);

    ASSERT_EQ(int(b.letterTexts.size()), n);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        Text& label = *b.letterTexts[size_t(i)];
        // The cast matters because toupper is undefined for negative char values. The label
        // carries the capital whatever the case of the level's letter.
        EXPECT_EQ(label.text[0], std::toupper(static_cast<unsigned char>(letters[size_t(i)])));
        EXPECT_FLOAT_EQ(label.fontSize, DISK_FONT);
        EXPECT_GE(label.gameObject().localRotation, -15.f);
        EXPECT_LE(label.gameObject().localRotation, 14.f);
        // Letter i stands at the slot that holds i in the order.
        auto slot = std::find(expected.begin(), expected.end(), i) - expected.begin();
        // Slot 0 sits at 90 degrees and each further slot adds 360/n. With 4 letters, slot 0 is at
        // (0, 40) and slot 1 at 180 degrees, (-40, 0).
        const float a = (90.f + float(slot) * 360.f / float(n)) * engine::PI / 180.f;
        EXPECT_NEAR(label.gameObject().localPosition.x, 40 * std::cos(a), 1e-3);
        EXPECT_NEAR(label.gameObject().localPosition.y, 40 * std::sin(a), 1e-3);
    }
}

TEST_F(LevelButtonScriptTest, ASavedOrderIsShownAsItIsAndADamagedOneReplaced) {
    // Level 2 of the first sub-world: find its length from a first visit.
    Open(0, 0);
    const int n = int(Buttons()[2]->gameLevel->Letters().size());
    std::vector<std::int32_t> reversed(static_cast<size_t>(n));
    // Filling through reverse iterators counts up from the back, so 4 letters give 3, 2, 1, 0.
    std::iota(reversed.rbegin(), reversed.rend(), 0);
    storage::Prefs::SetPanWordIndexes(0, 0, 2, reversed);
    // All zeros has the right length but repeats one index, so it is no permutation and cannot
    // place the other letters.
    std::vector<std::int32_t> damaged(static_cast<size_t>(n), 0);
    storage::Prefs::SetPanWordIndexes(0, 0, 3, damaged);

    // Capturing starts before the second visit, since the message is logged while that scene
    // loads.
    LogCapture log;
    Open(0, 0);
    EXPECT_EQ(storage::Prefs::GetPanWordIndexes(0, 0, 2), reversed);
    LevelButtonScript& b = *Buttons()[2];
    // Letter 0 stands at the last slot.
    EXPECT_EQ(b.letterTexts[0]->gameObject().localPosition, b.letterLocalPositions[size_t(n - 1)]);
    EXPECT_TRUE(log.Contains("is not an order of its letters"));
    std::vector<std::int32_t> repaired = storage::Prefs::GetPanWordIndexes(0, 0, 3);
    std::sort(repaired.begin(), repaired.end());
    // The replacement is sorted and compared with 0..n-1, so the test asks only for a valid order
    // and not for a particular one.
    std::vector<std::int32_t> all(size_t(Buttons()[3]->gameLevel->Letters().size()));
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(repaired, all);
}

TEST_F(LevelButtonScriptTest, ChoosingAReachableLevelSelectsItAndOpensGameplay) {
    // Tiles 0 to 3 are solved, 4 is current and the rest are locked, which makes 9 a locked tile
    // and 2 a solved one.
    Unlock(0, 0, 4);
    Open(0, 0);
    // The test scene has no toast of its own, so one is added to receive the locked tile's
    // message. The object's name is part of the path used to find the message text below.
    auto& toast = engine().Instantiate(
        [](GameObject& o) {
            auto& t = o.AddComponent<framework::Toast>();
            auto& message = o.CreateChild("Message");
            message.AddComponent<Text>();
            t.backgroundTransform = o;
            t.messageTransform = message;
        },
        "Toast");
    TapObject(Buttons()[9]->gameObject());  // locked
    // Two frames catch the shake while it is still running; the 60 further down are enough for it
    // to end.
    Frames(2);
    EXPECT_EQ(engine().activeSceneIndex(), LEVEL_SCENE);
    EXPECT_EQ(GameStateScript::currentLevel, 0);
    EXPECT_NE(Buttons()[9]->gameObject().localRotation, 0) << "a locked tile shakes";
    EXPECT_TRUE(toast.GetComponent<framework::Toast>()->isShowing());
    // Tile index 9 is shown as level 10, so the level to finish first is number 9.
    EXPECT_EQ(engine().Find("Toast/Message")->GetComponent<Text>()->text, "Finish level 9 first");
    Frames(60);
    EXPECT_EQ(Buttons()[9]->gameObject().localRotation, 0) << "and settles level";

    TapObject(Buttons()[2]->gameObject());  // solved
    // The selection changes with the tap itself, while the scene change is checked one frame
    // later.
    EXPECT_EQ(GameStateScript::currentLevel, 2);
    Frames(1);
    EXPECT_EQ(engine().activeSceneIndex(), GAMEPLAY_SCENE);
}

TEST_F(LevelButtonScriptTest, TilesShowTheBestStarsEarned) {
    Unlock(0, 0, 4);
    auto& store = engine::Services::Get().prefs();
    store.SetInt(storage::Prefs::LevelKey("best_stars_", 0, 0, 1), 1);
    store.SetInt(storage::Prefs::LevelKey("best_stars_", 0, 0, 2), 2);
    Open(0, 0);
    auto buttons = Buttons();
    // Level 1 was solved before stars were kept; 4 is the current one, 5 locked.
    const int expected[] = {3, 1, 2, 3, 0, 0};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(buttons[size_t(i)]->stars(), expected[i]);
    }
}

}  // namespace
}  // namespace ww::game
