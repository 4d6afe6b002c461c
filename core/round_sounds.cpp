// Sounds of a round, synthesised: the bet step, the start fanfares, the gift jingle, the round-end
// jingle and the ten music tracks (the sounds numbered 0 to 9, played looped).
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace {

enum class wave { sine, square, triangle, saw, bell };

double osc(wave w, double ph) {
    const double f = ph - std::floor(ph);
    switch (w) {
        case wave::sine: return std::sin(2 * std::numbers::pi * f);
        case wave::square: return f < 0.5 ? 0.6 : -0.6;
        case wave::triangle: return 4 * std::abs(f - 0.5) - 1;
        case wave::saw: return 0.7 * (2 * f - 1);
        case wave::bell: return std::sin(2 * std::numbers::pi * f) + 0.35 * std::sin(2 * std::numbers::pi * 2.76 * f) + 0.2 * std::sin(2 * std::numbers::pi * 5.4 * f);
    }
    return 0;
}

double midi(double n) { return 440 * std::pow(2.0, (n - 69) / 12.0); }

// Adds one note: attack 5 ms, exponential decay, a soft release at its end.
void note(std::vector<float>& out, int rate, double start, double dur, double freq, double gain, wave w,
          double decay = 4) {
    const auto s0 = static_cast<std::size_t>(std::max(0.0, start * rate));
    const auto n = static_cast<std::size_t>(dur * rate);
    for (std::size_t i = 0; i < n && s0 + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double env = std::min(1.0, t / 0.005) * std::exp(-t * decay) * std::min(1.0, (dur - t) / 0.02);
        out[s0 + i] += static_cast<float>(gain * env * osc(w, freq * t));
    }
}

void normalise(std::vector<float>& out, double peak = 0.8) {
    float m = 0;
    for (float v : out) m = std::max(m, std::abs(v));
    if (m <= 0) return;
    const float k = static_cast<float>(peak / m);
    for (float& v : out) v *= k;
}

engine::sound_def sound(const char* name, double seconds, std::function<void(std::vector<float>&, int)> f,
                        int number = -1) {
    engine::sound_def d;
    d.name = name;
    d.seconds = seconds;
    d.number = number;
    d.synth = [seconds, f = std::move(f)](std::vector<float>& out, int rate) {
        out.assign(static_cast<std::size_t>(seconds * rate), 0.0f);
        f(out, rate);
        normalise(out);
    };
    return d;
}

// A coin dropping on the stake: two quick rising pings.
void aumento(std::vector<float>& o, int r) {
    note(o, r, 0, 0.08, midi(84), 0.6, wave::bell, 25);
    note(o, r, 0.06, 0.12, midi(91), 0.6, wave::bell, 20);
}

// A clown's squeeze horn, up a fifth.
void aumento_payaso(std::vector<float>& o, int r) {
    note(o, r, 0, 0.18, midi(60), 0.7, wave::saw, 3);
    note(o, r, 0.18, 0.25, midi(67), 0.7, wave::saw, 3);
}

// The start fanfare: an arpeggio up to a held chord.
void inicio(std::vector<float>& o, int r) {
    const std::array<double, 4> up{60, 64, 67, 72};
    for (std::size_t k = 0; k < up.size(); ++k) note(o, r, k * 0.11, 0.3, midi(up[k]), 0.5, wave::square, 6);
    for (double n : {72.0, 76.0, 79.0}) note(o, r, 0.45, 0.6, midi(n), 0.35, wave::triangle, 2.5);
}

// The gift jingle: a run of bells, falling and rising again.
void aregalo(std::vector<float>& o, int r) {
    const std::array<double, 10> run{88, 84, 81, 79, 76, 79, 81, 84, 88, 91};
    for (std::size_t k = 0; k < run.size(); ++k) note(o, r, k * 0.09, 0.35, midi(run[k]), 0.4, wave::bell, 7);
    note(o, r, 0.9, 0.3, midi(96), 0.35, wave::bell, 6);
}

// The round's end: a falling cadence ending on a low chord.
void audfin(std::vector<float>& o, int r) {
    const std::array<double, 5> down{79, 76, 72, 67, 64};
    for (std::size_t k = 0; k < down.size(); ++k) note(o, r, k * 0.14, 0.35, midi(down[k]), 0.45, wave::square, 5);
    for (double n : {48.0, 55.0, 60.0, 64.0}) note(o, r, 0.75, 1.0, midi(n), 0.3, wave::triangle, 2);
}

// The Payaso intro: a circus march (oom-pah bass, chromatic melody) lasting past the gifts.
void inicio_payaso(std::vector<float>& o, int r) {
    const double beat = 0.3;
    const std::array<double, 16> melody{76, 75, 76, 72, 74, 73, 74, 71, 72, 71, 72, 69, 71, 74, 72, 0};
    const std::array<double, 4> roots{48, 43, 48, 43};
    const int bars = 8;
    for (int bar = 0; bar < bars; ++bar)
        for (int b = 0; b < 4; ++b) {
            const double t = (bar * 4 + b) * beat;
            const double root = roots[static_cast<std::size_t>(bar % 4)];
            note(o, r, t, beat * 0.9, midi(b % 2 ? root + 12 + 4 : root), 0.35, b % 2 ? wave::triangle : wave::saw, 6);
            const double m = melody[static_cast<std::size_t>((bar % 4) * 4 + b)];
            if (m > 0) note(o, r, t, beat * 0.85, midi(m + (bar >= 4 ? 5 : 0)), 0.3, wave::square, 3);
        }
}

// One music track: a four-chord loop of bass, offbeat chords and a melody drawn from the chord
// tones, each track with its own key, tempo and colour. The loop ends where it began.
void music(std::vector<float>& o, int r, int track) {
    struct style { double key, bpm; wave lead; std::array<int, 4> chords; };
    static const std::array<style, 10> styles{{
        {57, 120, wave::square, {0, 5, 7, 5}},   {60, 128, wave::triangle, {0, 9, 5, 7}},
        {62, 110, wave::bell, {0, 7, 9, 5}},     {55, 140, wave::square, {0, 3, 5, 7}},
        {64, 100, wave::triangle, {0, 5, 9, 7}}, {59, 132, wave::saw, {0, 10, 5, 7}},
        {61, 116, wave::bell, {0, 9, 2, 7}},     {58, 124, wave::square, {0, 5, 3, 7}},
        {63, 108, wave::triangle, {0, 4, 9, 5}}, {56, 136, wave::saw, {0, 7, 5, 10}},
    }};
    const style& st = styles[static_cast<std::size_t>(track % 10)];
    const double beat = 60 / st.bpm;
    const double total = static_cast<double>(o.size()) / r;
    const int beats = static_cast<int>(total / beat);
    std::uint32_t seed = 977u * static_cast<std::uint32_t>(track + 1);
    const auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 16; };
    for (int b = 0; b < beats; ++b) {
        const double t = b * beat;
        const int chord = st.chords[static_cast<std::size_t>((b / 4) % 4)];
        const double root = st.key - 24 + chord;
        note(o, r, t, beat * 0.9, midi(root + (b % 2 ? 7 : 0)), 0.35, wave::triangle, 4);
        if (b % 2 == 1)
            for (int iv : {12, 16, 19}) note(o, r, t, beat * 0.4, midi(root + iv), 0.08, wave::square, 9);
        // Melody: eighth notes from the chord's scale, some rests.
        for (int h = 0; h < 2; ++h) {
            if (next() % 5 == 0) continue;
            static const std::array<int, 7> scale{0, 2, 4, 5, 7, 9, 11};
            const int deg = static_cast<int>(next() % 7);
            note(o, r, t + h * beat / 2, beat * 0.45, midi(st.key + chord + scale[static_cast<std::size_t>(deg)]), 0.18,
                 st.lead, 5);
        }
    }
}

struct registered {
    registered() {
        engine::register_sound(sound("aumento", 0.2, aumento));
        engine::register_sound(sound("aumento_payaso", 0.45, aumento_payaso));
        engine::register_sound(sound("inicio", 1.1, inicio));
        // The intro plays on until after the gifts at frame 550, so that play cannot start a
        // second round in between.
        engine::register_sound(sound("inicio_payaso", 9.7, inicio_payaso));
        engine::register_sound(sound("aregalo", 1.25, aregalo));
        engine::register_sound(sound("audfin", 1.8, audfin));
        for (int n = 0; n <= 9; ++n) {
            const std::string name = "musica_" + std::to_string(n);
            engine::register_sound(sound(name.c_str(), 16, [n](std::vector<float>& o, int r) { music(o, r, n); }, n));
        }
    }
} const sounds;

}  // namespace
