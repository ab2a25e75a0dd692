/*
 * Reads sentences aloud through speech-dispatcher or, in a build without libspeechd, only logs
 * that it cannot. The first Say opens the connection. Say records the id of the newest message,
 * the daemon's thread reports the ids that ended or were cancelled, and speaking compares the two.
 * Those two numbers and the pointer to the current object are atomic because both threads use
 * them.
 */
#include <atomic>
#include <memory>
#include <string>

#include "app/SpeechServices.h"
#include "engine/Log.h"

#if WW_HAVE_SPEECHD
#include <libspeechd.h>
#endif

namespace ww::app {

#if WW_HAVE_SPEECHD
namespace {

class SpeechDispatcher : public engine::SpeechService {
  public:
    explicit SpeechDispatcher(std::string clientName) : clientName_(std::move(clientName)) {}
    ~SpeechDispatcher() override {
        // spd_close ends the callback thread before the connection goes.
        if (connection_) spd_close(connection_);
        // Cleared only by the object the callbacks point at, so that a newer one keeps its
        // reports.
        if (instance == this) instance = nullptr;
    }

    void Say(const std::string& text, engine::SpeechImportance importance) override {
        if (!Connect()) return;
        // Chatter is text (a newer text or message replaces it); the rest queue as messages.
        const SPDPriority priority =
            importance == engine::SpeechImportance::Chatter ? SPD_TEXT : SPD_MESSAGE;
        const int id = spd_say(connection_, priority, text.c_str());
        if (id < 0) {
            if (!failedSay_) engine::Log::Error("Read aloud: speech-dispatcher refused a sentence");
            failedSay_ = true;
            return;
        }
        lastSent_ = id;
    }

    void Cancel() override {
        if (!connection_) return;
        spd_cancel(connection_);
        // Counts all that was sent as ended at once, without waiting for the daemon's reports.
        lastEnded_ = lastSent_.load();
    }

    // With messages 4 and 5 sent, lastSent_ is 5. The end of 4 makes lastEnded_ 4, so this stays
    // true until 5 ends too.
    bool speaking() const override { return connection_ && lastEnded_ < lastSent_; }

  private:
    // The daemon reports the end of each message on its own thread.
    static void Ended(size_t messageId, size_t, SPDNotificationType) {
        // The callback gets no pointer to its owner, so the object is found through the static
        // one.
        if (SpeechDispatcher* self = instance) {
            long id = long(messageId);
            long seen = self->lastEnded_;
            // Raises lastEnded_ and never lowers it: with 5 seen, a late report for 4 changes
            // nothing. A failed exchange reloads seen, and the test is made again.
            while (id > seen && !self->lastEnded_.compare_exchange_weak(seen, id)) {
            }
        }
    }

    bool Connect() {
        // A failed attempt is not repeated; later sentences get false here without another log
        // line.
        if (connection_ || tried_) return connection_ != nullptr;
        tried_ = true;
        char* error = nullptr;
        connection_ =
            spd_open2(clientName_.c_str(), "main", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
        if (!connection_) {
            engine::Log::Info(std::string("Read aloud: no speech service answered (") +
                              (error ? error : "speech-dispatcher could not be reached") +
                              "); the game goes on silently");
            free(error);
            return false;
        }
        // Set before notifications are switched on, since a report may arrive as soon as they are.
        instance = this;
        connection_->callback_end = &Ended;
        // A cancelled message must count as ended, or speaking would stay true when the newest one
        // is cut off.
        connection_->callback_cancel = &Ended;
        spd_set_notification_on(connection_, SPD_END);
        spd_set_notification_on(connection_, SPD_CANCEL);
        engine::Log::Info("Read aloud: speaking through speech-dispatcher");
        return true;
    }

    static inline std::atomic<SpeechDispatcher*> instance{nullptr};

    std::string clientName_;
    SPDConnection* connection_ = nullptr;
    bool tried_ = false;
    bool failedSay_ = false;
    std::atomic<long> lastSent_{0};
    std::atomic<long> lastEnded_{0};
};

}  // namespace

std::unique_ptr<engine::SpeechService> CreateSpeechDispatcher(const char* clientName) {
    return std::make_unique<SpeechDispatcher>(clientName);
}

#else

namespace {
// Built without libspeechd: says so the first time there is something to say.
class NoSpeechDispatcher : public engine::SpeechService {
  public:
    void Say(const std::string&, engine::SpeechImportance) override {
        if (!told_)
            engine::Log::Info(
                "Read aloud: this build has no speech-dispatcher support; the game goes on "
                "silently");
        told_ = true;
    }
    void Cancel() override {}

  private:
    bool told_ = false;
};
}  // namespace

std::unique_ptr<engine::SpeechService> CreateSpeechDispatcher(const char*) {
    return std::make_unique<NoSpeechDispatcher>();
}

#endif

}  // namespace ww::app
