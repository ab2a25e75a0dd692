// Memory in long play: 10 000 words tried by dragging across the 7-letter wheel of a real
// level (down on a letter, through two more, up: the checks, the sounds, the feedback and
// the saved state of each try), on the null backend as an interactive game runs it, with no
// automation listening. The figure is how much the resident memory grew over them, after a
// warm-up that lets the caches of the first words fill. Goal: at most 1 MB.
#include <cstdio>
#include <vector>

#include "BenchReport.h"
#include "SevenLetterWheel.h"
#include "engine/Engine.h"

using namespace ww;
using engine::Vec2;

namespace {

constexpr int WARM_UP_DRAGS = 200;
constexpr int DRAGS = 10'000;
constexpr int FRAMES_PER_LETTER = 2;

}  // namespace

int main() {
    bench::SevenLetterWheel field;
    if (field.slots.empty()) return 1;
    engine::Engine& engine = field.engine;
    const std::vector<Vec2>& slots = field.slots;

    // Three letters a try, walking round the wheel so the words differ.
    auto drag = [&](int n) {
        const std::size_t first = std::size_t(n) % slots.size();
        engine.input().QueuePointerDown(slots[first]);
        engine.RunFrames(FRAMES_PER_LETTER);
        for (std::size_t k = 1; k < 3; ++k) {
            engine.input().QueuePointerMove(slots[(first + k * 2) % slots.size()]);
            engine.RunFrames(FRAMES_PER_LETTER);
        }
        engine.input().QueuePointerUp(slots[(first + 4) % slots.size()]);
        engine.RunFrames(FRAMES_PER_LETTER);
    };
    for (int n = 0; n < WARM_UP_DRAGS; ++n)
        drag(n);
    const double before = bench::ResidentMegabytes();
    for (int n = 0; n < DRAGS; ++n)
        drag(WARM_UP_DRAGS + n);
    engine.RunFrames(120);
    const double growth = bench::ResidentMegabytes() - before;

    std::printf("%-36s %8.2f MB (resident %.1f MB before)\n", "growth over 10 000 drags", growth,
                before);
    bench::ReportFigure("resident memory growth, 10 000 drags", bench::Format("%.2f MB", growth),
                        "<= 1 MB", "", bench::AtMost(growth, 1.0));
    return 0;
}
