// The forty ball skins, painted by code: gems, billiard balls, sports balls, planets, fruit and
// fun faces, each with the same sphere shading so that they all read as balls on the table.
#include "frontend/ball_skins.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/resources.h"
#include "resources/art_kit.h"
#include "resources/texture_groups.h"
#include "tables/art_kit.h"

using engine::image;
using engine::pt;
using engine::rgb;
using engine::rgba;
using engine::with_alpha;

namespace {

// Most bodies paint a disc of R + 2 and the rest fill the box or overshoot the ball, so that
// cut_to_ball finds opaque paint under the whole of its soft edge. A body that stopped at R
// exactly would show a thin translucent rim.
constexpr double C = 30, R = 28;  // centre and radius in the 60 x 60 box
using std::numbers::pi;

// Drawing in the 60 x 60 box, scaled by u.
struct pen {
    // Held by reference, so a pen must not outlive its image. The painters draw in box units only,
    // and multiplying by u here is what lets one painter serve both the 60 and the 120 pixel
    // sprites.
    image& im;
    double u;
    void disc(double x, double y, double r, rgba c) const { im.fill_circle(x * u, y * u, r * u, c); }
    void ring(double x, double y, double r, double w, rgba c) const { im.stroke_circle(x * u, y * u, r * u, w * u, c); }
    void oval(double x, double y, double rx, double ry, rgba c) const { im.fill_ellipse(x * u, y * u, rx * u, ry * u, c); }
    void rect(double x, double y, double w, double h, rgba c) const { im.fill_rect(x * u, y * u, w * u, h * u, c); }
    void line(double x1, double y1, double x2, double y2, double w, rgba c) const {
        im.line(x1 * u, y1 * u, x2 * u, y2 * u, w * u, c);
    }
    // The points are taken by value because they are scaled in place, which leaves a caller's own
    // list in box units.
    void poly(std::vector<pt> p, rgba c) const {
        for (pt& q : p) q = {q.x * u, q.y * u};
        im.fill_polygon(p, c);
    }
    void radial(double x, double y, double r, rgba in, rgba out) const { im.radial_gradient(x * u, y * u, r * u, in, out); }
    void vgrad(double x, double y, double w, double h, rgba top, rgba bottom) const {
        im.vertical_gradient(x * u, y * u, w * u, h * u, top, bottom);
    }
    // Angles are in degrees and run anticlockwise on the screen, since the sine is subtracted from
    // a y that grows downwards. So 0 is right, 90 is up and 200 to 340 is the lower side. The arc
    // is a chain of straight strokes.
    void arc(double cx, double cy, double r, double a0, double a1, double w, rgba c) const {
        // About one stroke per 8 degrees and never fewer than six: -55 to 55 spans 110 degrees and
        // gives 13. The absolute value lets an arc run backwards, from a0 down to a1.
        const int n = std::max(6, static_cast<int>(std::abs(a1 - a0) / 8));
        for (int i = 0; i < n; ++i) {
            const double t0 = (a0 + (a1 - a0) * i / n) * pi / 180, t1 = (a0 + (a1 - a0) * (i + 1) / n) * pi / 180;
            line(cx + r * std::cos(t0), cy - r * std::sin(t0), cx + r * std::cos(t1), cy - r * std::sin(t1), w, c);
        }
    }
    void label(double x, double y, std::string_view s, double size, rgba c) const {
        im.text(x * u, y * u, s, "", size * u, c, 1, 1);
    }
};

using tables::kit::ngon;
using tables::kit::star;  // points up at rotation 0

// Traces a closed heart curve in 40 points. The raw x runs from -16 to 16, so dividing by 32 makes
// s the full width. The raw y runs from about 12 above the centre to 17 below it, so with s = 32
// the tip lies 17 units under cy.
std::vector<pt> heart_pts(double cx, double cy, double s) {
    std::vector<pt> p;
    for (int k = 0; k < 40; ++k) {
        const double t = k * 2 * pi / 40;
        const double hx = 16 * std::pow(std::sin(t), 3);
        const double hy = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        p.push_back({cx + hx * s / 32, cy - hy * s / 32});
    }
    return p;
}

// ---- the body of each skin, before the sphere shading; painted unclipped, cut to the ball after

void gem(const pen& p, rgba c) {
    p.disc(C, C, R + 2, c);
    // The highlight ends in the base colour at zero alpha, so it melts into the disc without
    // leaving an edge where the gradient stops.
    p.radial(C - 6, C - 8, 30, engine::shade(c, 1.45), with_alpha(c, 0));
}

// A striped ball is white with a band of colour from y 19 to 41, a plain one is coloured all over.
// The band is 22 high so that the number's disc, 21 across, stays inside it.
void billiard(const pen& p, rgba c, std::string_view n, bool stripe) {
    if (stripe) {
        p.disc(C, C, R + 2, rgb(246, 244, 236));
        p.rect(0, C - 11, 60, 22, c);
    } else {
        p.disc(C, C, R + 2, c);
    }
    p.disc(C, C, 10.5, rgb(250, 250, 246));
    // Two digits get the smaller size so that "12" still fits inside the white disc.
    p.label(C, C + 0.5, n, n.size() > 1 ? 11 : 14, rgb(20, 20, 24));
}

void soccer(const pen& p) {
    p.disc(C, C, R + 2, rgb(248, 248, 250));
    const rgba ink = rgb(24, 24, 30);
    p.poly(ngon(C, C, 9, 5), ink);
    for (int k = 0; k < 5; ++k) {
        // The first patch sits straight up at -90 degrees, because y grows downwards, and the
        // others follow every 72 degrees.
        const double a = (-90 + k * 72) * pi / 180;
        // At 22 from the centre a patch of radius 8 reaches out to 30, past the ball's 28, so the
        // cut trims it and it seems to wrap round the edge.
        const double px = C + 22 * std::cos(a), py = C + 22 * std::sin(a);
        p.poly(ngon(px, py, 8, 5, k * 72 + 180), ink);
        // The seam runs outwards from the middle patch's radius, 9, to 22 - 7 = 15, where the
        // outer patch begins.
        p.line(C + 9 * std::cos(a), C + 9 * std::sin(a), px - 7 * std::cos(a), py - 7 * std::sin(a), 1.4, ink);
    }
}

void basketball(const pen& p) {
    p.disc(C, C, R + 2, rgb(236, 112, 30));
    const rgba seam = rgb(40, 18, 8);
    p.line(C, 0, C, 60, 1.8, seam);
    p.line(0, C, 60, C, 1.8, seam);
    // The circle is centred left of the box at x -4, so its 28 radius brings the seam to x 24, six
    // left of the middle. Its ends at 55 degrees lie about 29 from the ball's centre, just past
    // the rim, so the seam shows no loose ends. The next arc is its mirror image.
    p.arc(C - 34, C, 28, -55, 55, 1.8, seam);
    p.arc(C + 34, C, 28, 125, 235, 1.8, seam);
}

void tennis(const pen& p) {
    p.disc(C, C, R + 2, rgb(206, 232, 60));
    const rgba seam = rgb(250, 250, 240);
    // Centred on the left edge of the box, the curve bulges to x 24 and its ends fall outside the
    // ball. The range 110 to 250 of the other arc is the same 140 degrees mirrored about 180.
    p.arc(C - 30, C, 24, -70, 70, 2.6, seam);
    p.arc(C + 30, C, 24, 110, 250, 2.6, seam);
}

void baseball(const pen& p) {
    p.disc(C, C, R + 2, rgb(250, 248, 240));
    const rgba st = rgb(210, 30, 40);
    p.arc(C - 32, C, 26, -60, 60, 1.2, st);
    p.arc(C + 32, C, 26, 120, 240, 1.2, st);
    // Nine stitches stand 13 degrees apart from -52 to 52, inside the seam's own range of 60
    // either way. Each step draws one stitch on both seams: they share ly, while rx and the slant
    // are mirrored.
    for (int k = -4; k <= 4; ++k) {
        const double a = k * 13 * pi / 180;
        const double lx = C - 32 + 26 * std::cos(a), ly = C - 26 * std::sin(a);
        p.line(lx - 2.5, ly - 1.5, lx + 2.5, ly + 1.5, 1.1, st);
        const double rx = C + 32 - 26 * std::cos(a);
        p.line(rx + 2.5, ly - 1.5, rx - 2.5, ly + 1.5, 1.1, st);
    }
}

void beach(const pen& p) {
    const std::array<rgba, 6> cols{rgb(230, 40, 50), rgb(255, 255, 255), rgb(30, 110, 230),
                                   rgb(255, 210, 30), rgb(255, 255, 255), rgb(40, 190, 90)};
    // Each panel is a flat triangle, so its outer side comes nearer to the centre than its
    // corners. With corners at 40 that side is still 40 * cos 30 = 34.6 away, and the ball stays
    // covered up to its rim.
    for (int k = 0; k < 6; ++k) {
        const double a0 = (k * 60 - 90) * pi / 180, a1 = ((k + 1) * 60 - 90) * pi / 180;
        p.poly({{C, C}, {C + 40 * std::cos(a0), C + 40 * std::sin(a0)}, {C + 40 * std::cos(a1), C + 40 * std::sin(a1)}},
               cols[static_cast<std::size_t>(k)]);
    }
    // Covers the point where the six panels meet.
    p.disc(C, C, 5, rgb(250, 250, 250));
}

void volley(const pen& p) {
    p.disc(C, C, R + 2, rgb(250, 250, 250));
    const rgba blue = rgb(30, 80, 200), yellow = rgb(255, 204, 20);
    for (int k = 0; k < 3; ++k) {
        const double a = (k * 120 - 90) * pi / 180;
        const double ox = C + 24 * std::cos(a), oy = C + 24 * std::sin(a);
        // With its centre 24 away and a radius of 22, each ring passes 2 from the middle of the
        // ball and leaves it on the far side, so after the cut only a curved band remains. The
        // small disc painted last hides the crossing of the three bands.
        p.ring(ox, oy, 22, 6, k == 1 ? yellow : blue);
    }
    p.disc(C, C, 3, rgb(220, 220, 230));
}

void earth(const pen& p) {
    p.disc(C, C, R + 2, rgb(30, 100, 210));
    const rgba land = rgb(60, 170, 70);
    p.oval(20, 20, 9, 12, land);
    p.oval(24, 36, 5, 9, land);
    p.oval(42, 26, 10, 7, land);
    p.oval(44, 42, 6, 5, land);
    // The caps overlap the ball's top and bottom edges and rely on the cut for their round
    // outline.
    p.oval(C, 5, 14, 4, rgb(240, 248, 255));
    p.oval(C, 56, 14, 4, rgb(240, 248, 255));
    p.arc(C, C, 20, 150, 210, 1.2, rgba{255, 255, 255, 120});
}

void moon(const pen& p) {
    p.disc(C, C, R + 2, rgb(190, 192, 198));
    // Each row holds a crater's x, y and radius.
    const std::array<std::array<double, 3>, 6> craters{{{20, 22, 6}, {38, 18, 4}, {40, 38, 7}, {22, 42, 4}, {32, 30, 3}, {12, 34, 3}}};
    for (const auto& k : craters) {
        p.disc(k[0], k[1], k[2], rgb(150, 152, 160));
        // The lighter floor is smaller and shifted down and right, which leaves a dark crescent on
        // the upper left. For radius 6 the dark border is about 3.2 wide there and only 0.4 on the
        // opposite side.
        p.disc(k[0] + 1, k[1] + 1, k[2] * 0.7, rgb(170, 172, 180));
    }
}

void sun(const pen& p) {
    p.disc(C, C, R + 2, rgb(255, 120, 10));
    // Fades out at 26, where the rays end too, so the plain orange is left as a border.
    p.radial(C, C, 26, rgb(255, 240, 120), rgba{255, 170, 20, 0});
    for (int k = 0; k < 12; ++k) {
        const double a = k * 30 * pi / 180;
        p.line(C + 16 * std::cos(a), C + 16 * std::sin(a), C + 26 * std::cos(a), C + 26 * std::sin(a), 2,
               rgba{255, 250, 180, 200});
    }
}

void saturn(const pen& p) {
    p.disc(C, C, R + 2, rgb(214, 180, 120));
    for (int k = 0; k < 5; ++k) p.rect(0, 10 + k * 9, 60, 3, rgba{160, 110, 60, 120});
    // The ring climbs 22 units from left to right and runs past the box at both ends, so the cut
    // finishes it at the rim. The darker strip below overlaps its lower edge to give it thickness.
    p.poly({{-2, 40}, {62, 18}, {62, 23}, {-2, 45}}, rgba{250, 235, 200, 230});
    p.poly({{-2, 44}, {62, 22}, {62, 24}, {-2, 46}}, rgba{120, 90, 50, 200});
}

void galaxy(const pen& p) {
    p.disc(C, C, R + 2, rgb(24, 6, 52));
    p.radial(C, C, 20, rgba{200, 120, 255, 200}, rgba{80, 20, 160, 0});
    // Two spiral arms half a turn apart, with the radius growing by 0.77 a step. From k = 34 the
    // dots' centres lie beyond the ball's radius of 28, so the arms run off the rim rather than
    // stopping short of it.
    for (int k = 0; k < 60; ++k) {
        const double t = k * 0.35;
        const double r = 2 + t * 2.2;
        for (int arm = 0; arm < 2; ++arm) {
            const double a = t + arm * pi;
            p.disc(C + r * std::cos(a), C + r * std::sin(a), 1.1, rgba{255, 230, 255, 160});
        }
    }
    p.disc(C, C, 4, rgb(255, 250, 230));
    for (const auto& s : std::array<pt, 5>{{{12, 14}, {48, 12}, {50, 46}, {10, 44}, {40, 54}}})
        p.poly(star(s.x, s.y, 2.6, 0.8, 4), rgb(255, 255, 255));
}

void fire(const pen& p) {
    // No base disc is needed, as the gradient fills the whole box.
    p.vgrad(0, 0, 60, 60, rgb(255, 230, 60), rgb(200, 20, 10));
    for (int k = 0; k < 6; ++k) {
        const double x = 6 + k * 10;
        // Tips repeat at heights 16, 24 and 32, and the inner tongues alternate between 30 and 38,
        // so the two cycles differ and the row looks irregular. The literal 16.0 makes the sum a
        // double, since an int variable would be a narrowing error inside the braces.
        p.poly({{x - 6, 60}, {x, 16.0 + (k % 3) * 8}, {x + 6, 60}}, rgba{255, 120, 0, 170});
        p.poly({{x - 3, 60}, {x, 30.0 + (k % 2) * 8}, {x + 3, 60}}, rgba{255, 240, 120, 200});
    }
}

void ice(const pen& p) {
    p.disc(C, C, R + 2, rgb(150, 220, 250));
    const rgba lite = rgba{255, 255, 255, 150}, dark = rgba{60, 140, 200, 130};
    // All five facets meet at (C, C + 4). Light and dark alternate between most neighbours, which
    // is what makes the flat shapes look folded.
    p.poly({{C, 2}, {C + 12, C}, {C, C + 4}}, lite);
    p.poly({{C, 2}, {C - 14, C - 2}, {C, C + 4}}, dark);
    p.poly({{C + 12, C}, {58, C + 6}, {C, C + 4}}, dark);
    p.poly({{C - 14, C - 2}, {2, C + 8}, {C, C + 4}}, lite);
    p.poly({{C, C + 4}, {C - 10, 58}, {C + 12, 58}}, lite);
    // Three strokes through (44, 16), 60 degrees apart, make a six-armed sparkle.
    for (int k = 0; k < 3; ++k) {
        const double a = k * 60 * pi / 180;
        p.line(44 - 6 * std::cos(a), 16 - 6 * std::sin(a), 44 + 6 * std::cos(a), 16 + 6 * std::sin(a), 1.2,
               rgb(255, 255, 255));
    }
}

void rainbow(const pen& p) {
    const std::array<rgba, 7> cols{rgb(230, 30, 40), rgb(255, 130, 20), rgb(255, 220, 30), rgb(60, 190, 60),
                                   rgb(30, 150, 230), rgb(70, 60, 200), rgb(160, 60, 200)};
    // Each stripe is 8.57 high and painted half a unit taller, so rounding cannot leave a gap
    // before the next one, which covers the excess.
    for (int k = 0; k < 7; ++k) p.rect(0, k * 60.0 / 7, 60, 60.0 / 7 + 0.5, cols[static_cast<std::size_t>(k)]);
}

void watermelon(const pen& p) {
    p.disc(C, C, R + 2, rgb(60, 170, 60));
    for (int k = -3; k <= 3; ++k) p.arc(C + k * 26, C, 26 + std::abs(k) * 2, 60, 120, 3.5, rgb(20, 90, 30));
    // The stripes stand 9 apart at the top and 11 at the bottom, so they fan out slightly.
    for (int k = -2; k <= 2; ++k) p.line(C + k * 9, 2, C + k * 11, 58, 3.5, rgb(24, 100, 34));
}

void orange(const pen& p) {
    p.disc(C, C, R + 2, rgb(250, 140, 20));
    for (int k = 0; k < 40; ++k) {
        // A constant turn of 2.4 radians with a radius that grows as the square root spreads the
        // pores evenly over the area. A radius growing in proportion to k would crowd them in the
        // middle. The last pore lies 23.7 from the centre.
        const double a = k * 2.4, r = std::sqrt(k / 40.0) * 24;
        p.disc(C + r * std::cos(a), C + r * std::sin(a), 0.9, rgba{200, 90, 0, 140});
    }
    p.oval(C + 4, 6, 7, 3, rgb(60, 150, 40));
    p.disc(C - 1, 6, 2, rgb(110, 80, 30));
}

void eyeball(const pen& p) {
    p.disc(C, C, R + 2, rgb(250, 248, 244));
    for (int k = 0; k < 6; ++k) {
        const double a = (k * 60 + 20) * pi / 180;
        // The inner end is turned a further 0.2 radians, so the veins slant instead of pointing
        // straight at the centre.
        p.line(C + 28 * std::cos(a), C + 28 * std::sin(a), C + 16 * std::cos(a + 0.2), C + 16 * std::sin(a + 0.2), 0.9,
               rgb(220, 60, 60));
    }
    // The iris, its ring and the pupil share a centre 3 right and 2 below the ball's, so the eye
    // looks aside. Move all three together.
    p.disc(C + 3, C + 2, 12, rgb(40, 140, 220));
    p.ring(C + 3, C + 2, 12, 1.5, rgb(20, 60, 120));
    p.disc(C + 3, C + 2, 5.5, rgb(10, 10, 14));
    p.disc(C, C - 2, 2, rgb(255, 255, 255));
}

void smiley(const pen& p) {
    p.disc(C, C, R + 2, rgb(255, 214, 30));
    p.oval(21, 23, 3.2, 5, rgb(60, 30, 10));
    p.oval(39, 23, 3.2, 5, rgb(60, 30, 10));
    // The range passes through 270 degrees, which is down for arc, so the mouth curves as a smile.
    // A range around 90 would turn it into a frown.
    p.arc(C, C + 2, 14, 200, 340, 3, rgb(60, 30, 10));
    p.oval(14, 36, 4, 2.5, rgba{255, 120, 80, 140});
    p.oval(46, 36, 4, 2.5, rgba{255, 120, 80, 140});
}

void heart_ball(const pen& p) {
    p.disc(C, C, R + 2, rgb(255, 120, 170));
    p.poly(heart_pts(C, C + 2, 32), rgb(220, 20, 70));
    // A small translucent heart at the upper left serves as the glint.
    p.poly(heart_pts(C - 4, C - 3, 9), rgba{255, 255, 255, 110});
}

void star_ball(const pen& p) {
    p.disc(C, C, R + 2, rgb(20, 30, 110));
    p.poly(star(C, C + 1, 20, 8.5, 5), rgb(255, 210, 40));
    p.poly(star(C, C + 1, 12, 5, 5), rgb(255, 240, 150));
}

void checker(const pen& p) {
    p.disc(C, C, R + 2, rgb(245, 245, 245));
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            if ((i + j) % 2) p.rect(i * 10, j * 10, 10, 10, rgb(20, 20, 24));
}

void yinyang(const pen& p) {
    p.disc(C, C, R + 2, rgb(250, 250, 250));
    // Order matters: the dark right half first, then the light upper and dark lower lobes, then
    // the eyes. The lobes have half the ball's radius, 14, so they touch at the centre and form
    // the S-shaped border.
    p.poly({{C, -2}, {62, -2}, {62, 62}, {C, 62}}, rgb(20, 20, 24));
    p.disc(C, C - R / 2, R / 2, rgb(250, 250, 250));
    p.disc(C, C + R / 2, R / 2, rgb(20, 20, 24));
    p.disc(C, C - R / 2, 4, rgb(20, 20, 24));
    p.disc(C, C + R / 2, 4, rgb(250, 250, 250));
}

void disco(const pen& p) {
    p.disc(C, C, R + 2, rgb(150, 156, 170));
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) {
            // Gives a fixed, scattered-looking brightness from 120 to 240 in steps of 20: for i =
            // 0 and j = 1, 53 % 7 = 4 gives 200. Blue gets 25 more and is capped, because 240 + 25
            // would pass 255.
            const int v = 120 + ((i * 37 + j * 53) % 7) * 20;
            p.rect(i * 7 + 0.6, j * 7 + 0.6, 5.8, 5.8, rgb(v, v, std::min(255, v + 25)));
        }
    p.poly(star(40, 18, 6, 1.4, 4), rgb(255, 255, 255));
    p.poly(star(20, 42, 4, 1, 4), rgba{255, 255, 255, 220});
}

void skull(const pen& p) {
    p.disc(C, C, R + 2, rgb(30, 24, 40));
    const rgba bone = rgb(240, 236, 224);
    p.oval(C, C - 3, 15, 14, bone);
    p.rect(C - 9, C + 6, 18, 10, bone);
    // Eyes, nose and tooth gaps use the background colour, so they read as holes in the bone.
    p.oval(C - 6, C - 2, 4.5, 5, rgb(30, 24, 40));
    p.oval(C + 6, C - 2, 4.5, 5, rgb(30, 24, 40));
    p.poly({{C, C + 3}, {C - 2.5, C + 8}, {C + 2.5, C + 8}}, rgb(30, 24, 40));
    for (int k = -1; k <= 1; ++k) p.line(C + k * 5, C + 11, C + k * 5, C + 16, 1.2, rgb(30, 24, 40));
}

void pumpkin(const pen& p) {
    p.disc(C, C, R + 2, rgb(240, 120, 20));
    for (int k = -2; k <= 2; ++k) p.arc(C + k * 28, C, 30, 65, 115, 2, rgba{170, 70, 0, 180});
    const rgba glow = rgb(255, 230, 80);
    p.poly({{17, 22}, {25, 22}, {21, 15}}, glow);
    p.poly({{35, 22}, {43, 22}, {39, 15}}, glow);
    p.poly({{14, 34}, {46, 34}, {40, 44}, {34, 40}, {30, 45}, {26, 40}, {20, 44}}, glow);
}

void coin(const pen& p) {
    p.disc(C, C, R + 2, rgb(220, 170, 30));
    p.ring(C, C, 21, 2.5, rgb(255, 230, 120));
    p.label(C, C + 1, "$", 26, rgb(150, 100, 10));
    // The bright sign lies one unit up and left of the dark one, which turns the dark one into its
    // shadow.
    p.label(C - 1, C, "$", 26, rgb(255, 236, 140));
}

void capsule(const pen& p) {
    p.disc(C, C, R + 2, rgb(250, 250, 250));
    p.rect(0, 0, 60, C, rgb(230, 30, 40));
    p.rect(0, C - 2.5, 60, 5, rgb(30, 30, 34));
    p.disc(C, C, 8, rgb(30, 30, 34));
    p.disc(C, C, 5, rgb(250, 250, 250));
}

void neon(const pen& p) {
    p.disc(C, C, R + 2, rgb(10, 8, 24));
    p.ring(C, C, 22, 2.5, rgb(0, 240, 255));
    p.ring(C, C, 15, 2.5, rgb(255, 40, 200));
    p.ring(C, C, 8, 2.5, rgb(180, 255, 60));
    p.radial(C, C, 28, rgba{255, 40, 200, 60}, rgba{0, 0, 0, 0});
}

void marble(const pen& p) {
    p.disc(C, C, R + 2, rgb(236, 232, 226));
    for (int k = 0; k < 5; ++k) {
        const double off = k * 12 - 24;
        // Each vein is a wave cut into 30 straight pieces of 2 units. Every piece starts where the
        // last one ended, and adding k to the phase keeps neighbouring veins from running
        // parallel.
        for (int s = 0; s < 30; ++s) {
            const double y0 = s * 2.0, y1 = y0 + 2;
            const double x0 = C + off + 6 * std::sin(y0 * 0.18 + k), x1 = C + off + 6 * std::sin(y1 * 0.18 + k);
            p.line(x0, y0, x1, y1, k % 2 ? 1.0 : 1.8, rgba{110, 100, 120, static_cast<std::uint8_t>(k % 2 ? 90 : 150)});
        }
    }
}

void diamond(const pen& p) {
    p.disc(C, C, R + 2, rgb(200, 236, 255));
    const std::array<rgba, 4> f{rgba{255, 255, 255, 200}, rgba{120, 200, 240, 180}, rgba{170, 220, 255, 200},
                                rgba{90, 170, 230, 160}};
    // Eight wedges of 45 degrees use the four tints twice over, so opposite wedges match. Corners
    // at 32 keep the flat outer sides at 29.6, just beyond the ball.
    for (int k = 0; k < 8; ++k) {
        const double a0 = (k * 45 - 90) * pi / 180, a1 = ((k + 1) * 45 - 90) * pi / 180;
        p.poly({{C, C}, {C + 32 * std::cos(a0), C + 32 * std::sin(a0)}, {C + 32 * std::cos(a1), C + 32 * std::sin(a1)}},
               f[static_cast<std::size_t>(k % 4)]);
    }
    p.poly(ngon(C, C, 11, 8, 22.5), rgba{255, 255, 255, 170});
    p.poly(star(42, 17, 7, 1.5, 4), rgb(255, 255, 255));
}

void chrome(const pen& p) {
    p.vgrad(0, 0, 60, 60, rgb(236, 238, 244), rgb(110, 114, 128));
    p.rect(0, 33, 60, 5, rgba{60, 64, 80, 120});
    p.oval(C, 46, 22, 6, rgba{230, 234, 245, 120});
}

// A plain function pointer is enough because the lambdas in the table capture nothing. The names
// are string literals, so views of them stay valid.
struct skin {
    const char* name;
    void (*paint)(const pen&);
};

// The position in this table is the frame number, so reordering it changes which skin a given
// number shows. A missing entry would still compile and leave a null name and painter at the end,
// so ball_skin_count must match the rows.
const std::array<skin, ball_skin_count> skins{{
    {"Acero", chrome},
    {"Rubí", [](const pen& p) { gem(p, rgb(210, 20, 40)); }},
    {"Zafiro", [](const pen& p) { gem(p, rgb(30, 80, 220)); }},
    {"Esmeralda", [](const pen& p) { gem(p, rgb(20, 160, 80)); }},
    {"Oro", [](const pen& p) {
         gem(p, rgb(230, 170, 20));
         p.poly(star(40, 18, 6, 1.4, 4), rgb(255, 255, 230));
     }},
    {"Amatista", [](const pen& p) { gem(p, rgb(140, 50, 200)); }},
    {"Billar 1", [](const pen& p) { billiard(p, rgb(250, 200, 20), "1", false); }},
    {"Billar 8", [](const pen& p) { billiard(p, rgb(18, 18, 22), "8", false); }},
    {"Billar 9", [](const pen& p) { billiard(p, rgb(250, 200, 20), "9", true); }},
    {"Billar 12", [](const pen& p) { billiard(p, rgb(120, 30, 170), "12", true); }},
    {"Fútbol", soccer},
    {"Básquet", basketball},
    {"Tenis", tennis},
    {"Béisbol", baseball},
    {"Playa", beach},
    {"Vóleibol", volley},
    {"Tierra", earth},
    {"Luna", moon},
    {"Sol", sun},
    {"Saturno", saturn},
    {"Galaxia", galaxy},
    {"Fuego", fire},
    {"Hielo", ice},
    {"Arcoíris", rainbow},
    {"Sandía", watermelon},
    {"Naranja", orange},
    {"Ojo", eyeball},
    {"Carita", smiley},
    {"Corazón", heart_ball},
    {"Estrella", star_ball},
    {"Ajedrez", checker},
    {"Yin yang", yinyang},
    {"Disco", disco},
    {"Calavera", skull},
    {"Calabaza", pumpkin},
    {"Moneda", coin},
    {"Cápsula", capsule},
    {"Neón", neon},
    {"Mármol", marble},
    {"Diamante", diamond},
}};

// The remainder of a negative number is negative in C++, hence the second step: -1 gives -1 + 40 =
// 39, while 40 gives 0 and 41 gives 1.
int wrap(int frame) { return ((frame % ball_skin_count) + ball_skin_count) % ball_skin_count; }

// Keeps what lies inside the ball, with a soft edge one pixel wide.
void cut_to_ball(image& im, double u) {
    // Converts box units to real pixels: u takes them to sprite units and the image's scale takes
    // those to pixels.
    const double s = im.scale();
    const double cx = C * u * s, cy = C * u * s, r = R * u * s;
    auto& px = im.pixels();
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            // Measured from the pixel's centre. With r = 28, a distance of 27.5 keeps the pixel
            // whole, 28 halves its alpha and 28.5 clears it. Colour is left alone.
            const double cover = std::clamp(r - d + 0.5, 0.0, 1.0);
            rgba& q = px[static_cast<std::size_t>(y) * im.width() + x];
            q.a = static_cast<std::uint8_t>(std::lround(q.a * cover));
        }
}

}  // namespace

std::string_view ball_skin_name(int frame) { return skins[static_cast<std::size_t>(wrap(frame))].name; }

void paint_ball_skin(image& im, int frame, double unit) {
    const skin& sk = skins[static_cast<std::size_t>(wrap(frame))];
    // The pattern gets an image of its own because the cut clears everything outside the ball,
    // which would also erase the shadow and whatever the target already holds. Size and scale
    // equal the target's, so the copy at (0, 0) lines up.
    image body(im.sprite_width(), im.sprite_height(), im.scale());
    body.clear();
    const pen p{body, unit};
    sk.paint(p);
    // Sphere shading over every pattern: a darker rim, a light from the upper left.
    p.radial(C, C, R, rgba{0, 0, 0, 0}, rgba{0, 0, 20, 120});
    p.radial(C - 9, C - 10, 18, rgba{255, 255, 255, 120}, rgba{255, 255, 255, 0});
    // Comes after the shading, so pattern and shading share one edge, and before the copy, so the
    // outline and shadow keep their parts outside it.
    cut_to_ball(body, unit);

    const pen out{im, unit};
    // Goes into the target before the ball does, so only the sliver that sticks out below and to
    // the right stays visible.
    out.disc(C + 2, C + 3, R, rgba{0, 0, 0, 70});  // soft shadow
    im.blit(body, 0, 0);
    out.ring(C, C, R, 1.6, rgba{0, 0, 0, 110});
    out.oval(C - 9, C - 11, 7, 4.5, rgba{255, 255, 255, 190});  // gloss
    out.disc(C + 10, C + 12, 2, rgba{255, 255, 255, 60});
}

namespace {
// The ball on the tables wears the same forty skins (the shop sells them).
const engine::sprite_registrar table_skins{[] {
    auto d = art::circle_sprite("sball", 60, 60, 30, 30, ball_skin_count, tg::mesas, 30, 30, 30);
    d.paint = [](image& im, int f) { paint_ball_skin(im, f); };
    return d;
}()};

// The shop's copy: the same skins at twice the size, so a button at 1.8 times the ball stays sharp.
const engine::sprite_registrar large_skins{[] {
    auto d = art::circle_sprite(std::string(ball_skin_large_sprite), 120, 120, 60, 60, ball_skin_count, tg::menu, 60, 60, 60);
    // The unit of 2 belongs to the 120 pixel box above, since 60 * 2 = 120. Change one and the
    // other must follow, or the ball no longer fills its sprite.
    d.paint = [](image& im, int f) { paint_ball_skin(im, f, 2.0); };
    return d;
}()};
}  // namespace
