#pragma once
// A machine's theme for its table's painted background: its colours, its title, and its own
// painters of the backdrop, the field, the emblem beside the title and the centrepiece on the
// lamps' plate. The machine's folder registers it from a static registrar; tables/background_art.cpp
// paints the common layers (field, lane, pieces, console, title) around it.
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/paint.h"
#include "tables/art_kit.h"
#include "tables/background_scene.h"
#include "tables/backgrounds.h"

namespace tables::theme_kit {

using engine::image;
using engine::pt;
using engine::rgb;
using engine::rgba;
using engine::shade;
using engine::with_alpha;
using namespace kit;

// The font of the titles (and of the motifs written in it).
inline constexpr std::string_view title_font = "fondo_titulo";

struct theme;
struct ctx {
    image& img;
    const scene& sc;
    const theme& th;
    dice d;
    double W, H;
    box F;      // field
    box title;  // where the title stands
};

struct theme {
    std::string_view sprite, room, title, subtitle;
    rgba back_top, back_bottom;
    rgba field_top, field_bottom;
    rgba frame, trim;
    rgba pin, socket, lane;
    rgba title_fill, title_line;
    rgba panel, panel_edge, label;
    void (*backdrop)(ctx&);
    void (*field)(ctx&);
    void (*emblem)(ctx&, double cx, double cy, double s);  // beside the title
    void (*plate)(ctx&, const box&) = nullptr;            // over the lamps' plate
    // The picture's size in room pixels, the grid its tiles are laid in, and the height of the
    // title's band under the ceiling.
    int width = 1200, height = 2732;
    tile_grid grid{};
    double title_height = 180;
};

// Registers a table's theme and the sprite of its picture.
void register_theme(const theme& t);
struct theme_registrar {
    explicit theme_registrar(const theme& t) { register_theme(t); }
};

// ---- placement helpers for the painters ----------------------------------------------------

// True when a circle of radius r at (x, y) keeps clear of every piece of play (so a motif there
// never reads as a pin or a hole).
bool clear_of_pieces(const scene& sc, double x, double y, double r);

// Scatter motifs over a box where they keep clear of the pieces.
template <class F>
void scatter(ctx& c, const box& area, int count, double r, F&& draw, bool avoid = true) {
    int placed = 0;
    for (int tries = 0; tries < count * 12 && placed < count; ++tries) {
        const double x = c.d.range(area.left + r, area.right - r), y = c.d.range(area.top + r, area.bottom - r);
        if (avoid && !clear_of_pieces(c.sc, x, y, r)) continue;
        if (avoid && x + r > c.title.left && x - r < c.title.right && y + r > c.title.top && y - r < c.title.bottom)
            continue;
        draw(x, y);
        ++placed;
    }
}

// The margins of the room outside the field frame, where the backdrop shows.
std::vector<box> margins(const ctx& c);

// The lane-top corner's two long faces, as lines: the face toward the field and the one behind.
struct face {
    pt a, b;
    bool ok = false;
    double x_at(double y) const {
        if (std::abs(b.y - a.y) < 1e-9) return a.x;
        return a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
    }
    double y_at(double x) const {
        if (std::abs(b.x - a.x) < 1e-9) return a.y;
        return a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
    }
};
std::pair<face, face> corner_faces(const scene& sc);

}  // namespace tables::theme_kit
