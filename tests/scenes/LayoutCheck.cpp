#include "LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

namespace ww::test {

using nlohmann::json;

namespace {

// The theme's smallest touch target, canvas px.
constexpr double MIN_TOUCH_TARGET = 96;
// Rounding of window px: edges that meet may share a pixel.
constexpr double SLACK = 1.5;
// How far a dialog's panel may stand off the window's middle (window px).
constexpr double CENTRE_SLACK = 3;
// A rounded button whose corners' radius is at least this share of its height is a pill.
constexpr double PILL_END_SHARE = 0.4;

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    bool empty() const { return w <= 0 || h <= 0; }
};

Box BoxOf(const json& r) {
    return {r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>()};
}

Box Intersect(const Box& a, const Box& b) {
    double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    double x1 = std::min(a.right(), b.right()), y1 = std::min(a.bottom(), b.bottom());
    return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

bool Overlap(const Box& a, const Box& b) {
    Box i = Intersect(a, b);
    return i.w > SLACK && i.h > SLACK;
}

// A rectangle that reaches into a disc by more than the slack.
bool OnDisc(const Box& b, double cx, double cy, double r) {
    double nx = std::clamp(cx, b.x, b.right()), ny = std::clamp(cy, b.y, b.bottom());
    return std::hypot(nx - cx, ny - cy) < r - SLACK;
}

enum class Kind { Button, Text, Letter, Cell };

const char* KindName(Kind k) {
    switch (k) {
        case Kind::Button:
            return "button";
        case Kind::Text:
            return "text";
        case Kind::Letter:
            return "wheel letter";
        case Kind::Cell:
            return "cell";
    }
    return "";
}

struct Node {
    const json* object;
    std::string path;
    int parent = -1;
    double alpha = 1;         // the groups' opacity down to this object
    bool tapArea = false;     // a button drawn with nothing: a place to tap, not a control
    std::optional<Box> clip;  // what masks above it let through
    const json& components() const { return (*object)["components"]; }
    bool has(const char* type) const { return components().contains(type); }
};

struct Element {
    int node;
    Kind kind;
    Box box;   // what shows of it
    Box full;  // all of it, also where a scroll view's mask cuts it
};

double ColourAlpha(const json& component) {
    const json& c = component.value("color", json::array());
    return c.is_array() && c.size() == 4 ? c[3].get<double>() : 1.0;
}

std::string Describe(const Node& n, Kind kind) {
    std::string out = std::string(KindName(kind)) + " " + n.path;
    if (n.object->contains("text") && !(*n.object)["text"].get<std::string>().empty())
        out += " \"" + (*n.object)["text"].get<std::string>() + "\"";
    return out;
}

std::string BoxText(const Box& b) {
    std::ostringstream s;
    s << "[" << std::lround(b.x) << "," << std::lround(b.y) << " " << std::lround(b.w) << "x"
      << std::lround(b.h) << "]";
    return s.str();
}

}  // namespace

std::vector<std::string> LayoutFaults(const json& state, LayoutWindow window) {
    std::vector<Node> nodes;
    std::map<std::string, int> lastAt;  // the latest object met at each path
    for (const json& o : state["tree"]) {
        Node n{&o, o["path"].get<std::string>(), -1, 1, false, std::nullopt};
        n.tapArea = n.has("Button") && n.has("Image") && ColourAlpha(n.components()["Image"]) == 0;
        size_t slash = n.path.rfind('/');
        if (slash != std::string::npos) {
            auto parent = lastAt.find(n.path.substr(0, slash));
            if (parent != lastAt.end()) n.parent = parent->second;
        }
        if (n.parent >= 0) {
            n.alpha = nodes[size_t(n.parent)].alpha;
            n.clip = nodes[size_t(n.parent)].clip;
        }
        if (n.has("CanvasGroup")) n.alpha *= n.components()["CanvasGroup"].value("alpha", 1.0);
        if (n.has("RectMask")) {
            Box own = BoxOf(o["rect"]);
            n.clip = n.clip ? Intersect(*n.clip, own) : own;
        }
        lastAt[n.path] = int(nodes.size());
        nodes.push_back(std::move(n));
    }
    auto ancestorOf = [&](int a, int b) {
        for (int p = nodes[size_t(b)].parent; p >= 0; p = nodes[size_t(p)].parent)
            if (p == a) return true;
        return false;
    };
    auto rootOf = [&](int i) {
        while (nodes[size_t(i)].parent >= 0)
            i = nodes[size_t(i)].parent;
        return i;
    };

    // In front: the dialog the controller names, else the scene without its dialogs and the
    // passing notices of the persistent services.
    std::string front;
    for (const Node& n : nodes)
        if (n.has("DialogController"))
            front = n.components()["DialogController"].value("current", "");
    int frontRoot = -1;
    for (int i = 0; i < int(nodes.size()); ++i) {
        const Node& n = nodes[size_t(i)];
        if (n.parent >= 0 || front.empty()) continue;
        for (auto& [type, fields] : n.components().items())
            if (fields.value("dialogType", "") == front && fields.value("isShowing", false))
                frontRoot = i;
    }
    // The card of what came while the player was away stands over everything while it shows;
    // a toast passes over the screen: its text must fit its bubble and the window, but it
    // may lie over what is beneath it.
    int toast = -1;
    for (int i = 0; i < int(nodes.size()); ++i) {
        const Node& n = nodes[size_t(i)];
        if (n.has("AwayCardScript") && n.components()["AwayCardScript"].value("isShowing", false))
            frontRoot = i;
        // So does the share panel, a sheet over the gameplay from the bottom edge.
        if (n.has("SocialRegionScript") &&
            n.components()["SocialRegionScript"].value("isShowing", false))
            frontRoot = i;
        if (n.has("Toast") && n.components()["Toast"].value("isShowing", false)) toast = i;
    }
    auto passing = [&](int i) { return toast >= 0 && ancestorOf(toast, i); };
    auto inFront = [&](int i) {
        if (passing(i)) return true;
        int root = rootOf(i);
        if (frontRoot >= 0) return i == frontRoot || ancestorOf(frontRoot, i);
        const Node& r = nodes[size_t(root)];
        if (r.path == "PersistentServices") return false;
        for (auto& [type, fields] : r.components().items())
            if (fields.contains("dialogType")) return false;
        return true;
    };

    std::vector<Element> elements;
    std::optional<Box> wheel;
    int wheelNode = -1, wheelCentre = -1;
    for (int i = 0; i < int(nodes.size()); ++i) {
        const Node& n = nodes[size_t(i)];
        if (!inFront(i) || n.alpha < 0.05) continue;
        Box box = BoxOf((*n.object)["rect"]);
        if (n.has("PanScript")) {
            wheel = box;
            wheelNode = i;
        }
        if (n.has("WheelFeedbackScript")) wheelCentre = i;
        std::optional<Kind> kind;
        // A button over the whole canvas is the backdrop a tap beside a card closes it by.
        const double canvasScale = std::min(window.width / 1080, window.height / 1920);
        const bool backdrop =
            box.w >= 1080 * canvasScale - SLACK && box.h >= 1920 * canvasScale - SLACK;
        if (n.has("Button") && backdrop) continue;
        if (n.has("Button")) {
            kind = Kind::Button;
        } else if (n.has("CellScript")) {
            kind = Kind::Cell;
        } else if (n.has("Text")) {
            const json& text = n.components()["Text"];
            if (text.value("text", "").find_first_not_of(' ') == std::string::npos) continue;
            if (n.alpha * ColourAlpha(text) < 0.05) continue;
            kind = n.parent >= 0 && nodes[size_t(n.parent)].has("WheelFeedbackScript")
                       ? Kind::Letter
                       : Kind::Text;
            // The letters themselves: a label's box may be larger than what it shows.
            box = BoxOf((*n.object)["ink"]);
        }
        if (!kind || box.empty()) continue;
        const Box full = box;
        if (n.clip) {
            box = Intersect(box, *n.clip);
            if (box.empty()) continue;
        }
        // A panel parked wholly outside the window to slide in later is not shown yet.
        if (box.right() <= 0 || box.x >= window.width || box.bottom() <= 0 ||
            box.y >= window.height)
            continue;
        elements.push_back({i, *kind, box, full});
    }

    std::vector<std::string> faults;
    const double scale = std::min(window.width / 1080, window.height / 1920);
    // A dialog stands in the middle across, whatever its size; only a clue's card is placed
    // by its caller (beside the board in landscape).
    if (!front.empty() && frontRoot >= 0) {
        const Node& root = nodes[size_t(frontRoot)];
        const bool clue = root.has("DefinitionCardScript") &&
                          root.components()["DefinitionCardScript"].value("word", "").empty();
        auto panel = lastAt.find(root.path + "/Panel");
        if (!clue && panel != lastAt.end()) {
            const Box box = BoxOf((*nodes[size_t(panel->second)].object)["rect"]);
            if (std::fabs(box.x + box.w / 2 - window.width / 2) > CENTRE_SLACK)
                faults.push_back("the dialog's panel " + BoxText(box) +
                                 " is not in the middle of the window");
        }
    }
    // A sheet (a pressable panel as wide as the canvas that holds buttons or texts of its own)
    // may run off the window's bottom edge; what stands on it may not.
    auto sheet = [&](const Element& e) {
        if (e.kind != Kind::Button || e.full.w < 1080 * scale - SLACK) return false;
        return std::any_of(elements.begin(), elements.end(),
                           [&](const Element& other) { return ancestorOf(e.node, other.node); });
    };
    for (const Element& e : elements) {
        const Node& n = nodes[size_t(e.node)];
        const std::string what = Describe(n, e.kind);
        if (e.box.x < -SLACK || e.box.y < -SLACK || e.box.right() > window.width + SLACK ||
            (e.box.bottom() > window.height + SLACK && !sheet(e)))
            faults.push_back(what + " " + BoxText(e.box) + " leaves the window");
        // A board's line is as tall as its cells, whose side the catalogue's legibility rule
        // sets (tools/levelgen/board.json); it is pressed only to show what a found word means.
        const bool boardLine = n.has("LineWordScript");
        if (e.kind == Kind::Button && !boardLine &&
            n.components()["Button"].value("interactable", true) &&
            std::min(e.full.w, e.full.h) < MIN_TOUCH_TARGET * scale - SLACK)
            faults.push_back(what + " " + BoxText(e.box) + " is smaller than a finger");
        if (e.kind == Kind::Text || e.kind == Kind::Letter) {
            Box own = BoxOf((*n.object)["rect"]);
            // A toast's text sized by its letters stands in its bubble.
            if (own.empty() && passing(e.node) && n.parent >= 0)
                own = BoxOf((*nodes[size_t(n.parent)].object)["rect"]);
            if (!own.empty() &&
                (e.box.x < own.x - SLACK || e.box.y < own.y - SLACK ||
                 e.box.right() > own.right() + SLACK || e.box.bottom() > own.bottom() + SLACK))
                faults.push_back(what + " " + BoxText(e.box) + " does not fit its box " +
                                 BoxText(own));
        }
        // A label on a pill keeps clear of its round ends: its letters stand at least half
        // the ends' radius inside the pill.
        if (e.kind == Kind::Text && n.parent >= 0) {
            const Node& p = nodes[size_t(n.parent)];
            const Box pill = BoxOf((*p.object)["rect"]);
            const double radius =
                p.has("Button") && p.has("Image")
                    ? std::min({p.components()["Image"].value("cornerRadius", 0.0) * scale,
                                pill.h / 2, pill.w / 2})
                    : 0.0;
            if (!pill.empty() && radius >= PILL_END_SHARE * pill.h &&
                (e.full.x - pill.x < radius / 2 - SLACK ||
                 pill.right() - e.full.right() < radius / 2 - SLACK))
                faults.push_back(what + " " + BoxText(e.full) + " reaches the round end of " +
                                 Describe(p, Kind::Button) + " " + BoxText(pill));
        }
        if (wheel && e.kind != Kind::Letter && !passing(e.node) && !ancestorOf(wheelNode, e.node) &&
            !(wheelCentre >= 0 && ancestorOf(wheelCentre, e.node)) &&
            OnDisc(e.box, wheel->x + wheel->w / 2, wheel->y + wheel->h / 2, wheel->w / 2))
            faults.push_back(what + " " + BoxText(e.box) + " lies on the wheel");
    }
    for (size_t i = 0; i < elements.size(); ++i)
        for (size_t j = i + 1; j < elements.size(); ++j) {
            const Element &a = elements[i], &b = elements[j];
            if (ancestorOf(a.node, b.node) || ancestorOf(b.node, a.node)) continue;
            if (passing(a.node) != passing(b.node)) continue;
            if (!Overlap(a.box, b.box)) continue;
            // Letters stand on a circle: their glyphs, not their boxes, must keep apart.
            if (a.kind == Kind::Letter && b.kind == Kind::Letter &&
                std::hypot(a.box.x + a.box.w / 2 - b.box.x - b.box.w / 2,
                           a.box.y + a.box.h / 2 - b.box.y - b.box.h / 2) >=
                    (std::max(a.box.w, a.box.h) + std::max(b.box.w, b.box.h)) / 2 - SLACK)
                continue;
            // An invisible tap area laid over a card ("tap anywhere") lies under its texts,
            // and under a button on the card that comes after it (drawn above, it takes
            // the touch).
            if ((a.kind == Kind::Text && nodes[size_t(b.node)].tapArea) ||
                (b.kind == Kind::Text && nodes[size_t(a.node)].tapArea))
                continue;
            if ((b.kind == Kind::Button && nodes[size_t(a.node)].tapArea && a.node < b.node) ||
                (a.kind == Kind::Button && nodes[size_t(b.node)].tapArea && b.node < a.node))
                continue;
            faults.push_back(Describe(nodes[size_t(a.node)], a.kind) + " " + BoxText(a.box) +
                             " overlaps " + Describe(nodes[size_t(b.node)], b.kind) + " " +
                             BoxText(b.box));
        }
    return faults;
}

}  // namespace ww::test
