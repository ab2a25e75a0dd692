/*
 * Runs RendererSetting::Resolve on a table of stored values and command-line choices, each row
 * with a fresh in-memory store. It then checks the renderer picked, what the store holds
 * afterwards and whether an error was logged.
 */
#include "app/RendererSetting.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace ww::app {
namespace {

using engine::sdl::RendererChoice;

TEST(RendererSetting, TheCommandLineChoosesAndIsRememberedElseTheSavedChoiceHolds) {
    struct Case {
        std::string what;
        std::optional<std::string> stored;
        std::optional<RendererChoice> commandLine;
        bool remember;
        RendererChoice choice;
        // Empty means the key must still be absent: a first run picks Auto without writing it
        // down.
        std::optional<std::string> storedAfter;
        bool logsError;
    };
    const std::vector<Case> cases{
        {"first run", std::nullopt, std::nullopt, true, RendererChoice::Auto, std::nullopt, false},
        {"saved", "software", std::nullopt, true, RendererChoice::Software, "software", false},
        {"command line over saved", "software", RendererChoice::Gl, true, RendererChoice::Gl, "gl",
         false},
        {"back to auto", "gl", RendererChoice::Auto, true, RendererChoice::Auto, "auto", false},
        {"headless: not remembered", "gl", RendererChoice::Software, false,
         RendererChoice::Software, "gl", false},
        {"damaged", "vulkan", std::nullopt, true, RendererChoice::Auto, "vulkan", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::MemoryPreferenceStore store;
        if (c.stored) store.SetString(RendererSetting::KEY, *c.stored);
        // Capturing starts before Resolve runs, so a message logged while the stored text is read
        // is caught.
        engine::LogCapture log;
        const RendererSetting setting = RendererSetting::Resolve(c.commandLine, store, c.remember);
        EXPECT_EQ(setting.choice, c.choice);
        EXPECT_EQ(store.HasKey(RendererSetting::KEY), c.storedAfter.has_value());
        if (c.storedAfter) {
            EXPECT_EQ(store.GetString(RendererSetting::KEY), *c.storedAfter);
        }
        // Checked both ways: "vulkan" must log and fall back to Auto while staying in the store,
        // and the other rows must not mention the renderer.
        EXPECT_EQ(log.Contains("renderer"), c.logsError);
    }
}

}  // namespace
}  // namespace ww::app
