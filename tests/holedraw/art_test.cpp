// The hole's pictures: every machine's copy keeps the hole's size, origin and collision circle,
// the frames keep their roles (whole holes or rings that leave the hole under them in sight),
// and the labels stand clear of the ball resting in the hole.
#include <gtest/gtest.h>

#include <string>

#include "engine/paint.h"
#include "engine/resources.h"
#include "holes/hole_art.h"
#include "tables/lamp_art.h"
#include "tests/support/harness.h"

namespace {

const std::vector<int> machines_with_holes{1, 2, 3, 4, 5, 13, 15, 16, 17, 18, 19, 20, 21, 23};

engine::image paint(const engine::sprite_def& s, int frame) {
    engine::image im(s.width, s.height, 1.0);
    s.paint(im, frame);
    return im;
}

bool same(const engine::image& a, const engine::image& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    const auto& p = a.pixels();
    const auto& q = b.pixels();
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i].r != q[i].r || p[i].g != q[i].g || p[i].b != q[i].b || p[i].a != q[i].a) return false;
    return true;
}

TEST(HoleArt, EveryMachinesHoleKeepsTheHolesGeometry) {
    const engine::sprite_def* base = engine::find_sprite("shueco");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->width, 100);
    EXPECT_EQ(base->height, 100);
    EXPECT_EQ(base->xorigin, 50);
    EXPECT_EQ(base->yorigin, 50);
    EXPECT_EQ(base->frames, 10);
    EXPECT_EQ(base->mask, engine::mask_shape::circle);
    EXPECT_EQ(base->radius, 45);
    for (int mesa : machines_with_holes) {
        const engine::sprite_def* s = hole_art_sprite("shueco", mesa);
        ASSERT_NE(s, nullptr) << mesa;
        EXPECT_NE(s, base) << "machine " << mesa << " has no look of its own";
        EXPECT_EQ(s->width, base->width);
        EXPECT_EQ(s->height, base->height);
        EXPECT_EQ(s->xorigin, base->xorigin);
        EXPECT_EQ(s->yorigin, base->yorigin);
        EXPECT_EQ(s->frames, base->frames);
        EXPECT_EQ(s->mask, base->mask);
        EXPECT_EQ(s->cx, base->cx);
        EXPECT_EQ(s->cy, base->cy);
        EXPECT_EQ(s->radius, base->radius);
        EXPECT_EQ(s->group, base->group);
    }
    for (double mesa : {0.0, 14.0, 22.0, 12.5}) EXPECT_EQ(hole_art_sprite("shueco", mesa), base) << mesa;
    EXPECT_EQ(hole_art_sprite("no_such_sprite", 1), nullptr);
    // The holes' own shortcut finds the same copies, whichever asked first.
    for (double mesa : {0.0, 1.0, 12.5, 17.0, 23.0, 31.0, 32.0, -1.0}) EXPECT_EQ(hole_sprite(mesa), hole_art_sprite("shueco", mesa)) << mesa;
}

// Whole-hole frames cover the well; rings leave the base under them in sight; every frame is a
// picture of its own.
TEST(HoleArt, FrameRoles) {
    for (int mesa : machines_with_holes) {
        SCOPED_TRACE(mesa);
        const engine::sprite_def& s = *hole_art_sprite("shueco", mesa);
        std::vector<engine::image> frames;
        for (int f = 0; f < 10; ++f) {
            frames.push_back(paint(s, f));
            const bool whole = f == 0 || f == 1 || f == 3 || f == 5;
            const auto centre = frames.back().at(50, 50);
            if (whole)
                EXPECT_EQ(centre.a, 255) << "frame " << f;
            else
                EXPECT_LT(centre.a, 40) << "frame " << f;
            EXPECT_EQ(frames.back().at(0, 0).a, 0) << "frame " << f;  // round, not square
        }
        for (int a = 0; a < 10; ++a)
            for (int b = a + 1; b < 10; ++b) EXPECT_FALSE(same(frames[a], frames[b])) << a << " and " << b;
    }
}

// Labels: above the hole, clear of the resting ball (radius 30), and every number its own picture.
TEST(HoleArt, LabelsStandAboveTheBall) {
    test::harness h;  // the platform's text rasteriser paints the digits
    struct label_sprite {
        const char* name;
        double scale;
        int frames;
    };
    for (const label_sprite& l : {label_sprite{"stablero_18", 0.8, 22}, label_sprite{"rock_tile", 0.8, 4},
                                  label_sprite{"stablero_bolas", 0.8, 2}, label_sprite{"stablermisterio", 0.9, 20}}) {
        SCOPED_TRACE(l.name);
        for (int mesa : machines_with_holes) {
            const engine::sprite_def* s = hole_art_sprite(l.name, mesa);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->frames, l.frames);
            EXPECT_EQ(s->mask, engine::mask_shape::none);
            const double bottom = (s->height - s->yorigin) * l.scale, top = -s->yorigin * l.scale;
            EXPECT_LT(bottom, -30) << "mesa " << mesa;
            EXPECT_GT(top, -100) << "mesa " << mesa;
            EXPECT_NEAR(s->xorigin, s->width / 2.0, 0.01);
        }
    }
    const engine::sprite_def& numbers = *hole_art_sprite("stablero_18", 1);
    std::vector<engine::image> frames;
    for (int f = 0; f < 22; ++f) frames.push_back(paint(numbers, f));
    for (int a = 0; a < 22; ++a)
        for (int b = a + 1; b < 22; ++b) EXPECT_FALSE(same(frames[a], frames[b])) << a << " and " << b;
}

// The digits themselves, not just their font, stand 12 px high in the phone's window and fit the
// plate's face: measured on the ink the game's font paints.
TEST(HoleArt, NumberLabelsReadInThePhoneWindow) {
    test::harness h;
    engine::text_rasterizer* r = engine::get_text_rasterizer();
    ASSERT_NE(r, nullptr);
    for (int n : {1, 4, 8, 10, 18, 20}) {
        const std::string t = std::to_string(n);
        const engine::image ink = r->render(t, "new_font", hole_number_size(t), engine::rgba{255, 255, 255});
        int top = ink.height(), bottom = -1, left = ink.width(), right = -1;
        for (int y = 0; y < ink.height(); ++y)
            for (int x = 0; x < ink.width(); ++x)
                if (ink.at(x, y).a > 128) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_GE(bottom, top) << t;
        EXPECT_GE((bottom - top + 1) * 0.8, tables::legible_text) << t;
        EXPECT_LE(right - left + 1 + 6, label_face_w) << t;  // with the outline on both sides
    }
}

}  // namespace
