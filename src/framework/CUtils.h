// Small shared utilities of the game's components: the '|' list codec of level records and
// saved index lists, a random pick, wall-clock seconds and per-action time stamps kept in the
// preference store, the control point of a curved flight path, scene loading and the advert
// hooks. A plain static class. Everything reaches the platform through the current engine
// services; main thread only.
#pragma once

#include <cassert>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Services.h"
#include "storage/ListCodec.h"
#include "storage/ReadResult.h"

namespace ww::framework {

class CUtils {
  public:
    CUtils() = delete;

    // T is std::string or std::int32_t. An empty text gives an empty list; a piece that does
    // not convert fails the whole decoding (callers log it and treat the entry as absent).
    template <class T>
    static storage::ReadResult<std::vector<T>> BuildListFromString(std::string_view values,
                                                                   char split) {
        return storage::DecodeList<T>(values, split);
    }

    // Integers in plain decimal, texts as they are; a missing (empty optional or null)
    // element contributes nothing.
    template <class Collection>
    static std::string BuildStringFromCollection(const Collection& values, char split) {
        return storage::EncodeList(values, split);
    }

    // A uniform pick by the engine's random source. `arr` must not be empty.
    template <class Container>
    static const auto& GetRandom(const Container& arr) {
        assert(std::size(arr) > 0);
        auto n = static_cast<int>(std::size(arr));
        return arr[static_cast<std::size_t>(engine::Services::Get().random.Range(0, n))];
    }

    // Seconds since 1970-01-01 00:00 on the local clock (no time-zone conversion), from the
    // engine's wall clock, which --clock and automation can set.
    static double GetCurrentTime();

    // The time stamp of `action` lives under `action` + "_time" as plain round-trip text.
    static void SetActionTime(std::string_view action);
    static void SetActionTime(std::string_view action, double time);
    // 0 when never stamped, or when the stamp is damaged (logged).
    static double GetActionTime(std::string_view action);
    static bool HasActionTime(std::string_view action);
    // The action whose stamp spaces interstitials.
    static constexpr const char* SHOW_ADS_ACTION = "show_ads";

    // The middle control point of a curved path from `begin` to `end`: the midpoint pushed
    // `delta` units sideways in the xy plane, to the left of the direction of travel for a
    // positive `delta`. Equal points give the midpoint.
    static engine::Vec3 GetMiddlePoint(engine::Vec3 begin, engine::Vec3 end, float delta);

    // Scene changes. Without the fader the scene is replaced at the start of the next frame;
    // with it, behind the screen fader's fade-out (at once, logged, when there is no fader).
    static void LoadScene(int sceneIndex, bool useScreenFader);
    static void ReloadScene(bool useScreenFader);
    // Adds one to the saved visit count of `sceneName` ("numof_enter_scene_" + name, an
    // encrypted int) and returns the new count.
    static int IncreaseNumofEnterScene(std::string_view sceneName);

    // Advert hooks. The banner hook shows nothing: the home scene's AdsWithMediation asks
    // for the banner. The interstitial hook shows one when it is due and the advertising
    // service has one ready, and then stamps "show_ads"; true when it showed one. Only the
    // break between two levels calls it (AdsWithMediation).
    static void ShowBannerAd();
    static bool ShowInterstitialAd();
    // Due with no "show_ads" stamp, or once adPeriod whole seconds (a negative period counts
    // as 0) have passed since it.
    static bool IsInterstitialDue();

    // Tells JobWorker's listeners, opens the store page (GameConfig::StorePageUrl) and
    // remembers it ("rate_game"). A link that is refused or missing is not remembered.
    static void RateGame();
    // Opens the configuration's social page and remembers it ("like_page_" + faceID), only
    // when the link was opened.
    static void LikeFacebookPage(const std::string& faceID);
};

}  // namespace ww::framework
