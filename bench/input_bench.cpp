// The drag input: a scripted drag over the 7-letter wheel of a real level for 600 frames
// (down on the first letter, then back and forth through every letter, the chain growing and
// shrinking), on the null backend so the figure is what input, the chain and the line's
// smoothing cost the frame, without drawing. Thread CPU time per frame; a frame of the same
// scene with no input is printed beside it, and one with the keyboard's focus ring showing
// (found anew each frame over the buttons a finger could press). Goal: well under 0.1 ms a
// frame.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchReport.h"
#include "SevenLetterWheel.h"
#include "engine/Engine.h"
#include "framework/KeyboardFocus.h"
#include "game/wheel/LineDrawerScript.h"

using namespace ww;
using engine::Vec2;

namespace {

constexpr int DRAG_FRAMES = 600;
constexpr int FRAMES_PER_LETTER = 6;

double ThreadCpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

}  // namespace

int main() {
    bench::SevenLetterWheel field;
    auto* drawer = game::LineDrawerScript::instance;
    if (field.slots.empty() || !drawer) return 1;
    engine::Engine& engine = field.engine;
    const std::vector<Vec2>& slots = field.slots;

    const double quietStart = ThreadCpuMs();
    engine.RunFrames(DRAG_FRAMES);
    const double quiet = (ThreadCpuMs() - quietStart) / DRAG_FRAMES;

    // Back and forth: 0 1 2 3 4 5 6 5 4 3 2 1 0 1 ...
    auto slotAt = [&](int step) {
        int period = 2 * 6;
        int k = step % period;
        return k <= 6 ? k : period - k;
    };
    engine.input().QueuePointerDown(slots[0]);
    double dragMs = 0;
    std::size_t longest = 0;
    for (int frame = 0; frame < DRAG_FRAMES; ++frame) {
        int step = frame / FRAMES_PER_LETTER;
        float u = float(frame % FRAMES_PER_LETTER) / FRAMES_PER_LETTER;
        Vec2 a = slots[std::size_t(slotAt(step))], b = slots[std::size_t(slotAt(step + 1))];
        engine.input().QueuePointerMove(a + (b - a) * u);
        const double start = ThreadCpuMs();
        engine.RunFrame();
        dragMs += ThreadCpuMs() - start;
        longest = std::max(longest, drawer->currentIndexes.size());
    }
    engine.input().QueuePointerUp(slots[0]);
    engine.RunFrames(2);
    const double perFrame = dragMs / DRAG_FRAMES;

    engine.input().QueueKey({engine::KeyCode::Tab});
    engine.RunFrames(2);
    const bool ring =
        framework::KeyboardFocus::instance && framework::KeyboardFocus::instance->isShowing();
    const double ringStart = ThreadCpuMs();
    engine.RunFrames(DRAG_FRAMES);
    const double withRing = (ThreadCpuMs() - ringStart) / DRAG_FRAMES;

    std::printf("%-36s %8.4f ms a frame (longest chain %zu letters)\n",
                "drag over a 7-letter wheel", perFrame, longest);
    std::printf("%-36s %8.4f ms a frame\n", "same scene, no input", quiet);
    std::printf("%-36s %8.4f ms a frame%s\n", "same scene, focus ring showing", withRing,
                ring ? "" : " (the ring did not show)");
    namespace report = ww::bench;
    report::ReportFigure("drag input frame, 7-letter wheel", report::Format("%.4f ms", perFrame),
                         "< 0.1 ms", "", report::AtMost(perFrame, 0.1));
    return longest == 7 ? 0 : 1;
}
