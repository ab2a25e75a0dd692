// The "Read aloud" setting and the sentences every screen shares. The saved switch
// "read_aloud_enabled" (encrypted bool, absent = off) turns the engine's speech on or off;
// Set saves it and takes effect at once. Say is the one door the game speaks through (it
// does nothing while the setting is off). The spoken name of a control is its label's
// text, else its object name in words ("ButtonShuffle" says "Shuffle").
#pragma once

#include <string>

#include "engine/Speech.h"

namespace ww::engine {
class GameObject;
}

namespace ww::framework {

class Dialog;

class ReadAloud {
  public:
    ReadAloud() = delete;

    static constexpr const char* KEY_ENABLED = "read_aloud_enabled";

    static bool IsEnabled();
    static void SetEnabled(bool enabled);
    // The engine's speech follows the saved setting (at start and after a reset of progress).
    static void Apply();

    static void Say(const std::string& text,
                    engine::SpeechImportance importance = engine::SpeechImportance::Message,
                    bool again = false);
    // The title and the main text of a dialog that comes to the front.
    static void DialogShown(const Dialog& dialog);
    // `text`, then the button the focus ring is on, when it shows: a screen or dialog that
    // opens says where the ring landed too (its own sentence would be cut short by `text`).
    static std::string WithFocus(const std::string& text);
    // What a control is called aloud.
    static std::string NameOf(const engine::GameObject& control);
    // "ButtonExportProgress" -> "Export progress": the words of an object name.
    static std::string Words(const std::string& objectName);
};

}  // namespace ww::framework
