// Sounds of the table pieces, synthesised: the spring being drawn, the launch, the bounce, and
// the hole's number voices (a chime per number, the four bonus holes a brighter arpeggio).
#include <cmath>
#include <numbers>
#include <string>

#include "engine/engine.h"

namespace {

using synth_fn = std::function<void(std::vector<float>&, int)>;

// Wraps a generator so that it receives a silent buffer of seconds * rate samples, truncated; at
// 44100 Hz, 0.12 s gives 5292. Generators take their length from out.size() and must not resize
// it. The lambda owns copies of seconds and f, as it outlives this call.
engine::sound_def sound(const char* name, double seconds, synth_fn f) {
    engine::sound_def d;
    d.name = name;
    d.seconds = seconds;
    d.synth = [seconds, f = std::move(f)](std::vector<float>& out, int rate) {
        out.assign(static_cast<std::size_t>(seconds * rate), 0.0f);
        f(out, rate);
    };
    return d;
}

// The spring: a rising metallic creak.
void spring(std::vector<float>& out, int rate) {
    double ph = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The phase is summed sample by sample because the pitch moves, from 220 Hz at the start
        // to 470 Hz at 0.5 s; sin(2 * pi * f * t) with a changing f would sweep too far.
        ph += 2 * std::numbers::pi * (220 + 500 * t) / rate;
        const double env = std::min(1.0, t * 30) * std::exp(-t * 4);
        out[i] = static_cast<float>(0.35 * env * (std::sin(ph) + 0.4 * std::sin(3.01 * ph)) * (0.6 + 0.4 * std::sin(t * 90)));
    }
}

// The launch: a thump with a short twang.
void resorte(std::vector<float>& out, int rate) {
    std::uint32_t noise = 12345;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // Unsigned overflow wraps by definition, and the fixed seed makes the noise identical on
        // every run.
        noise = noise * 1664525u + 1013904223u;
        // The upper 24 bits divided by 2^24 give 0 up to just under 1, stretched here to -1 up to
        // just under 1.
        const double n = (static_cast<double>(noise >> 8) / (1 << 24)) * 2 - 1;
        out[i] = static_cast<float>(0.5 * std::exp(-t * 30) * n + 0.4 * std::exp(-t * 9) * std::sin(2 * std::numbers::pi * 140 * t));
    }
}

// A ball against metal: a short bright tick.
void bote(std::vector<float>& out, int rate) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        out[i] = static_cast<float>(0.45 * std::exp(-t * 60) * (std::sin(2 * std::numbers::pi * 1800 * t) + 0.5 * std::sin(2 * std::numbers::pi * 2650 * t)));
    }
}

// Plays the notes one after another in equal shares of the buffer: four notes in 0.7 s get 0.175 s
// each. The list must not be empty, since notes.size() - 1 would wrap.
void chime(std::vector<float>& out, int rate, const std::vector<double>& notes) {
    const double step = static_cast<double>(out.size()) / rate / notes.size();
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The clamp keeps rounding at the last samples from indexing past the final note.
        const auto k = std::min(notes.size() - 1, static_cast<std::size_t>(t / step));
        // Time restarts with each note, so its decay begins at full strength and its sine at zero.
        const double lt = t - k * step;
        const double f = notes[k];
        out[i] = static_cast<float>(0.4 * std::exp(-lt * 7) * (std::sin(2 * std::numbers::pi * f * lt) + 0.3 * std::sin(4 * std::numbers::pi * f * lt)));
    }
}

struct voices {
    voices() {
        engine::register_sound(sound("spring", 0.5, spring));
        engine::register_sound(sound("s_resorte", 0.4, resorte));
        engine::register_sound(sound("bote", 0.12, bote));
        for (int n = 1; n <= 16; ++n) {
            // One semitone per number: N1 is 440 Hz, N13 is 880 Hz.
            const double f = 440 * std::pow(2.0, (n - 1) / 12.0);
            const std::string name = "N" + std::to_string(n);
            engine::register_sound(sound(name.c_str(), 0.6, [f](std::vector<float>& o, int r) { chime(o, r, {f, f * 1.5}); }));
        }
        for (int b = 1; b <= 4; ++b) {
            // Two semitones per bonus: B1 is 523.25 Hz, B4 about 740 Hz.
            const double f = 523.25 * std::pow(2.0, (b - 1) * 2 / 12.0);
            const std::string name = "B" + std::to_string(b);
            engine::register_sound(
                sound(name.c_str(), 0.7, [f](std::vector<float>& o, int r) { chime(o, r, {f, f * 1.26, f * 1.5, f * 2}); }));
        }
    }
} const registered;

}  // namespace
