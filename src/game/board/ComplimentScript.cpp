/*
 * Puts one praise text on the banner's label and starts its animation. Both public ways in ask
 * whether the animator rests in its idle state and drop the request if not; what passes ends in
 * the same private step, which sets the text before it fires the trigger.
 */
#include "game/board/ComplimentScript.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "framework/AccessOptions.h"
#include "framework/CUtils.h"

namespace ww::game {

void ComplimentScript::Awake() {
    if (!anim) anim = gameObject().GetComponent<engine::Animator>();
}

bool ComplimentScript::IsAvailable2Show() const {
    auto* animator = anim.get();
    return animator && animator->IsInState(IDLE_STATE);
}

void ComplimentScript::ShowRandom() {
    if (!IsAvailable2Show()) return;
    Play(sprites.empty() ? std::string() : framework::CUtils::GetRandom(sprites));
}

void ComplimentScript::Show(Type type) {
    if (!IsAvailable2Show()) return;
    auto index = size_t(type);
    if (index >= sprites.size()) {
        engine::Log::Error("ComplimentScript: no banner for kind " + std::to_string(index));
        return;
    }
    Play(sprites[index]);
}

void ComplimentScript::Play(const std::string& sprite) {
    if (auto* label = sRenderer.get()) label->text = sprite;
    // `anim` needs no null check here: both callers have passed IsAvailable2Show, which is false
    // without an animator.
    anim->SetTrigger(framework::AccessOptions::reducedMotion() ? STILL_TRIGGER : SHOW_TRIGGER);
}

void ComplimentScript::DescribeFields(nlohmann::json& out) const {
    out["isAvailable2Show"] = IsAvailable2Show();
    if (auto* label = sRenderer.get()) out["sprite"] = label->text;
}

}  // namespace ww::game
