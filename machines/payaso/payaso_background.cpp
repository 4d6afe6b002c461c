// The Payaso table's painted background: its colours, backdrop, field, emblem and plate.
#include "tables/background_theme.h"

namespace {

using namespace tables;
using namespace tables::theme_kit;

// Stripes cover the whole canvas, while the balloons go only into the margins beside the field.
void circus_back(ctx& c) {
    stripes(c.img, 0, 0, c.W, c.H, 120, 0, rgba{255, 245, 235, 255}, 0.5);
    // The amount scattered grows with the margin's longer side: 1700 gives 10 + 1 = 11, and a side
    // under 170 still gives 1.
    for (const box& m : margins(c))
        scatter(c, m, static_cast<int>(std::max(m.width(), m.height()) / 170) + 1, 40, [&](double x, double y) {
            // The bound passed to below() must match the number of colours here, or the index
            // could run past the array.
            const rgba cols[4] = {rgb(255, 60, 60), rgb(60, 140, 255), rgb(255, 210, 40), rgb(80, 200, 90)};
            balloon(c.img, x, y, 80, cols[c.d.below(4)]);
        }, false);
}

void circus_field(ctx& c) {
    const box& F = c.F;
    // The rays fan out from a point 200 above the field's top edge and are clipped to the field's
    // box. An alpha of 38 out of 255 keeps them faint.
    radial_rays(c.img, F.cx(), F.top - 200, F.left, F.top, F.right, F.bottom, 28, rgba{235, 60, 60, 38});
    scatter(c, F, 16, 30, [&](double x, double y) {
        const rgba cols[3] = {rgba{255, 200, 40, 120}, rgba{80, 150, 255, 110}, rgba{255, 90, 90, 110}};
        c.img.fill_polygon(star(x, y, 26, 11, 5, c.d.range(0, 70)), cols[c.d.below(3)]);
    });
    bulbs(c.img, F.left + 8, F.top + 8, F.width() - 16, F.height() - 16, 70, rgb(255, 240, 150), rgb(180, 60, 60));
}

// Every offset and radius is a multiple of s, so the clown keeps its proportions at any size. It
// is not centred on (cx, cy): with s = 100 the hat's ball reaches 78 above and the shadow 43
// below.
void clown(ctx& c, double cx, double cy, double s) {
    image& im = c.img;
    // e mirrors the hair to both sides. It is painted before the face, which then hides the inner
    // part of each tuft.
    for (int e = -1; e <= 1; e += 2)
        for (int i = 0; i < 3; ++i)
            im.fill_circle(cx + e * s * (0.36 + i * 0.04), cy - s * 0.2 + i * s * 0.13, s * 0.13, rgb(255, 120, 20));
    im.fill_circle(cx + s * 0.04, cy + s * 0.05, s * 0.38, rgba{0, 0, 0, 80});
    // This disc is 0.02 s larger than the face painted over it, and what remains visible is a thin
    // dark outline.
    im.fill_circle(cx, cy, s * 0.38, rgb(120, 40, 40));
    im.shaded_circle(cx, cy, s * 0.36, rgb(255, 250, 240));
    im.fill_polygon({{cx - s * 0.22, cy - s * 0.33}, {cx + s * 0.22, cy - s * 0.33}, {cx, cy - s * 0.7}},
                    rgb(60, 120, 255));
    im.fill_circle(cx, cy - s * 0.72, s * 0.06, rgb(255, 220, 40));
    for (int e = -1; e <= 1; e += 2) {
        im.fill_polygon(star(cx + e * s * 0.14, cy - s * 0.08, s * 0.09, s * 0.04, 4), rgb(60, 120, 255));
        im.fill_circle(cx + e * s * 0.14, cy - s * 0.08, s * 0.035, rgb(20, 20, 40));
    }
    im.shaded_circle(cx, cy + s * 0.04, s * 0.09, rgb(235, 20, 30));
    std::vector<pt> smile;
    for (int i = 0; i <= 12; ++i) {
        // The angle goes from 18 to 162 degrees. As y grows downwards, the middle point at 90
        // degrees is the lowest, 0.24 s below cy, which curves the mouth into a smile.
        const double a = 3.14159 * (0.1 + 0.8 * i / 12.0);
        smile.push_back({cx + std::cos(a) * s * 0.22, cy + s * 0.1 + std::sin(a) * s * 0.14});
    }
    polyline(im, smile, std::max(2.0, s * 0.05), rgb(220, 20, 40));
}

void circus_plate(ctx& c, const box& b) {
    // The top of a big top: scalloped stripes.
    double right = b.right;
    // Where the inner corner face exists, the scallops end 40 before its edge at the plate's top;
    // otherwise they use the full width.
    if (const face inner = corner_faces(c.sc).first; inner.ok) right = std::min(right, inner.x_at(b.top) - 40);
    const int n = 8;
    for (int i = 0; i < n; ++i) {
        const double x = b.left + (right - b.left) * i / n, w = (right - b.left) / n;
        // Each scallop is a triangle pointing down 110 from the top edge, cream for even i and red
        // for odd.
        c.img.fill_polygon({{x, b.top}, {x + w, b.top}, {x + w / 2, b.top + 110}}, i % 2 ? rgb(230, 40, 50) : rgb(255, 250, 240));
    }
    for (int i = 0; i < 3; ++i) balloon(c.img, b.left + 90 + i * 70, b.bottom - 110 + (i % 2) * 30, 90,
                                        i == 0 ? rgb(255, 60, 60) : i == 1 ? rgb(60, 140, 255) : rgb(255, 210, 40));
}

// The values are positional. The backdrop and field painters share one signature, so swapping them
// would still compile.
const theme_registrar registered{theme{
    "s_Mesa_04", "Pinball_Payaso", "EL PAYASO", "", rgb(215, 30, 40), rgb(160, 16, 28), rgb(255, 244, 214),
    rgb(250, 214, 150), rgb(200, 30, 44), rgb(255, 215, 40), rgb(52, 64, 170), rgb(60, 120, 255), rgb(120, 20, 30),
    rgb(255, 225, 40), rgb(200, 20, 30), rgb(40, 50, 140), rgb(255, 215, 40), rgb(255, 240, 160), circus_back,
    circus_field, clown, circus_plate
}};

}  // namespace
