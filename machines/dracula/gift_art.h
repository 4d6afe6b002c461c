#pragma once
// The painted pictures of the gift lamps and the reels, shared in form by Dracula and Dinosaurs
// and dressed by each machine in its own colours and symbols (machines/<name>/*_art.cpp).
#include <functional>
#include <string>

#include "engine/paint.h"

namespace gift_art {

struct theme {
    std::string suffix;         // "dracula": s_logica_dracula, s_rodillo_dracula, ...
    engine::rgba lamp_body;     // the dome of a gift-hole lamp (pale: the lamp is tinted over it)
    engine::rgba lamp_mark;     // the motif on the dome
    std::function<void(engine::image&, double cx, double cy, double s)> motif;  // drawn on the dome
    engine::rgba reel_paper;    // behind the symbols
    engine::rgba reel_edge;
    // Paints reel symbol `k` (0..9) centred on (cx, cy) at size s.
    std::function<void(engine::image&, int k, double cx, double cy, double s)> symbol;
};

// Sizes in sprite pixels.
inline constexpr int lamp_size = 44, ring_size = 58, reel_w = 104, reel_h = 120;

// The lucky seven of the reels, in the machine's `fill` and outline colours.
inline void seven(engine::image& im, double cx, double cy, double s, engine::rgba fill, engine::rgba line) {
    im.text(cx, cy + 2, "7", "Monster", s * 2.3, fill, 1, 1, 4, line);
}

// Registers s_logica_<suffix>, s_logica_medio_<suffix> and s_rodillo_<suffix>.
void register_theme(const theme& t);

}  // namespace gift_art
