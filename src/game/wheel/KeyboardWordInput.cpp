/*
 * Turns key presses into edits of the drag input's chain. Update first passes over frames in which
 * a dialog, a covering object or a drag comes first, then handles the frame's keys in order, so
 * with several keys in one frame each sees the chain the one before left.
 */
#include "game/wheel/KeyboardWordInput.h"

#include <algorithm>

#include "engine/Ascii.h"
#include "engine/Engine.h"
#include "framework/DialogController.h"
#include "game/speech/PlayNarration.h"
#include "game/wheel/LineDrawerScript.h"
#include "game/wheel/PanScript.h"

namespace ww::game {

void KeyboardWordInput::Start() {
    if (!wheel) wheel = PanScript::instance;
    if (!lineDrawer) lineDrawer = LineDrawerScript::instance;
}

int KeyboardWordInput::FreeSlotFor(char letter) const {
    const PanScript* pan = wheel.get();
    const LineDrawerScript* drawer = lineDrawer.get();
    if (!pan || !drawer) return -1;
    const auto& chain = drawer->currentIndexes;
    // Skipping slots already in the chain lets a repeated letter be typed: on "SEES" the first S
    // takes slot 0, the second slot 3, and a third gets -1.
    for (int k = 0; k < int(pan->panWord.size()); ++k)
        if (engine::ascii::Upper(pan->panWord[size_t(k)]) == engine::ascii::Upper(letter) &&
            std::find(chain.begin(), chain.end(), k) == chain.end())
            return k;
    return -1;
}

bool KeyboardWordInput::WheelCovered() const {
    const PanScript* pan = wheel.get();
    const engine::GameObject* centre = pan ? pan->centerPoint.get() : nullptr;
    if (!centre) return false;
    const engine::Rect r = engine().ScreenRect(*centre);
    const engine::GameObject* top =
        engine().pointerDispatcher().RaycastTopmost({r.x + r.w / 2, r.y + r.h / 2});
    // The letters are children of the centre, so a hit on one climbs to it and counts as
    // uncovered.
    for (const engine::GameObject* o = top; o; o = o->parent())
        if (o == centre) return false;
    return top != nullptr;
}

void KeyboardWordInput::Update() {
    LineDrawerScript* drawer = lineDrawer.get();
    if (!drawer) return;
    if (framework::DialogController::instance &&
        framework::DialogController::instance->IsDialogShowing())
        return;
    if (WheelCovered()) return;
    // A finger that started a drag owns the word until it lifts; one held on a button or
    // left over from a dialog does not.
    if (drawer->isDragging) return;
    for (const engine::KeyEvent& key : engine().input().keys()) {
        switch (key.code) {
            case engine::KeyCode::Letter:
                if (PlayNarration::IsRequestKey(key)) break;  // asks, types nothing
                // A letter with no free slot gives -1, which AddToChain ignores.
                drawer->AddToChain(FreeSlotFor(key.letter));
                break;
            case engine::KeyCode::Backspace:
                drawer->TakeBackLast();
                break;
            case engine::KeyCode::Enter:
                // FinishWord sends the preview's text even with an empty chain, so Enter without
                // letters must stop here.
                if (!drawer->currentIndexes.empty()) drawer->FinishWord();
                break;
            default:
                break;
        }
    }
}

}  // namespace ww::game
