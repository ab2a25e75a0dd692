/*
 * Checks which configuration is in force: the scene's own or the text stored under "game_config".
 * A controller made by a scene load starts from the scene's record and replaces it when the stored
 * text gives a valid one. ApplyConfig does both halves at once, changing the current record and
 * storing the text for the scenes that follow.
 */
#include "framework/ConfigController.h"

#include <gtest/gtest.h>

#include "FrameworkTestKit.h"
#include "engine/Log.h"

namespace ww::framework {
namespace {

using namespace testkit;

GameConfig SceneConfig() {
    GameConfig c;
    c.adPeriod = 90;
    c.androidPackageID = "org.example.game";
    c.fontSizeInDiskMainScene = 120;
    c.fontSizeInCellMainScene = 80;
    c.links = {"https://store.example/app/", "https://games.example/", "https://p.example/"};
    return c;
}

class ConfigControllerTest : public FrameworkFixture {
  protected:
    // A scene whose configuration is SceneConfig(); loading it again makes a new controller.
    void Enter() {
        LoadScene([](Scene& s) {
            s.CreateObject("Config").AddComponent<ConfigController>().config = SceneConfig();
        });
    }
};

TEST_F(ConfigControllerTest, WithNothingStoredTheSceneConfigurationHolds) {
    Enter();
    EXPECT_EQ(ConfigController::Config(), SceneConfig());
    EXPECT_EQ(ConfigController::KeyPref, "game_config");
}

TEST_F(ConfigControllerTest, AppliedTextIsStoredPlainAndReplacesTheRecord) {
    Enter();
    const std::string partial = R"({"fontSizeInCellMainScene": 64})";
    ConfigController::instance->ApplyConfig(partial);
    // The expected record starts from the defaults and not from the scene: a field the text leaves
    // out, such as adPeriod, falls back to its default instead of keeping 90.
    GameConfig expected;
    expected.fontSizeInCellMainScene = 64;
    expected.links = SceneConfig().links;  // a text that names no link keeps the scene's
    EXPECT_EQ(ConfigController::Config(), expected);
    EXPECT_EQ(services().prefs().GetString("game_config"), partial);
    // Encryption is on again for everything else.
    storage::CSecurePrefs::SetInt("coins", 10);
    // The raw preferences are read here, because CSecurePrefs would decrypt the value and hide
    // whether it was stored in plain form.
    EXPECT_NE(services().prefs().GetString("coins"), "10");

    // The next scene's controller loads the stored text.
    Enter();
    EXPECT_EQ(ConfigController::Config(), expected);

    GameConfig full = SceneConfig();
    full.facebookPageID = "https://example.org/page";
    full.isWordRightToLeft = true;
    // A record written by ToJson and applied again must come back equal in each compared field,
    // the links included.
    ConfigController::instance->ApplyConfig(full.ToJson());
    EXPECT_EQ(ConfigController::Config(), full);
}

TEST_F(ConfigControllerTest, AStoredTextOverridesOnlyTheLinksItNames) {
    Enter();
    ConfigController::instance->ApplyConfig(
        R"({"links": {"moreGames": "https://other.example/", "privacy": ""}})");
    GameLinks expected = SceneConfig().links;
    expected.moreGames = "https://other.example/";
    // An empty text still counts as naming the link, so privacy is emptied, while storePage is not
    // named and keeps the scene's address.
    expected.privacy = "";
    EXPECT_EQ(ConfigController::Config().links, expected);
}

TEST_F(ConfigControllerTest, AStoredTextThatGivesNoRecordLeavesTheSceneConfiguration) {
    // Three ways to give no record: JSON that breaks off, valid JSON that is a list instead of an
    // object, and a preference that is an integer and not a string.
    for (auto stored : {engine::PrefValue::String("{\"adPeriod\": "),
                        engine::PrefValue::String("[]"), engine::PrefValue::Int(5)}) {
        SCOPED_TRACE(stored.stringValue);
        // The value goes into the store before the scene is entered, since that is when the new
        // controller reads it.
        services().prefs().Set("game_config", stored);
        LogCapture log;
        Enter();
        EXPECT_EQ(ConfigController::Config(), SceneConfig());
        EXPECT_TRUE(log.Contains("the stored configuration is ignored"));
    }
}

TEST_F(ConfigControllerTest, NoControllerGivesAnEmptyRecord) {
    LogCapture log;
    // No scene has been entered here, so there is no controller; the call still returns a default
    // record and logs the lack.
    EXPECT_EQ(ConfigController::Config(), GameConfig{});
    EXPECT_TRUE(log.Contains("no configuration in this scene"));
}

}  // namespace
}  // namespace ww::framework
