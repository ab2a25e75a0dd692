/*
 * Puts the game's scenes on the engine fixture and gives tests short ways to enter one, tap an
 * object and read the front dialog. Play sets the level statics, then Enter registers the scenes,
 * loads one and runs frames.
 */
#include "SceneTest.h"

#include "framework/DialogController.h"
#include "game/board/GameStateScript.h"
#include "scenes/Scenes.h"

namespace ww::test {

using framework::DialogController;
using game::GameStateScript;
using scenes::GAMEPLAY_SCENE;

SceneTest::SceneTest() {
    ResetGameState();
}

SceneTest::~SceneTest() {
    // The engine goes down first, so a static set during its teardown is still cleared afterwards.
    ResetEngine();
    ResetGameState();
}

void SceneTest::ResetGameState() {
    GameStateScript::ForgetRunState();
}

void SceneTest::Enter(int scene, int frames) {
    scenes::RegisterScenes(engine(), {});
    engine().LoadScene(scene);
    Frames(frames);
}

void SceneTest::Play(int world, int subWorld, int level, int frames) {
    GameStateScript::currentWorld = world;
    GameStateScript::currentSubWorld = subWorld;
    GameStateScript::currentLevel = level;
    Enter(GAMEPLAY_SCENE, frames);
}

void SceneTest::TapObject(const std::string& path) {
    engine::GameObject* o = engine().Find(path);
    // A miss leaves just this function: the test is marked failed, but its caller runs on.
    ASSERT_NE(o, nullptr) << path;
    Tap(engine().ScreenRect(*o).Center());
}

void SceneTest::Back() {
    engine().input().QueueKey({engine::KeyCode::Back, 0});
    Frames(2);
}

std::string SceneTest::CurrentDialogName() {
    auto* front = DialogController::instance ? DialogController::instance->current() : nullptr;
    return front ? front->gameObject().name : "";
}

std::string SceneTest::CurrentDialogType() {
    auto* front = DialogController::instance ? DialogController::instance->current() : nullptr;
    return front ? std::string(framework::DialogTypeName(front->dialogType)) : "";
}

}  // namespace ww::test
