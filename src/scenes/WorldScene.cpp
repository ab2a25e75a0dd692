#include "scenes/WorldScene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LetterScaleLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/CUtils.h"
#include "framework/MyButton.h"
#include "framework/ScreenAnnouncer.h"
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

// Both indices count from zero and must follow the numbering in the game state: world 2, sub-world
// 1 is "Seashell". The views point at string literals, so they stay valid for the whole run.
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
// An entry's parts at the design size: its name's and counter's boxes, the number's badge,
// and the room between the entries (ENTRY_STEP less the row).
constexpr float NAME_FONT = size::BODY_FONT + 6;
constexpr float NAME_HEIGHT = NAME_FONT * 1.4f, COUNTER_HEIGHT = size::SMALL_FONT * 1.4f;
constexpr float NAME_TOP = 14, COUNTER_FOOT = 15.8f;
constexpr float BADGE = 104, BADGE_LEFT = 30, BADGE_GAP = 36;
constexpr float ENTRY_GAP = ENTRY_STEP - size::WORLD_ROW.y;
constexpr float CLEAR_X = size::WORLD_ROW.x / 2 - 230, CLEAR_SIDE = 72;
constexpr float PLAY_INSET = 100;  // the play icon's centre from the row's right edge
constexpr float GROWN_ROW_WIDTH = 1040;
constexpr float ENTRY_COLUMN_GAP = 80;  // between the columns of a landscape page
// The page's head: its caption's and its name's boxes.
constexpr float CAPTION_HEIGHT = 60, WORLD_NAME_HEIGHT = size::TITLE_FONT * 1.4f;
constexpr float WORLD_NAME_WIDTH = 1000;
// The continue button stands this far above the page arrows; a taller page than the room
// above it scrolls.
constexpr float CONTINUE_FOOT = DOTS_Y + size::ICON_BUTTON / 2 + 41;
constexpr float LIST_FOOT_GAP = 30;
constexpr float CONTINUE_MAX_WIDTH = 1000;

// A page turn by one, for the arrows beside the title. On the first and the last page the
// arrow that leads nowhere is greyed and takes no touch.
class ButtonTurnPage : public framework::MyButton {
  public:
    static constexpr float DISABLED_ALPHA = 0.3f;
    ButtonTurnPage(Ref<ScrollRect> scroll, int step) : scroll_(scroll), step_(step) {}
    void OnButtonClick() override {
        MyButton::OnButtonClick();
        // The range is not tested here: Update makes the button non-interactable when the step
        // would lead past either end.
        if (ScrollRect* s = scroll_.get()) s->ScrollToPage(s->currentPage() + step_);
    }
    // Follows the page however it was turned, by a swipe or by an arrow. With step -1 on page 0
    // the target is -1 and the button goes off; on page 1 the target is 0 and it comes back.
    void Update() override {
        ScrollRect* s = scroll_.get();
        if (!s) return;
        int target = s->currentPage() + step_;
        bool leads = target >= 0 && target < game::UtilsScript::NUM_WORLD;
        if (auto* b = gameObject().GetComponent<Button>()) b->interactable = leads;
        // The alpha is overwritten, not multiplied, so a translucent colour given to the disc or
        // its icon elsewhere would not survive.
        float alpha = leads ? 1.f : DISABLED_ALPHA;
        if (auto* disc = gameObject().GetComponent<Image>()) disc->color.a = alpha;
        for (auto& child : gameObject().children())
            if (auto* icon = child->GetComponent<Image>()) icon->color.a = alpha;
    }

  private:
    Ref<ScrollRect> scroll_;
    int step_;
};

// The pivot on the left edge makes x the start of the text instead of its centre, so labels of
// different widths line up on one x.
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

    const float badge = BADGE, left = -w / 2 + BADGE_LEFT;
    Ui back = entry.Child("NumberBack").At(left + badge / 2, 0).Size(badge, badge);
    item.itemNumberBack = back.Fill(color::TILE_CURRENT, ShapeKind::Circle);
    back.object().GetComponent<Image>()->raycastTarget = false;
    item.itemNumber =
        back.Child("Number")
            .Size(badge, badge)
            .Label(std::to_string(subWorld + 1), size::HEADING_FONT, color::TILE_CURRENT_TEXT);

    const float textX = left + badge + BADGE_GAP, textWidth = 480;
    Text& title =
        LeftLabel(entry, "Name", textX, 26, textWidth, std::string(name), NAME_FONT, color::TEXT);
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

    Ui clear = entry.Child("Clear").At(CLEAR_X, 0).Size(CLEAR_SIDE, CLEAR_SIDE);
    clear.Fill(color::TILE_SOLVED, ShapeKind::Circle).raycastTarget = false;
    clear.Child("Icon").Size(44, 44).Icon(Icon::Check, color::TILE_TEXT);
    item.clearImage = *clear.object().GetComponent<Image>();

    Ui play = entry.Child("Play").At(w / 2 - PLAY_INSET, 0).Size(96, 96);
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

Text* LabelOf(GameObject& parent, std::string_view path) {
    GameObject* o = parent.Find(path);
    return o ? o->GetComponent<Text>() : nullptr;
}

// An entry sized for its labels at `scale`; returns its height.
float FitEntry(GameObject& entry, float scale) {
    Text* name = LabelOf(entry, "Name");
    Text* counter = LabelOf(entry, "Progress");
    Text* unit = LabelOf(entry, "Progress/Max");
    Text* number = LabelOf(entry, "NumberBack/Number");
    if (!name || !counter || !unit || !number) return entry.size.y;
    const float nameH = GrownHeight(*name, scale, NAME_HEIGHT);
    const float counterH = GrownHeight(*counter, scale, COUNTER_HEIGHT);
    const float h =
        NAME_TOP + nameH + counterH + (size::WORLD_ROW.y - NAME_TOP - NAME_HEIGHT - COUNTER_HEIGHT);
    // At larger letters the row takes the canvas's width, less its ring.
    const float w = scale > 1 ? GROWN_ROW_WIDTH : size::WORLD_ROW.x;
    const float clearX = w / 2 - (size::WORLD_ROW.x / 2 - CLEAR_X);
    entry.size = {w, h};
    if (GameObject* clear = entry.Find("Clear")) clear->localPosition.x = clearX;
    if (GameObject* play = entry.Find("Play")) play->localPosition.x = w / 2 - PLAY_INSET;
    if (GameObject* ring = entry.Find("Highlight")) ring->size = {w + 16, h + 16};
    const float badge = std::max(BADGE, number->fontSize * scale + 24);
    const float left = -w / 2 + BADGE_LEFT;
    if (GameObject* back = entry.Find("NumberBack")) {
        back->localPosition.x = left + badge / 2;
        back->size = {badge, badge};
        number->gameObject().size = {badge, badge};
    }
    const float textX = left + badge + BADGE_GAP;
    GameObject& n = name->gameObject();
    n.localPosition = {textX, h / 2 - NAME_TOP - nameH / 2, 0};
    n.size = {std::max(480.f, clearX - CLEAR_SIDE / 2 - BADGE_GAP / 2 - textX), nameH};
    // The counter ("0/14") and its unit ("levels").
    GameObject& c = counter->gameObject();
    const float counterW = std::max(COUNTER_WIDTH, COUNTER_WIDTH * scale);
    c.localPosition = {textX, -h / 2 + COUNTER_FOOT + counterH / 2, 0};
    c.size = {counterW, counterH};
    // Just past the counter's letters, as WorldItemScript puts it.
    GameObject& u = unit->gameObject();
    u.size = {std::max(200.f, LabelRoom(*unit, scale).x + 10), counterH};
    u.localPosition.x = counter->preferredWidth() + game::WorldItemScript::UNIT_GAP;
    return h;
}

// The pages, their entries and the continue button sized for the letter scale and the
// view's width (a landscape window's: a page that wide sets its entries in two columns);
// where the page grows taller than the room above the continue button, the pages scroll up
// and down as well as across.
struct WorldLayout {
    Ref<GameObject> view, content, cont;
    Ref<ScrollRect> scroll;
    Ref<HorizontalLayout> pages;
    float scale = 1;

    void Apply() {
        GameObject *v = view.get(), *c = content.get(), *go = cont.get();
        ScrollRect* sc = scroll.get();
        HorizontalLayout* row = pages.get();
        if (!v || !c || !go || !sc || !row) return;
        const float contH = FitContinueButton(Ui(*go), scale, CONTINUE_MAX_WIDTH);
        go->localPosition.y = CONTINUE_FOOT + contH / 2;
        // One page a view wide: the page turns snap to it, the controller spans the pages.
        const float width = v->size.x;
        const int columns = width >= 2 * (GROWN_ROW_WIDTH + ENTRY_COLUMN_GAP) ? 2 : 1;
        sc->pageWidth = width;
        row->itemWidth = width;
        c->size.x = width * float(c->childCount());
        // Laid out once to learn how far the entries reach, then again from the top edge of
        // the pages as tall as they must be.
        float foot = 0;
        for (auto& page : c->children()) {
            page->size.x = width;
            foot = std::max(foot, FitPage(*page, scale, columns));
        }
        const float room = PAGES_TOP - (CONTINUE_FOOT + contH) - LIST_FOOT_GAP;
        const bool tall = foot > room;
        v->size.y = tall ? room : PAGES_HEIGHT;
        c->size.y = tall ? foot + LIST_FOOT_GAP : PAGES_HEIGHT;
        for (auto& page : c->children()) {
            page->size.y = c->size.y;
            FitPage(*page, scale, columns);
        }
        sc->vertical = tall;
        row->Layout();
        sc->ScrollToPage(sc->currentPage(), false);
    }

    // Lays a page out from its top edge, its entries down `columns` side by side (the first
    // ones on the left); returns how far below the top they reach.
    static float FitPage(GameObject& page, float scale, int columns) {
        const float top = page.size.y / 2;
        Text* caption = LabelOf(page, "Caption");
        Text* name = LabelOf(page, "Name");
        GameObject* bar = page.Find("WorldProgress");
        GameObject* items = page.Find("Items");
        if (!caption || !name || !bar || !items) return 0;
        const float captionH = GrownHeight(*caption, scale, CAPTION_HEIGHT);
        const float nameH = std::max(WORLD_NAME_HEIGHT, name->fontSize * scale + 10);
        const float below = (captionH - CAPTION_HEIGHT) + (nameH - WORLD_NAME_HEIGHT);
        caption->gameObject().localPosition.y = top - 30 - captionH / 2;
        caption->gameObject().size = {scale > 1 ? GROWN_ROW_WIDTH : 800.f, captionH};
        name->gameObject().localPosition.y =
            top - 140 - (captionH - CAPTION_HEIGHT) - (nameH - WORLD_NAME_HEIGHT) / 2;
        name->gameObject().size = {WORLD_NAME_WIDTH, nameH};
        bar->localPosition.y = top - 226 - below;
        items->localPosition.y = top;
        // The entries below, the design's room between them.
        const float first = -(ENTRIES_TOP + size::WORLD_ROW.y / 2) + below;  // first entry's top
        const int count = int(items->childCount());
        const int perColumn = (count + columns - 1) / columns;
        float foot = first, y = first;
        for (int i = 0; i < count; ++i) {
            GameObject* entry = items->children()[size_t(i)].get();
            const int column = i / perColumn;
            if (i % perColumn == 0) y = first;
            const float h = FitEntry(*entry, scale);
            const float step = entry->size.x + ENTRY_COLUMN_GAP;
            entry->localPosition = {(float(column) - float(columns - 1) / 2) * step, -(y + h / 2),
                                    entry->localPosition.z};
            y += h + ENTRY_GAP;
            foot = std::max(foot, y - ENTRY_GAP);
        }
        return foot;
    }
};

void PageDots(Ui canvas, ScrollRect& scroll) {
    Ui dots = canvas.Child("PageDots").At(0, DOTS_Y);
    // The handler below outlives this function, so it shares ownership of the list. The list holds
    // Refs, and a dot that no longer exists is skipped when colours are set.
    auto images = std::make_shared<std::vector<Ref<Image>>>();
    const int n = game::UtilsScript::NUM_WORLD;
    for (int i = 0; i < n; ++i) {
        // Centres the row on the canvas: with ten dots the first stands at -4.5 * 44 = -198 and
        // the last at 198.
        Ui dot = dots.Child("Dot").At((float(i) - float(n - 1) / 2) * DOT_GAP, 0).Size(DOT, DOT);
        Image& image = dot.Fill(color::TEXT_MUTED.WithAlpha(0.35f), ShapeKind::Circle);
        image.raycastTarget = false;
        images->push_back(image);
    }
    // Recolours the whole row on a page change, so the dot of the page just left needs no
    // remembering.
    scroll.onPageChanged = [images](int page) {
        for (int i = 0; i < int(images->size()); ++i)
            if (Image* image = (*images)[size_t(i)].get())
                image->color = i == page ? color::TILE_CURRENT : color::TEXT_MUTED.WithAlpha(0.35f);
    };
    // No page has turned yet, so the handler is called once by hand to light the first dot.
    scroll.onPageChanged(0);
}

}  // namespace

void NameSelectedSubWorld() {
    using State = game::GameStateScript;
    const int w = State::currentWorld, s = State::currentSubWorld;
    // Outside these bounds the table cannot be indexed, and the name already in the game state
    // stays as it was.
    if (w >= 0 && w < game::UtilsScript::NUM_WORLD && s >= 0 && s < game::ConstScript::NUM_SUBWORLD)
        State::currentSubWorldName = std::string(WORLD_NAMES[size_t(w)].subWorlds[size_t(s)]);
}

void BuildWorldScene(Scene& scene, const SceneSettings& settings) {
    auto& controller = AddSceneFramework<game::WorldControllerScript>(
        scene, settings, {"World", framework::Music::Type::Menu});
    Ui canvas = Ui::CanvasRoot(scene, "Canvas");
    AddBackground(canvas);

    Ui bar = TopBar(canvas);
    TopBarButton(bar, "ButtonBack", Icon::ArrowLeft).Add<ButtonLoadScene>(HOME_SCENE);
    Ui title = TopBarTitle(bar, "Title", size::TOP_BAR_TITLE);
    title.Label("Worlds", size::TITLE_FONT, color::TEXT);
    canvas.Add<framework::ScreenAnnouncer>().parts = {title.object()};

    // The viewport is one screen wide; the content holds the pages side by side.
    Ui view = canvas.Child("MainUI");
    view.object().pivot = {0.5f, 1};
    view.At(0, PAGES_TOP).Size(CANVAS_WIDTH, PAGES_HEIGHT);
    // A landscape window's whole width, a page to the view.
    view.Landscape([](Rect visible, Placement p) {
        return Placement{p.position, {visible.w, p.size.y}};
    });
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
    Ui go = ContinueButton(canvas, 0, CONTINUE_Y);

    controller.mainUI = view.object();
    controller.scrollContent = content.object();
    controller.contentLayoutGroup = layout;
    controller.snapScroll = scroll;
    FitLetterScale(canvas.object());
    auto pages = std::make_shared<WorldLayout>(
        WorldLayout{view.object(), content.object(), go.object(), scroll, layout});
    canvas.Add<LetterScaleLayout>().apply = [pages](float scale) {
        pages->scale = scale;
        pages->Apply();
    };
    view.object().GetComponent<OrientationLayout>()->onChanged = [pages] { pages->Apply(); };
}

}  // namespace ww::scenes
