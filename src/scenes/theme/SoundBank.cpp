#include "scenes/theme/SoundBank.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>

#include "engine/Log.h"
#include "scenes/theme/MusicComposer.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes::theme {

namespace {

using engine::AudioClipData;

constexpr int EFFECT_RATE = 44100;
// The music is soft pads and bells with nothing above a few kHz, so half the rate loses
// nothing audible and halves the start-up work.
constexpr int MUSIC_RATE = 22050;
constexpr float TWO_PI = 6.28318530718f;

// An oscillator's phase as a 32-bit fraction of a cycle: it wraps by itself, and the top
// bits index a wavetable.
struct Phase {
    std::uint32_t value = 0;
    std::uint32_t step = 0;
    Phase(double hz, int rate, double start = 0)
        : value(std::uint32_t(std::fmod(start, 1.0) * 4294967296.0)),
          step(std::uint32_t(hz / rate * 4294967296.0)) {}
    std::uint32_t Next() {
        std::uint32_t v = value;
        value += step;
        return v;
    }
};

// One cycle of a waveform, read with linear interpolation.
class Wavetable {
  public:
    static constexpr int BITS = 11;
    static constexpr int SIZE = 1 << BITS;
    explicit Wavetable(std::initializer_list<float> harmonics) {
        float peak = 0;
        for (int i = 0; i <= SIZE; ++i) {
            float x = TWO_PI * float(i) / float(SIZE), v = 0;
            int n = 1;
            for (float h : harmonics)
                v += h * std::sin(x * float(n++));
            table_[std::size_t(i)] = v;
            peak = std::max(peak, std::fabs(v));
        }
        for (float& v : table_)
            v /= peak;
    }
    float operator()(std::uint32_t phase) const {
        std::uint32_t i = phase >> (32 - BITS);
        float t = float(phase & ((1u << (32 - BITS)) - 1)) * (1.f / float(1u << (32 - BITS)));
        return table_[i] + (table_[i + 1] - table_[i]) * t;
    }

  private:
    std::array<float, SIZE + 1> table_{};
};

const Wavetable& SineWave() {
    static const Wavetable table{1.f};
    return table;
}
// A warm, rounded tone for pads: a fundamental with two quiet overtones.
const Wavetable& PadWave() {
    static const Wavetable table{1.f, 0.3f, 0.12f};
    return table;
}

float MidiHz(int note) {
    return 440.f * std::exp2(float(note - 69) / 12.f);
}

// A raised-cosine ramp 0..1, so no envelope ever starts or stops with a corner. Read from
// a table: envelopes call it for every sample.
float Ramp(float t) {
    static constexpr int STEPS = 1024;
    static const std::array<float, STEPS + 2> table = [] {
        std::array<float, STEPS + 2> v{};
        for (int i = 0; i <= STEPS + 1; ++i)
            v[std::size_t(i)] =
                0.5f - 0.5f * std::cos(std::min(1.f, float(i) / STEPS) * 3.14159265f);
        return v;
    }();
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    float f = t * STEPS;
    int i = int(f);
    return table[std::size_t(i)] +
           (table[std::size_t(i) + 1] - table[std::size_t(i)]) * (f - float(i));
}

// A deterministic noise source.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    float operator()() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(state_) / 2147483648.f - 1.f;
    }

  private:
    std::uint32_t state_;
};

struct Partial {
    float ratio;  // of the fundamental
    float gain;
    float decay;  // multiplies the decay time: overtones fade sooner
};

struct Strike {
    float start = 0;  // seconds
    float freq = 440;
    float amp = 0.3f;
    float attack = 0.003f;
    float decay = 0.3f;  // time constant, seconds
    float length = 1.f;  // after which it is faded out
};

// A struck tone (bell, pluck, ping) added into a mono buffer: every partial decays on its
// own, all share a smooth attack and a fade to silence at the end.
void AddStrike(std::vector<float>& out, int rate, const Strike& s,
               std::initializer_list<Partial> partials) {
    const auto& sine = SineWave();
    const int begin = int(s.start * float(rate));
    const int count = std::min(int(s.length * float(rate)), int(out.size()) - begin);
    if (count <= 0) return;
    std::vector<float> shape(std::size_t(count), 1.f);
    const int attack = std::max(1, int(s.attack * float(rate)));
    const int fade = std::max(1, int(std::min(0.02f, s.length * 0.25f) * float(rate)));
    for (int i = 0; i < std::min(attack, count); ++i)
        shape[std::size_t(i)] = Ramp(float(i) / float(attack));
    for (int i = 0; i < std::min(fade, count); ++i)
        shape[std::size_t(count - 1 - i)] *= Ramp(float(i) / float(fade));
    for (const Partial& p : partials) {
        if (s.freq * p.ratio >= float(rate) * 0.45f) continue;  // above the band: skip it
        Phase phase(double(s.freq * p.ratio), rate);
        const float fall = std::exp(-1.f / (s.decay * p.decay * float(rate)));
        float level = s.amp * p.gain;
        float* dst = out.data() + begin;
        for (int i = 0; i < count; ++i) {
            dst[i] += level * shape[std::size_t(i)] * sine(phase.Next());
            level *= fall;
        }
    }
}

void Normalize(std::vector<float>& samples, float peak) {
    float m = 0;
    for (float v : samples)
        m = std::max(m, std::fabs(v));
    if (m <= 0) return;
    for (float& v : samples)
        v *= peak / m;
}

// Ends a clip on silence, whatever its voices were doing.
void FadeTail(std::vector<float>& samples, int rate, float seconds) {
    int n = std::min(int(samples.size()), int(seconds * float(rate)));
    for (int i = 0; i < n; ++i)
        samples[samples.size() - 1 - std::size_t(i)] *= Ramp(float(i) / float(n));
}

AudioClipData MonoClip(std::string_view name, float seconds) {
    AudioClipData clip;
    clip.name = std::string(name);
    clip.sampleRate = EFFECT_RATE;
    clip.channels = 1;
    clip.samples.assign(std::size_t(seconds * float(EFFECT_RATE)), 0.f);
    return clip;
}

AudioClipData Click(float seconds) {
    AudioClipData clip = MonoClip(clip::CLICK, seconds);
    auto& out = clip.samples;
    // A soft wooden tock: a tone that drops quickly in pitch, over a whisper of noise.
    Noise noise(7);
    Phase phase(0, EFFECT_RATE);
    float low = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / EFFECT_RATE;
        float freq = 900.f + 600.f * std::exp(-t / 0.01f);
        phase.step = std::uint32_t(double(freq) / EFFECT_RATE * 4294967296.0);
        float env = Ramp(t / 0.0015f) * std::exp(-t / 0.014f);
        low += 0.25f * (noise() - low);
        out[i] = env * (0.8f * SineWave()(phase.Next()) + 0.25f * low * std::exp(-t / 0.004f));
    }
    Normalize(out, 0.42f);
    FadeTail(out, EFFECT_RATE, 0.01f);
    return clip;
}

AudioClipData Letter(float seconds) {
    AudioClipData clip = MonoClip(clip::LETTER, seconds);
    // A small marimba-like pluck; the game raises its pitch for every further letter.
    AddStrike(clip.samples, EFFECT_RATE, {0, MidiHz(74), 0.4f, 0.002f, 0.055f, seconds},
              {{1, 1, 1}, {2, 0.22f, 0.5f}, {4, 0.1f, 0.25f}});
    Normalize(clip.samples, 0.4f);
    return clip;
}

AudioClipData Answer(float seconds) {
    AudioClipData clip = MonoClip(clip::ANSWER, seconds);
    // A bright rising arpeggio of bells, C6 E6 G6, with a high C shimmering on top.
    std::initializer_list<Partial> bell = {
        {1, 1, 1}, {2, 0.35f, 0.6f}, {3, 0.15f, 0.4f}, {4.16f, 0.1f, 0.3f}};
    int notes[] = {84, 88, 91};
    for (int i = 0; i < 3; ++i) {
        float start = 0.075f * float(i);
        AddStrike(clip.samples, EFFECT_RATE,
                  {start, MidiHz(notes[i]), 0.3f, 0.003f, 0.38f, seconds - start}, bell);
    }
    AddStrike(clip.samples, EFFECT_RATE, {0.22f, MidiHz(96), 0.1f, 0.004f, 0.3f, seconds - 0.22f},
              bell);
    Normalize(clip.samples, 0.5f);
    return clip;
}

AudioClipData Wrong(float seconds) {
    AudioClipData clip = MonoClip(clip::WRONG, seconds);
    auto& out = clip.samples;
    // A low, short, rounded bump: a falling sine with a little body, never harsh.
    Noise noise(11);
    Phase phase(0, EFFECT_RATE);
    float low = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / EFFECT_RATE;
        float freq = 80.f + 90.f * std::exp(-t / 0.05f);
        phase.step = std::uint32_t(double(freq) / EFFECT_RATE * 4294967296.0);
        float env = Ramp(t / 0.004f) * std::exp(-t / 0.08f);
        low += 0.02f * (noise() - low);
        std::uint32_t x = phase.Next();
        out[i] =
            env * (SineWave()(x) + 0.15f * SineWave()(x * 2u) + 1.5f * low * std::exp(-t / 0.03f));
    }
    Normalize(out, 0.55f);
    FadeTail(out, EFFECT_RATE, 0.03f);
    return clip;
}

AudioClipData Extra(float seconds) {
    AudioClipData clip = MonoClip(clip::EXTRA, seconds);
    // A sparkle: quick pings climbing a high pentatonic scale, slightly loose in time.
    int notes[] = {91, 93, 96, 98, 100, 103, 105};
    Noise jitter(5);
    for (int i = 0; i < 7; ++i) {
        float start = 0.055f * float(i) + 0.008f * (jitter() + 1.f);
        AddStrike(clip.samples, EFFECT_RATE,
                  {start, MidiHz(notes[i]), 0.16f, 0.002f, 0.12f, seconds - start},
                  {{1, 1, 1}, {2, 0.2f, 0.5f}});
    }
    Normalize(clip.samples, 0.4f);
    return clip;
}

AudioClipData Coins(float seconds) {
    AudioClipData clip = MonoClip(clip::COINS, seconds);
    // Two bright metallic pings, B5 then E6.
    std::initializer_list<Partial> coin = {{1, 1, 1}, {3, 0.28f, 0.7f}, {5, 0.1f, 0.5f}};
    AddStrike(clip.samples, EFFECT_RATE, {0, MidiHz(83), 0.3f, 0.002f, 0.16f, seconds}, coin);
    AddStrike(clip.samples, EFFECT_RATE, {0.085f, MidiHz(88), 0.3f, 0.002f, 0.2f, seconds - 0.085f},
              coin);
    Normalize(clip.samples, 0.45f);
    return clip;
}

AudioClipData Win(float seconds) {
    AudioClipData clip = MonoClip(clip::WIN, seconds);
    // A short fanfare: G4 C5 E5 G5 rising, then a warm C major chord that rings out.
    std::initializer_list<Partial> horn = {
        {1, 1, 1}, {2, 0.5f, 0.8f}, {3, 0.3f, 0.7f}, {4, 0.16f, 0.6f}, {5, 0.08f, 0.5f}};
    int run[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i)
        AddStrike(clip.samples, EFFECT_RATE,
                  {0.11f * float(i), MidiHz(run[i]), 0.22f, 0.008f, 0.18f, 0.5f}, horn);
    for (int note : {72, 76, 79, 84})
        AddStrike(clip.samples, EFFECT_RATE,
                  {0.44f, MidiHz(note), 0.16f, 0.012f, 0.7f, seconds - 0.44f}, horn);
    AddStrike(clip.samples, EFFECT_RATE, {0.5f, MidiHz(96), 0.07f, 0.004f, 0.5f, seconds - 0.5f},
              {{1, 1, 1}, {2, 0.3f, 0.5f}});
    Normalize(clip.samples, 0.55f);
    FadeTail(clip.samples, EFFECT_RATE, 0.2f);
    return clip;
}

AudioClipData Fanfare(float seconds) {
    AudioClipData clip = MonoClip(clip::FANFARE, seconds);
    // A brass call: C5 C5 C5 G5, then E5 G5 and a long high C major chord.
    std::initializer_list<Partial> brass = {{1, 1, 1},        {2, 0.6f, 0.85f}, {3, 0.4f, 0.7f},
                                            {4, 0.22f, 0.6f}, {5, 0.12f, 0.5f}, {6, 0.06f, 0.4f}};
    struct Note {
        float at;
        int midi;
        float length;
    };
    const Note call[] = {{0, 72, 0.12f},    {0.14f, 72, 0.12f}, {0.28f, 72, 0.12f},
                         {0.42f, 79, 0.3f}, {0.76f, 76, 0.14f}, {0.92f, 79, 0.2f}};
    for (const Note& n : call)
        AddStrike(clip.samples, EFFECT_RATE, {n.at, MidiHz(n.midi), 0.22f, 0.01f, n.length, 0.6f},
                  brass);
    for (int note : {72, 76, 79, 84, 88})
        AddStrike(clip.samples, EFFECT_RATE,
                  {1.16f, MidiHz(note), 0.14f, 0.015f, 0.9f, seconds - 1.16f}, brass);
    Normalize(clip.samples, 0.6f);
    FadeTail(clip.samples, EFFECT_RATE, 0.3f);
    return clip;
}

AudioClipData Shuffle(float seconds) {
    AudioClipData clip = MonoClip(clip::SHUFFLE, seconds);
    auto& out = clip.samples;
    // Tiles sliding past each other: a quick riffle of soft wooden ticks that speeds up,
    // over a short breath of air.
    Noise noise(19);
    float band = 0, low = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / EFFECT_RATE, u = t / seconds;
        float f = 2.f * std::sin(3.14159265f * (900.f + 1800.f * u) / EFFECT_RATE);
        float high = noise() - low - 1.2f * band;
        band += f * high;
        low += f * band;
        out[i] = 0.18f * band * std::sin(3.14159265f * u);
    }
    float at = 0.f;
    for (int k = 0; k < 7; ++k) {
        AddStrike(out, EFFECT_RATE, {at, MidiHz(79 - k), 0.22f, 0.001f, 0.012f, 0.06f},
                  {{1, 1, 1}, {2.7f, 0.4f, 0.5f}});
        at += 0.045f - 0.004f * float(k);
    }
    Normalize(out, 0.4f);
    return clip;
}

AudioClipData HintReveal(float seconds) {
    AudioClipData clip = MonoClip(clip::HINT, seconds);
    // A letter turns up: a short rising glide of pings that lands on a clear, ringing bell.
    int glide[] = {76, 79, 83, 86};
    for (int i = 0; i < 4; ++i)
        AddStrike(clip.samples, EFFECT_RATE,
                  {0.035f * float(i), MidiHz(glide[i]), 0.1f, 0.002f, 0.06f, 0.2f},
                  {{1, 1, 1}, {2, 0.2f, 0.5f}});
    AddStrike(clip.samples, EFFECT_RATE, {0.14f, MidiHz(88), 0.34f, 0.003f, 0.45f, seconds - 0.14f},
              {{1, 1, 1}, {2.4f, 0.22f, 0.5f}, {3.9f, 0.08f, 0.3f}});
    Normalize(clip.samples, 0.45f);
    return clip;
}

AudioClipData Again(float seconds) {
    AudioClipData clip = MonoClip(clip::AGAIN, seconds);
    // "Already there": two soft, muted plucks on the same note, the second quieter.
    std::initializer_list<Partial> pluck = {{1, 1, 1}, {2, 0.3f, 0.4f}};
    AddStrike(clip.samples, EFFECT_RATE, {0, MidiHz(69), 0.3f, 0.003f, 0.06f, 0.2f}, pluck);
    AddStrike(clip.samples, EFFECT_RATE, {0.13f, MidiHz(69), 0.2f, 0.003f, 0.07f, 0.22f}, pluck);
    Normalize(clip.samples, 0.38f);
    return clip;
}

AudioClipData Locked(float seconds) {
    AudioClipData clip = MonoClip(clip::LOCKED, seconds);
    auto& out = clip.samples;
    // A latch that will not give: two dull low knocks with a rattle of wood between them.
    Noise noise(29);
    float low = 0;
    for (int knock = 0; knock < 2; ++knock) {
        const float start = 0.11f * float(knock);
        Phase phase(0, EFFECT_RATE);
        for (std::size_t i = std::size_t(start * EFFECT_RATE); i < out.size(); ++i) {
            float t = float(i) / EFFECT_RATE - start;
            float freq = 190.f + 120.f * std::exp(-t / 0.012f);
            phase.step = std::uint32_t(double(freq) / EFFECT_RATE * 4294967296.0);
            float env = Ramp(t / 0.002f) * std::exp(-t / 0.035f) * (knock ? 0.7f : 1.f);
            low += 0.1f * (noise() - low);
            out[i] += env * (SineWave()(phase.Next()) + 0.8f * low * std::exp(-t / 0.01f));
        }
    }
    Normalize(out, 0.45f);
    FadeTail(out, EFFECT_RATE, 0.02f);
    return clip;
}

AudioClipData Claim(float seconds) {
    AudioClipData clip = MonoClip(clip::CLAIM, seconds);
    // Rubies poured out: a quick run of bright pings up a major chord, then a shimmer.
    std::initializer_list<Partial> gem = {{1, 1, 1}, {2.76f, 0.25f, 0.5f}, {5.4f, 0.08f, 0.3f}};
    int run[] = {79, 83, 86, 91, 95};
    for (int i = 0; i < 5; ++i)
        AddStrike(
            clip.samples, EFFECT_RATE,
            {0.06f * float(i), MidiHz(run[i]), 0.24f, 0.002f, 0.18f, seconds - 0.06f * float(i)},
            gem);
    Noise jitter(31);
    for (int i = 0; i < 6; ++i) {
        float start = 0.32f + 0.05f * float(i) + 0.01f * jitter();
        AddStrike(clip.samples, EFFECT_RATE,
                  {start, MidiHz(98 + (i % 3) * 2), 0.07f, 0.002f, 0.1f, seconds - start}, gem);
    }
    Normalize(clip.samples, 0.5f);
    return clip;
}

AudioClipData Whoosh(float seconds) {
    AudioClipData clip = MonoClip(clip::WHOOSH, seconds);
    auto& out = clip.samples;
    // Air: noise through a band-pass that sweeps up and back down, swelling and fading.
    Noise noise(3);
    float low = 0, band = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / EFFECT_RATE, u = t / seconds;
        float centre = 300.f + 2200.f * std::pow(std::sin(3.14159265f * u), 2.f);
        float f = 2.f * std::sin(3.14159265f * centre / EFFECT_RATE);
        float high = noise() - low - 0.9f * band;  // state-variable filter, q about 1.1
        band += f * high;
        low += f * band;
        out[i] = band * std::pow(std::sin(3.14159265f * u), 1.5f);
    }
    Normalize(out, 0.35f);
    return clip;
}

// ---- music ----------------------------------------------------------------------------

// A stereo loop whose every voice wraps around its end, so the last chord's tail rings
// into the first and the loop has no seam.
class LoopBuffer {
  public:
    explicit LoopBuffer(int frames) : left_(std::size_t(frames)), right_(std::size_t(frames)) {}
    int frames() const { return int(left_.size()); }
    int Wrap(int frame) const { return ((frame % frames()) + frames()) % frames(); }
    void Add(int index, float l, float r) {  // index already wrapped
        left_[std::size_t(index)] += l;
        right_[std::size_t(index)] += r;
    }
    std::vector<float>& left() { return left_; }
    std::vector<float>& right() { return right_; }

  private:
    std::vector<float> left_, right_;
};

// Pads hold nothing above 1.5 kHz, so they are made at a quarter of the effect rate and
// interpolated up when mixed.
constexpr int PAD_RATE = MUSIC_RATE / 2;

void AddPadNote(LoopBuffer& out, float start, float hold, float freq, float amp, float lfoPhase) {
    constexpr float ATTACK = 1.8f, RELEASE = 2.6f, DETUNE = 0.0029f;  // about 5 cents
    constexpr int BLOCK = 32;  // the envelope and the swell change slowly: once per block
    const auto& wave = PadWave();
    const auto& sine = SineWave();
    const int count = int((hold + RELEASE) * PAD_RATE);
    Phase left(freq * (1 - DETUNE), PAD_RATE, lfoPhase),
        right(freq * (1 + DETUNE), PAD_RATE, 0.37 + lfoPhase);
    Phase swell(0.15, PAD_RATE * 1.0 / BLOCK, lfoPhase);
    auto gain = [&](int i) {
        float t = float(i) / PAD_RATE;
        float env = Ramp(t / ATTACK) * (t < hold ? 1.f : Ramp(1.f - (t - hold) / RELEASE));
        return amp * env * (1.f + 0.08f * sine(swell.Next()));
    };
    int index = out.Wrap(int(start * PAD_RATE));
    float g0 = gain(0);
    for (int b = 0; b < count; b += BLOCK) {
        int n = std::min(BLOCK, count - b);
        float g1 = gain(b + n), dg = (g1 - g0) / float(n), g = g0;
        for (int i = 0; i < n; ++i) {
            float l = wave(left.Next()), r = wave(right.Next());
            out.Add(index, g * (0.8f * l + 0.2f * r), g * (0.2f * l + 0.8f * r));
            if (++index == out.frames()) index = 0;
            g += dg;
        }
        g0 = g1;
    }
}

// One bell note, rendered once per pitch and placed wherever the arpeggio plays it.
std::vector<float> Bell(float freq) {
    constexpr float LENGTH = 3.f;
    std::vector<float> bell(std::size_t(LENGTH * MUSIC_RATE), 0.f);
    AddStrike(bell, MUSIC_RATE, {0, freq, 1.f, 0.004f, 0.9f, LENGTH},
              {{1, 1, 1}, {2, 0.2f, 0.5f}, {3.01f, 0.06f, 0.3f}});
    return bell;
}

void AddBell(LoopBuffer& out, float start, const std::vector<float>& bell, float amp, float pan) {
    float gl = amp * (0.5f - 0.5f * pan), gr = amp * (0.5f + 0.5f * pan);
    int index = out.Wrap(int(start * MUSIC_RATE));
    for (float v : bell) {
        out.Add(index, gl * v, gr * v);
        if (++index == out.frames()) index = 0;
    }
}

// The melody: a soft flute-like tone, a sine with two quiet overtones, a breathy attack and
// a gentle vibrato that sets in once the note is held.
void AddLeadNote(LoopBuffer& out, float start, float length, float freq, float amp) {
    constexpr float ATTACK = 0.05f, RELEASE = 0.35f, VIBRATO_HZ = 5.2f, VIBRATO_DEPTH = 0.004f;
    const auto& sine = SineWave();
    const int count = int((length + RELEASE) * MUSIC_RATE);
    const double base = double(freq) / MUSIC_RATE * 4294967296.0;
    Phase phase(freq, MUSIC_RATE);
    Phase vibrato(VIBRATO_HZ, MUSIC_RATE);
    int index = out.Wrap(int(start * MUSIC_RATE));
    for (int i = 0; i < count; ++i) {
        float t = float(i) / MUSIC_RATE;
        float env = Ramp(t / ATTACK) * (t < length ? 1.f - 0.25f * Ramp((t - 0.1f) / length)
                                                   : 0.75f * Ramp(1.f - (t - length) / RELEASE));
        float depth = VIBRATO_DEPTH * Ramp((t - 0.25f) / 0.4f);
        phase.step = std::uint32_t(base * (1.0 + double(depth * sine(vibrato.Next()))));
        std::uint32_t x = phase.Next();
        float v = amp * env * (sine(x) + 0.18f * sine(x * 2u) + 0.05f * sine(x * 3u));
        out.Add(index, v * 0.55f, v * 0.45f);
        if (++index == out.frames()) index = 0;
    }
}

AudioClipData RenderScore(const Score& score, float peak) {
    const int frames = int(score.seconds * MUSIC_RATE);
    LoopBuffer pads(frames / (MUSIC_RATE / PAD_RATE)), bells(frames);
    std::map<int, std::vector<float>> bellByNote;
    int bellCount = 0;
    for (const MusicNote& note : score.notes) {
        switch (note.voice) {
            case Voice::Pad:
                AddPadNote(pads, note.start, note.length, MidiHz(note.midi), 0.09f * note.velocity,
                           0.21f * float(note.midi % 5));
                break;
            case Voice::Bass:
                AddPadNote(pads, note.start, note.length, MidiHz(note.midi), 0.13f * note.velocity,
                           0.5f);
                break;
            case Voice::Bell: {
                auto [it, fresh] = bellByNote.try_emplace(note.midi);
                if (fresh) it->second = Bell(MidiHz(note.midi));
                AddBell(bells, note.start, it->second, 0.05f * note.velocity,
                        bellCount++ % 2 ? 0.35f : -0.35f);
                break;
            }
            case Voice::Lead:
                AddLeadNote(bells, note.start, note.length, MidiHz(note.midi),
                            0.07f * note.velocity);
                break;
        }
    }
    AudioClipData clip;
    clip.name = std::string(score.name);
    clip.sampleRate = MUSIC_RATE;
    clip.channels = 2;
    clip.samples.resize(std::size_t(frames) * 2);
    float* out = clip.samples.data();
    // Pads, interpolated up to the music rate (the loop wraps, so the last sample leans on
    // the first).
    const int padFrames = pads.frames();
    for (int i = 0; i < padFrames; ++i) {
        int j = i + 1 == padFrames ? 0 : i + 1;
        float l0 = pads.left()[std::size_t(i)], l1 = pads.left()[std::size_t(j)];
        float r0 = pads.right()[std::size_t(i)], r1 = pads.right()[std::size_t(j)];
        out[4 * i] = l0;
        out[4 * i + 1] = r0;
        out[4 * i + 2] = 0.5f * (l0 + l1);
        out[4 * i + 3] = 0.5f * (r0 + r1);
    }
    // Bells and melody, with a soft ping-pong echo whose taps wrap round the loop like every
    // voice.
    const int delay = int(0.375f * MUSIC_RATE);
    const float* dryL = bells.left().data();
    const float* dryR = bells.right().data();
    float gain = 1.f;
    for (int tap = 0; tap <= 5; ++tap, gain *= tap == 1 ? 0.32f : 0.45f) {
        const bool swap = tap % 2 == 1;
        const float* toLeft = swap ? dryR : dryL;
        const float* toRight = swap ? dryL : dryR;
        int src = bells.Wrap(-tap * delay);
        for (int i = 0; i < frames; ++i) {
            out[2 * i] += gain * toLeft[src];
            out[2 * i + 1] += gain * toRight[src];
            if (++src == frames) src = 0;
        }
    }
    Normalize(clip.samples, peak);
    return clip;
}

const PieceStyle* FindPiece(std::string_view name) {
    for (const PieceStyle& piece : MusicPieces())
        if (piece.name == name) return &piece;
    return nullptr;
}

}  // namespace

const std::vector<ClipInfo>& SoundCatalogue() {
    static const std::vector<ClipInfo> catalogue = [] {
        std::vector<ClipInfo> clips = {
            {clip::CLICK, 0.08f, false},  {clip::LETTER, 0.18f, false},
            {clip::ANSWER, 1.2f, false},  {clip::WRONG, 0.32f, false},
            {clip::EXTRA, 0.8f, false},   {clip::COINS, 0.6f, false},
            {clip::WIN, 2.0f, false},     {clip::WHOOSH, 0.45f, false},
            {clip::FANFARE, 2.4f, false}, {clip::SHUFFLE, 0.4f, false},
            {clip::HINT, 0.9f, false},    {clip::AGAIN, 0.4f, false},
            {clip::LOCKED, 0.3f, false},  {clip::CLAIM, 0.9f, false},
        };
        for (const PieceStyle& piece : MusicPieces())
            clips.push_back({piece.name, Compose(piece).seconds, true});
        return clips;
    }();
    return catalogue;
}

AudioClipData SynthesizeSound(std::string_view name) {
    const auto& catalogue = SoundCatalogue();
    auto it = std::find_if(catalogue.begin(), catalogue.end(),
                           [&](const ClipInfo& c) { return c.name == name; });
    if (it == catalogue.end()) {
        engine::Log::Error("Sounds: there is no sound named \"" + std::string(name) + "\"");
        AudioClipData empty;
        empty.name = std::string(name);
        return empty;
    }
    if (it->loops) {
        const PieceStyle* piece = FindPiece(name);
        return RenderScore(Compose(*piece), piece->peak);
    }
    float s = it->seconds;
    AudioClipData clip = name == clip::CLICK     ? Click(s)
                         : name == clip::LETTER  ? Letter(s)
                         : name == clip::ANSWER  ? Answer(s)
                         : name == clip::WRONG   ? Wrong(s)
                         : name == clip::EXTRA   ? Extra(s)
                         : name == clip::COINS   ? Coins(s)
                         : name == clip::WIN     ? Win(s)
                         : name == clip::FANFARE ? Fanfare(s)
                         : name == clip::SHUFFLE ? Shuffle(s)
                         : name == clip::HINT    ? HintReveal(s)
                         : name == clip::AGAIN   ? Again(s)
                         : name == clip::LOCKED  ? Locked(s)
                         : name == clip::CLAIM   ? Claim(s)
                                                 : Whoosh(s);
    FadeTail(clip.samples, clip.sampleRate, 0.005f);
    return clip;
}

std::vector<AudioClipData> SynthesizeSounds() {
    std::vector<AudioClipData> clips;
    for (const ClipInfo& info : SoundCatalogue())
        clips.push_back(SynthesizeSound(info.name));
    return clips;
}

void LoadSounds(engine::AudioDevice& device) {
    for (const ClipInfo& info : SoundCatalogue()) {
        if (device.available()) {
            // Made when first played, so start-up waits for none of it (the music alone is
            // tens of milliseconds of work).
            std::string name(info.name);
            device.LoadClipLater(name, info.seconds, [name] { return SynthesizeSound(name); });
            continue;
        }
        // Nothing will be heard: the device only needs each clip's length, and a silent clip
        // at a low rate carries it without the synthesis work.
        AudioClipData silent;
        silent.name = std::string(info.name);
        silent.sampleRate = 1000;
        silent.channels = 1;
        silent.samples.assign(std::size_t(std::lround(info.seconds * 1000.f)), 0.f);
        device.LoadClip(silent);
    }
}

}  // namespace ww::scenes::theme
