#include "game/rewards/ExtraProgressScript.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace ww::game {

void ExtraProgressScript::Awake() {
    rt = gameObject();
    maxWidth = rt->size.x;
    // A bar given its values while the scene was being built shows them from the first frame.
    UpdateUI();
}

void ExtraProgressScript::current(float value) {
    _current = value;
    UpdateUI();
}

void ExtraProgressScript::UpdateUI() {
    if (target == 0 || !rt) return;
    float fraction = std::clamp(_current / target, 0.f, 1.f);
    rt->size = {fraction * maxWidth, rt->size.y};
}

void ExtraProgressScript::DescribeFields(nlohmann::json& out) const {
    out["target"] = target;
    out["current"] = _current;
    out["maxWidth"] = maxWidth;
}

}  // namespace ww::game
