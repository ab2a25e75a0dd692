#include "game/social/SocialRegionScript.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/DialogController.h"
#include "framework/Toast.h"
#include "game/board/GameStateScript.h"
#include "game/board/LineWordScript.h"
#include "game/board/WordRegionScript.h"
#include "game/daily/DailyCalendar.h"
#include "game/social/AskFriendText.h"
#include "game/wheel/PanScript.h"

namespace ww::game {

SocialRegionScript* SocialRegionScript::instance = nullptr;

namespace {

constexpr float PICTURE_MARGIN = 0.03f;  // of the picture's width, on every side

// The smallest rectangle around both. It compares far edges, not widths: x 0 with width 10 and x 5
// with width 10 give x 0 with width 15.
engine::Rect Union(engine::Rect a, engine::Rect b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void SocialRegionScript::Awake() {
    instance = this;
    if (auto* o = overlay.get()) o->SetActive(false);
    // Parks the panel at its outer point, whatever place it has in the scene.
    if (auto* p = panel.get(); p && panelOut) p->SetPosition(panelOut->position());
}

void SocialRegionScript::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// The places follow the window's bottom edge (a phone taller than the canvas shows what lies
// below it): a resized window moves the resting panel with them.
void SocialRegionScript::FollowItsPlaces() {
    engine::GameObject* p = panel.get();
    if (!p || !panelIn || !panelOut) return;
    const engine::Vec3 in = panelIn->position(), out = panelOut->position();
    if (followed_ && in == inAt_ && out == outAt_) return;
    // The panel is built before the script sees its places: the first look puts it at rest.
    // At rest means where it was put, give or take the rounding of world positions.
    auto at = [p](engine::Vec3 place) {
        const engine::Vec3 d = p->position() - place;
        return d.x * d.x + d.y * d.y + d.z * d.z < 1e-6f;
    };
    if (isShowing && (!followed_ || at(inAt_))) p->SetPosition(in);
    if (!isShowing && (!followed_ || at(outAt_))) p->SetPosition(out);
    followed_ = true;
    inAt_ = in;
    outAt_ = out;
}

void SocialRegionScript::Update() {
    FollowItsPlaces();
    if (!isShowing || !engine().input().backKeyDown()) return;
    // The scene's back handling (the pause menu) must not act on the same press.
    auto* dialogs = framework::DialogController::instance;
    if (!dialogs || dialogs->ConsumeBackKey()) HidePanel();
}

void SocialRegionScript::ShowPanel() {
    engine::GameObject* p = panel.get();
    if (!p || !panelIn || !panelOut) return;
    if (auto* o = overlay.get()) o->SetActive(true);
    p->SetActive(true);
    // Each opening starts from the outer point, wherever the last slide left the panel.
    p->SetPosition(panelOut->position());
    engine().tweens().MoveTo(*p, panelIn->position(), SLIDE_SECONDS);
    isShowing = true;
}

// The panel slides out but stays active. The flag falls at once, so a back press during the slide
// is no longer taken by Update.
void SocialRegionScript::HidePanel() {
    if (auto* o = overlay.get()) o->SetActive(false);
    if (engine::GameObject* p = panel.get(); p && panelOut)
        engine().tweens().MoveTo(*p, panelOut->position(), SLIDE_SECONDS);
    isShowing = false;
}

void SocialRegionScript::OnAskFriendClick() {
    lastText_ = BoardText();
    engine::Log::Info("Ask a friend: " + lastText_);
    const bool copied = engine().backend().SetClipboardText(lastText_);
    std::string where;
    const bool saved = SaveBoardPicture(where);
    std::string message = copied ? "Help request copied to the clipboard"
                                 : "No clipboard here: the request was not copied";
    message += saved ? "\nBoard picture saved: " + std::string(PICTURE_NAME)
                     : "\nThe board picture could not be saved";
    if (framework::Toast::instance) framework::Toast::instance->ShowMessage(message, TOAST_SECONDS);
}

std::string SocialRegionScript::BoardText() const {
    std::vector<AskFriendLine> lines;
    if (auto* board = WordRegionScript::instance)
        for (auto* line : board->lines)
            if (line) lines.push_back({line->answer, line->GetProgress()});
    // The wheel's letters as the player reads them, clockwise from the top (panWord holds
    // them in slot order, and the slots go round the other way): the catalogue's order
    // could spell an answer.
    std::string letters;
    if (auto* wheel = PanScript::instance) {
        const std::string& slots = wheel->panWord;
        for (std::size_t k = 0; k < slots.size(); ++k)
            letters += slots[(slots.size() - k) % slots.size()];
    }
    const std::string puzzle =
        GameStateScript::dailyDay
            ? "the daily puzzle of " + DailyCalendar::DateText(*GameStateScript::dailyDay)
            : "level " + std::to_string(GameStateScript::currentLevel + 1);
    return BuildAskFriendText(puzzle, letters, lines);
}

// Returns false when there is no folder, nothing to frame or the save fails; `where` is filled in
// only on success.
bool SocialRegionScript::SaveBoardPicture(std::string& where) {
    const auto& dir = engine().services().dataDir;
    if (dir.empty()) {
        engine::Log::Error("Ask a friend: no data folder to save the board picture in");
        return false;
    }
    engine::Rect area;
    bool any = false;
    for (auto& ref : pictureArea) {
        engine::GameObject* o = ref.get();
        if (!o) continue;
        engine::Rect r = engine().ScreenRect(*o);
        // The first rectangle is taken as it is, since joining it with the initial `area` could
        // stretch the picture beyond the board.
        area = any ? Union(area, r) : r;
        any = true;
    }
    if (!any) return false;
    // The width sets the margin on all four sides, so the border is even: a width of 100 gives 3
    // on each side and 106 in all.
    float margin = area.w * PICTURE_MARGIN;
    area = {area.x - margin, area.y - margin, area.w + 2 * margin, area.h + 2 * margin};
    // The picture shows the board as it is, without this panel in front of it.
    auto* group = gameObject().GetComponent<engine::CanvasGroup>();
    // The alpha is put back as soon as the draw list is built, before the save can fail and
    // return, so the panel cannot be left invisible.
    float alpha = group ? group->alpha : 1;
    if (group) group->alpha = 0;
    engine::DrawList frame = engine().BuildDrawList();
    if (group) group->alpha = alpha;

    // The file name is fixed, so every request uses the same path in the data folder.
    std::filesystem::path path = dir / PICTURE_NAME;
    std::string error;
    if (!engine().backend().SavePicture(frame, area, path.string(), error)) {
        engine::Log::Error("Ask a friend: the board picture was not saved: " + error);
        return false;
    }
    where = path.string();
    engine::Log::Info("Ask a friend: board picture saved as " + where);
    return true;
}

void SocialRegionScript::DescribeFields(nlohmann::json& out) const {
    out["isShowing"] = isShowing;
    out["lastText"] = lastText_;
}

}  // namespace ww::game
