// The "While you were away" card: on a launch or a resume it lists, in one card, the local
// notifications that fell due while the player was away (the system would have shown them;
// the gifts themselves are paid by NotificationControllerScript's return step), folded as
// NotificationControllerScript::Summarise does: all ruby gifts in one row with their sum. The card
// closes on its button, a tap beside it or the back key. Lives on the persistent services
// object, above whatever scene is showing.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/NotificationService.h"
#include "engine/Scene.h"
#include "game/notifications/NotificationControllerScript.h"

namespace ww::game {

class AwayCardScript : public engine::Component {
  public:
    static constexpr float FADE_SECONDS = 0.25f;
    static AwayCardScript* instance;

    // Set by the card's template. `card` holds everything visible (with a CanvasGroup) and
    // is inactive while hidden. The panel grows downwards from `top` (canvas y of its top
    // edge; `sheet` is moved to keep it there) with its rows: the objects in `panelParts`
    // (its background and shadow) take its height, `heading` sits in its top band, `footer`
    // in its bottom band, and row i, made from `rowTemplate` under `rows`, below the heading;
    // the texts of a row's "Title" and "Message" labels are set here.
    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::GameObject> sheet;
    float top = 0;
    std::vector<engine::Ref<engine::GameObject>> panelParts;
    engine::Ref<engine::GameObject> heading;
    engine::Ref<engine::GameObject> rows;
    engine::Ref<engine::GameObject> footer;
    engine::Template rowTemplate;
    float headerHeight = 0;
    float rowHeight = 0;
    float footerHeight = 0;

    bool isShowing = false;
    const std::vector<engine::LocalNotification>& shown() const { return shown_; }

    void Show(std::vector<engine::LocalNotification> delivered);
    void Close();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool pause) override;
    void OnDestroy() override;
    void DescribeFields(nlohmann::json& out) const override;

  private:
    void SetAlpha(float alpha);

    bool checkDelivered_ = false;
    std::vector<engine::LocalNotification> shown_;
    std::vector<NotificationControllerScript::AwayRow> rows_;  // what the card lists
};

}  // namespace ww::game
