// The engine's drawing: sorting layers and the draw list built from the scenes (FrameStep::Draw).
#include <algorithm>
#include <cmath>

#include "engine/DrawWalk.h"
#include "engine/Engine.h"
#include "engine/UiElement.h"

namespace ww::engine {

void Engine::SetSortingLayers(std::vector<std::string> names) {
    sortingLayers_ = std::move(names);
    // The list must contain "Default" because SortingLayerOrder falls back to it. Names {"Back",
    // "Front"} become {"Default", "Back", "Front"}, so unnamed layers then draw behind both.
    if (std::find(sortingLayers_.begin(), sortingLayers_.end(), "Default") == sortingLayers_.end())
        sortingLayers_.insert(sortingLayers_.begin(), "Default");
}

int Engine::SortingLayerOrder(std::string_view name) const {
    for (size_t i = 0; i < sortingLayers_.size(); ++i)
        if (sortingLayers_[i] == name) return int(i);
    // The recursion ends after one step, since "Default" is in the initial list and
    // SetSortingLayers puts it back when it is left out.
    return SortingLayerOrder("Default");
}

namespace {

using detail::WalkDrawable;

// Wholly outside `visible` (canvas px), whatever the command's rotation: a panel parked
// below the window, for one, costs no drawing.
bool Outside(const DrawCommand& cmd, Rect visible) {
    const float w = std::fabs(cmd.size.x * cmd.scale.x), h = std::fabs(cmd.size.y * cmd.scale.y);
    const float rx = std::max(cmd.pivot.x, 1 - cmd.pivot.x) * w;
    const float ry = std::max(cmd.pivot.y, 1 - cmd.pivot.y) * h;
    const float reach = std::sqrt(rx * rx + ry * ry);  // the farthest corner from the pivot
    const Vec2 p = cmd.pivotPosition;
    return p.x + reach < visible.x || p.x - reach > visible.x + visible.w ||
           p.y + reach < visible.y || p.y - reach > visible.y + visible.h;
}

// A slot of last frame's list made ready for a new command: every field at its default,
// but the text's and the points' storage kept for the new ones.
void Recycle(DrawCommand& cmd) {
    std::string text = std::move(cmd.text);
    std::vector<Vec2> points = std::move(cmd.points);
    cmd = DrawCommand{};
    text.clear();
    points.clear();
    cmd.text = std::move(text);
    cmd.points = std::move(points);
}

}  // namespace

DrawList Engine::BuildDrawList() const {
    DrawList list;
    BuildDrawList(list);
    return list;
}

void Engine::BuildDrawList(DrawList& out) const {
    // Commands are made in tree order into slots kept from frame to frame, then copied into
    // `out` in drawing order. Each slot (and each of out's) holds the same command every
    // steady frame, so its text and points fit in the storage they had: nothing allocates.
    std::vector<DrawCommand>& built = drawSlots_;
    std::size_t count = 0;
    drawLayers_.clear();
    // The next slot, filled in place; it joins the list only when kept.
    auto slot = [&]() -> DrawCommand& {
        if (count == built.size()) built.emplace_back();
        DrawCommand& cmd = built[count];
        Recycle(cmd);
        return cmd;
    };
    auto keep = [&](int layer) {
        drawLayers_.push_back(layer);
        ++count;
    };
    const Rect visible = camera_.VisibleCanvas();
    for (const Scene* scene : {active_.get(), persistent_.get()}) {
        if (!scene) continue;
        for (auto& root : scene->roots()) {
            WalkDrawable(*this, *root, WalkState{}, [&](const GameObject& o, const WalkState& st) {
                for (auto& comp : o.components()) {
                    if (!comp->enabled) continue;
                    auto* element = dynamic_cast<const UiElement*>(comp.get());
                    if (!element) continue;
                    DrawCommand& cmd = slot();
                    const std::optional<int> layer = element->Draw(cmd, st);
                    if (!layer) continue;
                    if (cmd.kind != DrawCommand::Kind::Line && Outside(cmd, visible)) continue;
                    keep(*layer);
                }
            });
        }
    }
    out.clearColor = Paint(clearColor);
    // Layer by layer, in tree order within a layer.
    drawOrder_.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        drawOrder_[i] = i;
    if (!std::is_sorted(drawLayers_.begin(), drawLayers_.end()))
        std::sort(drawOrder_.begin(), drawOrder_.end(), [this](std::size_t a, std::size_t b) {
            return drawLayers_[a] != drawLayers_[b] ? drawLayers_[a] < drawLayers_[b] : a < b;
        });
    out.commands.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        out.commands[i] = built[drawOrder_[i]];
}

void Engine::Draw() {
    BuildDrawList(nextFrame_);
    drawer_.Present(*backend_, nextFrame_);
}

}  // namespace ww::engine
