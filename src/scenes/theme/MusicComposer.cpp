#include "scenes/theme/MusicComposer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "scenes/theme/Theme.h"

namespace ww::scenes::theme {

namespace {

// A small deterministic random source, so a score is the same everywhere.
class Dice {
  public:
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {
        if (state_ == 0) state_ = 1;
        for (int i = 0; i < 4; ++i)
            Next();
    }
    std::uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    int Below(int n) { return int(Next() % std::uint32_t(n)); }
    bool Chance(float p) { return float(Next() % 10000u) < p * 10000.f; }

  private:
    std::uint32_t state_;
};

// Rhythms of a two-bar phrase, in beats; a negative length is a rest. Each adds up to eight.
const std::vector<std::vector<float>>& PhraseRhythms() {
    static const std::vector<std::vector<float>> rhythms = {
        {1, 1, 2, 1, 1, 2},  {1.5f, 0.5f, 1, 1, 4},
        {2, 1, 1, 3, -1},    {1, 0.5f, 0.5f, 2, 4},
        {-1, 1, 1, 1, 2, 2}, {0.5f, 0.5f, 1, 2, 1, 1, 2},
        {3, 1, 2, 2},        {-2, 1, 1, 1, 1, 2},
        {1, 1, 1, 1, 3, -1}, {1.5f, 0.5f, 2, 1.5f, 0.5f, 2},
    };
    return rhythms;
}

// Arpeggio shapes over the chord's four notes.
const std::vector<std::vector<int>>& BellPatterns() {
    static const std::vector<std::vector<int>> patterns = {
        {0, 2, 1, 3, 2, 1, 3, 2}, {0, 1, 2, 3, 2, 1},       {3, 2, 1, 0, 1, 2}, {0, 2, 3, 1},
        {1, 3, 2, 0, 2, 3},       {0, 3, 1, 2, 1, 3, 0, 2},
    };
    return patterns;
}

struct Key {
    int tonic;
    std::array<int, 7> mode;
    // MIDI note of a scale degree (any integer: degree 7 is the tonic an octave up).
    int Note(int degree) const {
        int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
        int step = degree - octave * 7;
        return tonic + 12 * octave + mode[std::size_t(step)];
    }
};

// The chord on a degree: root, third, fifth and seventh of the scale, as degrees.
std::array<int, 4> ChordDegrees(int root) {
    return {root, root + 2, root + 4, root + 6};
}

bool InChord(int degree, int root) {
    int d = ((degree - root) % 7 + 7) % 7;
    return d == 0 || d == 2 || d == 4;
}

// The chord tone nearest to `degree`.
int NearestChordTone(int degree, int root) {
    for (int off : {0, -1, 1, -2, 2})
        if (InChord(degree + off, root)) return degree + off;
    return degree;
}

// The pad's voicing: each chord note in the octave that keeps it nearest to the middle of
// the pad's register, so the chords move smoothly.
int PadNote(const Key& key, int degree) {
    int midi = key.Note(degree);
    while (midi < 55)
        midi += 12;
    while (midi > 71)
        midi -= 12;
    return midi;
}

void AddSection(Score& score, const PieceStyle& style, const Key& key, int index, char letter) {
    const std::size_t progression =
        std::min(std::size_t(std::max(0, letter - 'A')), style.progressions.size() - 1);
    const auto& roots = style.progressions[progression];
    const float beat = style.beat;
    const float at = score.sectionSeconds * float(index);
    const float chordSeconds = beat * BEATS_PER_BAR * 2;
    // The rhythm belongs to the letter, the pitches to the section: a return of A is
    // recognisable, never a copy.
    Dice rhythmDice(style.seed * 31u + std::uint32_t(letter));
    Dice dice(style.seed * 7919u + std::uint32_t(index) * 104729u + 17u);
    const auto& pattern = BellPatterns()[std::size_t(dice.Below(int(BellPatterns().size())))];

    int melody = 4 + dice.Below(3);  // a degree above the tonic to start from
    for (int c = 0; c < 4; ++c) {
        const int root = roots[std::size_t(c)];
        const float start = at + chordSeconds * float(c);
        // Each chord swells in while the one before it still fades.
        for (int degree : ChordDegrees(root))
            score.notes.push_back(
                {start - 0.5f, chordSeconds, PadNote(key, degree), 1, Voice::Pad});
        int bass = key.Note(root) - 24;
        while (bass >= 48)
            bass -= 12;
        score.notes.push_back({start - 0.3f, chordSeconds, bass, 1, Voice::Bass});
        if (index % 2 == 1) {  // the fifth on the second bar gives odd sections a pulse
            int fifth = key.Note(root + 4) - 24;
            while (fifth >= 48)
                fifth -= 12;
            score.notes.push_back(
                {start + beat * BEATS_PER_BAR, beat * BEATS_PER_BAR, fifth, 0.6f, Voice::Bass});
        }

        const int bells = int(std::lround(BEATS_PER_BAR * 2 / style.bellEvery));
        const auto chord = ChordDegrees(root);
        for (int b = 0; b < bells; ++b) {
            int degree = chord[std::size_t(pattern[std::size_t(b) % pattern.size()])];
            float velocity = b % 2 == 0 ? 1.f : 0.7f;
            score.notes.push_back({start + style.bellEvery * beat * float(b), beat * 2,
                                   PadNote(key, degree) + 12, velocity, Voice::Bell});
        }

        if (index == 0) continue;  // the introduction has no melody
        const auto& rhythm =
            PhraseRhythms()[std::size_t(rhythmDice.Below(int(PhraseRhythms().size())))];
        float t = 0;
        for (std::size_t n = 0; n < rhythm.size(); ++n) {
            const float length = std::fabs(rhythm[n]);
            const bool rest = rhythm[n] < 0;
            if (!rest) {
                // A walk on the scale: mostly steps, now and then a leap, kept in range.
                int step = dice.Below(5) - 2;
                if (step == 0) step = dice.Chance(0.5f) ? 1 : -1;
                if (dice.Chance(0.15f)) step *= 2;
                melody = std::clamp(melody + step, 1, 10);
                const bool strong = std::fmod(t, 2.f) < 0.01f;
                const bool last = n + 1 == rhythm.size();
                // Snapping moves two degrees at most, so the tune stays within an octave
                // and a half.
                if (strong || last || length >= 2) melody = NearestChordTone(melody, root);
                score.notes.push_back({start + t * beat, length * beat * 0.92f,
                                       key.Note(melody) + 12, strong ? 1.f : 0.8f, Voice::Lead});
            }
            t += length;
        }
    }
}

}  // namespace

Score Compose(const PieceStyle& style) {
    Score score;
    score.name = style.name;
    score.sectionSeconds = style.beat * BEATS_PER_BAR * BARS_PER_SECTION;
    if (style.progressions.empty() || style.form.empty()) return score;
    const Key key{style.tonic, style.mode};
    for (std::size_t i = 0; i < style.form.size(); ++i)
        AddSection(score, style, key, int(i), style.form[i]);
    score.seconds = score.sectionSeconds * float(style.form.size());
    std::stable_sort(score.notes.begin(), score.notes.end(),
                     [](const MusicNote& a, const MusicNote& b) { return a.start < b.start; });
    return score;
}

const std::vector<PieceStyle>& MusicPieces() {
    constexpr std::array<int, 7> MAJOR{0, 2, 4, 5, 7, 9, 11};
    constexpr std::array<int, 7> MIXOLYDIAN{0, 2, 4, 5, 7, 9, 10};
    constexpr std::array<int, 7> DORIAN{0, 2, 3, 5, 7, 9, 10};
    constexpr std::array<int, 7> LYDIAN{0, 2, 4, 6, 7, 9, 11};
    constexpr std::array<int, 7> AEOLIAN{0, 2, 3, 5, 7, 8, 10};
    static const std::vector<PieceStyle> pieces = {
        // Home and the maps: unhurried, warm C major.
        {clip::MUSIC_MENU,
         60,
         MAJOR,
         0.75f,
         {{0, 5, 3, 4}, {3, 4, 2, 5}, {5, 3, 0, 4}},
         "ABACAB",
         11,
         1.f,
         0.3f},
        // Meadow and woods: a light G major.
        {clip::MUSIC_GAME,
         55,
         MAJOR,
         0.62f,
         {{0, 3, 5, 4}, {5, 3, 0, 4}, {3, 0, 4, 4}},
         "ABACBABC",
         23,
         1.f,
         0.26f},
        // Shore and desert: D mixolydian, with a swaying flat seventh.
        {clip::MUSIC_SHORE,
         62,
         MIXOLYDIAN,
         0.7f,
         {{0, 6, 3, 0}, {3, 6, 0, 4}, {5, 6, 0, 0}},
         "ABABCAB",
         37,
         2.f,
         0.26f},
        // Caves and mountains: E dorian, sparse and echoing.
        {clip::MUSIC_HEIGHTS,
         64,
         DORIAN,
         0.8f,
         {{0, 3, 0, 6}, {2, 3, 6, 0}, {5, 3, 4, 0}},
         "AABACB",
         41,
         2.f,
         0.26f},
        // Harbour and the north: a bright F lydian.
        {clip::MUSIC_HARBOUR,
         65,
         LYDIAN,
         0.56f,
         {{0, 1, 0, 4}, {5, 1, 3, 4}, {3, 4, 5, 1}},
         "ABACABCA",
         53,
         1.f,
         0.26f},
        // Gardens and the summit: a dreamy A minor, slow.
        {clip::MUSIC_STARS,
         57,
         AEOLIAN,
         0.85f,
         {{0, 5, 2, 6}, {3, 0, 6, 2}, {5, 6, 0, 4}},
         "ABACAB",
         67,
         1.f,
         0.26f},
    };
    return pieces;
}

std::string_view PlayPieceForWorld(int world) {
    const auto& pieces = MusicPieces();
    const int plays = int(pieces.size()) - 1;
    const int index = std::clamp(world, 0, 2 * plays - 1) / 2;
    return pieces[std::size_t(1 + index)].name;
}

}  // namespace ww::scenes::theme
