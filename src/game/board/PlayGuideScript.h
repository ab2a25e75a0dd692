// The gameplay scene's gentle guidance. On the very first level a hand drags over the first
// answer's letters, again and again, until the player's first touch of the wheel (or typed
// letter). On every level, 20 s of play without a found word pulses the shuffle button and
// 40 s the hint button, once each per level; with reduced motion a still arrow points at the
// button instead. Time counts only while no dialog is open, and a found word starts it again.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace ww::game {

class PlayGuideScript : public engine::Component {
  public:
    static constexpr float SHUFFLE_NUDGE_SECONDS = 20;
    static constexpr float HINT_NUDGE_SECONDS = 40;
    static constexpr float HAND_STEP_SECONDS = 0.5f;  // from one letter to the next
    static constexpr float HAND_REST_SECONDS = 0.7f;  // before and after each pass
    static constexpr float PULSE_SECONDS = 1.8f;

    // Set in the scene.
    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::GameObject> shuffleButton, hintButton;
    engine::Ref<engine::GameObject> shuffleArrow, hintArrow;  // the reduced-motion pointers

    void Start() override;
    void Update() override;
    void DescribeFields(nlohmann::json& out) const override;

  private:
    bool StartHand();
    void MoveHand(float dt);
    void StopHand();
    void Nudge(engine::GameObject* button, engine::GameObject* arrow);
    void Pulse(float dt);
    int SolvedLines() const;

    std::vector<int> handLetters_;  // the first answer's letters, by letter of the word
    float handClock_ = 0;
    bool handPending_ = false;  // on the first level, until the wheel has its letters
    bool handShown_ = false;
    float sinceFound_ = 0;
    int solved_ = 0;
    bool shuffleNudged_ = false, hintNudged_ = false;
    engine::Ref<engine::GameObject> pulsing_;
    float pulseClock_ = 0;
};

}  // namespace ww::game
