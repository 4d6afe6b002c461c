// The PAC table's painted background: its colours, backdrop, field, emblem and plate.
#include "tables/background_theme.h"

namespace {

using namespace tables;
using namespace tables::theme_kit;

// Walls are drawn cell by cell, so a strip narrower than one cell gets none.
void maze(ctx& c, const box& b, double cell, rgba col) {
    // Double-line walls on a grid, with a few openings, like an arcade maze.
    for (double y = b.top + cell; y < b.bottom; y += cell)
        for (double x = b.left; x + cell <= b.right; x += cell) {
            // Of five equal picks two give a horizontal wall, one a vertical wall and two leave an
            // opening.
            const int pick = c.d.below(5);
            if (pick == 0 || pick == 1) {
                c.img.stroke_round_rect(x + 6, y - 9, cell - 12, 18, 9, 3, col);
            } else if (pick == 2) {
                // The vertical wall rises from its grid line into the cell above, which is why the
                // rows begin one cell below the top.
                c.img.stroke_round_rect(x - 9, y - cell + 6, 18, cell - 12, 9, 3, col);
            }
        }
}

void pac_back(ctx& c) {
    // A margin must exceed 50 pixels both ways. One 70 wide still gets dots, but no walls, as the
    // cell is 90.
    for (const box& m : margins(c))
        if (m.width() > 50 && m.height() > 50) {
            maze(c, m, 90, rgb(40, 60, 255));
            dots(c.img, m.left, m.top, m.right, m.bottom, 45, 4, rgba{255, 200, 160, 200});
        }
}

void pac_field(ctx& c) {
    const box& F = c.F;
    // Low alpha keeps walls and ghosts faint behind the play.
    maze(c, F, 150, rgba{40, 60, 255, 70});
    scatter(c, F, 4, 50, [&](double x, double y) {
        const rgba g[4] = {rgba{255, 40, 40, 120}, rgba{255, 150, 220, 120}, rgba{40, 230, 255, 120},
                           rgba{255, 170, 40, 120}};
        ghost(c.img, x, y, 80, g[c.d.below(4)]);
    });
}

void pac_emblem(ctx& c, double cx, double cy, double s) {
    // Emblems left of the field's centre are chompers; one exactly on it is a ghost.
    if (cx < c.F.cx()) chomper(c.img, cx, cy, s * 0.4, 70, 0, rgb(255, 230, 0));
    else ghost(c.img, cx, cy, s * 0.85, rgb(255, 50, 60));
}

void pac_plate(ctx& c, const box& b) {
    const double y = b.cy();
    chomper(c.img, b.left + 90, y, 46, 70, 0, rgb(255, 230, 0));
    // Six pellets, from 160 to 380, lead to ghosts at 470 to 770. The offsets are fixed and do not
    // shrink with the plate.
    for (double x = b.left + 160; x < b.left + 420; x += 44) c.img.fill_circle(x, y, 7, rgb(255, 210, 170));
    const rgba g[4] = {rgb(255, 40, 40), rgb(255, 150, 220), rgb(40, 230, 255), rgb(255, 170, 40)};
    for (int i = 0; i < 4; ++i) ghost(c.img, b.left + 470 + i * 100, y, 90, g[i]);
}

const theme_registrar registered{theme{
    "s_Mesa_PAC", "Pinball_PAC", "PAC", "LABERINTO", rgb(0, 0, 12), rgb(0, 0, 0), rgb(2, 2, 22), rgb(0, 0, 8),
    rgb(30, 40, 200), rgb(80, 110, 255), rgb(255, 206, 170), rgb(255, 230, 0), rgb(0, 0, 30), rgb(255, 230, 0),
    rgb(30, 30, 200), rgb(10, 10, 40), rgb(60, 80, 255), rgb(255, 240, 120), pac_back, pac_field, pac_emblem, pac_plate
}};

}  // namespace
