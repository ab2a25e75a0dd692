// Speech for players who cannot see the screen well: the game hands sentences to Speech,
// which decides what reaches the platform's speech service. A sentence that is more
// important than everything still being spoken cancels it; chatter (the focus moving, a
// letter added) replaces chatter; everything else queues behind what is speaking. The same
// sentence twice in a row is said once, unless the player asked for it again. Nothing is
// said while reading aloud is off. What goes to the service also goes to the log installed
// with SetLog, so automation can tell what a player would have heard, service or not.
//
// Services: the null one (headless runs, no service), speech-dispatcher on the desktop and
// the browser's speech synthesis, made by the app layer.
#pragma once

#include <memory>
#include <string>

#include "engine/SoundLog.h"

namespace ww::engine {

enum class SpeechImportance {
    Chatter,    // the focus moving, a letter joining or leaving the word
    Message,    // what a word, a hint or a request came to
    Important,  // a screen or dialog that opens, a level won
};

// The platform's side: say a sentence, stop everything, tell whether it still speaks.
class SpeechService {
  public:
    virtual ~SpeechService() = default;
    virtual void Say(const std::string& text, SpeechImportance importance) = 0;
    virtual void Cancel() = 0;
    // Something sent is still being said (a service that cannot tell says false).
    virtual bool speaking() const { return false; }
};

class NullSpeechService : public SpeechService {
  public:
    void Say(const std::string&, SpeechImportance) override {}
    void Cancel() override {}
};

class Speech {
  public:
    Speech();
    void SetService(std::unique_ptr<SpeechService> service);

    bool enabled() const { return enabled_; }
    // Off also stops what is being said.
    void SetEnabled(bool enabled);

    // `again`: the player asked for it (a key), so it is said even if it was the last thing
    // said; also a letter typed twice in a row.
    void Speak(const std::string& text, SpeechImportance importance, bool again = false);
    void Stop();

    // Where the sentences sent are recorded: nowhere while none is set. The log must outlive
    // this or be unset first.
    void SetLog(SoundLog* log) { log_ = log; }
    SoundLog* log() const { return log_; }

  private:
    std::unique_ptr<SpeechService> service_;
    SoundLog* log_ = nullptr;
    bool enabled_ = false;
    std::string last_;
    // The most important of what was sent since the service was last idle or cancelled.
    SpeechImportance pending_ = SpeechImportance::Chatter;
    bool anyPending_ = false;
};

}  // namespace ww::engine
