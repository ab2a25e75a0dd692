// The platform services the game reaches through small interfaces: the preference store,
// resources, links, quit, the wall clock, the random source, adverts, purchases (none by
// default), local notifications, the data folder and the files a player takes out and brings
// in (through the data folder by default). One Services object is current at a time (the
// engine's, or a test's); static game classes (the encrypted store, Prefs, CUtils) reach it through
// Get().
#pragma once

#include <filesystem>
#include <memory>

#include "engine/AdService.h"
#include "engine/FileExchange.h"
#include "engine/Links.h"
#include "engine/NotificationService.h"
#include "engine/PreferenceStore.h"
#include "engine/PurchaseService.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/WallClock.h"

namespace ww::engine {

class Services {
  public:
    // Installs itself as the current services (restoring the previous ones on destruction),
    // with an in-memory preference store, local ads and in-memory local notifications.
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    static Services& Get();
    static bool Exists() { return instance != nullptr; }
    static Services* instance;

    PreferenceStore& prefs() { return *prefs_; }
    void SetPrefs(std::unique_ptr<PreferenceStore> prefs) { prefs_ = std::move(prefs); }
    AdService& ads() { return *ads_; }
    void SetAds(std::unique_ptr<AdService> ads) { ads_ = std::move(ads); }
    // Null unless a platform configured one.
    PurchaseService* purchases() { return purchases_.get(); }
    void SetPurchases(std::unique_ptr<PurchaseService> p) { purchases_ = std::move(p); }
    NotificationService& notifications() { return *notifications_; }
    void SetNotifications(std::unique_ptr<NotificationService> n) { notifications_ = std::move(n); }
    FileExchange& files() { return *files_; }
    void SetFiles(std::unique_ptr<FileExchange> files) { files_ = std::move(files); }

    Resources resources;
    Links links;
    WallClock clock;
    Random random;
    // Where the game may write files of its own beside the saved state (pictures it makes
    // for the player); empty when there is no such folder.
    std::filesystem::path dataDir;

    // Quit: the application asked to end (after its quit hooks ran).
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

  private:
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<AdService> ads_;
    std::unique_ptr<PurchaseService> purchases_;
    std::unique_ptr<NotificationService> notifications_;
    std::unique_ptr<FileExchange> files_;
    bool quitRequested_ = false;
    Services* previous_;
};

}  // namespace ww::engine
