/*
 * Implements the object tree: 2D affine matrices with a separate z scale and offset, parent and
 * child ownership, activation and destruction marks. A parent owns its children and a scene owns
 * its roots, so moving an object means detaching its unique_ptr and handing it to the new owner.
 * World values are computed from the local fields up the parent chain on each call, with nothing
 * cached. Activation, new components and destruction requests are passed to the engine through the
 * scene, so scene_ has to be right for the whole subtree.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace ww::engine {

// The result applies o first and then this matrix, so a parent goes on the left. A parent at x 10
// with scale 2 puts a child at x 3 at 2 * 3 + 10 = 16.
Affine Affine::operator*(const Affine& o) const {
    Affine r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.sz = sz * o.sz;
    r.tz = sz * o.tz + tz;
    return r;
}

Affine Affine::Inverse() const {
    Affine r;
    float det = a * d - b * c;
    // A collapsed scale has determinant 0; the tiny substitute keeps its sign and avoids dividing
    // by zero, at the price of huge factors.
    if (std::fabs(det) < 1e-20f) det = det < 0 ? -1e-20f : 1e-20f;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // Uses the already inverted r.a to r.d, so these must be set first.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.sz = std::fabs(sz) < 1e-20f ? 1e20f : 1 / sz;
    r.tz = -tz * r.sz;
    return r;
}

Affine Affine::Trs(Vec3 p, float rotationDegrees, Vec3 s) {
    float cs = 1, sn = 0;
    if (rotationDegrees != 0) {
        cs = std::cos(rotationDegrees * DEG2RAD);
        sn = std::sin(rotationDegrees * DEG2RAD);
    }
    // Scales, then rotates, then translates. With 90 degrees and scale (2, 1), a is about 0 and b
    // is 2, so the point (1, 0) lands at (0, 2) from p.
    Affine m;
    m.a = cs * s.x;
    m.b = sn * s.x;
    m.c = -sn * s.y;
    m.d = cs * s.y;
    m.tx = p.x;
    m.ty = p.y;
    m.tz = p.z;
    m.sz = s.z;
    return m;
}

GameObject::GameObject(std::string objectName, Scene& scene)
    : name(std::move(objectName)), scene_(&scene) {}

GameObject::~GameObject() {
    // Children first, then components, so nothing outlives what it was built on.
    children_.clear();
    components_.clear();
}

// Gives -1 when the owner's list does not hold this object, as after Detach; SetSiblingIndex
// relies on that to stop.
int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int current = siblingIndex();
    if (current < 0) return;
    // The index counts positions after the removal below, so size - 1 means the end: moving A to 2
    // in [A, B, C] leaves [B, C], then gives [B, C, A].
    index = std::clamp(index, 0, int(list.size()) - 1);
    auto self = std::move(list[size_t(current)]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(self));
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

// Ownership passes to the caller, and dropping the result destroys the object. scene_ still names
// the old scene until an adopter changes it.
std::unique_ptr<GameObject> GameObject::Detach() {
    if (!parent_) return scene_->DetachRoot(*this);
    auto& list = parent_->children_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == this) {
            auto self = std::move(*it);
            list.erase(it);
            parent_ = nullptr;
            return self;
        }
    }
    return nullptr;
}

// A negative index or one past the last child appends. Local position, rotation and scale are
// kept, so the object moves in the world unless the caller corrects it.
void GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
    child->parent_ = this;
    child->SetSceneRecursive(*scene_);
    if (index < 0 || size_t(index) >= children_.size())
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
}

void GameObject::SetSceneRecursive(Scene& scene) {
    scene_ = &scene;
    for (auto& c : children_)
        c->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // World values and activity must be read before Detach, because they depend on the old parent
    // chain.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    bool wasActive = activeInHierarchy();
    // Without a new parent the object becomes a root of the scene it is already in.
    Scene& targetScene = newParent ? newParent->scene() : *scene_;
    auto self = Detach();
    if (!self) return;
    if (newParent)
        newParent->AdoptChild(std::move(self));
    else
        targetScene.AdoptRoot(std::move(self));
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // Under a parent scale of 2, a world scale of 6 becomes 3 locally. A parent axis of almost
        // 0 cannot be divided out, so the world value is kept.
        auto safeDiv = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
        localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                      safeDiv(worldScale.z, parentScale.z)};
    }
    if (!wasActive && activeInHierarchy()) scene_->engine().OnActivated(*this);
}

GameObject& GameObject::CreateChild(std::string childName) {
    return scene_->CreateObject(std::move(childName), this);
}

// A path takes one direct child per part, the first with that name, and does not go back: "A/B"
// fails if the first A has no B, even when a second A has one. A plain name is searched depth
// first, a child's whole subtree before its next sibling. Inactive objects are found too.
GameObject* GameObject::Find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        const GameObject* node = this;
        size_t start = 0;
        while (node && start <= nameOrPath.size()) {
            size_t slash = nameOrPath.find('/', start);
            std::string_view part = nameOrPath.substr(
                start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
            const GameObject* next = nullptr;
            for (auto& c : node->children_)
                if (c->name == part) {
                    next = c.get();
                    break;
                }
            node = next;
            if (slash == std::string_view::npos) break;
            start = slash + 1;
        }
        return const_cast<GameObject*>(node == this ? nullptr : node);
    }
    for (auto& c : children_) {
        if (c->name == nameOrPath) return c.get();
        if (auto* found = c->Find(nameOrPath)) return found;
    }
    return nullptr;
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

// The engine hears only of a change from inactive to active in the hierarchy. Under an inactive
// parent just the flag changes, and the later activation of that parent makes the call.
void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    bool wasActive = activeInHierarchy();
    active_ = active;
    if (!wasActive && activeInHierarchy()) scene_->engine().OnActivated(*this);
}

Affine GameObject::LocalToWorld() const {
    Affine m = LocalMatrix();
    for (const GameObject* p = parent_; p; p = p->parent_)
        m = p->LocalMatrix() * m;
    return m;
}

Vec3 GameObject::position() const {
    return parent_ ? parent_->LocalToWorld().Apply(localPosition) : localPosition;
}

void GameObject::SetPosition(Vec3 world) {
    localPosition = parent_ ? parent_->LocalToWorld().Inverse().Apply(world) : world;
}

// Angles are summed without wrapping, so 300 under 90 gives 390.
float GameObject::rotation() const {
    float r = localRotation;
    for (const GameObject* p = parent_; p; p = p->parent_)
        r += p->localRotation;
    return r;
}

void GameObject::SetRotation(float worldDegrees) {
    localRotation = worldDegrees - (parent_ ? parent_->rotation() : 0.f);
}

Vec3 GameObject::lossyScale() const {
    Affine m = LocalToWorld();
    float sx = std::sqrt(m.a * m.a + m.b * m.b);
    float sy = std::sqrt(m.c * m.c + m.d * m.d);
    // A mirrored matrix shows only in the determinant's sign, which is put on y: a local scale of
    // (-1, 1) reads back as (1, -1).
    if (m.a * m.d - m.b * m.c < 0) sy = -sy;
    return {sx, sy, m.sz};
}

// gameObject_ is set before the engine is told, so the component can reach its object. On an
// object already being destroyed it is only marked, and the engine never hears of it.
void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    if (IsDestroying()) {
        ref.MarkDestroying();
        return;
    }
    scene_->engine().OnComponentAdded(ref);
}

void GameObject::MarkSubtreeDestroying() {
    MarkDestroying();
    for (auto& c : components_)
        c->MarkDestroying();
    for (auto& child : children_)
        child->MarkSubtreeDestroying();
}

// Only marks the subtree and files the request; the objects stay in the tree for now. Since
// descendants are marked too, destroying one of them afterwards does nothing more.
void GameObject::Destroy() {
    if (IsDestroying()) return;
    MarkSubtreeDestroying();
    scene_->engine().OnDestroyRequested(*this);
}

}  // namespace ww::engine
