/*
 * Finds the topmost touch target at a point and turns the frame's pointer state into press, hover
 * and click on buttons. Raycast walks the active scene, then the persistent one, and each hit
 * record keeps the best target met so far; ButtonAbove climbs from that target to a button.
 * Dispatch goes through both by way of ButtonAt, and between frames keeps the pressed and the
 * hovered button as references, mirrored by flags on the buttons themselves.
 */
#include "engine/PointerDispatcher.h"

#include "engine/DrawWalk.h"
#include "engine/Engine.h"
#include "engine/UiElement.h"

namespace ww::engine {

using detail::WalkDrawable;

GameObject* PointerDispatcher::RaycastTopmost(Vec2 screen) const {
    RaycastHit hit;
    hit.world = engine_.camera().ScreenToWorldPoint({screen.x, screen.y, 0});
    hit.canvas = Camera::WorldToCanvas(hit.world);
    Raycast({&hit, 1});
    return hit.object;
}

std::vector<GameObject*> PointerDispatcher::RaycastTopmost(const std::vector<Vec2>& screens) const {
    std::vector<RaycastHit> hits(screens.size());
    for (std::size_t i = 0; i < screens.size(); ++i) {
        hits[i].world = engine_.camera().ScreenToWorldPoint({screens[i].x, screens[i].y, 0});
        hits[i].canvas = Camera::WorldToCanvas(hits[i].world);
    }
    Raycast(hits);
    std::vector<GameObject*> objects;
    objects.reserve(hits.size());
    for (const RaycastHit& hit : hits)
        objects.push_back(hit.object);
    return objects;
}

void PointerDispatcher::Raycast(std::span<RaycastHit> hits) const {
    size_t order = 0;
    for (const Scene* scene : {static_cast<const Scene*>(engine_.activeScene()),
                               static_cast<const Scene*>(&engine_.persistentScene())}) {
        if (!scene) continue;
        for (auto& root : scene->roots()) {
            WalkDrawable(
                engine_, *root, WalkState{}, [&](const GameObject& o, const WalkState& st) {
                    // Counts each object the walk hands over, even those skipped below, and runs
                    // on through both scenes, so at equal layers a target in the persistent scene
                    // beats one in the active scene.
                    ++order;
                    if (!st.blocksRaycasts) return;
                    bool target = false;
                    for (auto& comp : o.components())
                        if (auto* e = dynamic_cast<const UiElement*>(comp.get()))
                            target = target || (e->enabled && e->CatchesTouches());
                    if (!target) return;
                    for (RaycastHit& hit : hits) {
                        if (st.clip && !st.clip->Contains(hit.canvas)) continue;
                        // The clip is tested in canvas space, the rectangle in the object's own
                        // space. The point borrows the object's z so that depth does not enter the
                        // conversion.
                        Vec3 local =
                            o.InverseTransformPoint({hit.world.x, hit.world.y, o.position().z});
                        if (!o.rect().Contains({local.x, local.y})) continue;
                        // Layer decides first, then the later visit: layer 1 at order 4 beats
                        // layer 0 at order 9, while within one layer order 9 beats order 4.
                        if (!hit.object || st.layer > hit.layer ||
                            (st.layer == hit.layer && order > hit.order)) {
                            hit.object = const_cast<GameObject*>(&o);
                            hit.layer = st.layer;
                            hit.order = order;
                        }
                    }
                });
        }
    }
}

Pressable* PointerDispatcher::ButtonAbove(GameObject* hit) {
    // The nearest button settles the answer: a disabled one gives nullptr, and the search does not
    // go on to an enabled button further up.
    for (GameObject* o = hit; o; o = o->parent())
        if (auto* b = o->GetComponent<Pressable>()) return b->enabled ? b : nullptr;
    return nullptr;
}

void PointerDispatcher::CancelPendingClick() {
    if (Pressable* pressed = pressed_.get()) pressed->pressed_ = false;
    pressed_.reset();
}

void PointerDispatcher::Forget(const Scene& scene) {
    if (auto* pressed = pressed_.getEvenIfDestroying())
        if (&pressed->gameObject().scene() == &scene) pressed_.reset();
}

void PointerDispatcher::Dispatch(Input& input, Backend& backend) {
    const PointerState& p = input.pointer();
    if (p.pressedThisFrame) {
        if (Pressable* old = pressed_.get()) old->pressed_ = false;
        pressed_.reset();
        Pressable* b = ButtonAt(p.position);
        if (b && b->IsInteractable()) {
            b->pressed_ = true;
            pressed_ = Ref<Pressable>(b);
        }
    }
    Pressable* hovered = nullptr;
    // Nothing is hovered while the pointer is held, so a press also ends the hover of the button
    // it lands on.
    if (input.hover() && !p.held) {
        hovered = ButtonAt(*input.hover());
        if (hovered && !hovered->IsInteractable()) hovered = nullptr;
    }
    if (Pressable* old = hovered_.get(); old != hovered) {
        if (old) old->hovered_ = false;
        hovered_ = hovered ? Ref<Pressable>(hovered) : Ref<Pressable>();
        if (hovered) hovered->hovered_ = true;
    }
    backend.SetPointerCursor(hovered != nullptr);
    if (p.releasedThisFrame) {
        Pressable* pressed = pressed_.get();
        // Dropped before the click runs, so a handler that calls back into this class finds no
        // press in progress.
        pressed_.reset();
        if (pressed) {
            pressed->pressed_ = false;
            // The button is looked up afresh: sliding off it, or its becoming non-interactable
            // since the press, means no click.
            if (ButtonAt(p.position) == pressed && pressed->IsInteractable())
                engine_.Guard(*pressed, "onClick", [&] { pressed->Click(); });
        }
    }
}

}  // namespace ww::engine
