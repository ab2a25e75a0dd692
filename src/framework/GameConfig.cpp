/*
 * Turns JSON text into the links and configuration records, and a record back into text. Parse
 * takes the links out of the settings text; FromJson starts from links its caller passes in and
 * lays the stored text over them; ToJson writes the same member names that FromJson reads. A new
 * field therefore needs its key in both. A text that cannot be used as a whole gives an empty
 * result, while a damaged member is logged and the rest still count.
 */
#include "framework/GameConfig.h"

#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace ww::framework {

namespace {

// These keys must match the ones ToJson writes for "admob", letter for letter; a key changed on
// one side alone would be lost on the way back.
void FillAdmob(engine::JsonFields& f, Admob& a) {
    f.Field("androidBanner", a.androidBanner)
        .Field("iosBanner", a.iosBanner)
        .Field("androidInterstitial", a.androidInterstitial)
        .Field("iosInterstitial", a.iosInterstitial)
        .Field("androidRewarded", a.androidRewarded)
        .Field("iosRewarded", a.iosRewarded);
}

// The stored record spells these keys in camel case, unlike the settings file, whose "store_page"
// and "more_games" are read in Parse.
void FillLinks(engine::JsonFields& f, GameLinks& l) {
    f.Field("storePage", l.storePage).Field("moreGames", l.moreGames).Field("privacy", l.privacy);
}

// Unreserved characters stay; everything else is percent-encoded, so a package id can never
// add a path, a query or a fragment to the store page.
std::string UrlEscape(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: as a negative signed char, a byte above 127 would make c >> 4
    // index before the start of HEX.
    for (unsigned char c : text) {
        bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += char(c);
        } else {
            out += '%';
            // High half first, then low: a slash is 0x2F, so it becomes %2F. A multi-byte UTF-8
            // character gets one escape per byte.
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    return out;
}

}  // namespace

SettingsLinks SettingsLinks::Parse(std::string_view settingsJson) {
    SettingsLinks out;
    std::optional<nlohmann::json> json = engine::ParseJson(settingsJson);
    if (!json || !json->is_object()) return out;  // the salts' reader reports a damaged file
    auto it = json->find("links");
    // A missing section is normal and stays silent; only one of the wrong type is logged.
    if (it == json->end()) return out;
    if (!it->is_object()) {
        engine::Log::Error("Settings: \"links\" is not an object; no outside links");
        return out;
    }
    engine::JsonFields f(*it);
    f.Field("store_page", out.links.storePage)
        .Field("social_page", out.socialPage)
        .Field("more_games", out.links.moreGames)
        .Field("privacy", out.links.privacy);
    for (const std::string& e : f.errors())
        engine::Log::Error("Settings: links: " + e + "; it reads as empty");
    return out;
}

SettingsLinks SettingsLinks::Load(const engine::Resources& resources) {
    const std::optional<std::string>& text = resources.ReadKeptText("settings.json");
    return text ? Parse(*text) : SettingsLinks{};
}

std::string GameConfig::StorePageUrl() const {
    // Nothing is put between the two parts, so storePage must already end where the id belongs.
    return links.storePage.empty() ? std::string() : links.storePage + UrlEscape(androidPackageID);
}

std::optional<GameConfig> GameConfig::FromJson(std::string_view text, const GameLinks& links) {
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
    // Must come before the fields are read: copied afterwards, the defaults would wipe out the
    // links the text names.
    c.links = links;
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
        .Field("isWordRightToLeft", c.isWordRightToLeft)
        .Object("links", c.links, FillLinks);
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
    // A braced list of pairs that each begin with a string becomes a JSON object. All three links
    // are written, even empty ones, so this text read back replaces every link passed to FromJson.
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
                     {"isWordRightToLeft", isWordRightToLeft},
                     {"links",
                      {{"storePage", links.storePage},
                       {"moreGames", links.moreGames},
                       {"privacy", links.privacy}}}};
    // Strings must be valid UTF-8, or dump throws.
    return j.dump();
}

float GameConfig::FontSizeOr(int size, float fallback) {
    // Both ends count: 1 and 400 pass, 0, -5 and 401 give the fallback.
    return size >= 1 && size <= MAX_FONT_SIZE ? float(size) : fallback;
}

}  // namespace ww::framework
