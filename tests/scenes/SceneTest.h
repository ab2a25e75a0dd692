// The game's scenes on the engine fixture. Each test starts and ends with no saved level
// position and the game's current-level statics at their start values, so that nothing one
// test plays leaks into the next.
#pragma once

#include <string>

#include "support/EngineFixture.h"

namespace ww::test {

class SceneTest : public EngineFixture {
  protected:
    SceneTest();
    ~SceneTest() override;

    // Registers the game's scenes, loads `scene` and runs `frames` frames.
    void Enter(int scene, int frames = 2);
    // Selects the level and enters the gameplay scene.
    void Play(int world, int subWorld, int level, int frames = 2);
    // A tap at the centre of the object at `path`; fails the test when there is none.
    void TapObject(const std::string& path);
    // The back key, and the two frames of its press and release.
    void Back();
    // The dialog in front: its object's name, or its type's name ("" for none).
    std::string CurrentDialogName();
    std::string CurrentDialogType();
    // What the constructor and destructor reset, for a table's next case.
    static void ResetGameState();
};

}  // namespace ww::test
