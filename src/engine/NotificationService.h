// Local notifications, as a phone's system keeps them for an application: each is sent with
// a delay and falls due at a wall-clock time; cancelling removes the ones not yet due. One
// that fell due while the game was away counts as delivered (the system showed it) and is
// handed to the game once, so it can tell the player what they missed.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

namespace ww::engine {

struct LocalNotification {
    std::string title;
    std::string message;
    double delaySeconds = 0;  // as sent
    double dueTime = 0;       // wall-clock seconds; set by the service when sent
    int smallIcon = 0;        // bell 0, clock 1, event 2, heart 3, message 4, star 5
    Color smallIconColor;
    // The sender's own note about what it announces, kept with it and handed back on
    // delivery (a phone keeps such data too); empty when it has none.
    std::string data;
};

class NotificationService {
  public:
    virtual ~NotificationService() = default;
    // Sends with the application's icon; due `delaySeconds` after now.
    virtual void Send(LocalNotification notification) = 0;
    // Cancels every notification not yet due; delivered ones stay until taken.
    virtual void CancelAll() = 0;
    // Not yet due, in the order sent.
    virtual std::vector<LocalNotification> Pending() const = 0;
    // The notifications that fell due, oldest first; each is handed out once.
    virtual std::vector<LocalNotification> TakeDelivered() = 0;
    // Hands the changes made since the last call to the platform in one go (a service that
    // passes each change on at once has nothing to do).
    virtual void Commit() {}
};

}  // namespace ww::engine
