/*
 * Turns controls and dialogs into sentences and passes them to the engine's speech. NameOf picks a
 * name in order: the control's SpokenName, the labels on and beneath it, then its object name
 * through Words. DialogShown and WithFocus join their pieces with ". ". Say does not read the
 * saved setting itself; it relies on Apply having handed that to the engine.
 */
#include "framework/ReadAloud.h"

#include "engine/Ascii.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Dialog.h"
#include "framework/KeyboardFocus.h"
#include "framework/SpokenName.h"
#include "storage/CSecurePrefs.h"

namespace ww::framework {

namespace {

// The label texts of `o` and beneath it, in tree order, joined by spaces.
void CollectText(const engine::GameObject& o, std::string& out) {
    // An inactive object drops out together with everything beneath it, whatever the children's
    // own state.
    if (!o.activeSelf()) return;
    if (auto* text = o.GetComponent<engine::Text>())
        if (!text->text.empty()) {
            if (!out.empty()) out += ' ';
            out += text->text;
        }
    for (auto& child : o.children())
        CollectText(*child, out);
}

// Line breaks are the layout's, not pauses.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

}  // namespace

bool ReadAloud::IsEnabled() {
    return storage::CSecurePrefs::GetBool(KEY_ENABLED, false);
}

void ReadAloud::SetEnabled(bool enabled) {
    storage::CSecurePrefs::SetBool(KEY_ENABLED, enabled);
    Apply();
}

void ReadAloud::Apply() {
    if (auto* engine = engine::Engine::instance) engine->speech().SetEnabled(IsEnabled());
}

void ReadAloud::Say(const std::string& text, engine::SpeechImportance importance, bool again) {
    if (auto* engine = engine::Engine::instance)
        engine->speech().Speak(OneLine(text), importance, again);
}

// Title, message and SpokenName are joined in that order, empty ones left out; the object name
// serves only when all three gave nothing.
void ReadAloud::DialogShown(const Dialog& dialog) {
    std::string text;
    auto add = [&](const std::string& piece) {
        if (piece.empty()) return;
        if (!text.empty()) text += ". ";
        text += piece;
    };
    for (const auto* part : {dialog.title.get(), dialog.message.get()})
        if (part) {
            std::string piece;
            CollectText(*part, piece);
            add(piece);
        }
    // A dialog whose main text is not one label says it through its own SpokenName.
    if (auto* spoken = dialog.gameObject().GetComponent<SpokenName>())
        if (spoken->text) add(spoken->text());
    if (text.empty()) text = Words(dialog.gameObject().name);
    Say(WithFocus(text), engine::SpeechImportance::Important);
}

std::string ReadAloud::WithFocus(const std::string& text) {
    const KeyboardFocus* focus = KeyboardFocus::instance;
    // With no focus component or no focused button, the text goes back unchanged.
    const engine::Button* button = focus ? focus->focused() : nullptr;
    if (!button) return text;
    const std::string name = NameOf(button->gameObject());
    return text.empty() ? name : text + ". " + name;
}

std::string ReadAloud::NameOf(const engine::GameObject& control) {
    // A SpokenName with its function set wins even when it returns an empty string, so callers
    // must cope with an empty name.
    if (auto* spoken = control.GetComponent<SpokenName>())
        if (spoken->text) return spoken->text();
    std::string text;
    CollectText(control, text);
    return text.empty() ? Words(control.name) : text;
}

std::string ReadAloud::Words(const std::string& objectName) {
    std::string name = objectName;
    // At most one prefix goes, and a name that is nothing but the prefix, such as "Button", is
    // kept whole.
    for (const char* prefix : {"Button", "Toggle"})
        if (name.rfind(prefix, 0) == 0 && name.size() > std::char_traits<char>::length(prefix)) {
            name.erase(0, std::char_traits<char>::length(prefix));
            break;
        }
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '_') {
            out += ' ';
            continue;
        }
        const bool upper = c >= 'A' && c <= 'Z';
        // A capital opens a new word unless it comes first or follows an underscore, which has
        // already given the space: "Read_AloudNow" becomes "Read Aloud now".
        if (upper && i > 0 && name[i - 1] != '_') {
            out += ' ';
            out += engine::ascii::Lower(c);
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace ww::framework
