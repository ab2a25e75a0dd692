// Game objects: a name, a tag, an active flag, a transform, a layout rectangle, components
// and children. An object owns its components and children (std::unique_ptr); a scene
// owns its root objects. Everything else refers to objects through Ref<GameObject>.
//
// Transform: local position, rotation about the depth axis (degrees, counter-clockwise) and
// scale, relative to the parent; world values are derived. Layout rectangle: `size` and
// `pivot` (0,0 bottom left .. 1,1 top right) in local units; the object's position is
// where its pivot stands.
// Destroy() marks an object and its subtree: nothing of it runs from then on, and it
// leaves the tree at the end of the frame, after every Update.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace ww::engine {

class Scene;

// A 2D affine transform with a depth offset and depth scale.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1;  // x' = a x + c y + tx ; y' = b x + d y + ty
    float tx = 0, ty = 0, tz = 0, sz = 1;
    Vec3 Apply(Vec3 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz};
    }
    Affine operator*(const Affine& o) const;
    Affine Inverse() const;
    static Affine Trs(Vec3 position, float rotationDegrees, Vec3 scale);
};

class GameObject : public Object {
  public:
    GameObject(std::string name, Scene& scene);
    ~GameObject() override;

    std::string name;
    std::string tag;

    Vec3 localPosition;
    float localRotation = 0;
    Vec3 localScale{1, 1, 1};
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    // Drawing order: objects draw by sorting layer first (see Engine::SetSortingLayers),
    // then in tree order. Unset: the parent's layer.
    std::optional<std::string> sortingLayer;

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    GameObject& child(size_t index) const { return *children_.at(index); }
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Re-parents (nullptr: a root of its scene). With worldPositionStays the object keeps
    // its world position, rotation and scale.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    GameObject& CreateChild(std::string childName);
    // A descendant by path ("Panel/ButtonOk") or, without '/', the first descendant with
    // that name in depth-first order.
    GameObject* Find(std::string_view nameOrPath) const;
    std::string path() const;
    Scene& scene() const { return *scene_; }

    // Activation.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // World transform.
    Affine LocalMatrix() const { return Affine::Trs(localPosition, localRotation, localScale); }
    Affine LocalToWorld() const;
    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vec3 lossyScale() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return LocalToWorld().Inverse().Apply(world); }
    // The layout rectangle in local units.
    Rect rect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_) {
            if (!includeInactive && !child->activeSelf()) continue;
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Marks this object and its subtree for destruction at the end of the frame.
    void Destroy();

  private:
    friend class Scene;
    friend class Engine;
    void Attach(std::unique_ptr<Component> component);
    void MarkSubtreeDestroying();
    std::unique_ptr<GameObject> Detach();
    void AdoptChild(std::unique_ptr<GameObject> child, int index = -1);
    void SetSceneRecursive(Scene& scene);

    Scene* scene_;
    GameObject* parent_ = nullptr;
    bool active_ = true;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace ww::engine
