/*
 * Plays clips on a game object and its descendants, with one current state and a clock for it.
 * Callers build up states and transitions, then set triggers and booleans; Advance reads these,
 * changes state at most once, moves the clock on and calls Apply to write the clip's values into
 * the targets. Transitions are tried in the order they were added, so that order is their
 * priority. Animating applies the same conditions without changing anything, so a new kind of
 * transition has to be added to both.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace ww::engine {

// Holds the first value before the first key and the last value after the last one. In between it
// eases within the pair around `time`: keys (0, 0) and (2, 10) at time 1 give u = 0.5, which a
// sine in-out ease turns into 5. Two inner keys at one time make a step: the earlier value at that
// time, the later one just after.
float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().first) return keys.front().second;
    if (time >= keys.back().first) return keys.back().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].first) {
            auto [t0, v0] = keys[i - 1];
            auto [t1, v1] = keys[i];
            float u = t1 > t0 ? (time - t0) / (t1 - t0) : 1.f;
            return v0 + (v1 - v0) * ApplyEase(ease, u);
        }
    }
    return keys.back().second;
}

// Names are not checked for duplicates; lookups take the first match, so a second state of the
// same name is never reached by a transition.
Animator& Animator::AddState(std::string name, AnimationClip clip) {
    states_.push_back({std::move(name), std::move(clip)});
    return *this;
}

Animator& Animator::AddTriggerTransition(std::string from, std::string trigger, std::string to) {
    transitions_.push_back(
        {Transition::Kind::Trigger, std::move(from), std::move(to), std::move(trigger)});
    return *this;
}

Animator& Animator::AddBoolTransition(std::string from, std::string parameter, bool value,
                                      std::string to) {
    transitions_.push_back(
        {Transition::Kind::Bool, std::move(from), std::move(to), std::move(parameter), value});
    return *this;
}

Animator& Animator::AddExitTransition(std::string from, std::string to) {
    transitions_.push_back({Transition::Kind::Exit, std::move(from), std::move(to), {}});
    return *this;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

// Returns a reference, so the empty case needs a string that outlives the call.
const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    return states_.empty() ? none : states_[current_].name;
}

// The pointer leads into the vector of states, so a later AddState may invalidate it.
const AnimationClip* Animator::FindClip(const std::string& state) const {
    for (auto& s : states_)
        if (s.name == state) return &s.clip;
    return nullptr;
}

// Poses the entry state at time 0, so its first values are in place before the first Advance.
void Animator::Awake() {
    engine().RegisterAnimator(*this);
    if (!states_.empty()) Apply();
}

void Animator::OnDestroy() {}

// Restarts the clock even when the state is entered again from itself. The pose is left to the
// caller's Apply.
void Animator::Enter(size_t state) {
    current_ = state;
    stateTime_ = 0;
}

void Animator::Advance(float deltaTime) {
    if (states_.empty()) return;
    auto indexOf = [&](const std::string& name) -> std::optional<size_t> {
        for (size_t i = 0; i < states_.size(); ++i)
            if (states_[i].name == name) return i;
        return std::nullopt;
    };
    // One transition per frame, the first that applies, as a state machine layer does.
    const std::string& here = states_[current_].name;
    for (auto& tr : transitions_) {
        if (tr.from != "*" && tr.from != here) continue;
        bool fire = false;
        if (tr.kind == Transition::Kind::Trigger) {
            auto it = triggers_.find(tr.parameter);
            fire = it != triggers_.end() && it->second;
            // A trigger is used up only by the transition it fires; one that no transition from
            // this state listens to stays set for a later state.
            if (fire) it->second = false;
        } else if (tr.kind == Transition::Kind::Bool) {
            // An unset parameter counts as false. The check on the target keeps a "*" transition
            // from restarting its own state every frame while the parameter holds.
            fire = GetBool(tr.parameter) == tr.value && tr.to != here;
        } else {
            const auto& clip = states_[current_].clip;
            // Tested before the clock moves, so the end pose is applied for a frame first: with
            // length 0.5, a step from 0.48 to 0.58 shows the end, and the next Advance leaves.
            fire = !clip.loop && stateTime_ >= clip.length;
        }
        if (!fire) continue;
        if (auto next = indexOf(tr.to)) Enter(*next);
        break;
    }
    stateTime_ += deltaTime;
    Apply();
}

bool Animator::Animating() const {
    if (states_.empty()) return false;
    const State& here = states_[current_];
    const AnimationClip& clip = here.clip;
    if (!clip.tracks.empty() && (clip.loop ? clip.length > 0 : stateTime_ < clip.length))
        return true;
    for (auto& tr : transitions_) {
        if (tr.from != "*" && tr.from != here.name) continue;
        switch (tr.kind) {
            case Transition::Kind::Trigger: {
                auto it = triggers_.find(tr.parameter);
                if (it != triggers_.end() && it->second) return true;
                break;
            }
            case Transition::Kind::Bool:
                if (GetBool(tr.parameter) == tr.value && tr.to != here.name) return true;
                break;
            // True even before the clip has ended, since the clock has to keep running to reach
            // the exit.
            case Transition::Kind::Exit:
                if (!clip.loop) return true;
                break;
        }
    }
    return false;
}

void Animator::Apply() {
    const AnimationClip& clip = states_[current_].clip;
    float t = stateTime_;
    // Only the sampling time wraps, not the clock: 2.5 in a clip of length 1 samples at 0.5.
    if (clip.loop && clip.length > 0) t = std::fmod(t, clip.length);
    for (auto& track : clip.tracks) {
        // Looked up on each call, so a descendant that is missing now is skipped and picked up
        // once it exists.
        GameObject* target = track.path.empty() ? &gameObject() : gameObject().Find(track.path);
        if (!target) continue;
        float v = track.curve.Evaluate(t);
        switch (track.property) {
            case AnimatedProperty::Scale:
                target->localScale = {v, v, target->localScale.z};
                break;
            case AnimatedProperty::PositionX:
                target->localPosition.x = v;
                break;
            case AnimatedProperty::PositionY:
                target->localPosition.y = v;
                break;
            case AnimatedProperty::Opacity: {
                auto* group = target->GetComponent<CanvasGroup>();
                // Opacity works through a group, so it fades the target's whole subtree; the group
                // is added on first use.
                if (!group) group = &target->AddComponent<CanvasGroup>();
                group->alpha = v;
                break;
            }
        }
    }
}

void Animator::DescribeFields(nlohmann::json& out) const {
    out["state"] = CurrentStateName();
    out["stateTime"] = stateTime_;
}

}  // namespace ww::engine
