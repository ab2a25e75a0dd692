// Components: the behaviour attached to game objects.
//
// Lifecycle, in this order for every component:
//   Awake            once, when its object first becomes active after the component was
//                    added (for a scene or an instantiated template: after the whole tree
//                    was built, in the order the components were added);
//   Start            once, in FrameStep::Start of the first frame it is active and enabled;
//   Update           every later frame while active and enabled (FrameStep::Update, tree
//                    order: a parent's components before its children's);
//   OnApplicationPause(bool) / OnApplicationQuit   between frames, active components;
//   OnDestroy        when its object is destroyed (end of the frame), if it was awoken.
// An exception escaping any of these is caught by the engine, logged with the object's and
// the component's names, and the frame goes on.
// Routines and delayed calls started by a component belong to it: they never run after it
// is destroyed or while its object is inactive (they are dropped).
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace ww::engine {

class Engine;
class GameObject;

class Component : public Object {
  public:
    ~Component() override;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // The component's state for automation ("state"), under the game's own field names.
    virtual void DescribeFields(nlohmann::json& /*out*/) const {}

    GameObject& gameObject() const { return *gameObject_; }
    Engine& engine() const;
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool enabled = true;

    // The class name without namespaces, e.g. "WordRegionScript".
    std::string TypeName() const;

    // Starts a routine owned by this component; it runs up to its first wait at once.
    void StartCoroutine(Routine routine);
    // Calls `fn` once after `delay` seconds of scaled time, in a later frame at the earliest.
    void Invoke(std::function<void()> fn, float delay);

  private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
};

}  // namespace ww::engine
