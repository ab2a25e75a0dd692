// A scroll view: the object's rectangle is the viewport (give it a RectMask to clip), and
// `content` (a child) is dragged inside it, vertically and/or horizontally, with inertia,
// the mouse wheel, and limits so the content never leaves the viewport; on an axis that does
// not scroll the content stays where its builder put it. A drag that moves
// more than a few pixels cancels the click of the button it started on. With `pageWidth`
// set, a horizontal scroll snaps to whole pages when released (world pages), and the mouse
// wheel turns a page a notch.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace ww::engine {

class GameObject;

class ScrollRect : public Component {
  public:
    Ref<GameObject> content;
    bool horizontal = false;
    bool vertical = true;
    float pageWidth = 0;              // > 0: snap to pages of this width (local units)
    float dragThreshold = 12;         // window px before a press becomes a drag
    float decelerationRate = 0.135f;  // velocity kept per second
    std::function<void(int)> onPageChanged;

    void Start() override { Clamp(); }
    void Update() override;
    void DescribeFields(nlohmann::json& out) const override;

    // Content offset from its resting position, clamped to the scroll range.
    void SetNormalizedPosition(Vec2 position);
    int currentPage() const;
    void ScrollToPage(int page, bool animate = true);
    Vec2 Range() const;  // how far the content can move on each axis (local units, >= 0)
    // Scrolls as little as brings `item` (a descendant of the content) wholly into the
    // viewport with `margin` (the view's units) around it, or without the margin where both do
    // not fit, or its top (left) edge when it is larger than the viewport; within the range.
    void ScrollIntoView(const GameObject& item, float margin = 0);
    // Whether `object` lies within the content, so scrolling moves it.
    bool Holds(const GameObject& object) const;
    bool dragging() const { return dragging_; }

  private:
    Vec3 PointerLocal(Vec2 screen) const;
    void Clamp();
    bool pressedInside_ = false;
    bool dragging_ = false;
    Vec2 pressScreen_;
    Vec3 lastPointer_;
    Vec2 velocity_;
    float snapTarget_ = 0;
    bool snapping_ = false;
    int page_ = 0;
};

}  // namespace ww::engine
