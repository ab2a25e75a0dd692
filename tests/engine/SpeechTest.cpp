// What reaches the speech service: a sentence cancels what it outranks while that is still
// being said, chatter replaces chatter, the rest queues; a repeat is said once unless asked
// for again; nothing is said while speech is off.
#include "engine/Speech.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ww::engine {
namespace {

using I = SpeechImportance;

// Records the calls; it "speaks" until the test says it is done.
struct Service : SpeechService {
    std::vector<std::string>* calls;
    bool* busy;
    Service(std::vector<std::string>& c, bool& b) : calls(&c), busy(&b) {}
    void Say(const std::string& text, SpeechImportance) override {
        calls->push_back(text);
        *busy = true;
    }
    void Cancel() override {
        calls->push_back("<cancel>");
        *busy = false;
    }
    bool speaking() const override { return *busy; }
};

struct Line {
    std::string text;
    I importance;
    bool again = false;
    bool endsFirst = false;  // what was said before has ended
};

TEST(Speech, CancelsOnlyWhatANewSentenceOutranks) {
    struct Case {
        const char* name;
        std::vector<Line> lines;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases{
        {"a message queues behind a message", {{"a", I::Message}, {"b", I::Message}}, {"a", "b"}},
        {"a screen cuts a message short",
         {{"a", I::Message}, {"Home", I::Important}},
         {"a", "<cancel>", "Home"}},
        {"chatter waits behind a screen",
         {{"Home", I::Important}, {"Play", I::Chatter}},
         {"Home", "Play"}},
        {"chatter replaces chatter",
         {{"Play", I::Chatter}, {"Settings", I::Chatter}},
         {"Play", "<cancel>", "Settings"}},
        {"chatter behind a screen does not cancel the screen",
         {{"Home", I::Important}, {"Play", I::Chatter}, {"Settings", I::Chatter}},
         {"Home", "Play", "Settings"}},
        {"nothing to cancel once the service is idle",
         {{"a", I::Chatter}, {"b", I::Message, false, true}},
         {"a", "b"}},
        {"the same sentence twice is said once",
         {{"Letters: C, A, T", I::Message}, {"Letters: C, A, T", I::Message}},
         {"Letters: C, A, T"}},
        {"asked for again, it is said again",
         {{"L", I::Chatter}, {"L", I::Chatter, true}},
         {"L", "<cancel>", "L"}},
        {"an empty sentence says nothing", {{"", I::Important}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> calls;
        bool busy = false;
        Speech speech;
        speech.SetService(std::make_unique<Service>(calls, busy));
        speech.SetEnabled(true);
        for (const Line& line : c.lines) {
            if (line.endsFirst) busy = false;
            speech.Speak(line.text, line.importance, line.again);
        }
        EXPECT_EQ(calls, c.calls);
    }
}

TEST(Speech, SaysNothingWhileOffAndLogsWhatItSends) {
    std::vector<std::string> calls;
    bool busy = false;
    Speech speech;
    speech.SetService(std::make_unique<Service>(calls, busy));
    SoundLog log;
    speech.SetLog(&log);
    speech.Speak("unheard", I::Important);
    speech.SetEnabled(true);
    speech.Speak("Level 1", I::Important);
    speech.SetEnabled(false);  // turning it off stops what is being said
    speech.Speak("unheard", I::Important);
    EXPECT_EQ(calls, (std::vector<std::string>{"Level 1", "<cancel>"}));
    EXPECT_EQ(log.Take(), nlohmann::json::array({"Level 1"}));
    speech.SetLog(nullptr);
}

}  // namespace
}  // namespace ww::engine
