/*
 * Turns each change of the drag chain into a sound and a marking of the wheel. Start subscribes to
 * the line drawer, and from then on OnChainChanged does the work: it compares the new length with
 * the last one to decide on a tick, then repaints every slot from the chain. The dots are built
 * lazily by EnsureDots and afterwards only switched on and off.
 */
#include "game/wheel/WheelFeedbackScript.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "framework/Sound.h"
#include "game/wheel/LineDrawerScript.h"
#include "game/wheel/PanScript.h"

namespace ww::game {

void WheelFeedbackScript::Start() {
    if (!wheel) wheel = PanScript::instance;
    if (!lineDrawer) lineDrawer = LineDrawerScript::instance;
    if (LineDrawerScript* drawer = lineDrawer.get())
        drawer->onChainChanged.AddListener(
            [this](const std::vector<int>& chain) { OnChainChanged(chain); }, this);
}

void WheelFeedbackScript::OnChainChanged(const std::vector<int>& chain) {
    // Only growth ticks: going from two letters to three plays position 2, and stepping back to
    // two is silent. A longer chain has at least one letter, so the position is never negative.
    if (chain.size() > chainLength_) PlayTick(int(chain.size()) - 1);
    chainLength_ = chain.size();
    MarkLetters(chain);
}

void WheelFeedbackScript::PlayTick(int position) {
    auto* sound = framework::Sound::instance;
    if (letterClip.empty() || !sound || !sound->audioSource) return;
    // On the effects channel, so the player's sound switch silences it like every effect.
    sound->audioSource->PlayOneShot(letterClip, 1.f, letterPitch ? letterPitch(position) : 1.f);
}

void WheelFeedbackScript::MarkLetters(const std::vector<int>& chain) {
    PanScript* pan = wheel.get();
    if (!pan) return;
    if (!chain.empty()) EnsureDots();
    // The chain holds slots, while the labels are stored by letter, so `indexes` translates. With
    // indexes 2, 0, 1 and slot 0 chosen, label 2 is coloured and dot 0 is shown.
    for (int slot = 0; slot < int(pan->indexes.size()); ++slot) {
        bool chosen = std::find(chain.begin(), chain.end(), slot) != chain.end();
        int letter = pan->indexes[size_t(slot)];
        if (letter >= 0 && letter < int(pan->letterTexts.size()))
            if (engine::Text* label = pan->letterTexts[size_t(letter)].get())
                label->color = chosen ? selectedLetterColor : letterColor;
        if (slot < int(dots_.size()))
            if (engine::GameObject* dot = dots_[size_t(slot)].get()) dot->SetActive(chosen);
    }
}

void WheelFeedbackScript::EnsureDots() {
    PanScript* pan = wheel.get();
    engine::GameObject* centre = pan ? pan->centerPoint.get() : nullptr;
    // Existing dots are kept while their number matches the wheel's positions; a different number
    // rebuilds them all.
    if (!centre || !selectionDot || dots_.size() == pan->letterLocalPositions.size()) return;
    for (auto& dot : dots_)
        if (engine::GameObject* object = dot.get()) object->Destroy();
    dots_.clear();
    for (size_t k = 0; k < pan->letterLocalPositions.size(); ++k) {
        engine::GameObject& dot =
            engine().Instantiate(selectionDot, "Selection" + std::to_string(k), centre);
        dot.localPosition = pan->letterLocalPositions[k];
        // First among the centre's children: behind every letter.
        dot.SetSiblingIndex(0);
        dot.SetActive(false);
        dots_.emplace_back(dot);
    }
}

void WheelFeedbackScript::DescribeFields(nlohmann::json& out) const {
    // Made an array explicitly, so with no dots it is written as [] and not as null.
    nlohmann::json marked = nlohmann::json::array();
    for (size_t k = 0; k < dots_.size(); ++k)
        if (engine::GameObject* dot = dots_[k].get(); dot && dot->activeSelf())
            marked.push_back(int(k));
    out["markedSlots"] = marked;
}

}  // namespace ww::game
