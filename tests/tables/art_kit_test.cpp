// The table art kit's ray pattern: the fast angle it uses puts every ray edge where the exact
// angle does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/paint.h"
#include "tables/art_kit.h"

namespace {

// The same rays worked out with the library's atan2, blended over the same start colour.
engine::image exact_rays(int w, int h, double k, double cx, double cy, int rays, engine::rgba c, double rot) {
    engine::image img(w, h, k);
    img.clear(engine::rgba{0, 0, 0, 255});
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const double dx = (x + 0.5) / k - cx, dy = (y + 0.5) / k - cy;
            double u = (std::atan2(dy, dx) * 180 / std::numbers::pi + rot) / 360.0 * rays;
            u -= std::floor(u);
            const double dist = std::sqrt(dx * dx + dy * dy) * k;
            const double edge_u = rays / (2 * std::numbers::pi * std::max(1.0, dist));
            const double d = std::min(std::abs(u - 0.5), std::min(u, 1 - u));
            const double cov = u < 0.5 ? std::min(1.0, 0.5 + d / edge_u) : std::max(0.0, 0.5 - d / edge_u);
            if (cov > 0) img.blend_px(x, y, c, cov);
        }
    return img;
}

TEST(ArtKit, RaysLieWhereTheExactAngleLaysThem) {
    struct row {
        int w, h;
        double k, cx, cy;
        int rays;
        double rot;
    } rows[] = {
        {400, 900, 0.45, 200, 160, 36, 3},    // a background's rays at the window's scale
        {300, 300, 1.0, 150, 150, 18, 0},     // a menu tile's, centred
        {600, 300, 1.0, -200, 500, 24, 11},   // from a centre off the picture
    };
    for (const row& r : rows) {
        engine::image fast(r.w, r.h, r.k);
        fast.clear(engine::rgba{0, 0, 0, 255});
        const engine::rgba c{255, 200, 120, 255};
        tables::kit::radial_rays(fast, r.cx, r.cy, 0, 0, r.w, r.h, r.rays, c, r.rot);
        engine::image want = exact_rays(r.w, r.h, r.k, r.cx, r.cy, r.rays, c, r.rot);
        int worst = 0, lit = 0;
        for (std::size_t i = 0; i < want.pixels().size(); ++i) {
            worst = std::max(worst, std::abs(int(fast.pixels()[i].r) - int(want.pixels()[i].r)));
            lit += want.pixels()[i].r > 128;
        }
        EXPECT_LE(worst, 2) << r.w << "x" << r.h;
        EXPECT_GT(lit, static_cast<int>(want.pixels().size() / 3)) << "half the picture is under rays";
    }
}

}  // namespace
