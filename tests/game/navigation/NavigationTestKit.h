// Small selection scenes for the navigation tests on the null backend: a world selection
// with pages of sub-world entries, a level selection with its grid, template holder and
// configuration, and empty stand-ins for the scenes they lead to. The fixture starts each test
// as a fresh run (nothing selected yet, nothing unlocked) whatever ran before; time only moves
// when a test steps it.
#pragma once

#include <ostream>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/BoardAddress.h"
#include "framework/ConfigController.h"
#include "framework/MonoUtilsScript.h"
#include "framework/SceneIndex.h"
#include "game/board/GameStateScript.h"
#include "game/navigation/LevelButtonScript.h"
#include "game/navigation/SelectLevelControllerScript.h"
#include "game/navigation/WorldControllerScript.h"
#include "game/navigation/WorldItemScript.h"
#include "storage/Prefs.h"
#include "support/EngineFixture.h"

namespace ww::framework {
// Failures name the level as the game's paths do: world/sub-world/level.
inline void PrintTo(const BoardAddress& at, std::ostream* out) {
    *out << at.world << "/" << at.subWorld << "/" << at.level;
}
}  // namespace ww::framework

namespace ww::game::testkit {

using namespace ww::engine;

using framework::GAMEPLAY_SCENE;
using framework::LEVEL_SCENE;
using framework::WORLD_SCENE;
// View, page and layout item share this width, so that one scroll page is exactly one world.
inline constexpr float PAGE_WIDTH = 1080;
// Keep this a whole number: the configuration takes it as an int, and a fraction would be cut off
// there but not in the tests that compare with it.
inline constexpr float DISK_FONT = 30;

// Returns the label and not its object, so callers can store it in a script's field or reach the
// child through gameObject().
inline Text& AddText(GameObject& parent, const std::string& name, const std::string& text = "") {
    auto& o = parent.CreateChild(name);
    o.size = {200, 60};
    auto& label = o.AddComponent<Text>();
    label.text = text;
    return label;
}

// Entries under scrollContent/<page>/Items, one page per world.
inline void BuildWorldSelection(Scene& scene, int pages) {
    auto& canvas = test::MakeCanvas(scene);
    // The controller is attached first but its references are filled in at the end, so it must not
    // run before this builder returns.
    auto& controller = canvas.AddComponent<WorldControllerScript>();
    auto& view = canvas.CreateChild("MainUI");
    view.size = {PAGE_WIDTH, 1600};
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = true;
    scroll.vertical = false;
    scroll.pageWidth = PAGE_WIDTH;
    auto& content = view.CreateChild("ScrollContent");
    // The content starts one page wide whatever the number of pages. The tests rely on this to see
    // it grow to the full width once the scene is loaded.
    content.size = {PAGE_WIDTH, 1600};
    auto& layout = content.AddComponent<HorizontalLayout>();
    layout.itemWidth = PAGE_WIDTH;
    layout.fitWidth = false;
    scroll.content = content;
    // The page count may go past the ten worlds of the level table; a test asks for 11 to see how
    // an entry without levels behaves.
    for (int w = 0; w < pages; ++w) {
        auto& page = content.CreateChild("WorldPage");
        page.size = {PAGE_WIDTH, 1600};
        auto& items = page.CreateChild("Items");
        for (int s = 0; s < 5; ++s) {
            auto& entry = items.CreateChild("WorldItem");
            entry.size = {900, 150};
            // Entries run downwards at y = 600, 400, 200, 0 and -200. At 150 high they leave 50
            // between them, so a tap at one's centre cannot hit its neighbour.
            entry.localPosition = {0, 600 - 200 * float(s), 0};
            entry.AddComponent<Image>();
            auto& item = entry.AddComponent<WorldItemScript>();
            item.button = entry.AddComponent<Button>();
            Text& name =
                AddText(entry, "Name", "Sub " + std::to_string(w) + "." + std::to_string(s));
            // One label serves as both names, so choosing entry 1 on page 1 selects the name "Sub
            // 1.1".
            item.itemName = name;
            item.subWorldName = name;
            item.itemNumber = AddText(entry, "Number", std::to_string(s + 1));
            auto& back = entry.CreateChild("NumberBack").AddComponent<Image>();
            // The decorations sit over the middle of the entry, where TapObject aims. They let the
            // tap through to the entry's own image and button.
            back.raycastTarget = false;
            item.itemNumberBack = back;
            Text& progress = AddText(entry, "Progress");
            item.processText = progress;
            // This label is a child of the progress text, so hiding that text's object hides it as
            // well.
            item.txtNumlevelMax = AddText(progress.gameObject(), "Max", "levels");
            auto& clear = entry.CreateChild("Clear").AddComponent<Image>();
            clear.raycastTarget = false;
            item.clearImage = clear;
            auto& play = entry.CreateChild("Play").AddComponent<Image>();
            play.raycastTarget = false;
            play.shape.icon = Icon::Play;
            item.play = play;
            // Play and lock differ in their icon, which lets a test tell from play's shape which
            // of the two is shown.
            item.playUnactive.shape.icon = Icon::Lock;
        }
    }
    controller.mainUI = view;
    controller.scrollContent = content;
    controller.contentLayoutGroup = layout;
    controller.snapScroll = scroll;
}

// A picture that is nothing but a colour, so a test can recognise the chosen sprite by the
// background's colour.
inline Picture Tint(Color c) {
    Picture p;
    p.color = c;
    return p;
}
// The three must stay different from one another, because the tests tell a tile's state by colour
// alone.
inline const Color SOLVED{0, 1, 0, 1}, CURRENT{1, 1, 0, 1}, LOCKED{0.5f, 0.5f, 0.5f, 1};

inline void BuildTestLevelButton(GameObject& o) {
    o.size = {160, 200};
    auto& background = o.AddComponent<Image>();
    o.AddComponent<Button>();
    auto& button = o.AddComponent<LevelButtonScript>();
    button.background = background;
    button.levelText = AddText(o, "Number");
    auto& star = o.CreateChild("Star").AddComponent<Image>();
    star.raycastTarget = false;
    button.star = star;
    button.centerPoint = o.CreateChild("CenterPoint");
    // A bare object is enough here, since the tests look only at whether the lock is active.
    button.lockIcon = o.CreateChild("Lock");
    button.solvedSprite = Tint(SOLVED);
    button.currentSprite = Tint(CURRENT);
    button.lockedSprite = Tint(LOCKED);
}

// Font size, place and tilt are left unset, so the values the tests read on a letter come from the
// tile.
inline void BuildTestLetter(GameObject& o) {
    o.AddComponent<Text>();
}

// A grid of 4 columns under a view 700 high whose top edge meets the grid's at rest.
inline void BuildLevelSelection(Scene& scene) {
    auto& canvas = test::MakeCanvas(scene);
    canvas.AddComponent<framework::ConfigController>().config.fontSizeInDiskSelectLevel =
        int(DISK_FONT);
    auto& templates = canvas.AddComponent<framework::MonoUtilsScript>();
    // These are the builder functions themselves, to be run for each new tile or letter, and not
    // finished objects.
    templates.levelButton = BuildTestLevelButton;
    templates.letter = BuildTestLetter;
    auto& controller = canvas.AddComponent<SelectLevelControllerScript>();
    controller.levelNameText = AddText(canvas, "LevelName");
    auto& view = canvas.CreateChild("ScrollView");
    // View and grid both hang from their top edge. Added rows therefore extend the grid downwards,
    // and its localPosition.y is simply the distance scrolled, 0 at rest.
    view.pivot = {0.5f, 1};
    view.size = {1080, 700};
    auto& scroll = view.AddComponent<ScrollRect>();
    auto& grid = view.CreateChild("Grid");
    grid.pivot = {0.5f, 1};
    // The height comes from the layout: 18 levels in 4 columns make 5 rows, so 5 * 200 + 4 * 50 =
    // 1200.
    grid.size = {1080, 0};
    auto& layout = grid.AddComponent<GridLayout>();
    layout.cellSize = {160, 200};
    layout.spacing = {20, 50};
    layout.columns = 4;
    layout.fitHeight = true;
    scroll.content = grid;
    controller.mainUI = canvas;
    controller.scrollContent = grid;
    controller.scrollRect = scroll;
}

class NavigationTest : public test::EngineFixture {
  protected:
    NavigationTest() { Reset(); }
    ~NavigationTest() override {
        // The engine goes first, so that nothing still alive in a scene can touch the static state
        // after it has been cleared for the next test.
        ResetEngine();
        Reset();
    }
    static void Reset() { GameStateScript::ForgetRunState(); }
    // Called with an argument these functions store the value, and without one they read it. The
    // three numbers form one position: what comes before it is solved, and 10/0/0 stands past the
    // last level.
    static void Unlock(int world, int subWorld, int level) {
        storage::Prefs::unlockedWorld(world);
        storage::Prefs::unlockedSubWorld(subWorld);
        storage::Prefs::unlockedLevel(level);
    }
    // The scenes the selection screens lead to, empty.
    void RegisterTargets() {
        // An index that already has a scene keeps it, so calling this after the load leaves the
        // scene under test in place.
        for (int index : {WORLD_SCENE, LEVEL_SCENE, GAMEPLAY_SCENE})
            if (!engine().HasScene(index)) engine().RegisterScene(index, "Target", [](Scene&) {});
    }
    // The tap goes to the object's place on screen, so the object has to be laid out and scrolled
    // into view first.
    void TapObject(const GameObject& o) { Tap(engine().ScreenRect(o).Center()); }
};

}  // namespace ww::game::testkit
