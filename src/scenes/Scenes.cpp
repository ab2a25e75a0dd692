#include "scenes/Scenes.h"

#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/ButtonOpenDialog.h"
#include "framework/CUtils.h"
#include "framework/MyButton.h"
#include "game/board/FixIssues.h"
#include "scenes/Builder.h"
#include "scenes/ButtonLoadScene.h"
#include "scenes/GameplayScene.h"
#include "scenes/LevelScene.h"
#include "scenes/PersistentServices.h"
#include "scenes/SceneFramework.h"
#include "scenes/WorldScene.h"
#include "scenes/gameplay/WheelTemplates.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes {

namespace {

using namespace ww::engine;
using framework::Music;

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
    o.AddComponent<Button>();
    o.AddComponent<ButtonLoadScene>(targetScene);
    auto& label = MakeLabel(o, "Label", caption, {0, 0, 0}, 64);
    label.GetComponent<Text>()->color = Color::Hex(0x3A2200);
    return o;
}

// The pause menu's button, top right (its dialog is a placeholder until the menu is built).
void MakePauseButton(GameObject& canvas) {
    namespace size = theme::size;
    Ui button = Ui(canvas).Child("ButtonPause");
    button.At(CANVAS_WIDTH / 2 - size::TOP_BAR_Y, CANVAS_HEIGHT / 2 - size::TOP_BAR_Y)
        .Size(size::ICON_BUTTON, size::ICON_BUTTON);
    button.Fill(theme::color::ICON_BUTTON, ShapeKind::Circle);
    button.Button();
    auto& open = button.Add<framework::ButtonOpenDialog>();
    open.dialogType = framework::DialogType::Pause;
    open.dialogShow = framework::DialogShow::REPLACE_CURRENT;
    float icon = size::ICON_BUTTON * size::ICON_RATIO;
    button.Child("Icon").Size(icon, icon).Icon(Icon::Pause, theme::color::ICON);
}

void BuildPlaceholder(Scene& scene, const SceneSettings& settings, const SceneInfo& info,
                      const std::string& title, int nextScene) {
    AddSceneFramework(scene, settings, info);
    auto& canvas = MakeCanvas(scene);
    MakeLabel(canvas, "Title", title, {0, 500, 0}, 96);
    MakeButton(canvas, nextScene == 0 ? "ButtonHome" : "ButtonPlay",
               nextScene == 0 ? "HOME" : "PLAY", {0, -300, 0}, nextScene);
    if (scene.buildIndex() == GAMEPLAY_SCENE) MakePauseButton(canvas);
}

}  // namespace

void RegisterScenes(Engine& engine, const SceneSettings& settings) {
    engine.SetSortingLayers(
        {"Default", "MyLineRenderer", WHEEL_LETTER_LAYER, DIALOG_LAYER, TOAST_LAYER, FADER_LAYER});
    engine.RegisterScene(HOME_SCENE, "Home", [settings](Scene& s) {
        s.CreateObject("FixIssues").AddComponent<game::FixIssues>();
        BuildPlaceholder(s, settings, {"Home", Music::Type::Menu}, "wordwheel", WORLD_SCENE);
    });
    engine.RegisterScene(WORLD_SCENE, "World",
                         [settings](Scene& s) { BuildWorldScene(s, settings); });
    engine.RegisterScene(LEVEL_SCENE, "Level",
                         [settings](Scene& s) { BuildLevelScene(s, settings); });
    engine.RegisterScene(GAMEPLAY_SCENE, "Main",
                         [settings](Scene& s) { BuildGameplayScene(s, settings); });
}

}  // namespace ww::scenes
