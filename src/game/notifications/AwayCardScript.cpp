/*
 * Collects the notifications delivered while the player was away and shows them in a card that
 * fades in and out. Start and a resume only raise a flag; the next Update takes the delivered list
 * and passes anything in it to Show. Show adds to shown_, folds that into rows_ and lays the panel
 * out again, while Close empties both lists and fades the card away. isShowing is switched before
 * the closing fade begins, so it tells whether the card is open, not whether it is still visible.
 */
#include "game/notifications/AwayCardScript.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/DialogController.h"
#include "game/notifications/NotificationControllerScript.h"

namespace ww::game {

AwayCardScript* AwayCardScript::instance = nullptr;

void AwayCardScript::Awake() {
    instance = this;
    if (auto* c = card.get()) c->SetActive(false);
}

void AwayCardScript::OnDestroy() {
    // Clears the pointer only if it is still this card's, so a newer one that has registered
    // itself stays reachable.
    if (instance == this) instance = nullptr;
}

// Looked at in Update rather than here, so the return step of this launch or resume has
// run whichever of the two components the engine calls first.
void AwayCardScript::Start() {
    checkDelivered_ = true;
}

void AwayCardScript::OnApplicationPause(bool pause) {
    if (!pause) checkDelivered_ = true;
}

void AwayCardScript::Update() {
    if (checkDelivered_) {
        checkDelivered_ = false;
        auto& notifications = engine().services().notifications();
        auto delivered = notifications.TakeDelivered();
        notifications.Commit();
        if (!delivered.empty()) Show(std::move(delivered));
    }
    if (!isShowing || !engine().input().backKeyDown()) return;
    // The scene's own back handling (pause menu, dialogs) must not act on the same press.
    auto* dialogs = framework::DialogController::instance;
    // If the dialog controller reports the press as already taken, the card stays open. Without a
    // controller the press belongs to the card.
    if (!dialogs || dialogs->ConsumeBackKey()) Close();
}

void AwayCardScript::Show(std::vector<engine::LocalNotification> delivered) {
    engine::GameObject* cardObject = card.get();
    engine::GameObject* list = rows.get();
    if (!cardObject || !list || !rowTemplate) return;
    // A card still open from an earlier return keeps its rows and gets the new ones below.
    for (auto& n : delivered)
        shown_.push_back(std::move(n));
    // Every row is made anew, since new notifications may fold into a row that is already listed.
    for (auto& child : list->children())
        engine().Destroy(*child);
    rows_ = NotificationControllerScript::Summarise(shown_);
    // With header 60, two rows of 40 and footer 60 the height is 200 and half is 100. The sheet's
    // centre then lies 100 below `top`, the heading at 70, the footer at -70 and the list at 40,
    // with its rows at -20 and -60 within it.
    const float height = headerHeight + rowHeight * float(rows_.size()) + footerHeight;
    const float half = height * 0.5f;
    if (auto* s = sheet.get()) s->localPosition.y = top - half;
    for (auto& part : panelParts)
        if (auto* p = part.get()) p->size.y = height;
    if (auto* h = heading.get()) h->localPosition.y = half - headerHeight * 0.5f;
    if (auto* f = footer.get()) f->localPosition.y = -half + footerHeight * 0.5f;
    list->localPosition.y = half - headerHeight;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        auto& row = engine().Instantiate(rowTemplate, "Row_" + std::to_string(i), list);
        row.localPosition = {0, -rowHeight * (float(i) + 0.5f), 0};
        if (auto* title = row.Find("Title"))
            if (auto* label = title->GetComponent<engine::Text>()) label->text = rows_[i].title;
        if (auto* message = row.Find("Message"))
            if (auto* label = message->GetComponent<engine::Text>()) label->text = rows_[i].message;
    }
    cardObject->SetActive(true);
    // Only a closed card fades in; one already open just gets its new rows. SetAlpha(0) runs while
    // isShowing is still false, so the card takes no input until the fade's first step after it.
    if (!isShowing) {
        SetAlpha(0);
        engine().tweens().ValueTo(*cardObject, 0, 1, FADE_SECONDS,
                                  [this](float a) { SetAlpha(a); });
    }
    isShowing = true;
}

void AwayCardScript::Close() {
    if (!isShowing) return;
    isShowing = false;
    shown_.clear();
    rows_.clear();
    engine::GameObject* cardObject = card.get();
    if (!cardObject) return;
    engine().tweens().StopAll(*cardObject);
    // Turned off at once, so the buttons do not react during the fade; SetAlpha keeps it off
    // because isShowing is already false.
    if (auto* group = cardObject->GetComponent<engine::CanvasGroup>()) group->interactable = false;
    engine()
        .tweens()
        .ValueTo(*cardObject, 1, 0, FADE_SECONDS, [this](float a) { SetAlpha(a); })
        .OnComplete([this] {
            if (isShowing) return;  // shown again while fading out
            if (auto* c = card.get()) c->SetActive(false);
        });
}

void AwayCardScript::SetAlpha(float alpha) {
    engine::GameObject* cardObject = card.get();
    if (!cardObject) return;
    if (auto* group = cardObject->GetComponent<engine::CanvasGroup>()) {
        group->alpha = alpha;
        group->interactable = isShowing;
    }
}

void AwayCardScript::DescribeFields(nlohmann::json& out) const {
    out["isShowing"] = isShowing;
    nlohmann::json titles = nlohmann::json::array();
    // Lists the folded rows rather than the single notifications, so several gifts count as one
    // title.
    for (auto& row : rows_)
        titles.push_back(row.title);
    out["shown"] = titles;
}

}  // namespace ww::game
