// The automation protocol: one JSON object per line in, exactly one JSON line out. It
// drives the game through the same engine-owned input state as the backend, so what it
// proves holds for a player. A bad command answers {"ok":false,"error":...} and the game
// goes on. Every answer carries "ok", "frame" (frames run so far) and "scene" (the active
// scene's build index). COMMANDS holds one handler a command; the README lists them.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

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
    // One command of the protocol: its "cmd" and what answers it.
    using Handler = nlohmann::json (AutomationDriver::*)(const nlohmann::json& command);
    struct Command {
        std::string_view name;
        Handler handler;
    };
    static const Command COMMANDS[];

    nlohmann::json Run(const nlohmann::json& command);
    nlohmann::json Step(const nlohmann::json& command);
    nlohmann::json Pointer(const nlohmann::json& command);
    nlohmann::json Drag(const nlohmann::json& command);
    nlohmann::json Key(const nlohmann::json& command);
    nlohmann::json Click(const nlohmann::json& command);
    nlohmann::json Find(const nlohmann::json& command);
    nlohmann::json State(const nlohmann::json& command);
    nlohmann::json Prefs(const nlohmann::json& command);
    nlohmann::json Pause(const nlohmann::json& command);
    nlohmann::json Resume(const nlohmann::json& command);
    nlohmann::json Clock(const nlohmann::json& command);
    nlohmann::json LoadScene(const nlohmann::json& command);
    nlohmann::json Screenshot(const nlohmann::json& command);
    nlohmann::json Window(const nlohmann::json& command);
    nlohmann::json Sounds(const nlohmann::json& command);
    nlohmann::json SpeechSaid(const nlohmann::json& command);
    nlohmann::json Notifications(const nlohmann::json& command);
    nlohmann::json Links(const nlohmann::json& command);
    nlohmann::json Quit(const nlohmann::json& command);

    nlohmann::json Answer(nlohmann::json body, bool ok = true) const;
    nlohmann::json Fail(const std::string& error) const;
    nlohmann::json Describe(const engine::GameObject& object, bool withComponents) const;
    void Frames(int n);

    engine::Engine& engine_;
    Hooks hooks_;
    bool quit_ = false;  // set by "quit" for Execute to pass on
    // Installed at the first "sounds" command: a run that never asks keeps no record.
    std::unique_ptr<engine::SoundLog> soundLog_;
    // Installed at the first "speech" command, the same way: the sentences sent since.
    std::unique_ptr<engine::SoundLog> speechLog_;
};

}  // namespace ww::app
