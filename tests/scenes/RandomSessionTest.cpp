// A bounded random session against the real binary (in the asan build, the sanitised one):
// touches, drags, keys, button clicks, pauses, clock jumps and scene changes in a seeded
// order. Every line gets its one answer, the game never ends early, and the saved file it
// leaves is sound.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "SavedFile.h"
#include "support/GameProcess.h"

namespace ww::test {
namespace {

using nlohmann::json;

// Runs one session in a child process and ends it in order: the quit command, the exit code, then
// the saved file.
TEST(RandomSession, RandomPlayNeverBreaksTheGameOrItsSave) {
    constexpr int COMMANDS = 400;
    GameProcess game;
    // The standard fixes this generator's numbers but not how the distribution maps them, so one
    // seed repeats a session only with the same standard library.
    std::mt19937 random(20261224);
    // Gives 0 to n - 1; n must be at least 1, so callers check for an empty list first.
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    // For a limit of 540, pick(580) gives 0 to 579, so the result runs from -20 to 559.
    auto coordinate = [&](int limit) { return pick(limit + 40) - 20; };  // a little outside too
    std::vector<std::string> buttons;
    long frames = 0;
    for (int i = 0; i < COMMANDS && !HasFailure(); ++i) {
        // The list is refreshed every 15 commands, so a name may belong to a scene already left;
        // such a click still has to be answered.
        if (i % 15 == 0) {
            buttons.clear();
            json state = game.Send(R"({"cmd":"state"})");
            ASSERT_TRUE(state.is_object()) << "the game stopped answering at command " << i;
            for (auto& o : state["tree"]) {
                std::string name = o.value("name", "");
                if (name.rfind("Button", 0) == 0 && name != "ButtonQuit" && name != "ButtonYes")
                    buttons.push_back(name);
            }
        }
        json command;
        switch (pick(10)) {
            case 0:
            case 1:
                // Without a known button both click cases become pointer events.
                if (!buttons.empty()) {
                    command = {{"cmd", "click"},
                               {"name", buttons[size_t(pick(int(buttons.size())))]}};
                    break;
                }
                [[fallthrough]];
            case 2: {
                static const char* ACTIONS[] = {"down", "move", "up"};
                // Each action is drawn on its own, so an up may arrive without a down, or two
                // downs in a row.
                command = {{"cmd", "pointer"},
                           {"action", ACTIONS[pick(3)]},
                           {"x", coordinate(540)},
                           {"y", coordinate(960)}};
                break;
            }
            case 3: {
                json points = json::array();
                // Two to six points, with y from 560 to 959.
                for (int p = 0, n = 2 + pick(5); p < n; ++p)
                    points.push_back({coordinate(540), 560 + pick(400)});
                command = {{"cmd", "drag"}, {"points", points}, {"frames_per_point", 1 + pick(3)}};
                break;
            }
            case 4: {
                static const char* KEYS[] = {"back", "enter", "backspace", "a", "e", "t", "s"};
                command = {{"cmd", "key"}, {"key", KEYS[pick(7)]}};
                break;
            }
            case 5:
                command = {{"cmd", pick(2) ? "pause" : "resume"}};
                break;
            case 6:
                command = {{"cmd", "clock"}, {"advance", pick(200000)}};
                break;
            case 7:
                command = {{"cmd", "scene"}, {"index", pick(4)}};
                break;
            default:
                command = {{"cmd", "step"}, {"frames", 1 + pick(40)}};
                break;
        }
        json answer = game.SendJson(command);
        ASSERT_TRUE(answer.is_object()) << "no answer to " << command.dump();
        // Only the presence of "ok" matters: a refused command may answer false.
        ASSERT_TRUE(answer.contains("ok")) << answer.dump();
        frames = answer.value("frame", frames);
    }
    EXPECT_EQ(game.Send(R"({"cmd":"quit"})")["ok"], true);
    EXPECT_EQ(game.Finish(), 0);
    // Read after the process has ended, so the copy is of files no longer being written.
    EXPECT_FALSE(ReadSaved(game.dataDir()).damaged);
    RecordProperty("frames", int(frames));
}

}  // namespace
}  // namespace ww::test
