// Animation state machines. States have a name and a clip (a length and tracks that drive
// the scale, position or opacity of the object or of a named descendant). Transitions fire
// on a trigger, on a boolean parameter, or when a state's clip ends. The first state added
// is the entry state. Advanced in FrameStep::Animators of every frame, in scaled time.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Animated.h"
#include "engine/Ease.h"
#include "engine/Math.h"

namespace ww::engine {

struct AnimationCurve {
    std::vector<std::pair<float, float>> keys;  // (time, value), by time
    EaseType ease = EaseType::EaseInOutSine;    // between two keys
    float Evaluate(float time) const;
    static AnimationCurve Constant(float value) { return {{{0.f, value}}}; }
    static AnimationCurve Line(float from, float to, float length,
                               EaseType ease = EaseType::EaseInOutSine) {
        return {{{0.f, from}, {length, to}}, ease};
    }
};

enum class AnimatedProperty { Scale, PositionX, PositionY, Opacity };

struct AnimationTrack {
    std::string path;  // descendant path; "" = the animator's own object
    AnimatedProperty property = AnimatedProperty::Scale;
    AnimationCurve curve;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

class Animator : public Animated {
  public:
    Animator& AddState(std::string name, AnimationClip clip = {});
    // `from` "*" means any state.
    Animator& AddTriggerTransition(std::string from, std::string trigger, std::string to);
    Animator& AddBoolTransition(std::string from, std::string parameter, bool value,
                                std::string to);
    // When `from`'s clip has run its length, go to `to`.
    Animator& AddExitTransition(std::string from, std::string to);

    void SetTrigger(const std::string& name) { triggers_[name] = true; }
    void ResetTrigger(const std::string& name) { triggers_[name] = false; }
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;

    // Layer 0's current state; "" before any state was added.
    const std::string& CurrentStateName() const;
    bool IsInState(const std::string& name) const { return CurrentStateName() == name; }
    float stateTime() const { return stateTime_; }
    const AnimationClip* FindClip(const std::string& state) const;

    void Awake() override;
    void OnDestroy() override;
    void DescribeFields(nlohmann::json& out) const override;

    // FrameStep::Animators: transitions, then the clip at its new time.
    void Advance(float deltaTime) override;
    // The next Advance may change something: a clip still playing or looping, or a
    // transition waiting to fire (a trigger, a parameter, the end of the clip).
    bool Animating() const override;

  private:
    struct State {
        std::string name;
        AnimationClip clip;
    };
    struct Transition {
        enum class Kind { Trigger, Bool, Exit } kind;
        std::string from, to, parameter;
        bool value = false;
    };
    void Enter(size_t state);
    void Apply();
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, bool> triggers_;
    std::map<std::string, bool> bools_;
    size_t current_ = 0;
    float stateTime_ = 0;
};

}  // namespace ww::engine
