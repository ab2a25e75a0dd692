// Local notifications. The desktop has no notification centre that survives the game, so
// this service keeps the pending notifications in memory for automation and tests, and
// the backend may show them on the desktop when they fall due while the game runs.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

namespace ww::engine {

struct LocalNotification {
    std::string title;
    std::string message;
    double delaySeconds = 0;
    int smallIcon = 0;  // bell 0, clock 1, event 2, heart 3, message 4, star 5
    Color smallIconColor;
};

class NotificationService {
  public:
    virtual ~NotificationService() = default;
    virtual void Send(LocalNotification notification) = 0;
    virtual void CancelAll() = 0;
    virtual std::vector<LocalNotification> Pending() const = 0;
};

class LocalNotificationService : public NotificationService {
  public:
    void Send(LocalNotification notification) override {
        pending_.push_back(std::move(notification));
    }
    void CancelAll() override { pending_.clear(); }
    std::vector<LocalNotification> Pending() const override { return pending_; }

  private:
    std::vector<LocalNotification> pending_;
};

}  // namespace ww::engine
