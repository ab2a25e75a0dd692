// Rating and the social page remember only what was really opened.
#include <gtest/gtest.h>

#include "FrameworkTestKit.h"
#include "engine/Log.h"
#include "framework/CUtils.h"
#include "framework/ConfigController.h"

namespace ww::framework {
namespace {

using namespace testkit;

class CUtilsLinksTest : public FrameworkFixture {
  protected:
    // The configuration is captured by value, so the scene builder owns its copy and does not
    // depend on the caller's variable.
    void Enter(const GameConfig& config) {
        LoadScene([config](Scene& s) {
            s.CreateObject("Config").AddComponent<ConfigController>().config = config;
        });
    }
};

TEST_F(CUtilsLinksTest, OnlyAnOpenedLinkSetsItsFlag) {
    struct Case {
        const char* storePage;
        const char* socialPage;
        bool opened;
    };
    // Both links of a case share one outcome. The refused ones are empty, have no host name,
    // contain a backslash or put a user name before the host.
    for (const auto& c :
         std::vector<Case>{{"https://store.example/app/", "https://social.example/page", true},
                           {"", "", false},
                           {"https://?x=", "https://:80", false},
                           {"https://\\store.example/", "https://user@social.example/", false}}) {
        SCOPED_TRACE(c.storePage);
        // The cases share one store; without the wipe, the "rate_game" flag set by the first case
        // would still read true in the later ones.
        storage::CSecurePrefs::DeleteAll();
        GameConfig config;
        config.links.storePage = c.storePage;
        config.androidPackageID = "org.example.game";
        config.facebookPageID = c.socialPage;
        Enter(config);
        LogCapture log;
        CUtils::RateGame();
        CUtils::LikeFacebookPage(config.facebookPageID);
        EXPECT_EQ(storage::CSecurePrefs::GetBool("rate_game", false), c.opened);
        EXPECT_EQ(storage::CSecurePrefs::GetBool("like_page_" + config.facebookPageID, false),
                  c.opened);
        // An accepted case opens two links, the store page and the social page; a refused one
        // opens none and logs one error for each of the two calls.
        EXPECT_EQ(services().links.TakeOpened().size(), c.opened ? 2u : 0u);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.opened ? 0 : 2);
    }
}

}  // namespace
}  // namespace ww::framework
