// The desktop's stand-in for a phone's notification centre. It keeps the notifications in
// memory and, given a file, in that file too (rewritten atomically at every Commit that
// follows a change, and when the service ends), so what the game scheduled before it quit
// or was killed is still there at the next launch.
// A damaged or unreadable file (also one that is not a regular file, or too large) is logged
// and read as holding nothing: the gifts themselves
// live in the saved state, so no progress depends on it. Times come from the wall clock.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/NotificationService.h"

namespace ww::engine {

class WallClock;

class LocalNotificationService : public NotificationService {
  public:
    static constexpr const char* FILE_NAME = "notifications.json";
    // The game keeps at most one leave's reminders (two letters, five gifts); a file is read
    // only as a regular file of at most MAX_FILE_BYTES, and only its first MAX_ENTRIES
    // entries, so a planted pipe, device or giant list cannot hang or swamp the game.
    static constexpr std::size_t MAX_ENTRIES = 32;
    static constexpr std::size_t MAX_FILE_BYTES = 64 * 1024;

    // `file` empty: memory only. The clock must outlive the service.
    explicit LocalNotificationService(const WallClock& clock, std::filesystem::path file = {});
    ~LocalNotificationService() override;
    LocalNotificationService(const LocalNotificationService&) = delete;
    LocalNotificationService& operator=(const LocalNotificationService&) = delete;

    void Send(LocalNotification notification) override;
    void CancelAll() override;
    std::vector<LocalNotification> Pending() const override;
    std::vector<LocalNotification> TakeDelivered() override;
    void Commit() override;

    // The file's text for `list`, and `list` read back from such a text (false with the
    // reason when it is damaged).
    static std::string Encode(const std::vector<LocalNotification>& list);
    static bool Decode(const std::string& text, std::vector<LocalNotification>& list,
                       std::string& error);

  private:
    bool IsDue(const LocalNotification& n) const;
    void Load();
    // The file's text when it is a regular file within MAX_FILE_BYTES; false with the reason
    // (none when there is no file).
    bool ReadBounded(std::string& text, std::string& error) const;
    void Write();

    const WallClock& clock_;
    std::filesystem::path file_;
    std::vector<LocalNotification> all_;  // pending and delivered, in the order sent
    bool changed_ = false;                // since the file was last written
};

}  // namespace ww::engine
