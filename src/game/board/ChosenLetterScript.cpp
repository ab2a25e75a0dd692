/*
 * Offers one hidden cell of a tapped line in a bubble beside it and reveals that cell once the
 * offer is confirmed. OnLineTapped picks the cell by pointer or key, Offer records it in line_ and
 * cell_ and has Place set the bubble, and Confirm passes the pair to the board. Cancel ends an
 * offer either way and puts the keyboard focus back. While an offer stands, Update watches for
 * whatever should withdraw it.
 */
#include "game/board/ChosenLetterScript.h"

#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ui/OrientationLayout.h"
#include "framework/DialogController.h"
#include "framework/KeyboardFocus.h"
#include "framework/Sound.h"
#include "game/board/CellScript.h"
#include "game/board/LineWordScript.h"
#include "game/board/WordRegionScript.h"

namespace ww::game {

using engine::GameObject;
using engine::KeyCode;

ChosenLetterScript* ChosenLetterScript::instance = nullptr;

void ChosenLetterScript::Awake() {
    instance = this;
}

void ChosenLetterScript::Start() {
    if (GameObject* b = bubble.get()) {
        b->SetActive(false);
        if (auto* button = b->GetComponent<engine::Button>())
            button->AddListener([this] { Confirm(); }, this);
    }
    if (!board) board = WordRegionScript::instance;
}

void ChosenLetterScript::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ChosenLetterScript::OnLineTapped(LineWordScript& line) {
    if (line.isShown) return;
    const engine::PointerState& pointer = engine().input().pointer();
    // A pointer tap is told by its release in this frame; without one the line was pressed by key.
    if (!pointer.releasedThisFrame) {
        // By key: the letter a hint would give, and the focus follows the offer.
        const int n = int(line.cells.size());
        for (int k = 0; k < n; ++k) {
            // With RTL set, a line of 5 cells is searched from cell 4 down to 0.
            const int i = line.RTL ? n - 1 - k : k;
            if (line.cells[size_t(i)]->isShown) continue;
            // Kept for Cancel, which returns the focus here when the offer ends.
            focusBack_ = line.gameObject().GetComponent<engine::Button>();
            Offer(line, i);
            auto* focus = framework::KeyboardFocus::instance;
            auto* button = bubble ? bubble->GetComponent<engine::Button>() : nullptr;
            if (focus && button) focus->Focus(*button);
            return;
        }
        return;
    }
    GameObject* hit = engine().pointerDispatcher().RaycastTopmost(pointer.position);
    // The hit may be something inside a cell, so this climbs to the line's direct child and
    // compares that with the cells. A tap between cells or on a shown one offers nothing.
    for (GameObject* o = hit; o && o != &line.gameObject(); o = o->parent()) {
        if (o->parent() != &line.gameObject()) continue;
        for (size_t i = 0; i < line.cells.size(); ++i)
            if (&line.cells[i]->gameObject() == o && !line.cells[i]->isShown) {
                focusBack_.reset();
                Offer(line, int(i));
                return;
            }
    }
}

void ChosenLetterScript::Offer(LineWordScript& line, int cellIndex) {
    if (line.isShown || cellIndex < 0 || cellIndex >= int(line.cells.size()) ||
        line.cells[size_t(cellIndex)]->isShown)
        return;
    line_ = line;
    cell_ = cellIndex;
    if (auto* sound = framework::Sound::instance)
        sound->PlayButton(framework::Sound::Button::Default);
    Place();
}

void ChosenLetterScript::Confirm() {
    LineWordScript* line = line_.get();
    // Copied first because Cancel clears line_ and cell_.
    const int cell = cell_;
    Cancel();
    WordRegionScript* region = board.get();
    if (line && region) region->RevealCell(*line, cell);
}

void ChosenLetterScript::Cancel() {
    if (GameObject* b = bubble.get()) b->SetActive(false);
    // Read before cell_ is reset: only an offer that was out gives the focus back, so a call
    // without one doesn't move it.
    const bool wasOffering = cell_ >= 0;
    line_.reset();
    cell_ = -1;
    auto* focus = framework::KeyboardFocus::instance;
    if (wasOffering && focus && focusBack_) focus->Focus(*focusBack_);
    focusBack_.reset();
}

void ChosenLetterScript::Update() {
    if (!isOffering()) return;
    LineWordScript* line = line_.get();
    auto* dialogs = framework::DialogController::instance;
    if (!line || line->isShown || line->cells[size_t(cell_)]->isShown ||
        (dialogs && dialogs->IsDialogShowing())) {
        Cancel();
        return;
    }
    const engine::Input& input = engine().input();
    if (input.backKeyDown()) {
        // The scene's back handling (the pause menu) must not act on the same press.
        if (!dialogs || dialogs->ConsumeBackKey()) Cancel();
        return;
    }
    if (input.pointer().pressedThisFrame) {
        // A press on the bubble or anything under it is left to the bubble's own button, whose
        // listener confirms; one anywhere else withdraws the offer.
        GameObject* hit = engine().pointerDispatcher().RaycastTopmost(input.pointer().position);
        bool onBubble = false;
        for (GameObject* o = hit; o; o = o->parent())
            onBubble = onBubble || o == bubble.get();
        if (!onBubble) {
            Cancel();
            return;
        }
    }
    for (const engine::KeyEvent& key : input.keys()) {
        if (key.code != KeyCode::Enter) {
            Cancel();
            return;
        }
        // With the ring shown the focus presses what it is on (the bubble, once offered).
        auto* focus = framework::KeyboardFocus::instance;
        if (!focus || !focus->isShowing()) {
            Confirm();
            return;
        }
    }
}

void ChosenLetterScript::Place() {
    GameObject* b = bubble.get();
    LineWordScript* line = line_.get();
    if (!b || !line) return;
    b->SetActive(true);
    GameObject& cell = line->cells[size_t(cell_)]->gameObject();
    const engine::Vec3 at = cell.position();
    // Canvas px to world units: the canvas maps 1080 x 1920 px into the camera's view.
    constexpr float UNIT = 1 / engine::CANVAS_PX_PER_UNIT;
    const float cellHalf = cell.size.y * 0.5f;  // the board and its lines are not scaled
    // Distance from centre to centre. With a cell 100 px high, a gap of 10 and a bubble 120 high
    // it is 50 + 10 + 60 = 120, which puts the bubble's top edge 180 px above the cell's centre.
    const float offset = cellHalf + gap + b->size.y * 0.5f;
    const float topOfBubble =
        engine::Camera::WorldToCanvas({at.x, at.y + (offset + b->size.y * 0.5f) * UNIT, at.z}).y;
    // The band above the board moves up with the top bar on a phone taller than 9:16.
    const float limit = topLimit - engine::TallExtra(engine().camera().VisibleCanvas()) / 2;
    // Canvas y grows downwards here, so a value below the limit means the bubble would reach too
    // high; it then goes under the cell.
    const bool below = topOfBubble < limit;
    const float dy = below ? -offset : offset;
    b->SetPosition({at.x, at.y + dy * UNIT, b->position().z});
    // The tail sits on the edge that faces the cell: the top edge when the bubble is below.
    if (GameObject* t = tail.get()) {
        const float side = b->size.y * 0.5f;
        t->localPosition = {0, below ? side : -side, t->localPosition.z};
    }
}

void ChosenLetterScript::DescribeFields(nlohmann::json& out) const {
    out["isOffering"] = isOffering();
    out["cell"] = cell_;
    const LineWordScript* line = line_.get();
    out["line"] = line ? line->gameObject().name : std::string();
}

}  // namespace ww::game
