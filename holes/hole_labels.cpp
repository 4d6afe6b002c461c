#include "holes/hole_labels.h"

#include <array>

#include "core/hueco.h"
#include "holes/hole_art.h"
#include "holes/system_tab.h"

namespace {

constexpr int mesa_halloween = 5, mesa_misterio = 13, mesa_metro = 16, mesa_poker = 17, mesa_cute = 20,
              mesa_rock = 21;

hole_label label(const char* sprite, int frame, double scale = 0.8, int color = engine::c_white) {
    return hole_label{sprite, frame, scale, color};
}

// The machines whose holes 12 to 15 share one line and carry the numbers of the standard layout.
bool shared_line_machine(int mesa) {
    switch (mesa) {
        case 1: case 2: case 3: case 4: case 15: case 18: case 19: case 23:
            return true;
        default:
            return false;
    }
}

// Cute: numbered holes show their number, holes of line 11 the shared-line mark (frame 0) and
// holes of line 12 the second mark (frame 21).
hole_label cute_label(int idd) {
    const int n = layout_number(number_layout::cute, idd);
    if (n > 0) return label("stablero_18", n);
    switch (idd) {
        case 9: case 12: case 13: case 14: case 15:
            return label("stablero_18", 0);
        case 8: case 10: case 16: case 18: case 20:
            return label("stablero_18", 21);
        default:
            return {};
    }
}

}  // namespace

int halloween_colour(int idd) {
    // By the colour line the hole counts, taken once from the scoring table.
    static const std::array<int, 21> by_hole = [] {
        static constexpr int colours[4] = {16776960, 255, 16711935, 65280};  // lines 11..14: cyan, red, magenta, green
        std::array<int, 21> c;
        c.fill(engine::c_white);
        for (int i = 1; i <= 20; ++i)
            for (int line : scoring_row(mesa_halloween, i).lines)
                if (line >= 11 && line <= 14) c[i] = colours[line - 11];
        return c;
    }();
    return idd >= 1 && idd <= 20 ? by_hole[idd] : engine::c_white;
}

hole_label label_for(int mesa, int idd, double estado) {
    if (mesa == mesa_poker) return {};
    if (mesa == mesa_misterio) {
        if (estado != 0 || idd < 1 || idd > 20) return {};
        return label("stablermisterio", idd - 1, 0.9);
    }
    if (mesa == mesa_cute) return cute_label(idd);
    if (idd < 1 || idd > 20) return {};
    if (mesa == mesa_metro) return label("stablero_18", idd);
    const bool middle = idd >= 12 && idd <= 15;
    if (mesa == mesa_halloween)
        return middle ? label("stablero_bolas", 1) : label("stablero_bolas", 0, 0.8, halloween_colour(idd));
    if (mesa == mesa_rock && middle) return label("rock_tile", idd - 12);
    if (mesa == mesa_rock || shared_line_machine(mesa)) return label("stablero_18", middle ? 0 : layout_number(number_layout::standard, idd));
    return {};
}

void draw_hole_label(engine::canvas& c, const hueco& h, double mesa) {
    const int m = static_cast<int>(mesa);
    if (m != mesa) return;
    const hole_label l = label_for(m, static_cast<int>(h.idd), h.estado);
    if (!l.sprite) return;
    if (const engine::sprite_def* s = hole_art_sprite(l.sprite, mesa))
        c.sprite(s, l.frame, h.x, h.y, l.scale, l.scale, 0, l.color, 1);
}
