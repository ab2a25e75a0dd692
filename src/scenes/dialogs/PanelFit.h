// Grows a dialog's panel with its texts, so a larger text size never makes them overlap.
// The panel's direct children are its rows, laid out for 100 %. Whenever the text size or a
// text changes, PanelFit starts again from that design: a wrapping text taller than its box
// makes the box and its row taller and pushes the rows beneath it down; a one-line text wider
// than its box wraps when it has spaces (and grows like the others), or else is drawn as large
// as its box allows. The panel and its shadow grow by as much, keeping the close button in
// their corner. A panel that would stand taller than `maxHeight` (plus what a window taller
// than 9:16 adds) takes the height from its scroll views first (their content scrolls), and
// then scrolls itself within the dialog, which clips it to the window's height.
// Rows at the same height (a caption and its switch) move together. Texts inside a scroll
// view's content are its own business.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace ww::scenes::dialogs {

class PanelFit : public engine::Component {
  public:
    engine::Ref<engine::GameObject> shadow;  // sized like the panel
    float maxHeight = 1800;                  // canvas px

    void Start() override;
    void Update() override;
    void Fit();
    void DescribeFields(nlohmann::json& out) const override;

  private:
    struct Row {
        engine::Ref<engine::GameObject> object;
        engine::Vec3 position;
        engine::Vec2 size;
    };
    struct Label {
        engine::Ref<engine::Text> text;
        engine::Ref<engine::GameObject> row;
        engine::Vec2 size;
        float fontSize;
        bool wrap;
    };
    std::string Signature() const;
    float WindowHeight() const;  // the visible canvas's height, the canvas's at least

    std::vector<Row> rows_;
    std::vector<Label> labels_;
    engine::Vec2 panelSize_;
    std::string applied_;
    float growth_ = 0;
    bool scrolls_ = false;
    float rootHeight_ = 0;  // the dialog's own height, as built
    float scrolledIn_ = 0;  // the window height the panel was last scrolled to its top in
};

}  // namespace ww::scenes::dialogs
