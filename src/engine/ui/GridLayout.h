// Lays out the active children of its object in a grid, row by row from the top left,
// every frame before Update (so positions are right in the frame they are read). With
// fitHeight the object's height follows its rows, as a scroll view's content needs.
// Children are placed by their pivot at the centre of their cell.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace ww::engine {

class GridLayout : public Component {
  public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int columns = 1;
    float paddingTop = 0, paddingLeft = 0, paddingBottom = 0;
    bool fitHeight = false;
    bool centerColumns = true;  // centre the block of columns in the width
    // As few columns as hold the items in the rows `columns` needs, so the rows come out even
    // (14 items in 16 columns: one row of 14; in 12: two rows of 7).
    bool balanceRows = false;

    void Layout();
    void Awake() override { Layout(); }
    void Update() override { Layout(); }
};

// Lays out active children side by side from the left, each `itemWidth` wide (0: the
// child's own width), with `spacing` between; with fitWidth the object's width follows.
class HorizontalLayout : public Component {
  public:
    float itemWidth = 0;
    float spacing = 0;
    bool fitWidth = true;

    void Layout();
    void Awake() override { Layout(); }
    void Update() override { Layout(); }
};

}  // namespace ww::engine
