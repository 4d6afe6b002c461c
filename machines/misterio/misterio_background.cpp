// The Misterio table's painted background: its colours, backdrop, field, emblem and plate.
#include "tables/background_theme.h"

namespace {

using namespace tables;
using namespace tables::theme_kit;

void mystery_back(ctx& c) {
    scatter(c, {0, 0, c.W, c.H}, 160, 3, [&](double x, double y) {
        c.img.fill_circle(x, y, c.d.range(0.8, 2.6), rgba{220, 230, 255, 200});
    }, false);
    // The longer side sets how many marks a margin asks for: 1080 pixels give 1080 / 180 + 1 = 7.
    // The added 1 keeps a margin shorter than 180 from asking for none.
    for (const box& m : margins(c))
        scatter(c, m, static_cast<int>(std::max(m.width(), m.height()) / 180) + 1, 36, [&](double x, double y) {
            c.img.text(x, y, "?", title_font, c.d.range(50, 90), rgba{120, 200, 255, 150}, 1, 1, 3,
                       rgba{40, 0, 90, 200});
        }, false);
}

void mystery_field(ctx& c) {
    const box& F = c.F;
    // A slow spiral of light behind the pins.
    for (int arm = 0; arm < 3; ++arm) {
        // The arms start a third of a turn apart (2.094 radians). Along each one t runs from 0 to
        // just under 1, turning it by almost 9 radians while the radius grows from 30 by up to
        // 0.55 of the field's width; y is stretched by 1.4.
        std::vector<pt> v;
        for (int i = 0; i < 160; ++i) {
            const double t = i / 160.0, a = arm * 2.094 + t * 9;
            const double r = 30 + t * F.width() * 0.55;
            v.push_back({F.cx() + std::cos(a) * r, F.cy() + std::sin(a) * r * 1.4});
        }
        // The same path is drawn wide and faint, then narrow and a little stronger, so the light
        // is brightest along its middle.
        polyline(c.img, v, 36, rgba{90, 120, 255, 18});
        polyline(c.img, v, 10, rgba{150, 190, 255, 26});
    }
    scatter(c, F, 30, 60, [&](double x, double y) {
        c.img.text(x, y, "?", title_font, c.d.range(80, 160), rgba{130, 170, 255, 28}, 1, 1);
    }, false);
    scatter(c, F, 14, 14, [&](double x, double y) {
        c.img.fill_polygon(star(x, y, 14, 4, 4, 45), rgba{255, 255, 255, 170});
    });
}

// Every measure scales with s except the ring's minimum width of 2, which takes over below s = 40.
void question_emblem(ctx& c, double cx, double cy, double s) {
    c.img.fill_circle(cx, cy, s * 0.42, rgba{60, 20, 140, 230});
    c.img.stroke_circle(cx, cy, s * 0.42, std::max(2.0, s * 0.05), rgb(120, 230, 255));
    c.img.text(cx, cy, "?", title_font, s * 0.65, rgb(255, 230, 80), 1, 1, 3, rgb(60, 0, 90));
}

void mystery_plate(ctx& c, const box& b) {
    c.img.text(b.left + 110, b.cy() + 10, "?", title_font, std::min(260.0, b.height() * 0.8), rgba{120, 200, 255, 120}, 1, 1,
               6, rgba{40, 0, 90, 150});
    // The stars keep 200 pixels from the sides and 30 from top and bottom, so the plate must be
    // wider than 400 and taller than 60 for these ranges to run upwards.
    for (int i = 0; i < 10; ++i)
        c.img.fill_polygon(star(c.d.range(b.left + 200, b.right - 200), c.d.range(b.top + 30, b.bottom - 30), 14, 4, 4, 45),
                           rgba{255, 255, 255, 200});
}

// The fields are filled by position. The backdrop and field painters have the same signature, so
// swapping them would go unnoticed by the compiler.
const theme_registrar registered{theme{
    "s_Mesa_Misterio", "Pinball_Misterio", "MISTERIO", "", rgb(12, 18, 66), rgb(4, 4, 26), rgb(22, 32, 96),
    rgb(8, 10, 42), rgb(62, 52, 144), rgb(110, 220, 255), rgb(206, 224, 255), rgb(120, 220, 255), rgb(6, 8, 32),
    rgb(120, 230, 255), rgb(60, 0, 120), rgb(20, 16, 60), rgb(110, 90, 220), rgb(180, 240, 255), mystery_back,
    mystery_field, question_emblem, mystery_plate
}};

}  // namespace
