#include "framework/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "framework/DefaultButton.h"
#include "framework/KeyShortcut.h"
#include "framework/ReadAloud.h"
#include "framework/Slider.h"

namespace ww::framework {

using namespace ww::engine;

KeyboardFocus* KeyboardFocus::instance = nullptr;

namespace {

// Rows closer than this (window px) read as one row.
constexpr float ROW_TOLERANCE = 24;

Vec2 Centre(const Rect& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

void Collect(const GameObject& o, std::vector<Button*>& out) {
    if (!o.activeSelf() || o.IsDestroying()) return;
    if (auto* b = o.GetComponent<Button>()) out.push_back(const_cast<Button*>(b));
    for (auto& child : o.children())
        Collect(*child, out);
}

// The scroll views that move `o`, innermost first: lists that scroll freely (paged views turn
// by pages, so the focus does not reach into the pages out of sight).
std::vector<ScrollRect*> ScrollViewsOf(const GameObject& o) {
    std::vector<ScrollRect*> views;
    for (const GameObject* p = o.parent(); p; p = p->parent())
        if (auto* scroll = const_cast<ScrollRect*>(p->GetComponent<ScrollRect>());
            scroll && scroll->enabled && scroll->pageWidth <= 0 && scroll->Holds(o))
            views.push_back(scroll);
    return views;
}

Rect Clipped(const Rect& r, Vec2 window) {
    const float x0 = std::max(r.x, 0.f), y0 = std::max(r.y, 0.f);
    const float x1 = std::min(r.x + r.w, window.x), y1 = std::min(r.y + r.h, window.y);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace

void KeyboardFocus::Awake() {
    instance = this;
}

void KeyboardFocus::OnDestroy() {
    if (instance == this) instance = nullptr;
}

std::vector<Button*> KeyboardFocus::Candidates() const {
    Engine& e = engine();
    std::vector<Button*> all;
    for (Scene* scene : {e.activeScene(), &e.persistentScene()})
        if (scene)
            for (auto& root : scene->roots())
                Collect(*root, all);
    const Vec2 window = e.camera().windowSize();
    std::vector<std::pair<Vec2, Button*>> found, hidden;
    std::vector<Vec2> centres;
    for (Button* b : all) {
        if (!b->enabled || !b->IsInteractable()) continue;
        Vec2 c = Centre(e.ScreenRect(b->gameObject()));
        const std::vector<ScrollRect*> views = ScrollViewsOf(b->gameObject());
        const bool scrolledOut = std::any_of(views.begin(), views.end(), [&](ScrollRect* view) {
            return !Clipped(e.ScreenRect(view->gameObject()), window).Contains(c);
        });
        if (scrolledOut) {
            hidden.push_back({c, b});
            continue;
        }
        if (c.x < 0 || c.y < 0 || c.x > window.x || c.y > window.y) continue;
        found.push_back({c, b});
        centres.push_back(c);
    }
    // What a finger at the centre would press: covered buttons (under a dialog, or scrolled
    // out of their view) are not reachable, so they take no focus either.
    const std::vector<GameObject*> hits = e.pointerDispatcher().RaycastTopmost(centres);
    std::vector<std::pair<Vec2, Button*>> reachable;
    std::vector<const ScrollRect*> inFront;
    for (std::size_t i = 0; i < found.size(); ++i)
        if (PointerDispatcher::ButtonAbove(hits[i]) == found[i].second) {
            reachable.push_back(found[i]);
            for (ScrollRect* view : ScrollViewsOf(found[i].second->gameObject()))
                inFront.push_back(view);
        }
    // A button scrolled out of sight takes the focus (which scrolls it back in) while its list
    // is in front: while a finger could press a button of the list that shows.
    for (const auto& [centre, button] : hidden)
        for (ScrollRect* view : ScrollViewsOf(button->gameObject()))
            if (std::find(inFront.begin(), inFront.end(), view) != inFront.end()) {
                reachable.push_back({centre, button});
                break;
            }
    found = std::move(reachable);
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (std::fabs(a.first.y - b.first.y) > ROW_TOLERANCE) return a.first.y < b.first.y;
        return a.first.x < b.first.x;
    });
    std::vector<Button*> out;
    for (auto& f : found)
        out.push_back(f.second);
    return out;
}

Button* KeyboardFocus::focused() const {
    if (!visible_) return nullptr;
    return focused_.get();
}

void KeyboardFocus::Update() {
    const Input& input = engine().input();
    if (input.pointer().pressedThisFrame) visible_ = false;
    // Finding the candidates walks the scenes: only while the ring shows or a key comes in,
    // not in every frame of a player who only touches.
    if (!visible_ && input.keys().empty()) {
        PlaceRing();
        return;
    }
    auto candidates = Candidates();
    Button* current = focused_.get();
    if (current && std::find(candidates.begin(), candidates.end(), current) == candidates.end())
        current = nullptr;
    // A dialog that opens or closes takes the focus with it: the ring lands on the main
    // button of what is now in front, else on its first.
    if (!current) {
        typed_ = false;
        auto main = std::find_if(candidates.begin(), candidates.end(), [](Button* b) {
            return b->gameObject().GetComponent<DefaultButton>() != nullptr;
        });
        focused_ = main != candidates.end() ? *main
                   : candidates.empty()     ? nullptr
                                            : candidates.front();
    }
    for (const KeyEvent& key : input.keys()) {
        switch (key.code) {
            case KeyCode::Tab:
            case KeyCode::Up:
            case KeyCode::Down:
            case KeyCode::Left:
            case KeyCode::Right:
                Move(key, candidates);
                break;
            case KeyCode::Enter:
            case KeyCode::Space:
                if (key.code == KeyCode::Space && SpaceIsAShortcut(candidates)) break;
                Press();
                candidates = Candidates();  // the press may have opened or closed a dialog
                break;
            case KeyCode::Letter:
            case KeyCode::Backspace:
                visible_ = false;  // spelling, not moving around
                typed_ = true;
                break;
            default:
                break;
        }
    }
    // The ring's button is said as it moves, and scrolled into view; pointer players never
    // see the ring, so they hear nothing of it and their lists stay where they put them.
    Button* now = focused();
    if (now != spoken_.get()) {
        spoken_ = now;
        if (now) {
            // With a button's height around it: the ring, and what stands beside the button
            // (a switch's two-line caption), show with it.
            for (ScrollRect* view : ScrollViewsOf(now->gameObject()))
                view->ScrollIntoView(now->gameObject(), now->gameObject().size.y);
            ReadAloud::Say(ReadAloud::NameOf(now->gameObject()), SpeechImportance::Chatter);
        }
    }
    PlaceRing();
}

void KeyboardFocus::Move(const KeyEvent& key, const std::vector<Button*>& candidates) {
    if (candidates.empty()) return;
    Button* current = focused_.get();
    auto at = std::find(candidates.begin(), candidates.end(), current);
    // The first focus key only shows where the focus is.
    if (!visible_ || at == candidates.end()) {
        visible_ = true;
        if (at == candidates.end()) focused_ = candidates.front();
        return;
    }
    // A slider takes Left and Right for its level.
    if ((key.code == KeyCode::Left || key.code == KeyCode::Right) &&
        current->gameObject().GetComponent<Slider>())
        return;
    const int n = int(candidates.size());
    const int index = int(at - candidates.begin());
    if (key.code == KeyCode::Tab) {
        focused_ = candidates[size_t((index + (key.shift ? n - 1 : 1)) % n)];
        return;
    }
    Vec2 dir{key.code == KeyCode::Left    ? -1.f
             : key.code == KeyCode::Right ? 1.f
                                          : 0.f,
             key.code == KeyCode::Up     ? -1.f
             : key.code == KeyCode::Down ? 1.f
                                         : 0.f};
    const Vec2 from = Centre(engine().ScreenRect(current->gameObject()));
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* b : candidates) {
        if (b == current) continue;
        Vec2 c = Centre(engine().ScreenRect(b->gameObject()));
        Vec2 d{c.x - from.x, c.y - from.y};
        float along = d.x * dir.x + d.y * dir.y;
        if (along <= 1) continue;
        float across = std::fabs(d.x * dir.y - d.y * dir.x);
        // Straight ahead beats nearer but far to the side.
        float score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    if (best) focused_ = best;
}

bool KeyboardFocus::SpaceIsAShortcut(const std::vector<Button*>& candidates) {
    for (Button* b : candidates)
        if (auto* shortcut = b->gameObject().GetComponent<KeyShortcut>())
            if (shortcut->enabled && shortcut->key == KeyCode::Space) return true;
    return false;
}

void KeyboardFocus::Press() {
    // With the ring hidden only a dialog's main button takes the key: on the board, Enter
    // spells the typed word and must press nothing else.
    Button* b = focused_.get();
    // After typed letters the Enter ends a word, so it presses nothing either.
    if (!b || (!visible_ && (typed_ || !b->gameObject().GetComponent<DefaultButton>()))) return;
    engine().Guard(*b, "onClick", [b] { b->onClick.Invoke(); });
}

void KeyboardFocus::PlaceRing() {
    GameObject* r = ring.get();
    if (!r) return;
    Button* b = focused();
    r->SetActive(b != nullptr);
    if (!b) return;
    const GameObject& target = b->gameObject();
    // Through world space: the button may sit in any canvas, scaled by its dialog's
    // animation; the ring's canvas has its origin at the centre, y up, in canvas px.
    Rect screen = engine().ScreenRect(target);
    const Camera& camera = engine().camera();
    Vec2 a = Camera::WorldToCanvas(camera.ScreenToWorldPoint({screen.x, screen.y, 0}));
    Vec2 z = Camera::WorldToCanvas(
        camera.ScreenToWorldPoint({screen.x + screen.w, screen.y + screen.h, 0}));
    r->localPosition = {(a.x + z.x) / 2 - CANVAS_WIDTH / 2, CANVAS_HEIGHT / 2 - (a.y + z.y) / 2,
                        r->localPosition.z};
    r->size = {std::fabs(z.x - a.x) + 2 * RING_MARGIN, std::fabs(z.y - a.y) + 2 * RING_MARGIN};
    // Round ends: it hugs pills and round buttons alike.
    const float radius = std::min(r->size.x, r->size.y) / 2;
    if (auto* image = r->GetComponent<Image>()) image->shape.cornerRadius = radius;
    if (GameObject* in = inner.get()) {
        in->size = {std::max(0.f, r->size.x - 2 * innerInset),
                    std::max(0.f, r->size.y - 2 * innerInset)};
        if (auto* image = in->GetComponent<Image>())
            image->shape.cornerRadius = std::max(0.f, radius - innerInset);
    }
}

void KeyboardFocus::DescribeFields(nlohmann::json& out) const {
    Button* b = focused();
    out["focused"] = b ? b->gameObject().name : "";
    out["isShowing"] = b != nullptr;
}

}  // namespace ww::framework
