// The game's music as scores. Each piece is composed by rule from a handful of choices (key,
// mode, tempo, chord progressions, form, a seed), so it runs for minutes without repeating
// itself and ships no recording. A score is a list of notes for four voices; SoundBank turns
// it into samples. Composing is deterministic: the same score on every run and machine.
//
// A piece is a row of sections of eight bars (four beats a bar, one chord every two bars).
// Sections that share a letter of the form share a progression and the melody's rhythm;
// the melody's pitches are drawn again for every section, so no section is a copy of
// another. The first section is an introduction without the melody.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace ww::scenes::theme {

enum class Voice { Pad, Bass, Bell, Lead };

struct MusicNote {
    float start = 0;   // seconds from the piece's start
    float length = 0;  // seconds it is held
    int midi = 60;
    float velocity = 1;  // 0..1, relative within its voice
    Voice voice = Voice::Pad;
};

struct PieceStyle {
    std::string_view name;                          // the clip's name
    int tonic = 60;                                 // MIDI note of the key's tonic, middle register
    std::array<int, 7> mode{0, 2, 4, 5, 7, 9, 11};  // semitones of the scale above the tonic
    float beat = 0.75f;                             // seconds
    // Chord roots as scale degrees (0 = tonic), one chord per two bars; indexed by the form's
    // letters ('A' the first).
    std::vector<std::array<int, 4>> progressions;
    std::string_view form;  // e.g. "ABACBA"
    std::uint32_t seed = 1;
    float bellEvery = 1.f;  // beats between arpeggio bells
    float peak = 0.3f;      // the rendered piece's peak level
};

struct Score {
    std::string_view name;
    float seconds = 0;  // the piece's length: it loops from the end to its start
    float sectionSeconds = 0;
    std::vector<MusicNote> notes;  // in order of start
};

constexpr int BEATS_PER_BAR = 4;
constexpr int BARS_PER_SECTION = 8;

Score Compose(const PieceStyle& style);

// Every piece of the game: the menus' first, then the play pieces in the order of the worlds
// they belong to (see PlayPieceForWorld).
const std::vector<PieceStyle>& MusicPieces();
// The name of the play piece of a world (0-based; out of range reads as the nearest world).
std::string_view PlayPieceForWorld(int world);

}  // namespace ww::scenes::theme
