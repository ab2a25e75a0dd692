// The player's settings beyond sound and music, each an encrypted entry under a key of its
// own (absent reads as the default below): high contrast, shape marks beside the preview's
// outcome, reduced motion, the left-handed layout (switches), the text size (a choice of
// TEXT_SIZES percent) and the font (a choice of FONTS). Reads go to the store every time (the
// options are read when something is built or starts, never every frame); a Set writes the entry
// and then raises onChanged(), so what is on screen can follow at once. Main thread only.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Event.h"

namespace ww::framework {

class AccessOptions {
  public:
    AccessOptions() = delete;

    enum class Option { HighContrast, ShapeMarks, ReducedMotion, LeftHanded, TextSize, Font };
    static constexpr int OPTION_COUNT = 4;  // the switches; the text size and font are choices

    struct Entry {
        Option option;
        std::string_view key;
        bool byDefault;
    };
    // Marks cost the default look nothing (they show only with an outcome), so they are on.
    static constexpr std::array<Entry, OPTION_COUNT> ENTRIES{{
        {Option::HighContrast, "high_contrast_enabled", false},
        {Option::ShapeMarks, "shape_marks_enabled", true},
        {Option::ReducedMotion, "reduced_motion_enabled", false},
        {Option::LeftHanded, "left_handed_enabled", false},
    }};

    // Every text of the game is drawn at the chosen percent of its design size. Letters whose
    // box is fixed by the level (the board's cells, the wheel's places) grow only to
    // LARGE_LETTER_SCALE, the most the board's legibility rule allows.
    static constexpr std::array<int, 4> TEXT_SIZES{100, 125, 150, 200};
    static constexpr std::string_view TEXT_SIZE_KEY = "text_size_percent";
    // The earlier on/off switch for larger letters: on reads as 125 % until a size is chosen.
    static constexpr std::string_view LARGE_LETTERS_KEY = "large_letters_enabled";
    static constexpr int LARGE_LETTERS_PERCENT = 125;
    static constexpr float LARGE_LETTER_SCALE = 1.25f;
    // The typeface of every text, saved by a name of its own so the list may grow. Faces
    // a player may not have installed are offered only where the backend has them.
    struct FontChoice {
        engine::FontFace face;
        std::string_view key;      // as saved
        std::string_view caption;  // as the settings show it
    };
    static constexpr std::array<FontChoice, 3> FONTS{{
        {engine::FontFace::Default, "default", "Default"},
        {engine::FontFace::Andika, "andika", "Andika"},
        {engine::FontFace::OpenDyslexic, "opendyslexic", "OpenDyslexic"},
    }};
    static constexpr std::string_view FONT_KEY = "font_face";

    // The longest an effect takes with reduced motion on (it becomes a short fade).
    static constexpr float REDUCED_MOTION_SECONDS = 0.15f;

    static const Entry& EntryOf(Option option);  // a switch's entry
    // A switch; for the text size, whether it is larger than 100 % (on sets 125 %); for the
    // font, whether it is not the default (on sets the first other one).
    static bool Get(Option option);
    static void Set(Option option, bool enabled);
    static engine::Event<Option>& onChanged();

    static bool highContrast() { return Get(Option::HighContrast); }
    static bool shapeMarks() { return Get(Option::ShapeMarks); }
    static bool reducedMotion() { return Get(Option::ReducedMotion); }
    static bool leftHanded() { return Get(Option::LeftHanded); }
    // The chosen text size in percent, always one of TEXT_SIZES (a damaged or unknown entry
    // reads as 100). SetTextSize takes the nearest of TEXT_SIZES.
    static int textSize();
    static void SetTextSize(int percent);
    // The next size of TEXT_SIZES after the chosen one, back to the first after the last.
    static int NextTextSize(int percent);
    static float LetterScale() { return float(textSize()) / 100.f; }
    // The chosen font's entry in FONTS, whether its files are there or not (an unknown saved
    // name reads as the default); SetFont saves it.
    static const FontChoice& font();
    static void SetFont(engine::FontFace face);
    static const FontChoice& FontOf(engine::FontFace face);
    // What is wrong with the saved text size and font, a sentence each (none when both read
    // well). The readers above fall back quietly: they run whenever something is built, so
    // the one who applies the options says it, once.
    static std::vector<std::string> SavedDamage();
    // An effect's duration: as designed, or at most REDUCED_MOTION_SECONDS.
    static float MotionSeconds(float seconds) {
        return reducedMotion() && seconds > REDUCED_MOTION_SECONDS ? REDUCED_MOTION_SECONDS
                                                                   : seconds;
    }
};

}  // namespace ww::framework
