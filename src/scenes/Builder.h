// A small builder for scene content, so a scene or template reads like its layout:
//
//   Ui panel = Ui(root).Child("Panel").Size(theme::size::DIALOG_PANEL).Panel();
//   panel.Child("Title").At(0, 240).Label("Pause", theme::size::HEADING_FONT, color);
//   panel.Child("ButtonClose").At(300, 300).Size(112, 112).Icon(Icon::Close, ...).Button();
//
// Positions and sizes are canvas px (the 1080x1920 reference), y up, relative to the parent;
// a canvas root puts the origin at the centre of the screen. Ui is a cheap handle: copy it.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/ui/OrientationLayout.h"

namespace ww::engine {
class Button;
class Image;
class Text;
}  // namespace ww::engine

namespace ww::scenes {

class Ui {
  public:
    explicit Ui(engine::GameObject& object) : object_(&object) {}

    // A root of `scene` that lays out its children in canvas px.
    static Ui CanvasRoot(engine::Scene& scene, std::string name);
    // Turns `object` (a root or a child at the world origin) into a canvas root.
    static Ui MakeCanvas(engine::GameObject& object);

    Ui Child(std::string name) const;
    Ui& At(float x, float y);
    Ui& Size(float w, float h);
    Ui& Size(engine::Vec2 size) { return Size(size.x, size.y); }
    // The whole canvas in portrait, the whole window in landscape.
    Ui& FullScreen();
    Ui& FillWindow();
    // Where the object goes in a landscape window, from the visible canvas (its portrait
    // placement is the one it has now).
    Ui& Landscape(
        std::function<engine::Placement(engine::Rect visible, engine::Placement portrait)> place);
    Ui& Layer(std::string sortingLayer);
    Ui& Active(bool active);

    // Graphics; the returned component is for fields the helpers do not set.
    engine::Image& Fill(engine::Color color, engine::ShapeKind kind = engine::ShapeKind::Rect,
                        float cornerRadius = 0) const;
    engine::Image& Icon(engine::Icon icon, engine::Color color) const;
    engine::Text& Label(std::string text, float fontSize, engine::Color color) const;
    engine::Button& Button() const;

    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return object_->AddComponent<T>(std::forward<Args>(args)...);
    }
    engine::GameObject& object() const { return *object_; }

  private:
    engine::GameObject* object_;
};

// A vertical scroll view on `view` (masked to its rectangle) whose content, hung from the
// view's top edge, is a grid of fixed cells `width` wide and as tall as its items: the level
// grid and the word lists. Returns the grid, to which the items are added.
struct GridStyle {
    engine::Vec2 cellSize, spacing;
    int columns = 1;
    float paddingTop = 0, paddingBottom = 0;
};
Ui VerticalScrollGrid(Ui view, float width, const GridStyle& style);

}  // namespace ww::scenes
