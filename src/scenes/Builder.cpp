/*
 * Wraps a GameObject in a handle whose calls set its placement or add a component to it. Placement
 * calls return the handle so they can be chained, while graphic calls return the new component for
 * further settings. Landscape and FillWindow share one OrientationLayout per object, so the order
 * in which they are called matters.
 */
#include "scenes/Builder.h"

#include "engine/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/OrientationLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace ww::scenes {

using namespace ww::engine;

Ui Ui::CanvasRoot(Scene& scene, std::string name) {
    return MakeCanvas(scene.CreateObject(std::move(name)));
}

Ui Ui::MakeCanvas(GameObject& object) {
    object.localPosition = {0, 0, CANVAS_DEPTH};
    // Children are placed in px, and this scale brings them to world units: CANVAS_PX_PER_UNIT px
    // make one unit.
    object.localScale = {1 / CANVAS_PX_PER_UNIT, 1 / CANVAS_PX_PER_UNIT, 1};
    object.size = {CANVAS_WIDTH, CANVAS_HEIGHT};
    return Ui(object);
}

Ui Ui::Child(std::string name) const {
    return Ui(object_->CreateChild(std::move(name)));
}

Ui& Ui::At(float x, float y) {
    object_->localPosition = {x, y, 0};
    return *this;
}

Ui& Ui::Size(float w, float h) {
    object_->size = {w, h};
    return *this;
}

Ui& Ui::FullScreen() {
    object_->localPosition = {0, 0, 0};
    object_->size = {CANVAS_WIDTH, CANVAS_HEIGHT};
    FillWindow();
    return *this;
}

Ui& Ui::FillWindow() {
    // A layout that is already there is left as it is, so after Landscape this call changes
    // nothing.
    if (!object_->GetComponent<OrientationLayout>())
        object_->AddComponent<OrientationLayout>().fillWindow = true;
    return *this;
}

Ui& Ui::Landscape(std::function<Placement(Rect visible, Placement portrait)> place) {
    auto* layout = object_->GetComponent<OrientationLayout>();
    // Reuses the layout that FullScreen or an earlier call added; a second rule replaces the
    // first.
    if (!layout) layout = &object_->AddComponent<OrientationLayout>();
    layout->landscape = std::move(place);
    return *this;
}

Ui& Ui::Layer(std::string sortingLayer) {
    object_->sortingLayer = std::move(sortingLayer);
    return *this;
}

Ui& Ui::Active(bool active) {
    object_->SetActive(active);
    return *this;
}

Image& Ui::Fill(Color color, ShapeKind kind, float cornerRadius) const {
    auto& image = object_->AddComponent<Image>();
    image.color = color;
    image.shape.kind = kind;
    image.shape.cornerRadius = cornerRadius;
    return image;
}

Image& Ui::Icon(engine::Icon icon, Color color) const {
    auto& image = Fill(color, ShapeKind::Icon);
    image.shape.icon = icon;
    // An icon is not a raycast target, so it does not take touches meant for what lies under it.
    image.raycastTarget = false;
    return image;
}

Text& Ui::Label(std::string text, float fontSize, Color color) const {
    auto& label = object_->AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

engine::Button& Ui::Button() const {
    return object_->AddComponent<engine::Button>();
}

Ui VerticalScrollGrid(Ui view, float width, const GridStyle& style) {
    view.Add<engine::RectMask>();
    auto& scroll = view.Add<engine::ScrollRect>();
    scroll.vertical = true;
    scroll.horizontal = false;
    Ui grid = view.Child("Grid");
    // With the pivot at the middle of the top edge, the grid grows downwards as fitHeight raises
    // its height from the 0 set below.
    grid.object().pivot = {0.5f, 1};
    grid.Size(width, 0);
    auto& layout = grid.Add<engine::GridLayout>();
    layout.cellSize = style.cellSize;
    layout.spacing = style.spacing;
    layout.columns = style.columns;
    layout.paddingTop = style.paddingTop;
    layout.paddingBottom = style.paddingBottom;
    layout.fitHeight = true;
    scroll.content = grid.object();
    return grid;
}

}  // namespace ww::scenes
