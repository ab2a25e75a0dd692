/*
 * Builds one chain of slots from two sources and sends the word it spells. Update drives a drag:
 * BeginPress decides who owns the press, a held pointer extends or shortens `currentIndexes`, and
 * the release calls FinishWord. Typed letters enter through AddToChain and TakeBackLast and end in
 * the same FinishWord. The preview's text, not the chain, is what gets sent, so the preview must
 * be current before a word is finished.
 */
#include "game/wheel/LineDrawerScript.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Spline.h"
#include "engine/ui/Button.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/Text.h"
#include "framework/DialogController.h"
#include "game/board/WordRegionScript.h"
#include "game/wheel/TextPreviewScript.h"

namespace ww::game {

using engine::Vec3;

LineDrawerScript* LineDrawerScript::instance = nullptr;

void LineDrawerScript::Awake() {
    instance = this;
}

void LineDrawerScript::Start() {
    lineRenderer = gameObject().GetComponent<engine::LineRenderer>();
    if (lineRenderer)
        lineRenderer->sortingLayerName = SORTING_LAYER;
    else
        engine::Log::Error("LineDrawerScript: no line renderer on " + gameObject().name);
}

void LineDrawerScript::OnDestroy() {
    // Another object may have taken `instance` in the meantime; only the current holder clears it.
    if (instance == this) instance = nullptr;
}

void LineDrawerScript::Update() {
    const bool dialogShows = framework::DialogController::instance &&
                             framework::DialogController::instance->IsDialogShowing();
    const engine::PointerState& pointer = engine().input().pointer();
    // Runs even under a dialog, so a press made there is marked as not owned and its release sends
    // nothing once the dialog has gone.
    if (pointer.pressedThisFrame) BeginPress(dialogShows);
    if (dialogShows) {
        DropWord();
        return;
    }
    if (!ownsPress_) return;

    if (pointer.held) {
        isDragging = true;
        if (TextPreviewScript* preview = textPreview.get()) preview->SetActive(true);
        mousePoint =
            engine().camera().ScreenToWorldPoint({pointer.position.x, pointer.position.y, 0});
        mousePoint.z = CANVAS_Z;

        int k = FindNearest(mousePoint);
        if (k >= 0 && Vec3::Distance(mousePoint, SlotPosition(k)) < RADIUS) {
            const size_t n = currentIndexes.size();
            // Checked before the search for a new slot, since the letter before the last is
            // already in the chain. With [0, 3, 5] and the finger back on 3, slot 5 goes and [0,
            // 3] stays; the next frame finds 3 already chosen and changes nothing.
            if (n >= 2 && currentIndexes[n - 2] == k) {
                currentIndexes.pop_back();
                ChainChanged();
            } else if (std::find(currentIndexes.begin(), currentIndexes.end(), k) ==
                       currentIndexes.end()) {
                currentIndexes.push_back(k);
                ChainChanged();
            }
        }
        BuildPoints();
    } else if (pointer.releasedThisFrame) {
        FinishWord();
    }

    // After a release `isDragging` is false, so the points left from the drag do not bring back
    // the line FinishWord removed.
    if (points.size() >= 2 && isDragging) DrawLine();
}

void LineDrawerScript::BeginPress(bool dialogShows) {
    // Must come before the ownership is set, because DropWord clears `ownsPress_`.
    DropWord();
    // Touch handling ran before this Update: a press on a button is the button's, and a
    // press on a dialog is the dialog's, even when its release closes the dialog.
    ownsPress_ = !dialogShows && !IsOnButton(engine().input().pointer().position);
    if (!ownsPress_) return;
    if (TextPreviewScript* preview = textPreview.get()) {
        preview->SetText("");
        preview->FadeIn();
    }
}

bool LineDrawerScript::IsOnButton(engine::Vec2 screen) const {
    return engine().pointerDispatcher().ButtonAt(screen) != nullptr;
}

void LineDrawerScript::DropWord() {
    const bool hadWord = !currentIndexes.empty();
    // Update calls this every frame while a dialog shows; with nothing under way it returns
    // without touching the line or the listeners.
    if (!hadWord && !ownsPress_ && !isDragging) return;
    isDragging = false;
    ownsPress_ = false;
    if (lineRenderer) lineRenderer->SetPositionCount(0);
    if (!hadWord) return;
    currentIndexes.clear();
    ChainChanged();
    if (TextPreviewScript* preview = textPreview.get()) preview->SetActive(false);
}

int LineDrawerScript::FindNearest(Vec3 point) const {
    int nearest = -1;
    float best = std::numeric_limits<float>::max();
    for (int k = 0; k < SlotCount(); ++k) {
        float distance = Vec3::Distance(point, SlotPosition(k));
        if (distance < best) {
            best = distance;
            nearest = k;
        }
    }
    return nearest;
}

void LineDrawerScript::BuildPoints() {
    points.clear();
    for (int slot : currentIndexes)
        points.push_back(SlotPosition(slot));
    // With two letters or more the line waits at the last one until the finger has left its
    // circle, so it does not twitch while the finger is still on the letter.
    if (currentIndexes.size() == 1 ||
        (currentIndexes.size() >= 2 && Vec3::Distance(mousePoint, points.back()) >= RADIUS))
        points.push_back(mousePoint);
}

void LineDrawerScript::DrawLine() {
    engine::SmoothPath(points, positions, extended_);
    if (!lineRenderer) return;
    lineRenderer->SetPositionCount(int(positions.size()));
    lineRenderer->SetPositions(positions);
}

void LineDrawerScript::ChainChanged() {
    // The preview goes first, so listeners are called when it has already been given the new
    // chain.
    if (TextPreviewScript* preview = textPreview.get()) preview->SetIndexes(currentIndexes);
    onChainChanged.Invoke(currentIndexes);
}

void LineDrawerScript::AddToChain(int slot) {
    if (slot < 0 || slot >= SlotCount()) return;
    if (std::find(currentIndexes.begin(), currentIndexes.end(), slot) != currentIndexes.end())
        return;
    TextPreviewScript* preview = textPreview.get();
    // The first typed letter readies the preview as BeginPress does for a drag.
    if (currentIndexes.empty() && preview) {
        preview->SetText("");
        preview->FadeIn();
    }
    currentIndexes.push_back(slot);
    ChainChanged();
    if (preview) preview->SetActive(true);
    DrawTypedLine();
}

void LineDrawerScript::TakeBackLast() {
    if (currentIndexes.empty()) return;
    currentIndexes.pop_back();
    ChainChanged();
    // An emptied word is dropped, not sent: nobody finished it.
    if (currentIndexes.empty())
        if (TextPreviewScript* preview = textPreview.get()) preview->SetActive(false);
    DrawTypedLine();
}

void LineDrawerScript::DrawTypedLine() {
    // No finger to follow: the line joins the typed letters only.
    points.clear();
    for (int k : currentIndexes)
        points.push_back(SlotPosition(k));
    // One letter gives no segment to draw, so the line left from two letters is removed when
    // Backspace leaves one.
    if (points.size() >= 2)
        DrawLine();
    else if (lineRenderer)
        lineRenderer->SetPositionCount(0);
}

void LineDrawerScript::FinishWord() {
    isDragging = false;
    ownsPress_ = false;
    // Cleared without ChainChanged, which would pass the empty chain to the preview before its
    // text is read below. Listeners are told directly, and so hear of the empty chain before the
    // word is checked.
    currentIndexes.clear();
    if (lineRenderer) lineRenderer->SetPositionCount(0);
    onChainChanged.Invoke(currentIndexes);
    TextPreviewScript* preview = textPreview.get();
    SendWord(preview ? preview->GetText() : std::string());
}

void LineDrawerScript::SendWord(const std::string& checkWord) {
    if (onWordFinished) {
        onWordFinished(checkWord);
    } else if (WordRegionScript::instance) {
        WordRegionScript::instance->CheckAnswer(checkWord);
    } else if (!reportedNoCheck_) {
        // Logged once per object, as each finished word would otherwise repeat it.
        reportedNoCheck_ = true;
        engine::Log::Error("LineDrawerScript: no word board to check \"" + checkWord + "\"");
    }
}

// Has no bounds check: FindNearest and AddToChain let in only slots below SlotCount(), which is 0
// until the wheel has handed its list over.
Vec3 LineDrawerScript::SlotPosition(int slot) const {
    return (*letterPositions)[size_t(slot)];
}

int LineDrawerScript::SlotCount() const {
    return letterPositions ? int(letterPositions->size()) : 0;
}

void LineDrawerScript::DescribeFields(nlohmann::json& out) const {
    out["currentIndexes"] = currentIndexes;
    out["isDragging"] = isDragging;
    out["numPoints"] = points.size();
    out["numPositions"] = lineRenderer ? lineRenderer->positionCount() : 0;
}

}  // namespace ww::game
