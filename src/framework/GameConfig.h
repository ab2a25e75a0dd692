// The game's configuration record. The scene sets it; a JSON text saved under "game_config"
// (one member per field, by field name) may replace it (see ConfigController). That text
// comes from the preference store, which a player can edit, so it is untrusted: FromJson
// refuses a text that is not a JSON object, leaves a member of the wrong type at its zero
// value, and logs both at error level. Members absent from an accepted text are zero, empty
// or false.
// Readers use the safe accessors rather than the raw numbers: a font size outside 1..400
// falls back to the caller's own size, a negative period counts as 0. Links taken from the
// record go through the engine's link service, which opens only plain http and https URLs.
//
// The outside links start from the "links" section of the shipped settings file
// (SettingsLinks). They are deployment settings, not part of the record a "game_config" text
// was written for, so a stored text overrides only the link members it names and keeps the
// others. An empty link hides the button that would follow it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ww::engine {
class Resources;
}

namespace ww::framework {

struct GameLinks {
    std::string storePage;  // the package id is appended, URL-escaped
    std::string moreGames;
    std::string privacy;  // the full policy, offered beside the in-game text
    friend bool operator==(const GameLinks&, const GameLinks&) = default;
};

// The "links" section of assets/settings.json:
//   {"store_page": "", "social_page": "", "more_games": "", "privacy": ""}
// The social page becomes the configuration's facebookPageID. Absent or damaged members
// (logged) are empty.
struct SettingsLinks {
    GameLinks links;
    std::string socialPage;
    static SettingsLinks Parse(std::string_view settingsJson);
    static SettingsLinks Load(const engine::Resources& resources);
};

// Advert unit identifiers; the game reads none of them.
struct Admob {
    std::string androidBanner;
    std::string iosBanner;
    std::string androidInterstitial;
    std::string iosInterstitial;
    std::string androidRewarded;
    std::string iosRewarded;
    friend bool operator==(const Admob&, const Admob&) = default;
};

struct GameConfig {
    static constexpr int MAX_FONT_SIZE = 400;

    Admob admob;
    int adPeriod = 0;  // minimum seconds between interstitials
    int rewardedVideoPeriod = 0;
    int rewardedVideoAmount = 0;
    std::string androidPackageID;  // appended to the store page address
    std::string iosAppID;
    std::string macAppID;
    std::string facebookPageID;  // the social page's link, opened as it is
    int fontSizeInDiskSelectLevel = 0;
    int fontSizeInDiskMainScene = 0;
    int fontSizeInCellMainScene = 0;
    bool isWordRightToLeft = false;
    GameLinks links;

    friend bool operator==(const GameConfig&, const GameConfig&) = default;

    // The record of `text`, or nothing (logged) when the text is not a JSON object. Its
    // links are `links` with the members of the text's "links" object put over them.
    static std::optional<GameConfig> FromJson(std::string_view text, const GameLinks& links = {});
    std::string ToJson() const;

    // `size` when it lies in 1..MAX_FONT_SIZE, else `fallback`: a zero or absurd size from
    // the store must not make letters invisible or flood the screen.
    static float FontSizeOr(int size, float fallback);
    float DiskSelectLevelFontSizeOr(float fallback) const {
        return FontSizeOr(fontSizeInDiskSelectLevel, fallback);
    }
    float DiskMainSceneFontSizeOr(float fallback) const {
        return FontSizeOr(fontSizeInDiskMainScene, fallback);
    }
    float CellMainSceneFontSizeOr(float fallback) const {
        return FontSizeOr(fontSizeInCellMainScene, fallback);
    }
    int AdPeriodSeconds() const { return adPeriod < 0 ? 0 : adPeriod; }
    // The store page followed by the URL-escaped package id; empty without a store page.
    std::string StorePageUrl() const;
};

}  // namespace ww::framework
