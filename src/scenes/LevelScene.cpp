#include "scenes/LevelScene.h"
#include "scenes/ButtonLoadScene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LetterScaleLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/CUtils.h"
#include "framework/MonoUtilsScript.h"
#include "framework/MyButton.h"
#include "framework/ScreenAnnouncer.h"
#include "game/navigation/LevelButtonScript.h"
#include "game/navigation/SelectLevelControllerScript.h"
#include "scenes/Builder.h"
#include "scenes/SceneFramework.h"
#include "scenes/SceneParts.h"
#include "scenes/Scenes.h"
#include "scenes/WorldScene.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes {

namespace {

using namespace ww::engine;
namespace color = theme::color;
namespace size = theme::size;

constexpr Vec2 TILE{size::LEVEL_TILE, size::LEVEL_TILE + 32};
constexpr int COLUMNS = 5;
constexpr Vec2 TILE_SPACING{36, 40};
constexpr float GRID_TOP = CANVAS_HEIGHT / 2 - 230;
constexpr float GRID_HEIGHT = CANVAS_HEIGHT - 230 - 40;
constexpr float TILE_LINE = 8;  // the current level's outline
constexpr float NUMBER_Y = 22;  // above the tile's centre, clear of its foot
constexpr float NUMBER_HEIGHT = 110;
constexpr float STAR_SIDE = 38;
constexpr float LOCK_SIDE = 48;
constexpr float GRID_SIDE_PADDING = 20;
// A tile grows by this share of the text size's growth: its number is already large.
constexpr float TILE_GROWTH = 0.85f;

float TileScale(float letterScale) {
    return std::max(1.f, letterScale * TILE_GROWTH);
}

Vec2 TileSize(float letterScale) {
    return TILE * TileScale(letterScale);
}

// As many columns as `width` holds of tiles sized for the letter scale: at most COLUMNS on the
// canvas's width, as many as fit on a landscape window's.
int TileColumns(float letterScale, float width) {
    const float room = width - 2 * GRID_SIDE_PADDING + TILE_SPACING.x;
    const int fit = std::max(1, int(room / (TileSize(letterScale).x + TILE_SPACING.x)));
    return width > CANVAS_WIDTH ? fit : std::min(fit, COLUMNS);
}

// The grid across its view's width, its tiles sized for the letter scale.
struct LevelGridLayout {
    Ref<GameObject> view, grid;
    Ref<GridLayout> layout;
    float scale = 1;

    void Apply() {
        GameObject *v = view.get(), *g = grid.get();
        GridLayout* l = layout.get();
        if (!v || !g || !l) return;
        g->size.x = v->size.x;
        l->cellSize = TileSize(scale);
        l->columns = TileColumns(scale, v->size.x);
        l->balanceRows = v->size.x > CANVAS_WIDTH;
        l->Layout();
    }
};

// The tile and what is on it, sized for the letter scale.
void PlaceTile(GameObject& tile, float letterScale) {
    const float k = TileScale(letterScale);
    const Vec2 size = TileSize(letterScale);
    tile.size = size;
    if (GameObject* number = tile.Find("Number")) {
        number->localPosition.y = NUMBER_Y * k;
        number->size = {size.x - 2 * TILE_LINE - 8, NUMBER_HEIGHT * k};
    }
    const float star = STAR_SIDE * k;
    const float footY = -size.y / 2 + TILE_LINE + star / 2 + 12;
    if (GameObject* ribbon = tile.Find("Star")) {
        ribbon->localPosition.y = footY;
        ribbon->size = {3 * star + 28, star + 12};
        for (int i = 0; i < 3; ++i)
            if (GameObject* icon = ribbon->Find("Star" + std::to_string(i))) {
                icon->localPosition.x = float(i - 1) * (star + 4);
                icon->size = {star, star};
            }
    }
    if (GameObject* lock = tile.Find("Lock")) {
        lock->localPosition.y = footY;
        lock->size = {LOCK_SIDE * k, LOCK_SIDE * k};
    }
}

// With the default arguments the outline has no width and no opacity, which gives a plain tile.
// The corner radius has to match the 36 of the background in BuildLevelButton.
game::Picture TilePicture(Color fill, Color outline = {0, 0, 0, 0}, float outlineWidth = 0) {
    game::Picture picture;
    picture.shape.kind = ShapeKind::RoundedRect;
    picture.shape.cornerRadius = 36;
    picture.shape.borderColor = outline;
    picture.shape.borderWidth = outlineWidth;
    picture.color = fill;
    return picture;
}

}  // namespace

void BuildDiskLetter(GameObject& object) {
    object.size = {60, 60};
    auto& label = object.AddComponent<Text>();
    label.color = color::TILE_TEXT;
    label.fontSize = 44;
    FitLetterScale(object);
}

void BuildLevelButton(GameObject& object) {
    Ui tile(object);
    tile.Size(TILE);
    auto& background = tile.Fill(color::TILE_LOCKED, ShapeKind::RoundedRect, 36);
    tile.Button();
    auto& button = tile.Add<game::LevelButtonScript>();
    button.background = background;
    button.solvedSprite = TilePicture(color::TILE_SOLVED);
    button.currentSprite = TilePicture(color::ICON_BUTTON, color::TILE_CURRENT, TILE_LINE);
    button.lockedSprite = TilePicture(color::TILE_LOCKED.WithAlpha(0.7f));

    // The number large in the tile; a lock beneath it while the level is locked, the best
    // stars there once it is open, both inside the tile's border.
    Ui number =
        tile.Child("Number").At(0, NUMBER_Y).Size(TILE.x - 2 * TILE_LINE - 8, NUMBER_HEIGHT);
    button.levelText = number.Label("", size::TITLE_FONT, color::TILE_TEXT);

    const float footY = -TILE.y / 2 + TILE_LINE + STAR_SIDE / 2 + 12;
    Ui ribbon = tile.Child("Star").At(0, footY).Size(3 * STAR_SIDE + 28, STAR_SIDE + 12);
    auto& backing = ribbon.Fill(color::BALANCE_PILL, ShapeKind::RoundedRect, STAR_SIDE / 2 + 6);
    backing.raycastTarget = false;
    button.star = backing;
    for (int i = 0; i < 3; ++i)
        button.starIcons.emplace_back(&ribbon.Child("Star" + std::to_string(i))
                                           .At(float(i - 1) * (STAR_SIDE + 4), 0)
                                           .Size(STAR_SIDE, STAR_SIDE)
                                           .Icon(Icon::Star, color::STAR));
    button.starEarned = color::STAR;
    button.starUnearned = color::STAR_UNEARNED_ON_TILE;

    Ui lock = tile.Child("Lock").At(0, footY).Size(LOCK_SIDE, LOCK_SIDE);
    lock.Icon(Icon::Lock, color::TILE_TEXT).raycastTarget = false;
    button.lockIcon = lock.object();
    FitLetterScale(object);
    tile.Add<LetterScaleLayout>().apply = [tile = Ref(object)](float scale) {
        if (tile) PlaceTile(*tile, scale);
    };
}

void BuildLevelScene(Scene& scene, const SceneSettings& settings) {
    NameSelectedSubWorld();
    auto& controller = AddSceneFramework<game::SelectLevelControllerScript>(
        scene, settings, {"Level", framework::Music::Type::Menu});
    Ui canvas = Ui::CanvasRoot(scene, "Canvas");
    AddBackground(canvas);

    Ui bar = TopBar(canvas);
    TopBarButton(bar, "ButtonBack", Icon::ArrowLeft).Add<ButtonLoadScene>(WORLD_SCENE);

    Ui title = TopBarTitle(bar, "LevelName", size::TOP_BAR_TITLE);
    controller.levelNameText = title.Label("", size::TITLE_FONT, color::TEXT);
    canvas.Add<framework::ScreenAnnouncer>().parts = {title.object()};
    controller.subWorldName = [](int world, int subWorld) {
        bool known = world >= 0 && world < int(WORLD_NAMES.size()) && subWorld >= 0 &&
                     subWorld < int(WORLD_NAMES[0].subWorlds.size());
        return known ? std::string(WORLD_NAMES[size_t(world)].subWorlds[size_t(subWorld)])
                     : std::string();
    };

    // The view's top edge and the grid's top edge meet at rest, so scrolling down the grid
    // is a positive height.
    Ui view = canvas.Child("ScrollView");
    view.object().pivot = {0.5f, 1};
    view.At(0, GRID_TOP).Size(CANVAS_WIDTH, GRID_HEIGHT);
    // A landscape window's whole width, for more columns of the same tiles; a phone taller
    // than 9:16 shows more of the grid at once.
    view.Landscape([](Rect visible, Placement p) {
        return Placement{p.position, {visible.w, p.size.y}};
    });
    view.object().GetComponent<OrientationLayout>()->growTall = true;
    Ui grid = VerticalScrollGrid(view, CANVAS_WIDTH, {TILE, TILE_SPACING, COLUMNS, 20, 60});
    auto gridLayout = std::make_shared<LevelGridLayout>(
        LevelGridLayout{view.object(), grid.object(), *grid.object().GetComponent<GridLayout>()});
    grid.Add<LetterScaleLayout>().apply = [gridLayout](float scale) {
        gridLayout->scale = scale;
        gridLayout->Apply();
    };
    view.object().GetComponent<OrientationLayout>()->onChanged = [gridLayout] {
        gridLayout->Apply();
    };

    auto& templates = canvas.Add<framework::MonoUtilsScript>();
    templates.levelButton = BuildLevelButton;
    templates.letter = BuildDiskLetter;

    controller.mainUI = canvas.object();
    controller.scrollContent = grid.object();
    controller.scrollRect = *view.object().GetComponent<ScrollRect>();
    FitLetterScale(canvas.object());
}

}  // namespace ww::scenes
