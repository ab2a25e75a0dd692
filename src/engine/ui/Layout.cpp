/*
 * Positions the children of grids and rows, and moves a scroll view's content within its viewport.
 * The layouts measure first, resize their object if asked to, and only then place children,
 * because positions are taken from the object's pivot and final size. Scrolling works from a rest
 * position and a range, both worked out afresh from the current sizes, so content that grows or
 * shrinks is handled at the next clamp. In ScrollRect, Update turns pointer and wheel input into
 * dragging, gliding or page snapping, and a press inside stops whatever motion is under way.
 */
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollRect.h"

namespace ww::engine {

void GridLayout::Layout() {
    GameObject& o = gameObject();
    int cols = std::max(1, columns);
    int count = 0;
    for (auto& child : o.children())
        count += child->activeSelf() && !child->IsDestroying() ? 1 : 0;
    // Rounds up. Balancing then takes the fewest columns that still fit in that many rows: 9 items
    // in 8 columns need 2 rows, so 5 columns, filled 5 and 4.
    int rows = (count + cols - 1) / cols;
    if (balanceRows && rows > 0) cols = (count + rows - 1) / rows;
    // Has to come before `top`, which depends on the height. Three rows of 100 with spacing 10 and
    // no padding give 320; with no children only the padding is left.
    if (fitHeight)
        o.size.y = paddingTop + paddingBottom + float(rows) * cellSize.y +
                   float(std::max(rows - 1, 0)) * spacing.y;
    float blockWidth = float(cols) * cellSize.x + float(cols - 1) * spacing.x;
    float left =
        -o.pivot.x * o.size.x + (centerColumns ? (o.size.x - blockWidth) * 0.5f : paddingLeft);
    float top = (1 - o.pivot.y) * o.size.y - paddingTop;
    int i = 0;
    for (auto& child : o.children()) {
        // The same test as in the count above, and `i` advances only for placed children, so
        // hidden ones leave no gap.
        if (!child->activeSelf() || child->IsDestroying()) continue;
        int row = i / cols, col = i % cols;
        child->localPosition.x = left + float(col) * (cellSize.x + spacing.x) + cellSize.x * 0.5f;
        child->localPosition.y = top - float(row) * (cellSize.y + spacing.y) - cellSize.y * 0.5f;
        ++i;
    }
}

void HorizontalLayout::Layout() {
    GameObject& o = gameObject();
    float x = 0;
    std::vector<GameObject*> items;
    for (auto& child : o.children())
        if (child->activeSelf() && !child->IsDestroying()) items.push_back(child.get());
    float total = 0;
    for (size_t i = 0; i < items.size(); ++i)
        total += (itemWidth > 0 ? itemWidth : items[i]->size.x) + (i ? spacing : 0);
    // Set before `left` is worked out from it. Widths 50 and 30 with spacing 10 total 90, and with
    // pivot 0 the children stand at 25 and 75.
    if (fitWidth) o.size.x = total;
    float left = -o.pivot.x * o.size.x;
    for (auto* item : items) {
        float w = itemWidth > 0 ? itemWidth : item->size.x;
        item->localPosition.x = left + x + w * 0.5f;
        item->localPosition.y = (0.5f - o.pivot.y) * o.size.y;
        x += w + spacing;
    }
}

// Takes the object's own z, so that the point lies in its plane before it is brought into local
// units.
Vec3 ScrollRect::PointerLocal(Vec2 screen) const {
    Vec3 world = engine().camera().ScreenToWorldPoint({screen.x, screen.y, 0});
    return gameObject().InverseTransformPoint({world.x, world.y, gameObject().position().z});
}

// How far the content can travel on each axis; zero where it is no larger than the viewport, so it
// never goes negative.
Vec2 ScrollRect::Range() const {
    GameObject* c = content.get();
    if (!c) return {};
    const GameObject& view = gameObject();
    return {std::max(0.f, c->size.x - view.size.x), std::max(0.f, c->size.y - view.size.y)};
}

// The content rests with its top-left corner at the viewport's top-left corner; scrolling
// moves it left (x) and up (y) by at most the range.
namespace {
// In the viewport's local units, with y up. A view 300 high and content 1000 high, both with pivot
// 0.5, give y = 150 - 500 = -350; with a range of 700 the end of the content is at y = 350.
Vec2 RestPosition(const GameObject& view, const GameObject& c) {
    float viewLeft = -view.pivot.x * view.size.x, viewTop = (1 - view.pivot.y) * view.size.y;
    return {viewLeft + c.pivot.x * c.size.x, viewTop - (1 - c.pivot.y) * c.size.y};
}
}  // namespace

// The range is never negative, which keeps the bounds in the order std::clamp requires.
void ScrollRect::Clamp() {
    GameObject* c = content.get();
    if (!c) return;
    Vec2 rest = RestPosition(gameObject(), *c);
    Vec2 range = Range();
    // A fixed axis is the builder's: pinning it to the rest would set a narrower content
    // against the viewport's left edge.
    if (horizontal) c->localPosition.x = std::clamp(c->localPosition.x, rest.x - range.x, rest.x);
    if (vertical) c->localPosition.y = std::clamp(c->localPosition.y, rest.y, rest.y + range.y);
}

// The content itself counts as held. Without content the answer is false.
bool ScrollRect::Holds(const GameObject& object) const {
    const GameObject* c = content.get();
    for (const GameObject* o = &object; c && o; o = o->parent())
        if (o == c) return true;
    return false;
}

void ScrollRect::ScrollIntoView(const GameObject& item, float margin) {
    GameObject* c = content.get();
    if (!c || !Holds(item)) return;
    const GameObject& view = gameObject();
    // The item's corners in the viewport's own units.
    const Rect r = item.rect();
    const Vec3 a = view.InverseTransformPoint(item.TransformPoint({r.x, r.y, 0}));
    const Vec3 b = view.InverseTransformPoint(item.TransformPoint({r.x + r.w, r.y + r.h, 0}));
    const Rect v = view.rect();
    // How far the content must move for [low, high] to lie within [viewLow, viewHigh]; the
    // item's start edge (its top, its left) wins when it is larger than the view.
    auto shift = [margin](float low, float high, float viewLow, float viewHigh, bool startIsHigh) {
        // The margin is applied only if it fits on both sides: an item of 290 with margin 10 in a
        // view of 300 is shown without it.
        if (high - low + 2 * margin <= viewHigh - viewLow) {
            low -= margin;
            high += margin;
        }
        if (high - low > viewHigh - viewLow) return startIsHigh ? viewHigh - high : viewLow - low;
        // For a view from -150 to 150, an item from -220 to -180 and margin 10, low is -230 and
        // the shift is 80, which leaves the item 10 inside the edge.
        if (low < viewLow) return viewLow - low;
        if (high > viewHigh) return viewHigh - high;
        return 0.f;
    };
    if (vertical)
        c->localPosition.y += shift(std::min(a.y, b.y), std::max(a.y, b.y), v.y, v.y + v.h, true);
    if (horizontal)
        c->localPosition.x += shift(std::min(a.x, b.x), std::max(a.x, b.x), v.x, v.x + v.w, false);
    // A glide or snap still under way would carry the item out of view again in the next Update.
    velocity_ = {};
    snapping_ = false;
    Clamp();
}

// 0 is the start (left, top) and 1 the end; values outside are clamped. With a vertical range of
// 700, 0.5 puts the content 350 above its rest.
void ScrollRect::SetNormalizedPosition(Vec2 p) {
    GameObject* c = content.get();
    if (!c) return;
    Vec2 rest = RestPosition(gameObject(), *c);
    Vec2 range = Range();
    c->localPosition.x = rest.x - range.x * std::clamp(p.x, 0.f, 1.f);
    c->localPosition.y = rest.y + range.y * std::clamp(p.y, 0.f, 1.f);
    velocity_ = {};
}

// The page last asked for through ScrollToPage; it does not follow the content during a drag.
int ScrollRect::currentPage() const {
    return page_;
}

void ScrollRect::ScrollToPage(int page, bool animate) {
    GameObject* c = content.get();
    if (!c || pageWidth <= 0) return;
    // Range plus view width is the content's width once it exceeds the view: content 1200, view
    // 400 and pages of 400 give 3 pages, the last one resting 800 to the left.
    int pages = std::max(1, int(std::lround((Range().x + gameObject().size.x) / pageWidth)));
    page = std::clamp(page, 0, pages - 1);
    Vec2 rest = RestPosition(gameObject(), *c);
    snapTarget_ = rest.x - float(page) * pageWidth;
    if (!animate) c->localPosition.x = snapTarget_;
    snapping_ = animate;
    velocity_ = {};
    if (page != page_) {
        // Stored before the callback, so a listener that asks for the current page gets the new
        // one. With animation the callback comes at the start of the movement.
        page_ = page;
        if (onPageChanged) onPageChanged(page_);
    }
}

void ScrollRect::Update() {
    GameObject* c = content.get();
    if (!c) return;
    Engine& e = engine();
    const PointerState& p = e.input().pointer();
    // Unscaled time, so scrolling keeps its pace when game time is slowed or stopped.
    float dt = e.time().unscaledDeltaTime;
    Rect view = gameObject().rect();

    if (p.pressedThisFrame) {
        Vec3 local = PointerLocal(p.position);
        pressedInside_ = view.Contains({local.x, local.y});
        dragging_ = false;
        pressScreen_ = p.position;
        lastPointer_ = local;
        if (pressedInside_) {
            velocity_ = {};
            snapping_ = false;
        }
    }
    if (pressedInside_ && p.held) {
        Vec3 local = PointerLocal(p.position);
        if (!dragging_ && (p.position - pressScreen_).Length() > dragThreshold) {
            dragging_ = true;
            // Once the press has become a drag, its release must not click a button under the
            // pointer.
            e.pointerDispatcher().CancelPendingClick();
        }
        if (dragging_) {
            Vec3 delta = local - lastPointer_;
            if (horizontal) c->localPosition.x += delta.x;
            if (vertical) c->localPosition.y += delta.y;
            // Averages the old velocity with this frame's to smooth out jitter: from rest, a
            // steady 1000 gives 500, then 750. A zero time step is left out to avoid dividing by
            // it.
            if (dt > 0) velocity_ = velocity_ * 0.5f + Vec2{delta.x / dt, delta.y / dt} * 0.5f;
            Clamp();
        }
        // Updated before the threshold is passed too, so the content does not jump by the distance
        // covered until then.
        lastPointer_ = local;
    }
    if (p.releasedThisFrame && pressedInside_) {
        pressedInside_ = false;
        if (pageWidth > 0 && horizontal) {
            Vec2 rest = RestPosition(gameObject(), *c);
            float offset = rest.x - c->localPosition.x;
            // A flick turns the page even when it moved less than half of one.
            float flick = velocity_.x < -400 ? 0.5f : (velocity_.x > 400 ? -0.5f : 0.f);
            // Leftward velocity leads to later pages: a quarter page moved at -500 gives 0.25 +
            // 0.5, which rounds to 1. A result beyond either end is clamped by ScrollToPage.
            ScrollToPage(int(std::lround(offset / pageWidth + flick)));
        }
        dragging_ = false;
    }
    if (!p.held || !pressedInside_) {
        if (snapping_) {
            // The exponential makes the easing independent of frame rate; at 60 frames a second it
            // covers about 21% of the remaining distance per frame. It never quite arrives, hence
            // the jump to the target within half a unit.
            float k = 1 - std::exp(-dt * 14);
            c->localPosition.x += (snapTarget_ - c->localPosition.x) * k;
            if (std::fabs(snapTarget_ - c->localPosition.x) < 0.5f) {
                c->localPosition.x = snapTarget_;
                snapping_ = false;
            }
        } else if (velocity_.Length() > 1) {
            if (horizontal) c->localPosition.x += velocity_.x * dt;
            if (vertical) c->localPosition.y += velocity_.y * dt;
            // The rate is the share of speed left after one second: 0.25 leaves half after half a
            // second. The glide ends once the speed is 1 or less.
            velocity_ = velocity_ * std::pow(decelerationRate, dt);
            Clamp();
        }
    }
    // A vertical view takes the wheel first, so pages turn by wheel only where vertical scrolling
    // is off.
    if (e.input().scroll() != 0 && vertical) {
        c->localPosition.y += e.input().scroll() * 120;
        Clamp();
    } else if (e.input().scroll() != 0 && horizontal && pageWidth > 0 && !dragging_) {
        // Pages turn a whole page a notch, forwards as the wheel moves towards later items.
        ScrollToPage(currentPage() + (e.input().scroll() > 0 ? 1 : -1));
    }
}

void ScrollRect::DescribeFields(nlohmann::json& out) const {
    out["horizontal"] = horizontal;
    out["vertical"] = vertical;
    out["page"] = page_;
    if (GameObject* c = content.get())
        out["contentPosition"] = {c->localPosition.x, c->localPosition.y};
}

}  // namespace ww::engine
