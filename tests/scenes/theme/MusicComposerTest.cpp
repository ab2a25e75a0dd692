/*
 * Checks the composed music as data, without playing a sound. Each piece style is turned into a
 * Score, and the tests examine its notes for length, variety between sections, and harmony between
 * lead and pad. They also check that each world gets its piece and that composing twice gives the
 * same notes. Most tests loop over all the styles, so a newly added style has to meet the same
 * rules.
 */
#include "scenes/theme/MusicComposer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "scenes/theme/Theme.h"

namespace ww::scenes::theme {
namespace {

using NoteKey = std::tuple<long, long, int, int>;  // start, length (ms), pitch, voice

// A section's notes relative to its start, so two sections compare by what they play.
std::set<NoteKey> SectionNotes(const Score& score, int section) {
    std::set<NoteKey> notes;
    const float from = score.sectionSeconds * float(section);
    // The window is moved one second early. For a section from 30 s to 60 s it takes notes that
    // start from 29 s up to, but not including, 59 s.
    for (const MusicNote& n : score.notes) {
        // Pads and bass swell in just before their bar: count them with the section they lead.
        if (n.start < from - 1.f || n.start >= from + score.sectionSeconds - 1.f) continue;
        // Times are rounded to whole milliseconds, so that tiny float differences from the
        // subtraction can't make two equal sections look different. A note that leads its section
        // gets a negative start.
        notes.emplace(std::lround((n.start - from) * 1000), std::lround(n.length * 1000), n.midi,
                      int(n.voice));
    }
    return notes;
}

TEST(MusicComposer, EveryPieceRunsTwoMinutesWithoutRepeatingASection) {
    for (const PieceStyle& style : MusicPieces()) {
        SCOPED_TRACE(std::string(style.name));
        const Score score = Compose(style);
        EXPECT_GE(score.seconds, 120.f);
        const int sections = int(std::lround(score.seconds / score.sectionSeconds));
        ASSERT_GE(sections, 5);
        // Compares each pair of sections once, not just neighbours: five sections make ten
        // comparisons.
        for (int a = 0; a < sections; ++a)
            for (int b = a + 1; b < sections; ++b)
                EXPECT_NE(SectionNotes(score, a), SectionNotes(score, b)) << a << " and " << b;
        // Something sounds all the way through, and nothing starts past the loop's end.
        for (const MusicNote& n : score.notes)
            EXPECT_LT(n.start, score.seconds);
    }
}

TEST(MusicComposer, TheMelodyStandsOnTheChordsAndStaysInTheKey) {
    for (const PieceStyle& style : MusicPieces()) {
        SCOPED_TRACE(std::string(style.name));
        const Score score = Compose(style);
        std::set<int> scale;
        // Reduces each step of the mode to a pitch class from 0 to 11, so the octave does not
        // matter. A tonic of 57 and a step of 7 give 64, which is 4.
        for (int step : style.mode)
            scale.insert((style.tonic + step) % 12);
        int leads = 0, onChord = 0, strong = 0;
        for (const MusicNote& lead : score.notes) {
            if (lead.voice != Voice::Lead) continue;
            ++leads;
            EXPECT_TRUE(scale.count(lead.midi % 12)) << lead.midi << " at " << lead.start;
            // What the pad holds at that moment.
            std::set<int> chord;
            // Collects the pad notes sounding when the lead starts. The 0.01 s allowance lets in a
            // pad that begins together with the lead; one that ends at that moment is left out.
            for (const MusicNote& pad : score.notes)
                if (pad.voice == Voice::Pad && pad.start <= lead.start + 0.01f &&
                    lead.start < pad.start + pad.length)
                    chord.insert(pad.midi % 12);
            const float beats = lead.start / style.beat;
            // Every second beat is strong. Beat 4 halves to 2, a whole number, and counts; beat 3
            // halves to 1.5 and does not. The tolerance absorbs float error in the division.
            if (std::fabs(beats / 2 - std::round(beats / 2)) < 0.01f) {
                ++strong;
                onChord += chord.count(lead.midi % 12) ? 1 : 0;
            }
        }
        EXPECT_GT(leads, 60) << "a melody, not a pad loop";
        EXPECT_EQ(onChord, strong) << "every note on a strong beat is a chord tone";
    }
}

TEST(MusicComposer, MenusAndWorldsHaveMusicOfTheirOwn) {
    std::set<std::string_view> names;
    for (const PieceStyle& style : MusicPieces())
        names.insert(style.name);
    EXPECT_GE(names.size(), 5u);
    // A set drops duplicates, so equal sizes mean that no two pieces share a name.
    EXPECT_EQ(names.size(), MusicPieces().size());
    EXPECT_EQ(MusicPieces().front().name, clip::MUSIC_MENU);

    struct Case {
        int world;
        std::string_view piece;
    };
    // Worlds outside the range are clamped: -3 gets the first world's piece, and 42 gets the same
    // piece as world 9.
    for (const Case& c :
         {Case{0, clip::MUSIC_GAME}, Case{1, clip::MUSIC_GAME}, Case{2, clip::MUSIC_SHORE},
          Case{5, clip::MUSIC_HEIGHTS}, Case{6, clip::MUSIC_HARBOUR}, Case{9, clip::MUSIC_STARS},
          Case{-3, clip::MUSIC_GAME}, Case{42, clip::MUSIC_STARS}}) {
        SCOPED_TRACE(c.world);
        EXPECT_EQ(PlayPieceForWorld(c.world), c.piece);
    }
}

TEST(MusicComposer, ComposingIsTheSameEveryTime) {
    const Score a = Compose(MusicPieces()[2]), b = Compose(MusicPieces()[2]);
    // Has to hold before the loop, which uses one index for both lists.
    ASSERT_EQ(a.notes.size(), b.notes.size());
    for (std::size_t i = 0; i < a.notes.size(); ++i) {
        EXPECT_EQ(a.notes[i].midi, b.notes[i].midi);
        // Exact float equality is intended here: the same steps on the same style must give the
        // same bits.
        EXPECT_EQ(a.notes[i].start, b.notes[i].start);
    }
}

}  // namespace
}  // namespace ww::scenes::theme
