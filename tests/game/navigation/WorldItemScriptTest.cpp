/*
 * Builds a world selection with one page per world and checks what its sub-world entries show and
 * what tapping them does. An entry's look follows from comparing its place with the unlocked
 * position: solved before it, in progress at it, locked after it. The position is set before the
 * scene opens, and ExpectEntry compares the whole look of an entry with one row of expected
 * values. The last tests cover a page without levels and the width and starting page of the
 * scrolling content.
 */
#include "game/navigation/WorldItemScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/navigation/NavigationTestKit.h"

namespace ww::game {
namespace {

using namespace testkit;

class WorldItemScriptTest : public NavigationTest {
  protected:
    // Ten pages match the ten worlds of the level table; other counts are for tests that go past
    // its end.
    void Open(int pages = 10) {
        LoadScene([pages](Scene& s) { BuildWorldSelection(s, pages); }, WORLD_SCENE, "World");
        RegisterTargets();
    }
    // Finds the entry by position alone, page first and then its place under Items, so both
    // indexes must exist in the built scene.
    WorldItemScript& Entry(int world, int subWorld) {
        GameObject& content = *engine().Find("ScrollContent");
        return *content.child(size_t(world))
                    .Find("Items")
                    ->child(size_t(subWorld))
                    .GetComponent<WorldItemScript>();
    }
};

struct EntryCase {
    int world, subWorld;
    // Only a pointer is kept, so a text built at run time has to outlive the case.
    const char* counter;  // "" when hidden
    bool solvedMark;
    bool locked;
};

void ExpectEntry(WorldItemScript& item, const EntryCase& c) {
    SCOPED_TRACE(std::to_string(c.world) + "/" + std::to_string(c.subWorld));
    EXPECT_EQ(item.world, c.world);
    EXPECT_EQ(item.subWorld, c.subWorld);
    EXPECT_EQ(item.clearImage->gameObject().activeSelf(), c.solvedMark);
    // A locked entry still answers a tap (it shakes and says what opens it).
    EXPECT_TRUE(item.button->interactable);
    EXPECT_EQ(item.locked(), c.locked);
    // Going through std::string compares the characters; comparing the pointer with "" would not.
    const bool shown = std::string(c.counter) != "";
    EXPECT_EQ(item.processText->gameObject().activeSelf(), shown);
    if (shown) {
        EXPECT_EQ(item.processText->text, c.counter);
    }
    const float alpha = c.locked ? WorldItemScript::LOCKED_ALPHA : 1.f;
    for (Graphic* g : {item.itemName.get(), item.itemNumber.get(), item.itemNumberBack.get()})
        EXPECT_FLOAT_EQ(g->color.a, alpha);
    EXPECT_EQ(item.play->shape.icon, c.locked ? Icon::Lock : Icon::Play);
    // The colour of the level count is checked for reachable entries only, so a locked entry's
    // colour is left open.
    if (!c.locked) {
        EXPECT_EQ(item.txtNumlevelMax->color, WorldItemScript::REACHABLE_COLOR);
    }
}

TEST_F(WorldItemScriptTest, AFreshInstallOffersOnlyTheFirstSubWorld) {
    Open();
    ExpectEntry(Entry(0, 0), {0, 0, "0/14", false, false});
    for (int s = 1; s < 5; ++s) {
        ExpectEntry(Entry(0, s), {0, s, "", false, true});
        // The counter is hidden on a locked entry but its text is still filled in. World 0 has 14
        // levels in its first two sub-worlds and 18 in the others.
        EXPECT_EQ(Entry(0, s).processText->text, "0/" + std::to_string(s < 2 ? 14 : 18));
    }
    ExpectEntry(Entry(9, 4), {9, 4, "", false, true});
}

TEST_F(WorldItemScriptTest, EntriesCountSolvedLevelsAgainstTheUnlockedPosition) {
    // Sub-worlds before 1/2 are complete, 1/2 has levels 0 to 6 solved and so reads 7/18, and
    // later ones are locked.
    Unlock(1, 2, 7);
    Open();
    for (const auto& c : std::vector<EntryCase>{{0, 0, "14/14", true, false},
                                                {0, 1, "14/14", true, false},
                                                {0, 4, "18/18", true, false},
                                                {1, 0, "18/18", true, false},
                                                {1, 2, "7/18", false, false},
                                                {1, 3, "", false, true},
                                                {1, 4, "", false, true},
                                                {2, 0, "", false, true},
                                                {6, 0, "", false, true}})
        ExpectEntry(Entry(c.world, c.subWorld), c);
}

TEST_F(WorldItemScriptTest, AfterTheLastLevelEveryEntryIsSolved) {
    Unlock(10, 0, 0);
    Open();
    for (int w = 0; w < 10; ++w)
        for (int s = 0; s < 5; ++s) {
            // Sub-world 6/0 has 21 levels, 0/0 and 0/1 have 14, and the others have 18.
            const int n = w == 6 && s == 0 ? 21 : (w == 0 && s < 2 ? 14 : 18);
            // Held in a named string because the case stores just its c_str(), which must stay
            // valid through the call.
            const std::string full = std::to_string(n) + "/" + std::to_string(n);
            ExpectEntry(Entry(w, s), {w, s, full.c_str(), true, false});
        }
}

TEST_F(WorldItemScriptTest, ChoosingAnEntrySelectsItsSubWorldAndOpensTheLevels) {
    Unlock(1, 2, 7);
    Open();
    GameStateScript::currentLevel = 5;
    auto& scroll = *engine().Find("MainUI")->GetComponent<ScrollRect>();
    // World 1 is one page to the right, so its entries must be brought into view before a tap can
    // reach them.
    scroll.ScrollToPage(1, false);
    Frames(1);
    TapObject(Entry(1, 1).gameObject());
    EXPECT_EQ(GameStateScript::currentWorld, 1);
    EXPECT_EQ(GameStateScript::currentSubWorld, 1);
    EXPECT_EQ(GameStateScript::currentSubWorldName, "Sub 1.1");
    Frames(1);
    EXPECT_EQ(engine().activeSceneIndex(), LEVEL_SCENE);
}

TEST_F(WorldItemScriptTest, ALockedEntryShakesAndOpensNothing) {
    Open();
    TapObject(Entry(0, 1).gameObject());
    // Two frames in, the shake is still running, so the rotation is not yet back to 0.
    Frames(2);
    EXPECT_NE(Entry(0, 1).gameObject().localRotation, 0);
    EXPECT_EQ(engine().activeSceneIndex(), WORLD_SCENE);
    EXPECT_EQ(GameStateScript::currentSubWorld, 0);
    // The name is still empty, which shows that the tap chose nothing; a sub-world of 0 is also
    // the starting value.
    EXPECT_TRUE(GameStateScript::currentSubWorldName.empty());
}

TEST_F(WorldItemScriptTest, APageBeyondTheLevelTableIsLoggedAndLocked) {
    // The unlocked position 10/0/0 is exactly the place of the first entry on the extra page. By
    // position alone it would count as reachable, so it must be locked for having no levels.
    Unlock(10, 0, 0);
    LogCapture log;
    Open(11);
    EXPECT_TRUE(log.Contains("has no levels"));
    ExpectEntry(Entry(10, 0), {10, 0, "", false, true});
    ExpectEntry(Entry(9, 4), {9, 4, "18/18", true, false});
}

TEST_F(WorldItemScriptTest, TheContentIsAsWideAsItsPagesAndOpensOnTheSelectedWorld) {
    GameStateScript::currentWorld = 3;
    // The flag marks the world as chosen in this run, so that the screen opens on page 3.
    GameStateScript::hasSelection = true;
    Open();
    GameObject& content = *engine().Find("ScrollContent");
    EXPECT_FLOAT_EQ(content.size.x, 10 * PAGE_WIDTH);
    EXPECT_EQ(engine().Find("MainUI")->GetComponent<ScrollRect>()->currentPage(), 3);
    // A page added after the start has to widen the content within a frame, so the width follows
    // the current number of pages and is not worked out just once.
    content.CreateChild("WorldPage").size = {PAGE_WIDTH, 1600};
    Frames(1);
    EXPECT_FLOAT_EQ(content.size.x, 11 * PAGE_WIDTH);
}

}  // namespace
}  // namespace ww::game
