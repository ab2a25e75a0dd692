// The automation protocol: one JSON object per line in, exactly one JSON line out. It
// drives the game through the same engine-owned input state as the backend, so what it
// proves holds for a player. A bad command answers {"ok":false,"error":...} and the game
// goes on. Every answer carries "ok", "frame" (frames run so far) and "scene" (the active
// scene's build index). See the README for the commands.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace ww::engine {
class Engine;
class GameObject;
class SoundLog;
}  // namespace ww::engine

namespace ww::app {

class AutomationDriver {
  public:
    struct Hooks {
        // Loads a scene the way the game does (with its fader); default: the engine's load.
        std::function<void(int)> loadScene;
        // True once a requested scene is fully shown (fades over).
        std::function<bool()> sceneReady;
        // Application quit as on a phone: quit hooks and a save.
        std::function<void()> quit;
    };

    AutomationDriver(engine::Engine& engine, Hooks hooks);
    ~AutomationDriver();
    AutomationDriver(const AutomationDriver&) = delete;
    AutomationDriver& operator=(const AutomationDriver&) = delete;

    // Executes one line. Sets `quit` when the game must end after this answer.
    nlohmann::json Execute(const std::string& line, bool& quit);

  private:
    nlohmann::json Run(const nlohmann::json& command, bool& quit);
    nlohmann::json Answer(nlohmann::json body, bool ok = true) const;
    nlohmann::json Fail(const std::string& error) const;
    nlohmann::json Describe(const engine::GameObject& object, bool withComponents) const;
    void Frames(int n);

    engine::Engine& engine_;
    Hooks hooks_;
    // Installed at the first "sounds" command: a run that never asks keeps no record.
    std::unique_ptr<engine::SoundLog> soundLog_;
};

}  // namespace ww::app
