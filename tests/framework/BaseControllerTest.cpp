/*
 * Follows what a scene's controller sets off on entry: a visit count, a write of the preference
 * store, the scene's name sent to listeners and its music. The fixture installs a store that only
 * counts writes and registers World as scene 1, and the tests then move between it and Home, scene
 * 0. The services object made on the first entry outlives the scene changes, so singletons such as
 * Music are compared before and after them.
 */
#include "framework/BaseController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkTestKit.h"
#include "engine/Log.h"

namespace ww::framework {
namespace {

using namespace testkit;

class CountingStore : public MemoryPreferenceStore {
  public:
    // The counter belongs to the fixture because the store itself is handed over to the services
    // and is no longer at hand by its own type.
    explicit CountingStore(int& saves) : saves_(saves) {}

  protected:
    bool WritePending() override {
        ++saves_;
        return true;
    }

  private:
    int& saves_;
};

class BaseControllerTest : public FrameworkFixture {
  protected:
    BaseControllerTest() {
        services().SetPrefs(std::make_unique<CountingStore>(saves));
        engine().RegisterScene(1, "World", ControllerScene("World", Music::Type::Menu));
    }
    void EnterHome() { LoadScene(ControllerScene("Home", Music::Type::Menu), 0, "Home"); }
    void Enter(int index) {
        engine().LoadScene(index);
        // The load is followed by one frame so that the new controller has started before a test
        // looks at it.
        Frames(1);
    }
    BaseController& controller() {
        return *engine().Find("Controller")->GetComponent<BaseController>();
    }
    int saves = 0;
};

TEST_F(BaseControllerTest, CountsEveryVisitOfEveryScene) {
    EnterHome();
    Enter(1);
    Enter(0);
    Enter(1);
    Enter(0);
    // Home is entered at the start and by two Enter(0) calls, which makes 3; the controller found
    // now is Home's, so World's 2 visits do not show here.
    EXPECT_EQ(controller().numofEnterScene, 3);
    EXPECT_EQ(storage::CSecurePrefs::GetInt("numof_enter_scene_Home"), 3);
    EXPECT_EQ(storage::CSecurePrefs::GetInt("numof_enter_scene_World"), 2);
    // Kept encrypted.
    EXPECT_EQ(services().prefs().Get("numof_enter_scene_Home")->type, PrefType::String);
}

TEST_F(BaseControllerTest, OnePersistentServicesObjectForTheWholeGame) {
    EnterHome();
    ASSERT_NE(KeepAcrossScenes::instance, nullptr);
    Ref<GameObject> first(KeepAcrossScenes::instance->gameObject());
    Music* music = Music::instance;
    Enter(1);
    Enter(0);
    EXPECT_EQ(engine().FindAll("PersistentServices", true).size(), 1u);
    EXPECT_EQ(&KeepAcrossScenes::instance->gameObject(), first.get());
    EXPECT_EQ(Music::instance, music);

    // A copy made anyway removes itself before any of its services registers.
    engine().Instantiate(BuildPersistentServices, "Copy");
    EXPECT_EQ(Music::instance, music);
    EXPECT_EQ(&ScreenFader::instance->gameObject(), first->Find("ScreenFader"));
    // The copy's object is looked for only after a frame has run, while its effect on the
    // singletons is checked before that.
    Frames(1);
    EXPECT_EQ(engine().Find("Copy"), nullptr);
}

TEST_F(BaseControllerTest, StartFlushesAnnouncesTheSceneAndStartsItsMusic) {
    std::vector<std::string> entered;
    engine().RegisterScene(0, "Home", ControllerScene("Home", Music::Type::Menu));
    engine().LoadScene(0);
    // Listeners attach once the persistent object exists: after the first creation.
    engine().sceneLoaded.AddListener([&](Scene&) {
        // The HasListeners() test keeps the list right: the load of World runs this code again,
        // and a second listener would record "World" twice.
        if (JobWorker::instance && !JobWorker::instance->onEnterScene.HasListeners())
            JobWorker::instance->onEnterScene.AddListener(
                [&](const std::string& name) { entered.push_back(name); });
    });
    Frames(1);
    EXPECT_EQ(entered, (std::vector<std::string>{"Home"}));
    EXPECT_EQ(saves, 1);
    Step(0.6f);
    EXPECT_EQ(Music::instance->currentType, Music::Type::Menu);
    EXPECT_TRUE(Music::instance->audioSource->isPlaying());
    Enter(1);
    EXPECT_EQ(entered, (std::vector<std::string>{"Home", "World"}));
    EXPECT_EQ(saves, 2);
}

TEST_F(BaseControllerTest, PauseAndResumeFlushTheStore) {
    EnterHome();
    // Entering Home has already written the store once, so the count restarts and shows only the
    // writes made by pause and resume.
    saves = 0;
    LogCapture log(false);
    engine().SendApplicationPause(true);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(log.Contains("On Application Pause", LogLevel::Info));
    engine().SendApplicationPause(false);
    EXPECT_EQ(saves, 2);
}

}  // namespace
}  // namespace ww::framework
