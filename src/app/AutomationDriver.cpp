#include "app/AutomationDriver.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"

namespace ww::app {

using nlohmann::json;
using namespace ww::engine;

namespace {

constexpr int MAX_FRAMES_PER_COMMAND = 60 * 60 * 10;  // ten minutes of game time

// A field that is absent gives `fallback`; one of the wrong type is an error.
struct FieldError {
    std::string message;
};

template <class T>
T Field(const json& cmd, const char* name, std::optional<T> fallback = std::nullopt) {
    auto it = cmd.find(name);
    if (it == cmd.end()) {
        if (fallback) return *fallback;
        throw FieldError{std::string("missing field \"") + name + "\""};
    }
    if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string())
            throw FieldError{std::string("field \"") + name + "\" must be a string"};
        return it->get<std::string>();
    } else if constexpr (std::is_integral_v<T>) {
        if (!it->is_number_integer())
            throw FieldError{std::string("field \"") + name + "\" must be a whole number"};
        if (!IntegerFits<T>(*it))
            throw FieldError{std::string("field \"") + name + "\" is out of range"};
        return it->get<T>();
    } else {
        if (!it->is_number())
            throw FieldError{std::string("field \"") + name + "\" must be a number"};
        double v = it->get<double>();
        if (!std::isfinite(v))
            throw FieldError{std::string("field \"") + name + "\" must be finite"};
        return T(v);
    }
}

Vec2 Point(const json& p) {
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
        throw FieldError{"a point must be [x, y]"};
    double x = p[0].get<double>(), y = p[1].get<double>();
    if (!std::isfinite(x) || !std::isfinite(y)) throw FieldError{"a point must be finite"};
    return {float(x), float(y)};
}

json RectJson(const Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

}  // namespace

AutomationDriver::AutomationDriver(Engine& engine, Hooks hooks)
    : engine_(engine), hooks_(std::move(hooks)) {
    if (!hooks_.loadScene) hooks_.loadScene = [this](int index) { engine_.LoadScene(index); };
}

AutomationDriver::~AutomationDriver() {
    if (soundLog_ && engine_.soundLog() == soundLog_.get()) engine_.SetSoundLog(nullptr);
}

json AutomationDriver::Answer(json body, bool ok) const {
    if (!body.is_object()) body = json::object();
    body["ok"] = ok;
    body["frame"] = engine_.time().frameCount;
    body["scene"] = engine_.activeSceneIndex();
    return body;
}

json AutomationDriver::Fail(const std::string& error) const {
    return Answer({{"error", error}}, false);
}

void AutomationDriver::Frames(int n) {
    engine_.RunFrames(n);
}

json AutomationDriver::Execute(const std::string& line, bool& quit) {
    quit = false;
    auto command = json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (command.is_discarded()) return Fail("not valid JSON");
    if (!command.is_object()) return Fail("a command must be a JSON object");
    try {
        return Run(command, quit);
    } catch (const FieldError& e) {
        return Fail(e.message);
    } catch (const std::exception& e) {
        Log::Error(std::string("Automation: command failed: ") + e.what());
        return Fail(std::string("command failed: ") + e.what());
    }
}

json AutomationDriver::Describe(const GameObject& o, bool withComponents) const {
    json d{{"name", o.name},
           {"path", o.path()},
           {"active", o.activeInHierarchy()},
           {"rect", RectJson(engine_.ScreenRect(o))}};
    if (auto* text = o.GetComponent<Text>()) d["text"] = text->text;
    if (withComponents) {
        json components = json::object();
        for (auto& c : o.components()) {
            json fields = json::object();
            c->DescribeFields(fields);
            components[c->TypeName()] = std::move(fields);
        }
        d["components"] = std::move(components);
    }
    return d;
}

json AutomationDriver::Run(const json& cmd, bool& quit) {
    std::string name = Field<std::string>(cmd, "cmd");
    Input& input = engine_.input();

    if (name == "step") {
        int frames = Field<int>(cmd, "frames", 1);
        if (frames < 0 || frames > MAX_FRAMES_PER_COMMAND)
            return Fail("frames must be between 0 and " + std::to_string(MAX_FRAMES_PER_COMMAND));
        Frames(frames);
        return Answer({{"time", engine_.time().time}});
    }
    if (name == "pointer") {
        std::string action = Field<std::string>(cmd, "action");
        Vec2 p{Field<float>(cmd, "x"), Field<float>(cmd, "y")};
        if (action == "down")
            input.QueuePointerDown(p);
        else if (action == "move")
            input.QueuePointerMove(p);
        else if (action == "up")
            input.QueuePointerUp(p);
        else if (action == "hover")
            input.SetHover(p);
        else
            return Fail("action must be down, move, up or hover");
        Frames(1);
        return Answer({});
    }
    if (name == "drag") {
        auto it = cmd.find("points");
        if (it == cmd.end() || !it->is_array() || it->empty())
            return Fail("points must be a non-empty array of [x, y]");
        if (it->size() > 1000) return Fail("at most 1000 points");
        std::vector<Vec2> points;
        for (auto& p : *it)
            points.push_back(Point(p));
        int perPoint = Field<int>(cmd, "frames_per_point", 2);
        if (perPoint < 1 || perPoint > 600)
            return Fail("frames_per_point must be between 1 and 600");
        input.QueuePointerDown(points.front());
        Frames(perPoint);
        for (size_t i = 1; i < points.size(); ++i) {
            input.QueuePointerMove(points[i]);
            Frames(perPoint);
        }
        input.QueuePointerUp(points.back());
        Frames(1);
        return Answer({});
    }
    if (name == "key") {
        std::string key = Field<std::string>(cmd, "key");
        static const std::pair<std::string_view, KeyEvent> NAMED[] = {
            {"back", {KeyCode::Back}},
            {"enter", {KeyCode::Enter}},
            {"backspace", {KeyCode::Backspace}},
            {"space", {KeyCode::Space}},
            {"tab", {KeyCode::Tab}},
            {"shift+tab", {KeyCode::Tab, 0, true}},
            {"up", {KeyCode::Up}},
            {"down", {KeyCode::Down}},
            {"left", {KeyCode::Left}},
            {"right", {KeyCode::Right}},
            {"?", {KeyCode::Question}},
        };
        KeyEvent event;
        auto named = std::find_if(std::begin(NAMED), std::end(NAMED),
                                  [&](const auto& entry) { return entry.first == key; });
        if (named != std::end(NAMED)) {
            event = named->second;
        } else if (key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0]))) {
            event.code = KeyCode::Letter;
            event.letter = char(std::toupper(static_cast<unsigned char>(key[0])));
        } else {
            return Fail(
                "key must be back, enter, backspace, space, tab, shift+tab, up, down, left, "
                "right, ? or one letter");
        }
        input.QueueKey(event);
        Frames(2);
        return Answer({});
    }
    if (name == "click" || name == "find") {
        std::string target = Field<std::string>(cmd, "name");
        auto matches = engine_.FindAll(target, /*includeInactive=*/name == "find");
        if (name == "find") {
            json objects = json::array();
            for (auto* o : matches)
                objects.push_back(Describe(*o, false));
            return Answer({{"objects", objects}});
        }
        int index = Field<int>(cmd, "index", 0);
        std::erase_if(matches, [](GameObject* o) { return !o->activeInHierarchy(); });
        if (matches.empty()) return Fail("no active object named \"" + target + "\"");
        if (index < 0 || size_t(index) >= matches.size())
            return Fail("index " + std::to_string(index) + " is out of range (" +
                        std::to_string(matches.size()) + " found)");
        GameObject& o = *matches[size_t(index)];
        Rect r = engine_.ScreenRect(o);
        Vec2 centre = r.Center();
        GameObject* hit = engine_.RaycastTopmost(centre);
        bool reaches = false;
        for (GameObject* h = hit; h; h = h->parent())
            reaches = reaches || h == &o;
        if (!reaches) {
            return Fail(
                "\"" + target + "\" is covered by " +
                (hit ? "\"" + hit->path() + "\"" : std::string("nothing that takes touches")));
        }
        input.QueuePointerDown(centre);
        Frames(1);
        input.QueuePointerUp(centre);
        Frames(1);
        return Answer({});
    }
    if (name == "state") {
        json tree = json::array();
        std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
            if (!o.activeSelf() || o.IsDestroying()) return;
            tree.push_back(Describe(o, true));
            for (auto& c : o.children())
                walk(*c);
        };
        Scene* active = engine_.activeScene();
        if (active)
            for (auto& root : active->roots())
                walk(*root);
        for (auto& root : engine_.persistentScene().roots())
            walk(*root);
        return Answer({{"sceneName", active ? active->name() : ""}, {"tree", tree}});
    }
    if (name == "prefs") {
        json prefs = json::object();
        for (auto& [key, value] : engine_.services().prefs().Entries()) {
            switch (value.type) {
                case PrefType::Int:
                    prefs[key] = {{"type", "int"}, {"value", value.intValue}};
                    break;
                case PrefType::Float:
                    prefs[key] = {{"type", "float"}, {"value", value.floatValue}};
                    break;
                case PrefType::String:
                    prefs[key] = {{"type", "string"}, {"value", value.stringValue}};
                    break;
            }
        }
        return Answer({{"prefs", prefs}});
    }
    if (name == "pause" || name == "resume") {
        engine_.SendApplicationPause(name == "pause");
        Frames(1);
        return Answer({});
    }
    if (name == "clock") {
        auto& clock = engine_.services().clock;
        if (cmd.contains("set")) {
            double v = Field<double>(cmd, "set");
            clock.Set(v);
        } else if (cmd.contains("advance")) {
            double v = Field<double>(cmd, "advance");
            if (!clock.IsManual()) clock.Set(clock.Now());
            clock.Advance(v);
        } else {
            return Fail("clock needs \"set\" or \"advance\"");
        }
        return Answer({{"clock", clock.Now()}});
    }
    if (name == "scene") {
        int index = Field<int>(cmd, "index");
        if (!engine_.HasScene(index)) return Fail("there is no scene " + std::to_string(index));
        hooks_.loadScene(index);
        for (int i = 0; i < 600; ++i) {
            Frames(1);
            bool ready = !engine_.sceneChangePending() && engine_.activeSceneIndex() == index &&
                         (!hooks_.sceneReady || hooks_.sceneReady());
            if (ready) return Answer({});
        }
        return Fail("scene " + std::to_string(index) + " did not become ready in 600 frames");
    }
    if (name == "screenshot") {
        std::string path = Field<std::string>(cmd, "path");
        if (std::filesystem::path(path).extension() != ".png") return Fail("path must end in .png");
        if (!engine_.backend().draws())
            return Fail("this run draws nothing, so it has no screenshot");
        engine_.backend().Render(engine_.BuildDrawList());
        int w = 0, h = 0;
        std::string error;
        if (!engine_.backend().SaveScreenshot(path, w, h, error)) return Fail(error);
        return Answer({{"width", w}, {"height", h}});
    }
    if (name == "window") {
        int w = Field<int>(cmd, "width"), h = Field<int>(cmd, "height");
        if (w < 1 || h < 1 || w > 8192 || h > 8192)
            return Fail("width and height must be between 1 and 8192");
        if (!engine_.backend().ResizeWindow({float(w), float(h)}))
            return Fail("the window cannot take that size");
        Frames(1);
        Vec2 size = engine_.backend().windowSize();
        return Answer({{"width", int(size.x)}, {"height", int(size.y)}});
    }
    if (name == "sounds") {
        if (!soundLog_) {
            soundLog_ = std::make_unique<engine::SoundLog>();
            engine_.SetSoundLog(soundLog_.get());
        }
        return Answer({{"sounds", soundLog_->Take()}});
    }
    if (name == "notifications") {
        json list = json::array();
        for (auto& n : engine_.services().notifications().Pending())
            list.push_back({{"title", n.title},
                            {"message", n.message},
                            {"delay_s", n.delaySeconds},
                            {"due", n.dueTime}});
        return Answer({{"notifications", list}});
    }
    if (name == "links") return Answer({{"links", engine_.services().links.TakeOpened()}});
    if (name == "quit") {
        if (hooks_.quit) hooks_.quit();
        quit = true;
        return Answer({});
    }
    return Fail("unknown cmd \"" + name + "\"");
}

}  // namespace ww::app
