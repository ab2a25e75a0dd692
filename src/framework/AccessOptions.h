// The player's settings beyond sound and music, each an encrypted bool under a key of its
// own (absent reads as the default below): high contrast, large letters, shape marks beside
// the preview's outcome, reduced motion, the left-handed layout. Reads go to the store every
// time (the options are read when something is built or starts, never every frame); Set
// writes the entry and then raises onChanged(), so what is on screen can follow at once.
// Main thread only.
#pragma once

#include <array>
#include <string_view>

#include "engine/Event.h"

namespace ww::framework {

class AccessOptions {
  public:
    AccessOptions() = delete;

    enum class Option { HighContrast, LargeLetters, ShapeMarks, ReducedMotion, LeftHanded };
    static constexpr int OPTION_COUNT = 5;

    struct Entry {
        Option option;
        std::string_view key;
        bool byDefault;
    };
    // Marks cost the default look nothing (they show only with an outcome), so they are on.
    static constexpr std::array<Entry, OPTION_COUNT> ENTRIES{{
        {Option::HighContrast, "high_contrast_enabled", false},
        {Option::LargeLetters, "large_letters_enabled", false},
        {Option::ShapeMarks, "shape_marks_enabled", true},
        {Option::ReducedMotion, "reduced_motion_enabled", false},
        {Option::LeftHanded, "left_handed_enabled", false},
    }};

    // The letter size with large letters on, and the longest an effect takes with reduced
    // motion on (it becomes a short fade).
    static constexpr float LARGE_LETTER_SCALE = 1.25f;
    static constexpr float REDUCED_MOTION_SECONDS = 0.15f;

    static const Entry& EntryOf(Option option);
    static bool Get(Option option);
    static void Set(Option option, bool enabled);
    static engine::Event<Option>& onChanged();

    static bool highContrast() { return Get(Option::HighContrast); }
    static bool largeLetters() { return Get(Option::LargeLetters); }
    static bool shapeMarks() { return Get(Option::ShapeMarks); }
    static bool reducedMotion() { return Get(Option::ReducedMotion); }
    static bool leftHanded() { return Get(Option::LeftHanded); }
    static float LetterScale() { return largeLetters() ? LARGE_LETTER_SCALE : 1.f; }
    // An effect's duration: as designed, or at most REDUCED_MOTION_SECONDS.
    static float MotionSeconds(float seconds) {
        return reducedMotion() && seconds > REDUCED_MOTION_SECONDS ? REDUCED_MOTION_SECONDS
                                                                   : seconds;
    }
};

}  // namespace ww::framework
