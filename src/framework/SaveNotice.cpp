#include "framework/SaveNotice.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Services.h"
#include "framework/Toast.h"

namespace ww::framework {

void SaveNotice::Update() {
    // Left with the store until there is a toast to say it with.
    if (!Toast::instance) return;
    auto notice = engine::Services::Get().prefs().TakePlayerNotice();
    if (!notice) return;
    engine::Log::Info("Saving: told the player \"" + *notice + "\"");
    lastNotice_ = *notice;
    Toast::instance->ShowMessage(*notice, SECONDS);
}

void SaveNotice::DescribeFields(nlohmann::json& out) const {
    out["lastNotice"] = lastNotice_;
}

}  // namespace ww::framework
