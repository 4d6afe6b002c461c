#pragma once
// Reading back a PNG the game wrote, to check its pixels at known points.
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"

namespace test {

struct pixel {
    int r = 0, g = 0, b = 0;
    int brightness() const { return r + g + b; }
    bool operator==(const pixel&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const pixel& p) {
    return os << "rgb(" << p.r << "," << p.g << "," << p.b << ")";
}
// Sum of the channel differences.
inline int distance(const pixel& a, const pixel& b) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) + d(a.g, b.g) + d(a.b, b.b);
}

struct picture {
    int w = 0, h = 0;
    std::vector<pixel> px;
    bool ok() const { return w > 0 && h > 0; }
    pixel at(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
    // The mean colour of the (2r+1)-square about a point, steadier than one pixel on painted art.
    pixel around(int x, int y, int r = 3) const;
    // How many distinct colours a grid of points across the picture shows (a blank frame has 1).
    int colours_on_grid(int step = 50) const;
};

// Where an instance's picture stands: the centre of its sprite as drawn (unrotated).
std::pair<int, int> drawn_centre(const engine::instance& i);

// Empty when the file is missing or is not a PNG.
picture read_png(const std::filesystem::path& p);

// Colour classes for the checks at known points.
namespace colour {
inline bool green(const pixel& p) { return p.g > p.r + 60 && p.g > p.b + 40; }
inline bool red(const pixel& p) { return p.r > p.g + 80 && p.r > p.b + 80; }
inline bool gold(const pixel& p) { return p.r > 200 && p.g > 140 && p.b < p.r - 60; }
inline bool white(const pixel& p) { return p.r > 230 && p.g > 230 && p.b > 220; }
inline bool dimmed(const pixel& p) { return p.brightness() < 90; }
inline bool lit(const pixel& p) { return p.brightness() > 150; }
}  // namespace colour

// What a point of a picture must show.
struct look {
    int x, y;
    const char* what;
    bool (*fits)(const pixel&);
};
// Reads the picture and adds a test failure for every look it does not show (and one when the
// picture is missing or not w x h).
void expect_looks(const std::filesystem::path& file, int w, int h, const std::vector<look>& looks);
// A test failure unless the mean colour of the (2 radius + 1)-square about each point differs from
// `before` by more than `min_change` (summed channels): something was drawn there.
void expect_changed(const picture& before, const picture& after, const std::vector<std::pair<int, int>>& points,
                    const std::string& what, int radius = 3, int min_change = 45);

}  // namespace test
