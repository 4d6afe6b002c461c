/*
 * Chooses which sprite frame, scale and colour mark a hole, from the machine's label style and the
 * hole's id, and draws it in the machine's look. label_for decides and changes no state;
 * draw_hole_label hands it the hole's fields and paints the answer. A default hole_label, whose
 * sprite is null, means no label, and draw_hole_label stops on it.
 */
#include "holes/hole_labels.h"

#include "core/hueco.h"
#include "core/machine.h"
#include "holes/hole_art.h"
#include "holes/system_tab.h"

namespace {

hole_label label(const char* sprite, int frame, double scale = 0.8, int color = engine::c_white) {
    return hole_label{sprite, frame, scale, color};
}

// Cute: numbered holes show their number, holes of line 11 the shared-line mark (frame 0) and
// holes of line 12 the second mark (frame 21).
hole_label cute_label(int idd) {
    const int n = layout_number(number_layout::cute, idd);
    // A numbered hole never reaches the id lists below; an id in neither list gets no label.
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

int halloween_colour(int mesa, int idd) {
    // By the colour line the hole counts on the machine's scoring sheet.
    static constexpr int colours[4] = {16776960, 255, 16711935, 65280};  // lines 11..14: cyan, red, magenta, green
    int c = engine::c_white;
    if (idd < 1 || idd > 20) return c;
    for (int line : sheet_lines_of(mesa, idd))
        if (line >= 11 && line <= 14) c = colours[line - 11];
    return c;
}

hole_label label_for(int mesa, int idd, double estado) {
    using S = hole_label_style;
    const machine_descriptor* m = machine_of(mesa);
    const S style = m ? m->labels : S::none;
    if (style == S::none) return {};
    if (style == S::misterio) {
        // Frames count from 0, so id 7 shows frame 6.
        if (estado != 0 || idd < 1 || idd > 20) return {};
        return label("stablermisterio", idd - 1, 0.9);
    }
    if (style == S::cute) return cute_label(idd);
    if (idd < 1 || idd > 20) return {};
    if (style == S::stations) return label("stablero_18", idd);
    // Holes 12 to 15 share one line.
    const bool middle = idd >= 12 && idd <= 15;
    if (style == S::halloween)
        return middle ? label("stablero_bolas", 1) : label("stablero_bolas", 0, 0.8, halloween_colour(mesa, idd));
    // Ids 12..15 map to tiles 0..3; Rock's other holes fall through to the last line.
    if (style == S::rock && middle) return label("rock_tile", idd - 12);
    return label("stablero_18", middle ? 0 : layout_number(number_layout::standard, idd));
}

void draw_hole_label(engine::canvas& c, const hueco& h, double mesa) {
    const int m = static_cast<int>(mesa);
    // The cast would turn 3.5 into machine 3, so a fractional machine number draws no label.
    if (m != mesa) return;
    const hole_label l = label_for(m, static_cast<int>(h.idd), h.estado);
    if (!l.sprite) return;
    if (const engine::sprite_def* s = hole_art_sprite(l.sprite, mesa))
        c.sprite(s, l.frame, h.x, h.y, l.scale, l.scale, 0, l.color, 1);
}
