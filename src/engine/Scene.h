// A scene: a named set of root objects with a build index. Scenes are built by builder
// functions registered with the engine; the engine replaces the active scene when asked
// (LoadScene) and keeps a separate persistent scene for objects that live across loads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

namespace ww::engine {

class Engine;

class Scene {
  public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    Engine& engine() const { return engine_; }

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    GameObject* Find(std::string_view nameOrPath) const;

  private:
    friend class GameObject;
    friend class Engine;
    std::unique_ptr<GameObject> DetachRoot(GameObject& object);
    void AdoptRoot(std::unique_ptr<GameObject> object, int index = -1);

    Engine& engine_;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;
// A template builds one object (already created and named by the caller) and its subtree.
using Template = std::function<void(GameObject&)>;

}  // namespace ww::engine
