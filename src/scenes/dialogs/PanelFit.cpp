#include "scenes/dialogs/PanelFit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace ww::scenes::dialogs {

using namespace ww::engine;

namespace {

// Rows whose centres are this close stand side by side.
constexpr float SAME_ROW = 2;
// A shrunk text stays a hair inside its box whatever the font's rounding.
constexpr float SHRINK_ROUNDING = 0.995f;
// Between a scrolling panel's top and the canvas's top edge at rest.
constexpr float SCROLL_MARGIN = 40;
// Room a text keeps inside its box when it grows it.
constexpr float GROWN_MARGIN = 8;

bool InsideScrollContent(const GameObject& o, const GameObject& panel) {
    for (const GameObject* p = o.parent(); p && p != &panel; p = p->parent())
        if (p->GetComponent<ScrollRect>()) return true;
    return false;
}

void Collect(GameObject& o, GameObject& panel, GameObject& row, std::vector<GameObject*>& texts) {
    if (InsideScrollContent(o, panel)) return;
    if (o.GetComponent<Text>()) texts.push_back(&o);
    for (auto& child : o.children())
        Collect(*child, panel, row, texts);
}

}  // namespace

void PanelFit::Start() {
    GameObject& panel = gameObject();
    panelSize_ = panel.size;
    for (auto& child : panel.children()) {
        GameObject& row = *child;
        rows_.push_back({Ref<GameObject>(row), row.localPosition, row.size});
        std::vector<GameObject*> texts;
        Collect(row, panel, row, texts);
        for (GameObject* o : texts) {
            Text* t = o->GetComponent<Text>();
            labels_.push_back({Ref<Text>(*t), Ref<GameObject>(row), o->size, t->fontSize, t->wrap});
        }
    }
    Fit();
}

void PanelFit::Update() {
    if (Signature() != applied_) Fit();
}

std::string PanelFit::Signature() const {
    std::string s = std::to_string(engine().letterScale) + char('0' + int(engine().fontFace)) +
                    std::to_string(int(WindowHeight()));
    for (const Label& l : labels_)
        if (const Text* t = l.text.get()) {
            s += t->gameObject().activeInHierarchy() ? '|' : '-';
            s += t->text;
        }
    return s;
}

float PanelFit::WindowHeight() const {
    return std::max(CANVAS_HEIGHT, engine().camera().VisibleCanvas().h);
}

void PanelFit::Fit() {
    applied_ = Signature();
    // A phone taller than 9:16 gives a panel its extra height before the panel scrolls.
    const float windowHeight = WindowHeight();
    const float room = maxHeight + (windowHeight - CANVAS_HEIGHT);
    GameObject& panel = gameObject();
    // Back to the design, then grow from it.
    panel.size = panelSize_;
    for (Row& r : rows_)
        if (GameObject* o = r.object.get()) {
            o->localPosition = r.position;
            o->size = r.size;
        }
    std::map<const GameObject*, float> rowGrowth, designHeight;
    for (Row& r : rows_)
        if (GameObject* o = r.object.get()) designHeight[o] = r.size.y;
    for (Label& l : labels_) {
        Text* t = l.text.get();
        if (!t) continue;
        GameObject& o = t->gameObject();
        o.size = l.size;
        t->fontSize = l.fontSize;
        t->wrap = l.wrap;
        if (t->text.empty() || !o.activeInHierarchy() || l.size.x <= 0 || l.size.y <= 0) continue;
        Text::Extent e = t->extent();
        if (!t->wrap && e.width > l.size.x && t->text.find(' ') != std::string::npos) {
            t->wrap = true;
            e = t->extent();
        }
        if (e.width > l.size.x) {
            // A word longer than the box: as large as the box allows.
            t->fontSize = l.fontSize * l.size.x / e.width * SHRINK_ROUNDING;
            e = t->extent();
        }
        const float need = e.height + (e.height > l.size.y ? GROWN_MARGIN : 0);
        if (need <= l.size.y) continue;
        const float grow = need - l.size.y;
        o.size.y += grow;
        GameObject* row = l.row.get();
        if (row && row != &o) {
            // A label taller than its row grows the row by what it lacks; the row has grown by
            // all its labels took (its value beside its caption).
            const float rowNeed = o.size.y - row->size.y;
            if (rowNeed > 0) row->size.y += rowNeed;
            rowGrowth[row] = std::max(rowGrowth[row], row->size.y - designHeight[row]);
        } else if (row) {
            rowGrowth[row] = std::max(rowGrowth[row], grow);
        }
    }

    // The rows from the top: each level of rows side by side moves down by what the levels
    // above it grew, and half its own growth, so its top edge stays where the design has it.
    std::vector<Row*> order;
    for (Row& r : rows_)
        if (r.object.get()) order.push_back(&r);
    std::stable_sort(order.begin(), order.end(),
                     [](const Row* a, const Row* b) { return a->position.y > b->position.y; });
    float above = 0;
    for (size_t i = 0; i < order.size();) {
        size_t end = i;
        float level = 0;
        while (end < order.size() &&
               std::fabs(order[end]->position.y - order[i]->position.y) <= SAME_ROW) {
            auto g = rowGrowth.find(order[end]->object.get());
            if (g != rowGrowth.end()) level = std::max(level, g->second);
            ++end;
        }
        for (size_t k = i; k < end; ++k) {
            GameObject* o = order[k]->object.get();
            const bool corner = o->name == "ButtonClose";
            if (!corner) o->localPosition.y = order[k]->position.y - above - level / 2;
        }
        above += level;
        i = end;
    }
    // Too tall: a scroll view gives up height first (its content scrolls), down to a third.
    float over = panelSize_.y + above - room;
    for (Row& r : rows_) {
        GameObject* o = r.object.get();
        if (over <= 0 || !o || !o->GetComponent<ScrollRect>()) continue;
        const float cut = std::min(over, o->size.y * 2 / 3);
        const float centre = o->localPosition.y + (0.5f - o->pivot.y) * o->size.y;
        o->size.y -= cut;
        o->localPosition.y += (1 - o->pivot.y) * cut;  // its top edge stays
        for (Row& below : rows_)
            if (GameObject* b = below.object.get();
                b && b != o && b->name != "ButtonClose" && b->localPosition.y < centre)
                b->localPosition.y += cut;
        above -= cut;
        over -= cut;
    }
    growth_ = above;
    panel.size.y = panelSize_.y + growth_;
    for (Row& r : rows_)
        if (GameObject* o = r.object.get()) o->localPosition.y += growth_ / 2;
    if (GameObject* s = shadow.get()) s->size = panel.size;

    // Still too tall: the panel scrolls inside the dialog's canvas, which clips it.
    GameObject* root = panel.parent();
    if (!root) return;
    auto* scroll = root->GetComponent<ScrollRect>();
    const bool scrolls = panel.size.y > room;
    // It scrolls within the window's height, which may be taller than the canvas's.
    if (rootHeight_ == 0) rootHeight_ = root->size.y;
    root->size.y = scrolls ? std::max(rootHeight_, windowHeight) : rootHeight_;
    // It starts scrolled to its top, its title a margin below the window's top edge.
    if (scrolls && (!scrolls_ || windowHeight != scrolledIn_))
        panel.localPosition.y = root->size.y / 2 - SCROLL_MARGIN - panel.size.y / 2;
    scrolls_ = scrolls;
    scrolledIn_ = windowHeight;
    if (scrolls && !scroll) {
        root->AddComponent<RectMask>();
        scroll = &root->AddComponent<ScrollRect>();
        scroll->vertical = true;
        scroll->horizontal = false;
        scroll->content = panel;
    }
    if (scroll) {
        scroll->enabled = scrolls;
        if (auto* mask = root->GetComponent<RectMask>()) mask->enabled = scrolls;
        if (!scrolls) panel.localPosition.y = 0;
    }
}

void PanelFit::DescribeFields(nlohmann::json& out) const {
    out["growth"] = growth_;
    out["scrolls"] = scrolls_;
}

}  // namespace ww::scenes::dialogs
