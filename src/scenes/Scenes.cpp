#include "scenes/Scenes.h"

#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace ww::scenes {

namespace {

using namespace ww::engine;

GameObject& MakeCanvas(Scene& scene) {
    auto& canvas = scene.CreateObject("Canvas");
    canvas.localPosition = {0, 0, CANVAS_DEPTH};
    canvas.localScale = {1 / CANVAS_PX_PER_UNIT, 1 / CANVAS_PX_PER_UNIT, 1};
    canvas.size = {CANVAS_WIDTH, CANVAS_HEIGHT};
    auto& background = canvas.CreateChild("Background");
    background.size = {CANVAS_WIDTH, CANVAS_HEIGHT};
    auto& image = background.AddComponent<Image>();
    image.shape.kind = ShapeKind::Gradient;
    image.color = Color::Hex(0x2B3A67);
    image.shape.colorBottom = Color::Hex(0x1B2440);
    image.raycastTarget = false;
    return canvas;
}

GameObject& MakeLabel(GameObject& parent, const std::string& name, const std::string& text,
                      Vec3 position, float fontSize) {
    auto& o = parent.CreateChild(name);
    o.localPosition = position;
    o.size = {900, fontSize * 1.5f};
    auto& label = o.AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    return o;
}

GameObject& MakeButton(GameObject& parent, const std::string& name, const std::string& caption,
                       Vec3 position, int targetScene) {
    auto& o = parent.CreateChild(name);
    o.localPosition = position;
    o.size = {520, 150};
    auto& image = o.AddComponent<Image>();
    image.shape.kind = ShapeKind::RoundedRect;
    image.shape.cornerRadius = 75;
    image.color = Color::Hex(0xF6A623);
    auto& button = o.AddComponent<Button>();
    Engine* engine = &o.scene().engine();
    button.AddListener([engine, targetScene] { engine->LoadScene(targetScene); }, &o);
    auto& label = MakeLabel(o, "Label", caption, {0, 0, 0}, 64);
    label.GetComponent<Text>()->color = Color::Hex(0x3A2200);
    return o;
}

void BuildPlaceholder(Scene& scene, const std::string& title, int nextScene) {
    auto& canvas = MakeCanvas(scene);
    MakeLabel(canvas, "Title", title, {0, 500, 0}, 96);
    MakeButton(canvas, nextScene == 0 ? "ButtonHome" : "ButtonPlay",
               nextScene == 0 ? "HOME" : "PLAY", {0, -300, 0}, nextScene);
}

}  // namespace

void RegisterScenes(Engine& engine) {
    engine.SetSortingLayers({"Default", "MyLineRenderer", "Dialog", "Fader"});
    engine.RegisterScene(HOME_SCENE, "Home",
                         [](Scene& s) { BuildPlaceholder(s, "wordwheel", WORLD_SCENE); });
    engine.RegisterScene(WORLD_SCENE, "World",
                         [](Scene& s) { BuildPlaceholder(s, "Worlds", LEVEL_SCENE); });
    engine.RegisterScene(LEVEL_SCENE, "Level",
                         [](Scene& s) { BuildPlaceholder(s, "Levels", GAMEPLAY_SCENE); });
    engine.RegisterScene(GAMEPLAY_SCENE, "Main",
                         [](Scene& s) { BuildPlaceholder(s, "Level 1", HOME_SCENE); });
}

}  // namespace ww::scenes
