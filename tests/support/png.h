#pragma once
// Reading back a PNG the game wrote, to check its pixels at known points.
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <vector>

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

// Empty when the file is missing or is not a PNG.
picture read_png(const std::filesystem::path& p);

}  // namespace test
