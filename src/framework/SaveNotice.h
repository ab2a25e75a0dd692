// Tells the player about saving in a toast: progress that cannot be saved (a read-only or
// unusable data folder, a full disk, the file held by another copy of the game) or a damaged
// save that was recovered. The preference store hands out each notice once; this component,
// on the persistent services object, shows it as soon as a toast can be shown.
#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"

namespace ww::framework {

class SaveNotice : public engine::Component {
  public:
    static constexpr float SECONDS = 4.f;

    void Update() override;
    void DescribeFields(nlohmann::json& out) const override;

  private:
    std::string lastNotice_;
};

}  // namespace ww::framework
