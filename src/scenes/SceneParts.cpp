/*
 * Supplies small building blocks for the screens: a backdrop, a round button and a pass over a
 * finished tree that marks its labels.
 */
#include "scenes/SceneParts.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes {

void AddBackground(Ui canvas) {
    auto& gradient = canvas.Child("Background")
                         .FullScreen()
                         .Fill(theme::color::BACKGROUND_TOP, engine::ShapeKind::Gradient);
    gradient.shape.colorBottom = theme::color::BACKGROUND_BOTTOM;
    gradient.raycastTarget = false;
}

// Visits the object and then its children, depth first. Labels added after the call are not
// marked, so call it once the tree is complete.
void FollowLetterScale(engine::GameObject& root) {
    if (auto* text = root.GetComponent<engine::Text>()) text->followsLetterScale = true;
    for (auto& child : root.children())
        FollowLetterScale(*child);
}

// Adds no action of its own; the button is returned so that the caller can attach one.
Ui RoundIconButton(Ui parent, const std::string& name, float x, float y, engine::Icon icon) {
    namespace size = theme::size;
    Ui button = parent.Child(name);
    button.At(x, y).Size(size::ICON_BUTTON, size::ICON_BUTTON);
    button.Fill(theme::color::ICON_BUTTON, engine::ShapeKind::Circle);
    button.Button();
    float side = size::ICON_BUTTON * size::ICON_RATIO;
    button.Child("Icon").Size(side, side).Icon(icon, theme::color::ICON);
    return button;
}

}  // namespace ww::scenes
