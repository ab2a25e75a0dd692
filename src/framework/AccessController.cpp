/*
 * Turns the saved access options into engine state: colour map, letter scale and font face. Apply
 * works all three out together, at Start, on an option change and when a scene sets or clears its
 * palette; OnDestroy puts defaults back. ScenePalette reaches the controller through the static
 * `instance`, so its Start takes effect only after the controller's Awake.
 */
#include "framework/AccessController.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/AccessOptions.h"

namespace ww::framework {

AccessController* AccessController::instance = nullptr;

void AccessController::Awake() {
    instance = this;
}

void AccessController::SetScenePalette(std::string name, ColorMap map) {
    sceneName_ = std::move(name);
    scenePalette_ = std::move(map);
    Apply();
}

// A clear under a name that has since been replaced is ignored, so a newer scene's palette
// survives the older one's late teardown.
void AccessController::ClearScenePalette(const std::string& name) {
    if (name != sceneName_) return;
    sceneName_.clear();
    scenePalette_ = nullptr;
    Apply();
}

void AccessController::Start() {
    Apply();
    AccessOptions::onChanged().AddListener([this](AccessOptions::Option) { Apply(); }, this);
}

void AccessController::OnDestroy() {
    if (instance == this) instance = nullptr;
    engine().colorMap = nullptr;
    engine().letterScale = 1;
    engine().fontFace = engine::FontFace::Default;
}

void AccessController::Apply() {
    // The insert succeeds only for a text not seen before, so repeated passes log each damage
    // once.
    for (std::string& damage : AccessOptions::SavedDamage())
        if (toldDamage_.insert(damage).second) engine::Log::Error(damage);
    // The scene's palette stays stored under high contrast and returns when that is switched off.
    engine().colorMap = AccessOptions::highContrast() ? highContrast : scenePalette_;
    engine().letterScale = AccessOptions::LetterScale();
    const AccessOptions::FontChoice& font = AccessOptions::font();
    const bool present = engine().backend().text().HasFace(font.face);
    // Said once per choice: the choice stays saved for when the font is installed again.
    if (!present && missingFont_ != font.key)
        engine::Log::Info("Fonts: " + std::string(font.caption) +
                          " is not installed; the text is drawn in the default font");
    // Emptied once the face is present, so losing the same font later is logged again.
    missingFont_ = present ? std::string_view{} : font.key;
    engine().fontFace = present ? font.face : engine::FontFace::Default;
}

void AccessController::DescribeFields(nlohmann::json& out) const {
    const bool contrast = AccessOptions::highContrast() && highContrast;
    out["highContrast"] = contrast;
    out["palette"] = contrast ? "high contrast" : sceneName_.empty() ? "default" : sceneName_;
    out["letterScale"] = engine().letterScale;
    out["font"] = AccessOptions::FontOf(engine().fontFace).key;
}

void ScenePalette::Start() {
    if (auto* access = AccessController::instance) access->SetScenePalette(name, map);
}

void ScenePalette::OnDestroy() {
    if (auto* access = AccessController::instance) access->ClearScenePalette(name);
}

}  // namespace ww::framework
