// The readers of outside input, each wrapped as one fuzz step: the level catalogue, the
// stored configuration, the link check and the automation command parser. Shared by the
// seeded fuzz test and the libFuzzer entry point (tests/fuzz/InputFuzzer.cpp). A step never
// throws and never crashes; what it returns only feeds sanity checks.
#pragma once

#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "app/AutomationDriver.h"
#include "engine/Engine.h"
#include "engine/Links.h"
#include "engine/NullBackend.h"
#include "engine/Services.h"
#include "framework/GameConfig.h"
#include "game/board/LevelCatalogue.h"
#include "scenes/Scenes.h"
#include "support/TestBackend.h"

namespace ww::test {

inline void FuzzCatalogue(std::string_view text) {
    auto catalogue = game::LevelCatalogue::FromText(text);
    (void)catalogue.Find("World_0/SubWorld_0/Level_0");
}

inline void FuzzConfig(std::string_view text) {
    (void)framework::GameConfig::FromJson(text);
}

// A link the check lets through is plain http(s) with a host, and no space, control or
// non-ASCII byte.
inline bool FuzzLink(std::string_view url) {
    if (!engine::Links::IsAllowed(url)) return true;
    std::string lower(url);
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    std::size_t rest = lower.rfind("https://", 0) == 0 ? 8 : lower.rfind("http://", 0) == 0 ? 7 : 0;
    if (rest == 0 || rest >= lower.size()) return false;
    if (std::string_view("/?#:@").find(lower[rest]) != std::string_view::npos) return false;
    for (unsigned char c : url)
        if (c <= ' ' || c >= 0x7f) return false;
    return true;
}

// The whole game on the null backend, driven by automation lines as the binary is.
class AutomationTarget {
  public:
    AutomationTarget() {
        engine_ = std::make_unique<engine::Engine>(test::MakeNullBackend());
        scenes::RegisterScenes(*engine_);
        engine_->LoadScene(0);
        engine_->RunFrames(2);
        app::AutomationDriver::Hooks hooks;
        hooks.quit = [] {};
        driver_ = std::make_unique<app::AutomationDriver>(*engine_, std::move(hooks));
    }
    // The answer, serialised as the binary writes it.
    nlohmann::json Run(const std::string& line) {
        bool quit = false;
        std::string text = driver_->Execute(line, quit)
                               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return nlohmann::json::parse(text, nullptr, false);
    }

  private:
    engine::Services services_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<app::AutomationDriver> driver_;
};

}  // namespace ww::test
