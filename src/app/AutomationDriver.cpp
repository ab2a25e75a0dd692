/*
 * Answers one JSON command at a time by acting on a running engine. Execute parses a line, Run
 * looks its "cmd" up in COMMANDS, and the handler found there reads its fields, queues input or
 * changes engine state, usually runs some frames, and returns through Answer or Fail. Frames run
 * inside the command, so an answer describes the game after its effect. A field of the wrong shape
 * is thrown as a FieldError from any depth and becomes a failed answer in Execute. The sound and
 * speech logs belong to the driver while the engine holds plain pointers to them, so the engine
 * must outlive the driver.
 */
#include "app/AutomationDriver.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <string_view>

#include "engine/Ascii.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"

namespace ww::app {

using nlohmann::json;
using namespace ww::engine;

namespace {

// The limit for a single "step": 36000 frames, which is ten minutes at 60 frames a second.
constexpr int MAX_FRAMES_PER_COMMAND = 60 * 60 * 10;  // ten minutes of game time

// A field that is absent gives `fallback`; one of the wrong type is an error.
struct FieldError {
    // Sent back as the answer's "error" text. The type does not derive from std::exception, so
    // Execute needs a separate catch for it.
    std::string message;
};

// Reads one field as T, choosing the checks at compile time: strings, then integers, then
// everything else as a finite floating-point number. Nothing is converted between kinds, so "5" in
// quotes is no number and 2.0 is no whole number. Without a fallback the field is required.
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
        // Tested before get, which would narrow without complaint: 3000000000 is a whole number
        // but does not fit a 32-bit int.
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

// Accepts exactly two finite numbers and throws FieldError otherwise, so Drag can convert its
// whole list without checking each point itself.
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

// Where a label's letters are drawn, in window px: its lines at its alignment within its box
// (centred on its position when the box is empty), from the top of the first line to the
// baseline region of the last (the leading beneath it is left out). `perPx` is window px per
// local px. A check compares it with the box to tell whether the text fits.
Rect InkRect(const Text& text, Rect box, float perPx) {
    const Text::Extent e = text.extent();
    const float w = e.width * perPx;
    const float lineHeight = e.lines > 0 ? e.height / float(e.lines) : 0;
    // All lines but the last count in full, and the last counts no more than the drawn font size.
    // With two lines, a height of 60 and a font size of 24, the line height is 30 and the result
    // is 60 - 30 + 24 = 54 local px, or 108 window px at a perPx of 2.
    const float h = (e.height - lineHeight + std::min(lineHeight, text.drawnFontSize())) * perPx;
    if (box.w <= 0 || box.h <= 0) return {box.x - w / 2, box.y - h / 2, w, h};
    // Text wider than its box is not clamped, so the overflow shows in the result: centred text 70
    // wide in a box at x 100 and 50 wide starts at 100 + (50 - 70) / 2 = 90.
    const float x = text.hAlign == HAlign::Left    ? box.x
                    : text.hAlign == HAlign::Right ? box.x + box.w - w
                                                   : box.x + (box.w - w) / 2;
    const float y = text.vAlign == VAlign::Top      ? box.y
                    : text.vAlign == VAlign::Bottom ? box.y + box.h - h
                                                    : box.y + (box.h - h) / 2;
    return {x, y, w, h};
}

}  // namespace

AutomationDriver::AutomationDriver(Engine& engine, Hooks hooks)
    : engine_(engine), hooks_(std::move(hooks)) {
    // LoadScene calls this hook without testing it, so it must be filled here. The lambda keeps
    // `this`, which stays valid because the driver cannot be copied.
    if (!hooks_.loadScene) hooks_.loadScene = [this](int index) { engine_.LoadScene(index); };
}

AutomationDriver::~AutomationDriver() {
    // Detach a log before its memory goes, but only if the engine still points at ours; a log that
    // someone else installed since is left in place.
    if (soundLog_ && engine_.soundLog() == soundLog_.get()) engine_.SetSoundLog(nullptr);
    if (speechLog_ && engine_.speech().log() == speechLog_.get()) engine_.speech().SetLog(nullptr);
}

// Adds the common fields to a handler's own. Answer({}) arrives as a null value and is turned into
// an empty object first. Frame and scene are read here, after the handler has run its frames;
// "ok", "frame" and "scene" overwrite body fields of the same names.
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

// Turns every std::exception and FieldError from a handler into a failed answer. `quit` is cleared
// first and copied from quit_ only when Run returns normally, so a bad line or a throwing handler
// never ends the game.
json AutomationDriver::Execute(const std::string& line, bool& quit) {
    quit = quit_ = false;
    // With exceptions off, bad syntax gives a discarded value instead of a throw.
    auto command = json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (command.is_discarded()) return Fail("not valid JSON");
    if (!command.is_object()) return Fail("a command must be a JSON object");
    try {
        json answer = Run(command);
        quit = quit_;
        return answer;
    } catch (const FieldError& e) {
        return Fail(e.message);
    } catch (const std::exception& e) {
        // Logged as well as answered, since this is a failure inside the engine or a hook and not
        // a badly written field.
        Log::Error(std::string("Automation: command failed: ") + e.what());
        return Fail(std::string("command failed: ") + e.what());
    }
}

// Builds the record that Find and State share. Only State asks for the components, whose fields
// each component writes itself.
json AutomationDriver::Describe(const GameObject& o, bool withComponents) const {
    json d{{"name", o.name},
           {"path", o.path()},
           {"active", o.activeInHierarchy()},
           {"rect", RectJson(engine_.ScreenRect(o))}};
    if (auto* text = o.GetComponent<Text>()) {
        d["text"] = text->text;
        // The scale turns the label's local units into window px: its own world scale times the
        // viewport height over the full camera height.
        d["ink"] = RectJson(
            InkRect(*text, engine_.ScreenRect(o),
                    o.lossyScale().x * engine_.camera().Viewport().h / (2 * CAMERA_HALF_HEIGHT)));
    }
    if (withComponents) {
        json components = json::object();
        for (auto& c : o.components()) {
            json fields = json::object();
            c->DescribeFields(fields);
            // Keyed by type name, so if two components share a name the later one's fields remain.
            components[c->TypeName()] = std::move(fields);
        }
        d["components"] = std::move(components);
    }
    return d;
}

// Run compares these names exactly and in order. A new command needs an entry here as well as its
// handler.
const AutomationDriver::Command AutomationDriver::COMMANDS[] = {
    {"step", &AutomationDriver::Step},
    {"pointer", &AutomationDriver::Pointer},
    {"drag", &AutomationDriver::Drag},
    {"key", &AutomationDriver::Key},
    {"click", &AutomationDriver::Click},
    {"find", &AutomationDriver::Find},
    {"state", &AutomationDriver::State},
    {"prefs", &AutomationDriver::Prefs},
    {"pause", &AutomationDriver::Pause},
    {"resume", &AutomationDriver::Resume},
    {"clock", &AutomationDriver::Clock},
    {"scene", &AutomationDriver::LoadScene},
    {"screenshot", &AutomationDriver::Screenshot},
    {"window", &AutomationDriver::Window},
    {"sounds", &AutomationDriver::Sounds},
    {"speech", &AutomationDriver::SpeechSaid},
    {"notifications", &AutomationDriver::Notifications},
    {"links", &AutomationDriver::Links},
    {"quit", &AutomationDriver::Quit},
};

json AutomationDriver::Run(const json& cmd) {
    std::string name = Field<std::string>(cmd, "cmd");
    for (const Command& command : COMMANDS)
        if (command.name == name) return (this->*command.handler)(cmd);
    return Fail("unknown cmd \"" + name + "\"");
}

// Zero frames is allowed and just reports the current time.
json AutomationDriver::Step(const json& cmd) {
    int frames = Field<int>(cmd, "frames", 1);
    if (frames < 0 || frames > MAX_FRAMES_PER_COMMAND)
        return Fail("frames must be between 0 and " + std::to_string(MAX_FRAMES_PER_COMMAND));
    Frames(frames);
    return Answer({{"time", engine_.time().time}});
}

// Queues one pointer event and runs the frame that takes it in. Nothing is released on the
// caller's behalf: a press lasts over later commands until an "up" is sent, which allows a hold
// made of down, step and up.
json AutomationDriver::Pointer(const json& cmd) {
    Input& input = engine_.input();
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

// Performs a whole stroke in one command. Everything is validated before the press is queued, so a
// bad point cannot leave the pointer held down. Three points at the default 2 frames each take 2 +
// 2 + 2 frames and one more for the release, 7 in all.
json AutomationDriver::Drag(const json& cmd) {
    Input& input = engine_.input();
    auto it = cmd.find("points");
    if (it == cmd.end() || !it->is_array() || it->empty())
        return Fail("points must be a non-empty array of [x, y]");
    if (it->size() > 1000) return Fail("at most 1000 points");
    std::vector<Vec2> points;
    for (auto& p : *it)
        points.push_back(Point(p));
    int perPoint = Field<int>(cmd, "frames_per_point", 2);
    if (perPoint < 1 || perPoint > 600) return Fail("frames_per_point must be between 1 and 600");
    input.QueuePointerDown(points.front());
    Frames(perPoint);
    // Starts at 1 because the press already used the first point; a single point is therefore a
    // press and release in place.
    for (size_t i = 1; i < points.size(); ++i) {
        input.QueuePointerMove(points[i]);
        Frames(perPoint);
    }
    input.QueuePointerUp(points.back());
    Frames(1);
    return Answer({});
}

json AutomationDriver::Key(const json& cmd) {
    Input& input = engine_.input();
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
    // Names are tried first, so "shift+tab" never reaches the letter rule. That rule wants exactly
    // 1 character, or 7 with the prefix, as in "shift+a"; testing the size first also keeps back()
    // away from an empty string.
    if (named != std::end(NAMED)) {
        event = named->second;
    } else if (const bool shift = key.rfind("shift+", 0) == 0;
               key.size() == (shift ? 7u : 1u) &&
               std::isalpha(static_cast<unsigned char>(key.back()))) {
        event.code = KeyCode::Letter;
        // The letter is upper-cased whatever was sent, so "a" and "A" mean the same key and only
        // the "shift+" prefix sets shift.
        event.letter = ascii::Upper(key.back());
        event.shift = shift;
    } else {
        return Fail(
            "key must be back, enter, backspace, space, tab, shift+tab, up, down, left, "
            "right, ?, one letter or shift+ a letter");
    }
    input.QueueKey(event);
    Frames(2);
    return Answer({});
}

// Clicks the centre of a named object, but only if a touch there would reach it, so a covered
// button gives an error and not a silent miss. No frame runs between the test and the press, so
// the hit found still holds.
json AutomationDriver::Click(const json& cmd) {
    Input& input = engine_.input();
    std::string target = Field<std::string>(cmd, "name");
    auto matches = engine_.FindAll(target, /*includeInactive=*/false);
    int index = Field<int>(cmd, "index", 0);
    // Drops objects that are switched off through a parent. "index" counts what is left, so it can
    // differ from the position in the "find" answer, which lists inactive objects too.
    std::erase_if(matches, [](GameObject* o) { return !o->activeInHierarchy(); });
    if (matches.empty()) return Fail("no active object named \"" + target + "\"");
    if (index < 0 || size_t(index) >= matches.size())
        return Fail("index " + std::to_string(index) + " is out of range (" +
                    std::to_string(matches.size()) + " found)");
    GameObject& o = *matches[size_t(index)];
    Rect r = engine_.ScreenRect(o);
    Vec2 centre = r.Center();
    GameObject* hit = engine_.pointerDispatcher().RaycastTopmost(centre);
    bool reaches = false;
    // A hit on a descendant counts, such as a label inside a button, so the walk goes from the hit
    // object up through its parents. With no hit the loop does not run and the click is refused.
    for (GameObject* h = hit; h; h = h->parent())
        reaches = reaches || h == &o;
    if (!reaches) {
        return Fail("\"" + target + "\" is covered by " +
                    (hit ? "\"" + hit->path() + "\"" : std::string("nothing that takes touches")));
    }
    input.QueuePointerDown(centre);
    Frames(1);
    // The release waits for a frame of its own, so the game sees press and release in separate
    // frames.
    input.QueuePointerUp(centre);
    Frames(1);
    return Answer({});
}

// No match is not an error here: the answer is ok with an empty list, where Click fails.
json AutomationDriver::Find(const json& cmd) {
    std::string target = Field<std::string>(cmd, "name");
    json objects = json::array();
    for (auto* o : engine_.FindAll(target, /*includeInactive=*/true))
        objects.push_back(Describe(*o, false));
    return Answer({{"objects", objects}});
}

// Lists the live objects flat, each parent before its children, first the active scene and then
// the persistent one. The "path" of each entry shows where it belongs.
json AutomationDriver::State(const json&) {
    json tree = json::array();
    std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
        // Returning here skips the whole subtree. Testing the object's own flag is enough, because
        // the walk only gets here through active parents.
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

// Each value carries its type, since a JSON reader may not tell an int 1 from a float 1.
json AutomationDriver::Prefs(const json&) {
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

json AutomationDriver::Pause(const json&) {
    engine_.SendApplicationPause(true);
    Frames(1);
    return Answer({});
}

json AutomationDriver::Resume(const json&) {
    engine_.SendApplicationPause(false);
    Frames(1);
    return Answer({});
}

// Moves the wall clock without running a frame. If both fields are sent, "set" wins.
json AutomationDriver::Clock(const json& cmd) {
    auto& clock = engine_.services().clock;
    // Reports the moment that was refused, not the step: at 100, an advance of -150 is reported as
    // -50.
    auto outOfRange = [&](double v) {
        return Fail("the clock must stay within 0.." +
                    std::to_string(std::int64_t(engine::WallClock::LATEST)) + " seconds, not " +
                    std::to_string(v));
    };
    if (cmd.contains("set")) {
        double v = Field<double>(cmd, "set");
        if (!engine::WallClock::InRange(v)) return outOfRange(v);
        clock.Set(v);
    } else if (cmd.contains("advance")) {
        double v = Field<double>(cmd, "advance");
        // The sum is checked before anything changes, so a refused advance leaves the clock as it
        // was.
        if (!engine::WallClock::InRange(clock.Now() + v)) return outOfRange(clock.Now() + v);
        // A clock that is not yet manual is first set to its present reading, so the advance
        // counts from now.
        if (!clock.IsManual()) clock.Set(clock.Now());
        clock.Advance(v);
    } else {
        return Fail("clock needs \"set\" or \"advance\"");
    }
    return Answer({{"clock", clock.Now()}});
}

// Asks for the scene through the hook and runs up to 600 frames until it is ready. Running out of
// frames fails the command but does not cancel the load.
json AutomationDriver::LoadScene(const json& cmd) {
    int index = Field<int>(cmd, "index");
    if (!engine_.HasScene(index)) return Fail("there is no scene " + std::to_string(index));
    hooks_.loadScene(index);
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        // The index alone is not enough: when the current scene is reloaded it matches from the
        // start, so a pending change must be over too. Without a sceneReady hook the engine's
        // state decides alone.
        bool ready = !engine_.sceneChangePending() && engine_.activeSceneIndex() == index &&
                     (!hooks_.sceneReady || hooks_.sceneReady());
        if (ready) return Answer({});
    }
    return Fail("scene " + std::to_string(index) + " did not become ready in 600 frames");
}

json AutomationDriver::Screenshot(const json& cmd) {
    std::string path = Field<std::string>(cmd, "path");
    if (std::filesystem::path(path).extension() != ".png") return Fail("path must end in .png");
    if (!engine_.backend().draws()) return Fail("this run draws nothing, so it has no screenshot");
    // Draws the present state without running a frame, so taking a picture does not move the game
    // on.
    engine_.backend().Render(engine_.BuildDrawList());
    int w = 0, h = 0;
    std::string error;
    if (!engine_.backend().SaveScreenshot(path, w, h, error)) return Fail(error);
    return Answer({{"width", w}, {"height", h}});
}

json AutomationDriver::Window(const json& cmd) {
    int w = Field<int>(cmd, "width"), h = Field<int>(cmd, "height");
    if (w < 1 || h < 1 || w > 8192 || h > 8192)
        return Fail("width and height must be between 1 and 8192");
    if (!engine_.backend().ResizeWindow({float(w), float(h)}))
        return Fail("the window cannot take that size");
    Frames(1);
    // Read back after the resize, because the size obtained may differ from the one asked for.
    Vec2 size = engine_.backend().windowSize();
    return Answer({{"width", int(size.x)}, {"height", int(size.y)}});
}

// The first call installs the log and so cannot report sounds played before it; send it once
// before the action to be checked.
json AutomationDriver::Sounds(const json&) {
    if (!soundLog_) {
        soundLog_ = std::make_unique<engine::SoundLog>();
        engine_.SetSoundLog(soundLog_.get());
    }
    return Answer({{"sounds", soundLog_->Take()}});
}

json AutomationDriver::SpeechSaid(const json&) {
    if (!speechLog_) {
        // A second log of the same type, kept apart so that reading sounds does not touch the
        // speech record.
        speechLog_ = std::make_unique<engine::SoundLog>();
        engine_.speech().SetLog(speechLog_.get());
    }
    return Answer({{"speech", speechLog_->Take()}});
}

json AutomationDriver::Notifications(const json&) {
    json list = json::array();
    for (auto& n : engine_.services().notifications().Pending())
        list.push_back({{"title", n.title},
                        {"message", n.message},
                        {"delay_s", n.delaySeconds},
                        {"due", n.dueTime}});
    return Answer({{"notifications", list}});
}

json AutomationDriver::Links(const json&) {
    return Answer({{"links", engine_.services().links.TakeOpened()}});
}

// The hook runs before the flag is set: if it throws, Execute answers with an error and the game
// goes on.
json AutomationDriver::Quit(const json&) {
    if (hooks_.quit) hooks_.quit();
    quit_ = true;
    return Answer({});
}

}  // namespace ww::app
