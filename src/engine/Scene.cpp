/*
 * A scene owns its root objects, and each child is handed to its parent. Objects are created
 * detached and then adopted, while DetachRoot and AdoptRoot pass ownership out and back in.
 * Searches go through the roots in order.
 */
#include "engine/Scene.h"

#include "engine/Engine.h"

namespace ww::engine {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    // A parent's own scene takes precedence over the one this was called on.
    auto object = std::make_unique<GameObject>(std::move(name), parent ? parent->scene() : *this);
    GameObject& ref = *object;
    if (parent)
        parent->AdoptChild(std::move(object));
    else
        AdoptRoot(std::move(object));
    return ref;
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    auto slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    for (auto& root : roots_) {
        if (slash == std::string_view::npos) {
            if (root->name == nameOrPath) return root.get();
            if (auto* found = root->Find(nameOrPath)) return found;
        } else if (root->name == first) {
            // A failed search moves on, so a later root of the same name can still match "A/B".
            if (auto* found = root->Find(nameOrPath.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject& object) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
        if (it->get() == &object) {
            // Ownership moves out before the erase, which would otherwise destroy the object.
            auto self = std::move(*it);
            roots_.erase(it);
            return self;
        }
    }
    return nullptr;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> object, int index) {
    object->parent_ = nullptr;
    object->SetSceneRecursive(*this);
    // With three roots, index 1 inserts before the second; -1 or 3 appends.
    if (index < 0 || size_t(index) >= roots_.size())
        roots_.push_back(std::move(object));
    else
        roots_.insert(roots_.begin() + index, std::move(object));
}

}  // namespace ww::engine
