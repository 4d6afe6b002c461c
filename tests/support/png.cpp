/*
 * Decodes a PNG into a plain array of RGB pixels and checks that array at chosen points. The two
 * expect functions stop at the first failed size or load check, since pixel lookup has no bounds
 * check of its own, and then report each wrong point separately so that one run shows them all.
 */
#include "tests/support/png.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <set>
#include <tuple>

namespace test {

picture read_png(const std::filesystem::path& p) {
    picture out;
    SDL_Surface* raw = IMG_Load(p.string().c_str());
    if (!raw) return out;
    // After conversion the bytes of each pixel run r, g, b, a on either endianness, whatever
    // format the PNG had.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return out;
    out.w = s->w;
    out.h = s->h;
    out.px.resize(static_cast<std::size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, in bytes, because SDL may pad them beyond 4 * w.
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) out.px[static_cast<std::size_t>(y) * s->w + x] = {row[4 * x], row[4 * x + 1], row[4 * x + 2]};
    }
    SDL_FreeSurface(s);
    return out;
}

pixel picture::around(int x, int y, int r) const {
    int n = 0, sr = 0, sg = 0, sb = 0;
    // Clamping shrinks the square at the borders: around (0, 0) with r = 3 it averages 16 pixels,
    // not 49. A square wholly outside gives black.
    for (int yy = std::max(0, y - r); yy <= std::min(h - 1, y + r); ++yy)
        for (int xx = std::max(0, x - r); xx <= std::min(w - 1, x + r); ++xx) {
            const pixel p = at(xx, yy);
            sr += p.r, sg += p.g, sb += p.b, ++n;
        }
    if (n == 0) return {};
    return {sr / n, sg / n, sb / n};
}

int picture::colours_on_grid(int step) const {
    std::set<std::tuple<int, int, int>> seen;
    // Starts half a step in, so step 50 on a width of 200 samples x = 25, 75, 125 and 175. The
    // step must be positive or the loops never advance.
    for (int y = step / 2; y < h; y += step)
        for (int x = step / 2; x < w; x += step) {
            const pixel p = at(x, y);
            seen.insert({p.r, p.g, p.b});
        }
    return static_cast<int>(seen.size());
}

std::pair<int, int> drawn_centre(const engine::instance& i) {
    const engine::sprite_def* s = i.sprite_index;
    if (!s) return {static_cast<int>(i.x), static_cast<int>(i.y)};
    // The origin offset scales with the sprite: x = 200, width 100, xorigin 0 and scale 2 give
    // 300, and a mirrored scale of -1 gives 150.
    return {static_cast<int>(i.x + (s->width / 2.0 - s->xorigin) * i.image_xscale),
            static_cast<int>(i.y + (s->height / 2.0 - s->yorigin) * i.image_yscale)};
}

void expect_looks(const std::filesystem::path& file, int w, int h, const std::vector<look>& looks) {
    const picture pic = read_png(file);
    ASSERT_TRUE(pic.ok()) << file;
    ASSERT_EQ(pic.w, w) << file;
    ASSERT_EQ(pic.h, h) << file;
    for (const look& l : looks)
        EXPECT_TRUE(l.fits(pic.at(l.x, l.y)))
            << file.filename().string() << ": " << l.what << " at " << l.x << "," << l.y << " is " << pic.at(l.x, l.y);
}

void expect_changed(const picture& before, const picture& after, const std::vector<std::pair<int, int>>& points,
                    const std::string& what, int radius, int min_change) {
    ASSERT_TRUE(before.ok() && after.ok());
    ASSERT_EQ(before.w, after.w);
    ASSERT_EQ(before.h, after.h);
    for (auto [x, y] : points) {
        if (x < 0 || y < 0 || x >= after.w || y >= after.h) {
            ADD_FAILURE() << what << " at " << x << "," << y << " is outside the picture";
            continue;
        }
        const pixel a = before.around(x, y, radius), b = after.around(x, y, radius);
        // The comparison is strict: 15 more on each channel sums to 45 and still fails the
        // default.
        EXPECT_GT(distance(a, b), min_change) << what << " at " << x << "," << y << ": " << a << " before, " << b << " after";
    }
}

}  // namespace test
