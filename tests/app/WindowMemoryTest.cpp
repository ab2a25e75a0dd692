/*
 * Drives WindowMemory with a fake backend whose size and full-screen flag the test sets by hand,
 * calling Track after each change as if a frame had passed. What Track wrote to the preference
 * store is read back through Load, which also has to turn down stored sizes that make no sense.
 */
#include "app/WindowMemory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/NullBackend.h"
#include "support/TestBackend.h"

namespace ww::app {
namespace {

using engine::Vec2;

// A backend whose window the test turns and resizes by hand.
class WindowBackend : public engine::NullBackend {
  public:
    WindowBackend() : NullBackend(test::GameFonts()) {}
    WindowState state{{540, 960}, false};
    WindowState windowState() const override { return state; }
};

TEST(WindowMemory, RemembersTheWindowedSizeAndFullScreen) {
    engine::MemoryPreferenceStore store;
    WindowBackend backend;
    WindowMemory memory;
    EXPECT_FALSE(WindowMemory::Load(store)) << "nothing remembered on a first run";

    // This first call only gives Track its starting point, so it has to come before the changes
    // below.
    memory.Track(backend, store);
    EXPECT_FALSE(store.HasKey(WindowMemory::WIDTH_KEY)) << "the start itself is no change";

    backend.state = {{1280, 720}, false};
    memory.Track(backend, store);
    backend.state = {{1920, 1080}, true};  // full screen: the screen's size is not kept
    memory.Track(backend, store);
    // The two halves come from different calls: the size from the windowed 1280x720 state, the
    // flag from the full-screen one.
    auto remembered = WindowMemory::Load(store);
    ASSERT_TRUE(remembered);
    EXPECT_EQ(remembered->size, (Vec2{1280, 720}));
    EXPECT_TRUE(remembered->fullscreen);

    backend.state = {{1280, 720}, false};
    memory.Track(backend, store);
    remembered = WindowMemory::Load(store);
    ASSERT_TRUE(remembered);
    EXPECT_FALSE(remembered->fullscreen);
    EXPECT_EQ(remembered->size, (Vec2{1280, 720}));
}

TEST(WindowMemory, AStoredSizeOutOfRangeIsIgnored) {
    struct Case {
        int w, h;
        bool kept;
    };
    // One bad side is enough to drop the pair: 800x100000 is refused although its width is fine.
    for (const auto& c : std::vector<Case>{
             {800, 600, true}, {0, 600, false}, {-5, 600, false}, {800, 100000, false}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        engine::MemoryPreferenceStore store;
        store.SetInt(WindowMemory::WIDTH_KEY, c.w);
        store.SetInt(WindowMemory::HEIGHT_KEY, c.h);
        EXPECT_EQ(WindowMemory::Load(store).has_value(), c.kept);
    }
}

}  // namespace
}  // namespace ww::app
