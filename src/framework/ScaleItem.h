// How a scroll list scales its items (set by the scene).
#pragma once

namespace ww::framework {

struct ScaleItem {
    bool enabled = false;
    float scaleNormal = 1;
    float scaleTo = 1.2f;
    float time = 0.3f;
};

}  // namespace ww::framework
