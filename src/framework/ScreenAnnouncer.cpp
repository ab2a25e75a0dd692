/*
 * Joins the names of a screen's parts into one announcement and speaks it, with the focused
 * button's name, through ReadAloud.
 */
#include "framework/ScreenAnnouncer.h"

#include "framework/ReadAloud.h"

namespace ww::framework {

std::string ScreenAnnouncer::Announcement() const {
    std::string text;
    for (const auto& part : parts)
        if (const engine::GameObject* o = part.get()) {
            std::string piece = ReadAloud::NameOf(*o);
            // An empty name is skipped before the separator is added, so no stray ". " is spoken.
            if (piece.empty()) continue;
            if (!text.empty()) text += ". ";
            text += piece;
        }
    if (more) {
        const std::string piece = more();
        if (!piece.empty()) text += (text.empty() ? "" : ". ") + piece;
    }
    return text;
}

void ScreenAnnouncer::Start() {
    Invoke(
        [this] {
            // Built inside the callback, so it reads the labels as they stand then.
            ReadAloud::Say(ReadAloud::WithFocus(Announcement()),
                           engine::SpeechImportance::Important);
        },
        0);
}

}  // namespace ww::framework
