#include "app/App.h"

#include <chrono>
#include <csignal>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/SpeechServices.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/LocalNotificationService.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "framework/CUtils.h"
#include "framework/ReadAloud.h"
#include "framework/ScreenFader.h"
#include "scenes/Scenes.h"
#include "scenes/ads/HouseAdService.h"
#include "scenes/theme/SoundBank.h"
#include "storage/CounterMerge.h"
#include "storage/SqlitePreferenceStore.h"

namespace ww::app {

using namespace ww::engine;

App::App(Options options) : options_(std::move(options)) {
    Log::SetLevel(options_.logLevel);
    // A write past a file-size limit must fail like any other failed save, not end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    lock_ = LockDataFolder(options_.dataDir);
    if (lock_->state() == InstanceLock::State::TakenElsewhere) {
        const std::string text = "The game is already open on this data folder (" +
                                 options_.dataDir.string() + "): play there, or close it first.";
        std::cerr << "wordwheel: " << text << '\n';
        ShowStartupMessage(options_, text);
        alreadyOpen_ = true;
        return;
    }
    if (lock_->state() == InstanceLock::State::Unavailable)
        Log::Error("Data folder: " + lock_->reason() + "; a second copy would not be stopped");
    services_ = std::make_unique<Services>();
    if (options_.assetsDir) services_->resources.SetRoot(*options_.assetsDir);
    auto store = storage::SqlitePreferenceStore::Open(options_.dataDir);
    store->SetMerge(storage::MergeCounter);
    services_->SetPrefs(std::move(store));
    services_->dataDir = options_.dataDir;
    // What was scheduled before the last quit (or kill) is still pending at this launch.
    services_->SetNotifications(std::make_unique<LocalNotificationService>(
        services_->clock, options_.dataDir / LocalNotificationService::FILE_NAME));

    bool reproducible = options_.headless || options_.automation;
    std::uint64_t seed = options_.seed.value_or(
        reproducible ? 1
                     : std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
    services_->random.Seed(seed);
    Log::Info("Random seed " + std::to_string(seed));
    // Headless runs hold the clock still between frames, so they repeat exactly.
    if (options_.clock)
        services_->clock.Set(*options_.clock);
    else if (reproducible)
        services_->clock.Set(WallClock::SystemLocalSeconds());

    // A player's window opens as they left it, unless the command line says otherwise.
    if (!reproducible && !options_.windowGiven)
        if (auto remembered = WindowMemory::Load(services_->prefs())) {
            options_.window = remembered->size;
            options_.fullscreen = options_.fullscreen || remembered->fullscreen;
        }

    const RendererSetting renderer =
        RendererSetting::Resolve(options_.renderer, services_->prefs(), !options_.headless);
    auto backend = CreateBackend(options_, renderer);
    if (!backend) {
        // The one line a player sees when the game cannot show itself.
        std::cerr << "wordwheel: no display found: set DISPLAY or run with --headless\n";
        noDisplay_ = true;
        return;
    }
    engine_ = std::make_unique<Engine>(std::move(backend));
    const scenes::AdsChoice ads = options_.noAds ? scenes::AdsChoice::Off
                                  : options_.ads ? scenes::AdsChoice::On
                                                 : scenes::AdsChoice::PlayerSetting;
    services_->SetAds(std::make_unique<scenes::HouseAdService>(*engine_, ads));
    // Every sound the scenes name, synthesised in memory when first played.
    scenes::theme::LoadSounds(engine_->backend().audio());
    services_->links.SetOpener(
        [this](const std::string& url) { return engine_->backend().OpenUrl(url); });
    scenes::SceneSettings settings;
    settings.devRuby = options_.devRuby;
    settings.devUnlockAll = options_.devUnlockAll;
    settings.devClearPrefs = options_.devClearPrefs;
    engine_->speech().SetService(CreateSpeechService(options_));
    // Read aloud from the start: the setting, or --speech, which turns it on for good.
    if (options_.speech)
        framework::ReadAloud::SetEnabled(true);
    else
        framework::ReadAloud::Apply();
    scenes::RegisterScenes(*engine_, settings);
    engine_->LoadScene(scenes::HOME_SCENE);
}

App::~App() {
    engine_.reset();
    services_.reset();
}

void App::Quit() {
    if (quitDone_ || !engine_) return;
    quitDone_ = true;
    engine_->SendApplicationQuit();
    if (!services_->prefs().Save()) Log::Error("Saving progress failed at quit");
}

int App::Run() {
    if (alreadyOpen_) return 0;
    if (noDisplay_) return 1;
    return options_.automation ? RunAutomation() : RunInteractive();
}

namespace {
// Ctrl+C or a polite kill ends the game like closing its window: quit hooks, then a save.
volatile std::sig_atomic_t stopRequested = 0;
extern "C" void RequestStop(int) {
    stopRequested = 1;
}
}  // namespace

int App::RunInteractive() {
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    // A window sleeps while nothing on it changes; headless runs (and a run with nothing to
    // draw on) keep fixed 1/60 s frames.
    FrameLoop::Options loopOptions;
    loopOptions.fixedStep = options_.headless || !engine_->backend().draws();
    FrameLoop loop(*engine_, loopOptions);
    while (!services_->quitRequested() && !stopRequested) {
        // A resize or full-screen switch is stored and committed with the next frame.
        if (!options_.headless) windowMemory_.Track(engine_->backend(), services_->prefs());
        if (loop.Iterate().quit) break;
    }
    Quit();
    return 0;
}

AutomationDriver::Hooks App::AutomationHooks() {
    AutomationDriver::Hooks hooks;
    hooks.quit = [this] { Quit(); };
    // As the game changes scenes: behind the fader, ready once it has faded back in. Before
    // the first frame there is no fader yet, and nothing on screen to fade.
    hooks.loadScene = [](int index) {
        framework::CUtils::LoadScene(index, framework::ScreenFader::instance != nullptr);
    };
    hooks.sceneReady = [] {
        return !framework::ScreenFader::instance || !framework::ScreenFader::instance->IsBusy();
    };
    return hooks;
}

int App::RunAutomation() {
    AutomationDriver driver(*engine_, AutomationHooks());
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        bool quit = false;
        // Texts from the game (a label, a record) may hold bytes that are not UTF-8; they
        // are replaced rather than allowed to end the process.
        std::cout << driver.Execute(line, quit)
                         .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                  << '\n'
                  << std::flush;
        if (quit || services_->quitRequested()) break;
    }
    Quit();  // end of input acts like quit
    return 0;
}

}  // namespace ww::app
