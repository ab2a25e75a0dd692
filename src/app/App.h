// The application: sets up the services (saved state in the data folder, assets, clock,
// random source), the backend and the engine, registers the scenes, then runs either the
// interactive loop or the automation driver until the game quits.
#pragma once

#include <memory>

#include "app/AutomationDriver.h"
#include "app/CommandLine.h"
#include "app/WindowMemory.h"

namespace ww::engine {
class Backend;
class Engine;
class Services;
}  // namespace ww::engine

namespace ww::app {

// The backend for these options: the SDL window, SDL offscreen when headless, or the null
// backend when headless and no video can start; null when a window cannot be shown.
std::unique_ptr<engine::Backend> CreateBackend(const Options& options);

class App {
  public:
    explicit App(Options options);
    ~App();
    int Run();

    // For a loop of the platform's own (the browser's): null when the game could not start.
    engine::Engine* engine() { return engine_.get(); }
    engine::Services& services() { return *services_; }
    const Options& options() const { return options_; }
    // What the automation driver needs from the game around it.
    AutomationDriver::Hooks AutomationHooks();
    // Quit as on a phone: quit hooks, then the saved state is written.
    void Quit();

  private:
    int RunInteractive();
    int RunAutomation();

    Options options_;
    std::unique_ptr<engine::Services> services_;
    std::unique_ptr<engine::Engine> engine_;
    bool quitDone_ = false;
    bool noDisplay_ = false;
    WindowMemory windowMemory_;
};

}  // namespace ww::app
