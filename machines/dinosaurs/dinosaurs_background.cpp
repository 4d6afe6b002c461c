// The Dinosaurs table's painted background: its colours, backdrop, field, emblem and plate.
#include "tables/background_theme.h"

namespace {

using namespace tables;
using namespace tables::theme_kit;

void dino_back(ctx& c) {
    // Volcano and dinosaurs against the sunset, ferns in front.
    const double vy = c.H;
    for (const box& m : margins(c)) {
        // The margin's shape picks the scene: a wide strip gets the volcano and dinosaurs, a tall
        // or square one gets ferns.
        if (m.width() > m.height()) {
            // The volcano's feet stand on the bottom of the whole canvas, not of the margin, so
            // from a strip along the top its slopes run down the full height.
            c.img.fill_polygon({{m.left + m.width() * 0.55, vy}, {m.left + m.width() * 0.75, m.top + 20},
                                {m.left + m.width() * 0.83, m.top + 20}, {m.right, vy}},
                               rgb(70, 35, 25));
            scatter(c, m, 2, 60, [&](double x, double y) {
                sauropod(c.img, x, y, 90, rgb(50, 25, 20), c.d.below(2) == 0);
            }, false);
        } else {
            // The division is cut to a whole number: a margin 1000 high asks for 3 ferns, and one
            // below 260 asks for none.
            scatter(c, m, static_cast<int>(m.height() / 260), 30, [&](double x, double y) {
                fern(c.img, x, y + 60, 130, c.d.range(-20, 20), rgb(60, 120, 40));
            }, false);
        }
    }
}

void dino_field(ctx& c) {
    const box& F = c.F;
    noise(c.img, F.left, F.top, F.right, F.bottom, 12, 12);
    // Each crack is a line of six points that wanders up to 50 pixels sideways but goes down 20 to
    // 60 at every step, so it can't turn back on itself.
    for (int i = 0; i < 14; ++i) {
        std::vector<pt> v;
        double x = c.d.range(F.left, F.right), y = c.d.range(F.top, F.bottom);
        for (int k = 0; k < 6; ++k) {
            v.push_back({x, y});
            x += c.d.range(-50, 50);
            y += c.d.range(20, 60);
        }
        polyline(c.img, v, 3, rgba{90, 60, 30, 80});
    }
    double x = F.left + 120, y = F.bottom - 150;
    // A trail climbs from the lower left, 55 right and 150 up per print, with odd prints set 60
    // further right as the other foot. The loop ends at the field's top or after 14 prints: a
    // field 900 high gets 5.
    for (int i = 0; i < 14 && y > F.top; ++i) {
        footprint(c.img, x + (i % 2) * 60, y, 60, 20, rgba{100, 65, 35, 60});
        x += 55;
        y -= 150;
        // Near the right edge the trail starts again from the left at the height it has reached.
        if (x > F.right - 120) x = F.left + 120;
    }
    scatter(c, F, 6, 60, [&](double px, double py) {
        sauropod(c.img, px, py, 80, rgba{110, 70, 40, 70}, c.d.below(2) == 0);
    }, false);
}

void dino_emblem(ctx& c, double cx, double cy, double s) {
    c.img.fill_circle(cx, cy, s * 0.45, rgb(120, 80, 50));
    c.img.shaded_circle(cx, cy, s * 0.41, rgb(235, 200, 120));
    // The disc above leaves a ring of 0.04 s around it. The last argument depends on the emblem's
    // side of the field, so emblems on opposite sides get opposite values.
    sauropod(c.img, cx - s * 0.04, cy + s * 0.12, s * 0.34, rgb(60, 110, 50), cx > c.F.cx());
}

// Positions are pixels from the box's left and top or bottom edges, not shares of its size, so the
// scene keeps its width and reaches past 500 pixels whatever the plate measures.
void dino_plate(ctx& c, const box& b) {
    c.img.fill_polygon({{b.left + 20, b.bottom}, {b.left + 160, b.top + 90}, {b.left + 220, b.top + 90},
                        {b.left + 380, b.bottom}},
                       rgb(90, 50, 30));
    c.img.fill_polygon({{b.left + 160, b.top + 90}, {b.left + 220, b.top + 90}, {b.left + 235, b.top + 130},
                        {b.left + 150, b.top + 130}},
                       rgb(255, 110, 30));
    // The smoke drifts right and widens as it rises: radii 20, 26 and 32 at 60, 38 and 16 pixels
    // below the top.
    for (int i = 0; i < 3; ++i) c.img.fill_circle(b.left + 190 + i * 18, b.top + 60 - i * 22, 20 + i * 6, rgba{120, 110, 100, 110});
    sauropod(c.img, b.left + 520, b.bottom - 60, 120, rgb(60, 40, 28), false);
    fern(c.img, b.left + 420, b.bottom, 110, 10, rgb(60, 120, 40));
}

// Bright sandstone under a volcano's glow: dark pins and lava-red trim stand out on it.
const theme_registrar registered{theme{
    "s_Mesa_Dinosaurs", "Pinball_Dinosaurs", "DINOSAURIOS", "", rgb(250, 150, 70), rgb(130, 46, 22),
    rgb(240, 208, 138), rgb(206, 152, 80), rgb(128, 46, 22), rgb(255, 170, 60), rgb(56, 32, 18),
    rgb(255, 140, 40), rgb(64, 26, 12), rgb(255, 214, 90), rgb(100, 24, 0), rgb(72, 30, 14), rgb(255, 160, 60),
    rgb(255, 240, 210), dino_back, dino_field, dino_emblem, dino_plate
}};

}  // namespace
