#include "framework/GameConfig.h"

#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "engine/Log.h"

namespace ww::framework {

namespace {

void FillAdmob(engine::JsonFields& f, Admob& a) {
    f.Field("androidBanner", a.androidBanner)
        .Field("iosBanner", a.iosBanner)
        .Field("androidInterstitial", a.androidInterstitial)
        .Field("iosInterstitial", a.iosInterstitial)
        .Field("androidRewarded", a.androidRewarded)
        .Field("iosRewarded", a.iosRewarded);
}

}  // namespace

std::optional<GameConfig> GameConfig::FromJson(std::string_view text) {
    std::string error;
    std::optional<nlohmann::json> json = engine::ParseJson(text, &error);
    if (!json) {
        engine::Log::Error("GameConfig: the stored configuration is ignored: " + error);
        return std::nullopt;
    }
    if (!json->is_object()) {
        engine::Log::Error("GameConfig: the stored configuration is ignored: not a JSON object");
        return std::nullopt;
    }
    GameConfig c;
    engine::JsonFields f(*json);
    f.Object("admob", c.admob, FillAdmob)
        .Field("adPeriod", c.adPeriod)
        .Field("rewardedVideoPeriod", c.rewardedVideoPeriod)
        .Field("rewardedVideoAmount", c.rewardedVideoAmount)
        .Field("androidPackageID", c.androidPackageID)
        .Field("iosAppID", c.iosAppID)
        .Field("macAppID", c.macAppID)
        .Field("facebookPageID", c.facebookPageID)
        .Field("fontSizeInDiskSelectLevel", c.fontSizeInDiskSelectLevel)
        .Field("fontSizeInDiskMainScene", c.fontSizeInDiskMainScene)
        .Field("fontSizeInCellMainScene", c.fontSizeInCellMainScene)
        .Field("isWordRightToLeft", c.isWordRightToLeft);
    for (const std::string& e : f.errors())
        engine::Log::Error("GameConfig: " + e + "; it reads as zero");
    return c;
}

std::string GameConfig::ToJson() const {
    nlohmann::json admobJson{{"androidBanner", admob.androidBanner},
                             {"iosBanner", admob.iosBanner},
                             {"androidInterstitial", admob.androidInterstitial},
                             {"iosInterstitial", admob.iosInterstitial},
                             {"androidRewarded", admob.androidRewarded},
                             {"iosRewarded", admob.iosRewarded}};
    nlohmann::json j{{"admob", admobJson},
                     {"adPeriod", adPeriod},
                     {"rewardedVideoPeriod", rewardedVideoPeriod},
                     {"rewardedVideoAmount", rewardedVideoAmount},
                     {"androidPackageID", androidPackageID},
                     {"iosAppID", iosAppID},
                     {"macAppID", macAppID},
                     {"facebookPageID", facebookPageID},
                     {"fontSizeInDiskSelectLevel", fontSizeInDiskSelectLevel},
                     {"fontSizeInDiskMainScene", fontSizeInDiskMainScene},
                     {"fontSizeInCellMainScene", fontSizeInCellMainScene},
                     {"isWordRightToLeft", isWordRightToLeft}};
    return j.dump();
}

float GameConfig::FontSizeOr(int size, float fallback) {
    return size >= 1 && size <= MAX_FONT_SIZE ? float(size) : fallback;
}

}  // namespace ww::framework
