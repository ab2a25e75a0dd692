/*
 * Decides for each sentence whether to drop it, queue it or cancel what is speaking, from the last
 * text sent and the highest importance still pending.
 */
#include "engine/Speech.h"

namespace ww::engine {

Speech::Speech() : service_(std::make_unique<NullSpeechService>()) {}

void Speech::SetService(std::unique_ptr<SpeechService> service) {
    service_ = service ? std::move(service) : std::make_unique<NullSpeechService>();
    anyPending_ = false;
}

void Speech::SetEnabled(bool enabled) {
    if (enabled_ && !enabled) Stop();
    enabled_ = enabled;
    last_.clear();
}

void Speech::Speak(const std::string& text, SpeechImportance importance, bool again) {
    if (!enabled_ || text.empty()) return;
    if (text == last_ && !again) return;
    last_ = text;
    // The service does not announce when speech ends, so the pending state is refreshed here,
    // before the interrupt test reads it.
    if (anyPending_ && !service_->speaking()) anyPending_ = false;
    const bool interrupts =
        anyPending_ && (importance > pending_ || (importance == SpeechImportance::Chatter &&
                                                  pending_ == SpeechImportance::Chatter));
    if (interrupts) service_->Cancel();
    // A Message after an Important queues and pending_ stays Important, so a following Message
    // still cannot cut it off.
    if (!anyPending_ || interrupts)
        pending_ = importance;
    else if (importance > pending_)
        pending_ = importance;
    anyPending_ = true;
    service_->Say(text, importance);
    if (log_) log_->Record(text);
}

void Speech::Stop() {
    service_->Cancel();
    anyPending_ = false;
}

}  // namespace ww::engine
