// A line through world-space points, drawn as a round-capped strip of `width` world units,
// ordered by its sorting layer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/UiElement.h"

namespace ww::engine {

class LineRenderer : public UiElement {
  public:
    float width = 0.1f;
    Color color{1, 1, 1, 1};
    std::string sortingLayerName = "Default";

    int positionCount() const { return int(positions_.size()); }
    void SetPositionCount(int count) { positions_.resize(size_t(count < 0 ? 0 : count)); }
    void SetPositions(const std::vector<Vec3>& points) {
        for (size_t i = 0; i < positions_.size() && i < points.size(); ++i)
            positions_[i] = points[i];
    }
    void SetPosition(int index, Vec3 p) { positions_.at(size_t(index)) = p; }
    const std::vector<Vec3>& positions() const { return positions_; }
    std::optional<int> Draw(DrawCommand& cmd, const WalkState& state) const override;
    void DescribeFields(nlohmann::json& out) const override;

  private:
    std::vector<Vec3> positions_;
};

}  // namespace ww::engine
