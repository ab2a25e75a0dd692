// Holds the scene's configuration record. When created it loads the text saved under
// "game_config" (kept as plain text: encryption is switched off around it) and, if that
// text gives a record, uses it instead of the one the scene set; a text that gives none is
// logged and leaves the scene's record in place. ApplyConfig stores a new text and loads
// it. One per scene, reached through `instance`; Config() is its record.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "framework/GameConfig.h"

namespace ww::framework {

class ConfigController : public engine::Component {
  public:
    static ConfigController* instance;
    static constexpr std::string_view KeyPref = "game_config";

    GameConfig config;  // set by the scene

    // The live record; an empty one (logged) when no scene holds a controller.
    static const GameConfig& Config();
    void ApplyConfig(std::string_view data);

    void Awake() override;
    void OnDestroy() override;

  private:
    void LoadStored();
};

}  // namespace ww::framework
