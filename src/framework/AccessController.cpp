/*
 * Copies the stored access options into engine-wide settings, once at Start and then on each
 * change event.
 */
#include "framework/AccessController.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "framework/AccessOptions.h"

namespace ww::framework {

void AccessController::Start() {
    Apply();
    AccessOptions::onChanged().AddListener([this](AccessOptions::Option) { Apply(); }, this);
}

void AccessController::OnDestroy() {
    // These settings belong to the engine, not to this component, so they are put back to neutral
    // here.
    engine().colorMap = nullptr;
    engine().letterScale = 1;
}

void AccessController::Apply() {
    // An empty palette function leaves the colour map empty even with the option on.
    engine().colorMap = AccessOptions::highContrast() ? highContrast : nullptr;
    engine().letterScale = AccessOptions::LetterScale();
}

void AccessController::DescribeFields(nlohmann::json& out) const {
    out["highContrast"] = bool(engine().colorMap);
    out["letterScale"] = engine().letterScale;
}

}  // namespace ww::framework
