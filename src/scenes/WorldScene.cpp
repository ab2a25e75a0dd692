#include "scenes/WorldScene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/CUtils.h"
#include "framework/MyButton.h"
#include "game/board/GameStateScript.h"
#include "game/navigation/Progress.h"
#include "game/navigation/WorldControllerScript.h"
#include "game/navigation/WorldItemScript.h"
#include "scenes/Builder.h"
#include "scenes/ButtonLoadScene.h"
#include "scenes/SceneFramework.h"
#include "scenes/SceneParts.h"
#include "scenes/Scenes.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes {

const std::array<WorldNames, game::UtilsScript::NUM_WORLD> WORLD_NAMES{{
    {"Morning Meadow", {"Dewdrop", "Clover", "Buttercup", "Bramble", "Windmill"}},
    {"Whispering Woods", {"Fern Hollow", "Mossy Brook", "Owl Tree", "Fox Den", "Old Oak"}},
    {"Sunlit Shore", {"Tide Pool", "Seashell", "Lighthouse", "Coral Bay", "Driftwood"}},
    {"Amber Desert", {"Dune", "Oasis", "Mirage", "Sandstone", "Caravan"}},
    {"Crystal Caves", {"Quartz", "Glimmer", "Echo", "Geode", "Lantern"}},
    {"Misty Mountains", {"Foothill", "Pine Ridge", "Glacier", "Eagle Pass", "Summit Hut"}},
    {"Harbour Town", {"Market", "Bakery", "Fish Pier", "Clock Tower", "Old Bridge"}},
    {"Northern Lights", {"Frost", "Aurora", "Snowfall", "Ice Lake", "Polar Night"}},
    {"Cloud Gardens", {"Rose Arbour", "Rainbow", "Skyward", "Dandelion", "Kite Hill"}},
    {"Starlit Summit", {"Comet", "Moonrise", "Nebula", "Orbit", "Constellation"}},
}};

namespace {

using namespace ww::engine;
namespace color = theme::color;
namespace size = theme::size;

// Below the top bar and above the page dots.
constexpr float PAGES_TOP = CANVAS_HEIGHT / 2 - 240;
constexpr float PAGES_HEIGHT = 1460;
constexpr float ENTRY_STEP = 200;    // centre to centre
constexpr float ENTRIES_TOP = -330;  // first entry's centre, from the page's top
constexpr float DOTS_Y = -CANVAS_HEIGHT / 2 + 110;
constexpr float COUNTER_WIDTH = 112;  // room for "21/21"
constexpr float DOT = 22;
constexpr float DOT_GAP = 44;
constexpr float CONTINUE_Y = -CANVAS_HEIGHT / 2 + 300;

// A page turn by one, for the arrows beside the title. On the first and the last page the
// arrow that leads nowhere is greyed and takes no touch.
class ButtonTurnPage : public framework::MyButton {
  public:
    static constexpr float DISABLED_ALPHA = 0.3f;
    ButtonTurnPage(Ref<ScrollRect> scroll, int step) : scroll_(scroll), step_(step) {}
    void OnButtonClick() override {
        MyButton::OnButtonClick();
        if (ScrollRect* s = scroll_.get()) s->ScrollToPage(s->currentPage() + step_);
    }
    void Update() override {
        ScrollRect* s = scroll_.get();
        if (!s) return;
        int target = s->currentPage() + step_;
        bool leads = target >= 0 && target < game::UtilsScript::NUM_WORLD;
        if (auto* b = gameObject().GetComponent<Button>()) b->interactable = leads;
        float alpha = leads ? 1.f : DISABLED_ALPHA;
        if (auto* disc = gameObject().GetComponent<Image>()) disc->color.a = alpha;
        for (auto& child : gameObject().children())
            if (auto* icon = child->GetComponent<Image>()) icon->color.a = alpha;
    }

  private:
    Ref<ScrollRect> scroll_;
    int step_;
};

Text& LeftLabel(Ui parent, const std::string& name, float x, float y, float width,
                const std::string& text, float font, Color colour) {
    Ui o = parent.Child(name);
    o.object().pivot = {0, 0.5f};
    o.At(x, y).Size(width, font * 1.4f);
    Text& label = o.Label(text, font, colour);
    label.hAlign = HAlign::Left;
    return label;
}

// One sub-world entry: number badge, name and counter, solved mark, play icon.
void Entry(Ui items, int subWorld, std::string_view name) {
    const float w = size::WORLD_ROW.x;
    Ui entry = items.Child("WorldItem").At(0, ENTRIES_TOP - float(subWorld) * ENTRY_STEP);
    entry.Size(size::WORLD_ROW);
    entry.Fill(color::BUTTON_SECONDARY, ShapeKind::RoundedRect, size::BUTTON_RADIUS);
    auto& button = entry.Button();
    auto& item = entry.Add<game::WorldItemScript>();
    item.button = button;
    // The sub-world in play wears a ring in the main action's colour.
    Ui ring = entry.Child("Highlight").Size(size::WORLD_ROW.x + 16, size::WORLD_ROW.y + 16);
    auto& frame = ring.Fill(color::BUTTON, ShapeKind::Frame, size::BUTTON_RADIUS + 8);
    frame.shape.thickness = 8;
    frame.raycastTarget = false;
    item.highlight = frame;

    const float badge = 104, left = -w / 2 + 30;
    Ui back = entry.Child("NumberBack").At(left + badge / 2, 0).Size(badge, badge);
    item.itemNumberBack = back.Fill(color::TILE_CURRENT, ShapeKind::Circle);
    back.object().GetComponent<Image>()->raycastTarget = false;
    item.itemNumber =
        back.Child("Number")
            .Size(badge, badge)
            .Label(std::to_string(subWorld + 1), size::HEADING_FONT, color::TILE_CURRENT_TEXT);

    const float textX = left + badge + 36, textWidth = 480;
    Text& title = LeftLabel(entry, "Name", textX, 26, textWidth, std::string(name),
                            size::BODY_FONT + 6, color::TEXT);
    item.itemName = title;
    item.subWorldName = title;

    Ui progress = entry.Child("Progress");
    progress.object().pivot = {0, 0.5f};
    progress.At(textX, -34).Size(COUNTER_WIDTH, size::SMALL_FONT * 1.4f);
    Text& counter = progress.Label("", size::SMALL_FONT, color::TEXT_MUTED);
    counter.hAlign = HAlign::Left;
    item.processText = counter;
    // Inside the counter, so it hides with it on a locked entry.
    item.txtNumlevelMax = LeftLabel(progress, "Max", COUNTER_WIDTH, 0, 200, "levels",
                                    size::SMALL_FONT, color::TEXT_MUTED);

    Ui clear = entry.Child("Clear").At(w / 2 - 230, 0).Size(72, 72);
    clear.Fill(color::TILE_SOLVED, ShapeKind::Circle).raycastTarget = false;
    clear.Child("Icon").Size(44, 44).Icon(Icon::Check, color::TILE_TEXT);
    item.clearImage = *clear.object().GetComponent<Image>();

    Ui play = entry.Child("Play").At(w / 2 - 100, 0).Size(96, 96);
    item.play = play.Icon(Icon::Play, color::TILE_CURRENT);
    item.playUnactive.shape = play.object().GetComponent<Image>()->shape;
    item.playUnactive.shape.icon = Icon::Lock;
    item.playUnactive.color = color::TEXT_MUTED.WithAlpha(0.6f);
}

void Page(Ui content, int world) {
    const WorldNames& names = WORLD_NAMES[size_t(world)];
    Ui page = content.Child("WorldPage").Size(CANVAS_WIDTH, PAGES_HEIGHT);
    page.Child("Caption")
        .At(0, PAGES_HEIGHT / 2 - 60)
        .Size(800, 60)
        .Label("WORLD " + std::to_string(world + 1) + " \xC2\xB7 " +
                   std::to_string(game::LevelsSolvedIn(world)) + " OF " +
                   std::to_string(game::LevelsIn(world)) + " SOLVED",
               size::SMALL_FONT, color::TEXT_MUTED);
    page.Child("Name")
        .At(0, PAGES_HEIGHT / 2 - 140)
        .Size(800, size::TITLE_FONT * 1.4f)
        .Label(std::string(names.world), size::TITLE_FONT, color::TEXT);
    ProgressBar(page, "WorldProgress", 0, PAGES_HEIGHT / 2 - 226, 600, world);
    // The entries' container: its children are the sub-worlds, in order.
    Ui items = page.Child("Items").At(0, PAGES_HEIGHT / 2).Size(size::WORLD_ROW.x, 0);
    for (int s = 0; s < game::ConstScript::NUM_SUBWORLD; ++s)
        Entry(items, s, names.subWorlds[size_t(s)]);
}

void PageDots(Ui canvas, ScrollRect& scroll) {
    Ui dots = canvas.Child("PageDots").At(0, DOTS_Y);
    auto images = std::make_shared<std::vector<Ref<Image>>>();
    const int n = game::UtilsScript::NUM_WORLD;
    for (int i = 0; i < n; ++i) {
        Ui dot = dots.Child("Dot").At((float(i) - float(n - 1) / 2) * DOT_GAP, 0).Size(DOT, DOT);
        Image& image = dot.Fill(color::TEXT_MUTED.WithAlpha(0.35f), ShapeKind::Circle);
        image.raycastTarget = false;
        images->push_back(image);
    }
    scroll.onPageChanged = [images](int page) {
        for (int i = 0; i < int(images->size()); ++i)
            if (Image* image = (*images)[size_t(i)].get())
                image->color = i == page ? color::TILE_CURRENT : color::TEXT_MUTED.WithAlpha(0.35f);
    };
    scroll.onPageChanged(0);
}

}  // namespace

void NameSelectedSubWorld() {
    using State = game::GameStateScript;
    const int w = State::currentWorld, s = State::currentSubWorld;
    if (w >= 0 && w < game::UtilsScript::NUM_WORLD && s >= 0 && s < game::ConstScript::NUM_SUBWORLD)
        State::currentSubWorldName = std::string(WORLD_NAMES[size_t(w)].subWorlds[size_t(s)]);
}

void BuildWorldScene(Scene& scene, const SceneSettings& settings) {
    auto& controller = AddSceneFramework<game::WorldControllerScript>(
        scene, settings, {"World", framework::Music::Type::Menu});
    Ui canvas = Ui::CanvasRoot(scene, "Canvas");
    AddBackground(canvas);

    TopBarButton(canvas, "ButtonBack", Icon::ArrowLeft).Add<ButtonLoadScene>(HOME_SCENE);
    TopBarTitle(canvas, "Title", size::TOP_BAR_TITLE)
        .Label("Worlds", size::TITLE_FONT, color::TEXT);

    // The viewport is one screen wide; the content holds the pages side by side.
    Ui view = canvas.Child("MainUI");
    view.object().pivot = {0.5f, 1};
    view.At(0, PAGES_TOP).Size(CANVAS_WIDTH, PAGES_HEIGHT);
    view.Add<RectMask>();
    auto& scroll = view.Add<ScrollRect>();
    scroll.horizontal = true;
    scroll.vertical = false;
    scroll.pageWidth = CANVAS_WIDTH;

    Ui content = view.Child("ScrollContent");
    content.object().pivot = {0, 1};
    content.Size(CANVAS_WIDTH, PAGES_HEIGHT);
    auto& layout = content.Add<HorizontalLayout>();
    layout.itemWidth = CANVAS_WIDTH;
    layout.fitWidth = false;
    for (int w = 0; w < game::UtilsScript::NUM_WORLD; ++w)
        Page(content, w);
    scroll.content = content.object();

    // Below the pages: a release inside the scroll view snaps it back to its page.
    RoundIconButton(canvas, "ButtonPrevious", -CANVAS_WIDTH / 2 + 120, DOTS_Y, Icon::ArrowLeft)
        .Add<ButtonTurnPage>(scroll, -1);
    RoundIconButton(canvas, "ButtonNextWorld", CANVAS_WIDTH / 2 - 120, DOTS_Y, Icon::ArrowRight)
        .Add<ButtonTurnPage>(scroll, 1);
    PageDots(canvas, scroll);
    // Over the pages' empty foot: the next level in one tap, also right after a sub-world's end.
    ContinueButton(canvas, 0, CONTINUE_Y);

    controller.mainUI = view.object();
    controller.scrollContent = content.object();
    controller.contentLayoutGroup = layout;
    controller.snapScroll = scroll;
    FitLetterScale(canvas.object());
}

}  // namespace ww::scenes
