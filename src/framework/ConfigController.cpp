/*
 * Publishes the live configuration record and refreshes it from saved text. Awake and ApplyConfig
 * both end in LoadStored, so a new text takes the same way through storage and parsing as one
 * found at startup. Config() hands out a reference to the controller's own record, so a later load
 * changes what its holders see.
 */
#include "framework/ConfigController.h"

#include "engine/Log.h"
#include "storage/CSecurePrefs.h"

namespace ww::framework {

ConfigController* ConfigController::instance = nullptr;

namespace {

// Switches encryption off for its lifetime, so "game_config" stays readable plain text.
class PlainText {
  public:
    PlainText() { storage::CSecurePrefs::useRijndael(false); }
    // Encryption goes back on whatever it was before, so these objects must not be nested: the
    // inner one would end plain text for the outer one too.
    ~PlainText() { storage::CSecurePrefs::useRijndael(true); }
    PlainText(const PlainText&) = delete;
    PlainText& operator=(const PlainText&) = delete;
};

}  // namespace

const GameConfig& ConfigController::Config() {
    if (instance) return instance->config;
    // Static, so the returned reference stays valid after the call.
    static const GameConfig none;
    engine::Log::Error("ConfigController: no configuration in this scene");
    return none;
}

void ConfigController::Awake() {
    instance = this;
    LoadStored();
}

void ConfigController::OnDestroy() {
    // A newer controller may already have taken the place, and it must keep it.
    if (instance == this) instance = nullptr;
}

void ConfigController::ApplyConfig(std::string_view data) {
    {
        // The inner block ends plain-text mode before LoadStored opens its own.
        PlainText plain;
        storage::CSecurePrefs::SetString(KeyPref, data);
    }
    LoadStored();
}

void ConfigController::LoadStored() {
    if (!storage::CSecurePrefs::HasKey(KeyPref)) return;
    storage::ReadResult<std::string> text = [] {
        // The lambda limits plain-text mode to this one read, so logging and parsing run with
        // encryption on again.
        PlainText plain;
        return storage::CSecurePrefs::TryGetString(KeyPref);
    }();
    if (!text) {
        engine::Log::Error("ConfigController: the stored configuration cannot be read (" +
                           text.error() + "); the scene's configuration stays");
        return;
    }
    if (std::optional<GameConfig> stored = GameConfig::FromJson(text.value(), config.links))
        config = *stored;
}

}  // namespace ww::framework
