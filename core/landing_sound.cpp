// The ball dropping into a hole: a soft wooden knock with a short rattle as it settles.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/engine.h"

namespace {

void caida(std::vector<float>& out, int rate) {
    out.assign(static_cast<std::size_t>(0.35 * rate), 0.0f);
    std::uint32_t noise = 987654321u;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        noise = noise * 1664525u + 1013904223u;
        const double n = (static_cast<double>(noise >> 8) / (1 << 24)) * 2 - 1;
        // The knock: a falling low tone.
        const double knock = std::exp(-t * 18) * std::sin(2 * std::numbers::pi * (180 - 120 * t) * t);
        // The rattle: three ever closer, quieter taps.
        double rattle = 0;
        for (double at : {0.07, 0.13, 0.17}) {
            const double dt = t - at;
            if (dt >= 0) rattle += std::exp(-dt * 90) * (0.5 * n + std::sin(2 * std::numbers::pi * 900 * dt)) * (0.25 - at);
        }
        out[i] = static_cast<float>(0.55 * knock + 0.8 * rattle);
    }
}

const engine::sound_registrar r_caida{[] {
    engine::sound_def d;
    d.name = "caida";
    d.seconds = 0.35;
    d.synth = caida;
    return d;
}()};

}  // namespace
