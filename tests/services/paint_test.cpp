/*
 * Paints shapes, gradients, text and other images, then judges the result by the total alpha and
 * by single pixels. Drawing calls take sprite coordinates while at() and pixels() work in real
 * pixels, and the image's scale links the two. Areas are compared with the geometric formula
 * within a tolerance, because edge pixels are only partly covered. The text test also swaps the
 * shared text rasteriser and must clear it again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/paint.h"

using engine::image;
using engine::rgba;

namespace {

using std::numbers::pi;
const rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255};

// Painted area in pixels: the sum of the alpha.
double area(const image& im) {
    double a = 0;
    // A pixel counts by its opacity, so an edge pixel with alpha 128 adds about 0.5.
    for (const rgba& p : im.pixels()) a += p.a / 255.0;
    return a;
}

}  // namespace

TEST(Paint, SizesFollowTheScale) {
    image a(100, 50, 0.5);
    EXPECT_EQ(a.width(), 50);
    EXPECT_EQ(a.height(), 25);
    EXPECT_EQ(a.sprite_width(), 100);
    image b(100, 100, 0.45);  // 45 exactly, not 46
    EXPECT_EQ(b.width(), 45);
    image c(3, 3, 0.1);  // never empty
    EXPECT_EQ(c.width(), 1);
    // Given in sprite units: the 100 x 50 rectangle fills the 50 x 25 real pixels exactly.
    a.fill_rect(0, 0, 100, 50, red);
    EXPECT_NEAR(area(a), 50 * 25, 1e-9);
    EXPECT_EQ(a.at(49, 24).r, 255);
    EXPECT_EQ(a.at(50, 0).a, 0);  // outside reads clear
}

TEST(Paint, AreasAreAntiAliasedAndRight) {
    // The lambdas capture nothing, so each converts to the plain function pointer held here.
    struct row { const char* what; double expected, tolerance; void (*paint)(image&); };
    // Expected areas come from geometry. Rounding the corners by r removes (4 - pi) * r * r in
    // all, about 86 for r = 10. Borders lie inside the shape, so a 4-pixel border on 80 x 40
    // leaves a 72 x 32 hole, and the rounded one has an inner radius of 20 - 4 = 16. A line is
    // length times width plus one full disc for its two caps; the diagonal runs 60 across and 80
    // down, so it is 100 long.
    const row rows[] = {
        {"rect with half-pixel edges", 10.5 * 20.25, 0.5, [](image& im) { im.fill_rect(10.25, 5.5, 10.5, 20.25, red); }},
        {"circle", pi * 30 * 30, 4, [](image& im) { im.fill_circle(100, 100, 30, red); }},
        {"ellipse", pi * 40 * 15, 6, [](image& im) { im.fill_ellipse(100, 100, 40, 15, red); }},
        {"ring inside the radius", pi * (30 * 30 - 26 * 26), 4, [](image& im) { im.stroke_circle(100, 100, 30, 4, red); }},
        {"round rect", 80 * 40 - (4 - pi) * 10 * 10, 4, [](image& im) { im.fill_round_rect(20, 20, 80, 40, 10, red); }},
        {"rect border inside", 80 * 40 - 72 * 32, 1, [](image& im) { im.stroke_rect(20, 20, 80, 40, 4, red); }},
        {"round border inside", (160 * 120 - (4 - pi) * 20 * 20) - (152 * 112 - (4 - pi) * 16 * 16), 6,
         [](image& im) { im.stroke_round_rect(20, 20, 160, 120, 20, 4, red); }},
        {"triangle", 0.5 * 100 * 80, 3, [](image& im) { im.fill_polygon({{10, 10}, {110, 10}, {10, 90}}, red); }},
        {"line with round caps", 100 * 6 + pi * 9, 4, [](image& im) { im.line(50, 50, 150, 50, 6, red); }},
        {"diagonal line", 100 * 4 + pi * 4, 4, [](image& im) { im.line(20, 20, 20 + 60, 20 + 80, 4, red); }},
        {"radial gradient disc", pi * 25 * 25, 4,
         [](image& im) { im.radial_gradient(60, 60, 25, red, rgba{0, 0, 255, 255}); }},
        {"shaded ball", pi * 25 * 25, 4, [](image& im) { im.shaded_circle(60, 60, 25, blue); }},
    };
    for (const row& r : rows) {
        // A fresh image for each row, so one shape's alpha cannot add to the next one's area.
        image im(200, 200);
        r.paint(im);
        EXPECT_NEAR(area(im), r.expected, r.tolerance) << r.what;
    }
    // The same shapes painted at half scale cover a quarter of the pixels.
    image half(200, 200, 0.5);
    // Radius 30 becomes 15 real pixels, and area shrinks with the square of the scale.
    half.fill_circle(100, 100, 30, red);
    EXPECT_NEAR(area(half), pi * 15 * 15, 3);
}

TEST(Paint, EdgesArePartialInsideIsWhole) {
    image im(100, 100);
    im.fill_circle(50, 50, 20, red);
    EXPECT_EQ(im.at(50, 50).a, 255);
    EXPECT_EQ(im.at(50, 5).a, 0);
    int partial = 0;
    // Each comparison adds 0 or 1, counting pixels that are neither clear nor opaque. The rim is
    // about 2 * pi * 20 = 126 pixels long, so 40 is a loose lower bound.
    for (const rgba& p : im.pixels()) partial += p.a > 0 && p.a < 255;
    EXPECT_GT(partial, 40);  // an anti-aliased rim all round

    image ring(100, 100);
    ring.stroke_circle(50, 50, 20, 3, red);
    EXPECT_EQ(ring.at(50, 50).a, 0);         // hollow
    // Pixels are judged at their centres: row 31 is at 31.5, and the band runs from 17 to 20 from
    // the middle. Row 28 is 21.5 away.
    EXPECT_EQ(ring.at(50, 31).a, 255);       // 18.5 from the centre: inside the band
    EXPECT_EQ(ring.at(50, 28).a, 0);         // beyond the radius
}

TEST(Paint, BlendsOver) {
    image im(4, 4);
    im.fill_rect(0, 0, 4, 4, rgba{255, 0, 0, 128});
    rgba p = im.at(1, 1);
    // Colour is stored unmultiplied: half-transparent red keeps r at 255 and only its alpha drops.
    EXPECT_EQ(p.r, 255);
    EXPECT_NEAR(p.a, 128, 1);
    // Alpha becomes 0.5 + 0.5 * 0.5 = 0.75, or 191. Blue holds 0.5 / 0.75 of the colour, giving
    // 170, and red the remaining third, giving 85.
    im.fill_rect(0, 0, 4, 4, rgba{0, 0, 255, 128});
    p = im.at(1, 1);
    EXPECT_NEAR(p.a, 191, 1);
    EXPECT_NEAR(p.b, 170, 2);  // the new paint weighs 0.5 of 0.75
    EXPECT_NEAR(p.r, 85, 2);
    im.fill_rect(0, 0, 4, 4, rgba{0, 255, 0, 255});
    EXPECT_EQ(im.at(2, 2).g, 255);
    EXPECT_EQ(im.at(2, 2).a, 255);
    im.clear();
    EXPECT_EQ(area(im), 0);
}

TEST(Paint, GradientRunsTopToBottom) {
    image im(10, 100);
    im.vertical_gradient(0, 0, 10, 100, rgba{0, 0, 0, 255}, rgba{200, 100, 0, 255});
    EXPECT_LT(im.at(5, 0).r, 5);
    EXPECT_GT(im.at(5, 99).r, 195);
    // The middle of row 50 is 50.5% of the way down, and 200 * 0.505 = 101.
    EXPECT_NEAR(im.at(5, 50).r, 101, 3);
    for (int y = 1; y < 100; ++y) EXPECT_GE(im.at(5, y).r, im.at(5, y - 1).r);
}

TEST(Paint, ColourHelpers) {
    // The lowest byte is red and the third byte is blue: 16711680 is 255 * 65536.
    EXPECT_EQ(engine::from_bgr(255).r, 255);  // 255 is red
    EXPECT_EQ(engine::from_bgr(16711680).b, 255);
    rgba m = engine::mix(rgba{0, 0, 0, 255}, rgba{255, 255, 255, 255}, 0.5);
    EXPECT_NEAR(m.r, 128, 1);
    EXPECT_EQ(engine::mix(red, blue, 7).b, 255);  // t clamped
    EXPECT_EQ(engine::shade(rgba{200, 100, 50, 9}, 0.5).r, 100);
    EXPECT_EQ(engine::shade(rgba{200, 100, 50, 9}, 0.5).a, 9);
    // Factors above 1 move towards white rather than multiply, since black times 2 would stay
    // black. Alpha is left as it was, as the 9 above shows.
    EXPECT_EQ(engine::shade(rgba{0, 0, 0, 255}, 2).g, 255);
    EXPECT_EQ(engine::with_alpha(red, 7).a, 7);
}

TEST(Paint, ShapesOffTheImageAreClipped) {
    image im(50, 50);
    im.fill_circle(-1000, -1000, 10, red);
    im.fill_circle(25, 25, 1e6, red);  // covers everything
    EXPECT_NEAR(area(im), 2500, 1e-9);
    im.clear();
    // Only the part on the image counts: 50 columns, each 2 pixels high, make 100.
    im.line(-1e5, 25, 1e5, 25, 2, red);
    EXPECT_NEAR(area(im), 100, 1);
    im.fill_polygon({{-100, -100}, {200, -100}, {200, 200}, {-100, 200}}, red);
    EXPECT_NEAR(area(im), 2500, 1e-6);
    // The image is solid red by now, so blue at (10, 10) would reveal that one of these calls had
    // painted there. NaN sizes and coordinates must be ignored too.
    im.fill_rect(10, 10, -5, 5, blue);  // empty sizes draw nothing
    im.fill_circle(10, 10, std::nan(""), blue);
    im.line(0, 0, std::nan(""), 5, 3, blue);
    EXPECT_EQ(im.at(10, 10).b, 0);
    im.blend_px(-1, 0, blue, 1);  // outside: ignored
}

TEST(Paint, PolygonWindingFillsNonConvexShapes) {
    image im(100, 100);
    // A star drawn as one self-crossing path: non-zero winding fills its centre too.
    std::vector<engine::pt> star;
    for (int i = 0; i < 5; ++i) {
        // Each step turns 4 * pi / 5, or 144 degrees, so five steps circle the centre twice. An
        // even-odd rule would leave that centre empty.
        double a = -pi / 2 + i * 4 * pi / 5;
        star.push_back({50 + 40 * std::cos(a), 50 + 40 * std::sin(a)});
    }
    im.fill_polygon(star, red);
    EXPECT_EQ(im.at(50, 50).a, 255);
    EXPECT_EQ(im.at(5, 5).a, 0);
    image sq(20, 20);
    // The square spans 2.5 to 12.5, so pixel column 2 is covered only from 2.5 to 3, about half of
    // 255.
    sq.fill_polygon({{2.5, 2.5}, {12.5, 2.5}, {12.5, 12.5}, {2.5, 12.5}}, red);
    EXPECT_NEAR(area(sq), 100, 0.5);
    EXPECT_NEAR(sq.at(2, 5).a, 128, 30);  // half-covered edge column
}

TEST(Paint, BlitKeepsSpriteCoordinates) {
    image src(10, 10);
    src.fill_rect(0, 0, 10, 10, red);
    image dst(40, 40);
    dst.blit(src, 5, 5);
    EXPECT_NEAR(area(dst), 100, 1e-9);
    EXPECT_EQ(dst.at(5, 5).r, 255);
    EXPECT_EQ(dst.at(4, 4).a, 0);

    image small(40, 40, 0.5);  // the same sprite point lands at half the pixels
    // The 10 x 10 sprite placed at (10, 10) covers real pixels 5 to 9 both ways, which is 25
    // pixels.
    small.blit(src, 10, 10);
    EXPECT_NEAR(area(small), 25, 3);
    EXPECT_EQ(small.at(7, 7).r, 255);
    EXPECT_EQ(small.at(2, 2).a, 0);
}

namespace {

// Stands in for the platform's font: every text is a solid block, 10 pixels per character.
struct block_text : engine::text_rasterizer {
    double last_size = 0;
    image render(std::string_view utf8, std::string_view, double pixel_size, rgba c) override {
        last_size = pixel_size;
        // Width follows the byte count, which equals the character count for the plain ASCII texts
        // used here.
        image im(static_cast<int>(utf8.size()) * 10, static_cast<int>(pixel_size));
        im.fill_rect(0, 0, im.sprite_width(), im.sprite_height(), c);
        return im;
    }
};

}  // namespace

TEST(Paint, TextNeedsARasteriserAndAligns) {
    image im(200, 100);
    engine::set_text_rasterizer(nullptr);
    im.text(100, 50, "Hola", "", 20, red);
    EXPECT_EQ(area(im), 0);  // no rasteriser: nothing

    block_text bt;
    // The setter takes the address of a local object, so the pointer has to be cleared before this
    // test returns.
    engine::set_text_rasterizer(&bt);
    im.text(100, 50, "Hola", "", 20, red);  // centred both ways: 40 x 20 around (100, 50)
    EXPECT_EQ(im.at(80, 40).r, 255);
    EXPECT_EQ(im.at(119, 59).r, 255);
    EXPECT_EQ(im.at(79, 50).a, 0);
    EXPECT_EQ(im.at(120, 50).a, 0);
    EXPECT_NEAR(area(im), 800, 1e-9);

    image right(200, 100, 0.5);
    // At half scale the font size 20 becomes 10, and the block is 20 x 10 real pixels, filling
    // columns 80 to 99 and rows 40 to 49. Pixel (79, 44) is therefore just left of the letters,
    // where only the outline can reach.
    right.text(200, 100, "ab", "", 20, blue, 2, 2, 2, rgba{0, 0, 0, 255});  // right, bottom, outlined
    EXPECT_EQ(bt.last_size, 10);  // rendered at the image's own scale
    EXPECT_EQ(right.at(99, 49).b, 255);
    EXPECT_EQ(right.at(79, 44).b, 0);
    EXPECT_GT(right.at(79, 44).a, 0);  // the outline around it
    engine::set_text_rasterizer(nullptr);
}
