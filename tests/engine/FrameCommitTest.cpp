/*
 * Checks when changed preferences reach the store. Action changes state from Update and from the
 * pause hook, while JournalStore stands in for the real store and records a snapshot for each
 * successful write. The tests advance frames or send a pause, then compare the snapshots and the
 * attempt count, so they see what was committed and when, including after a failed write.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/EngineFixture.h"

namespace ww::engine {
namespace {

// Records what each write made durable, so a test sees the transactions, not the calls.
class JournalStore : public MemoryPreferenceStore {
  public:
    // Marks the store dirty even when the value is the same as before; nothing here compares old
    // and new.
    void Set(std::string_view key, PrefValue value) override {
        MemoryPreferenceStore::Set(key, std::move(value));
        dirty = true;
    }
    std::vector<std::map<std::string, int>> writes;
    int attempts = 0;
    bool failing = false;
    bool dirty = false;

  protected:
    bool HasPendingChanges() const override { return dirty; }
    bool WritePending() override {
        // Counted before the failure check, so refused writes show up in attempts but not in
        // writes.
        ++attempts;
        // Leaves dirty set, which is what keeps the changes pending for a later attempt.
        if (failing) return false;
        std::map<std::string, int> written;
        // Copies every entry, not just the changed ones, so each snapshot is the whole stored
        // state.
        for (auto& [key, value] : Entries())
            written[key] = value.intValue;
        writes.push_back(written);
        dirty = false;
        return true;
    }
};

// Changes saved state from Update the way a player action does: a write, a save asked
// for at once, then a second write of the same action.
class Action : public Component {
  public:
    void Update() override {
        if (!act) return;
        // Cleared first, so one request gives one action however many frames follow.
        act = false;
        auto& prefs = Services::Get().prefs();
        prefs.SetInt("coins", 160 - 150);
        prefs.Save();
        prefs.SetInt("revealed", 1);
    }
    void OnApplicationPause(bool paused) override {
        if (paused) Services::Get().prefs().SetInt("left", 1);
    }
    bool act = false;
};

class FrameCommitTest : public test::EngineFixture {
  protected:
    FrameCommitTest() {
        auto owned = std::make_unique<JournalStore>();
        // The raw pointer is taken before the move, because owned is empty afterwards; the
        // services then hold the store.
        store = owned.get();
        services().SetPrefs(std::move(owned));
        LoadScene([&](Scene& s) { action = &s.CreateObject("A").AddComponent<Action>(); });
    }
    JournalStore* store = nullptr;
    Action* action = nullptr;
};

TEST_F(FrameCommitTest, OneActionLandsInOneWriteAtTheEndOfItsFrame) {
    Frames(3);
    EXPECT_TRUE(store->writes.empty()) << "frames without changes write nothing";
    action->act = true;
    Frames(1);
    ASSERT_EQ(store->writes.size(), 1u) << "the save asked for mid-frame waits for the commit";
    EXPECT_EQ(store->writes[0], (std::map<std::string, int>{{"coins", 10}, {"revealed", 1}}));
    Frames(5);
    EXPECT_EQ(store->writes.size(), 1u);
}

TEST_F(FrameCommitTest, AFailedCommitKeepsItsChangesAndRetriesLater) {
    store->failing = true;
    action->act = true;
    Frames(1);
    EXPECT_EQ(store->attempts, 1);
    // The attempt made in the action's own frame failed. This many further frames pass without a
    // second one, and the frame after them makes it.
    Frames(Engine::COMMIT_RETRY_FRAMES);
    EXPECT_EQ(store->attempts, 1) << "a failing store is not tried every frame";
    store->failing = false;
    Frames(1);
    ASSERT_EQ(store->writes.size(), 1u);
    EXPECT_EQ(store->writes[0].at("revealed"), 1);
}

TEST_F(FrameCommitTest, PauseCommitsWhatItsHooksChangedEvenWhileRetrying) {
    store->failing = true;
    action->act = true;
    Frames(1);
    store->failing = false;
    // The hook adds "left" to the two values still pending from the failed frame, and all three
    // land in one write without waiting out the retry delay.
    engine().SendApplicationPause(true);
    ASSERT_EQ(store->writes.size(), 1u);
    EXPECT_EQ(store->writes[0],
              (std::map<std::string, int>{{"coins", 10}, {"left", 1}, {"revealed", 1}}));
    // Outside a frame a save is written at once, as before.
    Services::Get().prefs().SetInt("late", 1);
    EXPECT_TRUE(Services::Get().prefs().Save());
    EXPECT_EQ(store->writes.size(), 2u);
}

}  // namespace
}  // namespace ww::engine
