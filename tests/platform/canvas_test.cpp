// The SDL canvas on an offscreen software renderer: letterboxing, caching of painted sprites
// and rendered text, alpha rules, text metrics, the painters' text rasteriser.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "engine/input.h"
#include "engine/paint.h"
#include "engine/resources.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_text.h"

namespace {

using engine::sdl::fit_stage;
using engine::sdl::sdl_canvas;

TEST(Stage, FitsTheRoomLetterboxed) {
    struct row {
        int ow, oh;
        double rw, rh;
        double x, y, w, h;
    } rows[] = {
        {1200, 2732, 1200, 2732, 0, 0, 1200, 2732},  // headless: pixel for pixel
        {540, 1229, 1200, 2732, 0, 0, 1200.0 * 1229 / 2732, 1229},  // a hair narrower than the window
        {1000, 1000, 1200, 2732, std::floor((1000 - 1200 * (1000.0 / 2732)) / 2), 0, 1200 * (1000.0 / 2732), 1000},
        {1200, 1200 * 3, 1200, 2732, 0, std::floor((3600 - 2732) / 2.0), 1200, 2732},  // bars above and below
        {1500, 3500, 1500, 3500, 0, 0, 1500, 3500},  // Poker's room on its own headless picture
        {1200, 2732, 1500, 3500, std::floor((1200 - 1500 * (2732.0 / 3500)) / 2), 0, 1500 * (2732.0 / 3500), 2732},
    };
    for (const row& r : rows) {
        auto s = fit_stage(r.ow, r.oh, r.rw, r.rh);
        EXPECT_NEAR(s.x, r.x, 1e-6) << r.ow << "x" << r.oh;
        EXPECT_NEAR(s.y, r.y, 1e-6) << r.ow << "x" << r.oh;
        EXPECT_NEAR(s.w, r.w, 1e-6) << r.ow << "x" << r.oh;
        EXPECT_NEAR(s.h, r.h, 1e-6) << r.ow << "x" << r.oh;
    }
    auto none = fit_stage(0, 0, 1200, 2732);
    EXPECT_EQ(none.w, 0);
}

TEST(Stage, TheRoomSitsInsideTheLayerAsPointerPositionsAreMapped) {
    // Every room but Poker's: both layers on one rectangle.
    auto same = engine::sdl::place_layers(540, 1229, 1200, 2732);
    EXPECT_DOUBLE_EQ(same.room.x, same.gui.x);
    EXPECT_DOUBLE_EQ(same.room.w, same.gui.w);
    // Poker's 1500 x 3500 room: a layer point mapped to the room by the engine lands on the
    // output pixel where the room layer draws that room point.
    for (auto [ow, oh] : {std::pair{1500, 3500}, std::pair{540, 1229}, std::pair{1000, 1000}}) {
        auto lr = engine::sdl::place_layers(ow, oh, 1500, 3500);
        for (auto [gx, gy] : {std::pair{600.0, 1366.0}, std::pair{20.0, 2700.0}, std::pair{1180.0, 5.0}}) {
            double rx, ry;
            engine::layer_to_room(gx, gy, 1500, 3500, rx, ry);
            double px_gui = lr.gui.x + gx * lr.gui.w / 1200, py_gui = lr.gui.y + gy * lr.gui.h / 2732;
            double px_room = lr.room.x + rx * lr.room.w / 1500, py_room = lr.room.y + ry * lr.room.h / 3500;
            EXPECT_NEAR(px_gui, px_room, 1e-6) << ow << "x" << oh;
            EXPECT_NEAR(py_gui, py_room, 1e-6) << ow << "x" << oh;
        }
    }
}

// A canvas drawing into a plain surface, as the headless platform does.
class Offscreen : public ::testing::Test {
protected:
    std::unique_ptr<engine::sdl::font_library> fonts;
    std::unique_ptr<sdl_canvas> c;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* ren = nullptr;

    void SetUp() override {
        fonts = std::make_unique<engine::sdl::font_library>();
        c = std::make_unique<sdl_canvas>(*fonts);
        make_output(1200, 2732);
    }
    void TearDown() override {
        c->set_renderer(nullptr);
        c.reset();
        free_output();
        fonts.reset();
    }
    void free_output() {
        if (ren) SDL_DestroyRenderer(ren);
        if (surface) SDL_FreeSurface(surface);
        ren = nullptr;
        surface = nullptr;
    }
    void make_output(int w, int h) {
        c->set_renderer(nullptr);
        free_output();
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        ren = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(ren, nullptr);
        c->set_renderer(ren, [this] { return surface; });
    }
    // One frame: room layer, then whatever `draw` does, then the end of the frame.
    template <class F>
    void frame(F draw, int room_w = 1200, int room_h = 2732) {
        c->begin_layer(false, room_w, room_h);
        draw();
        c->end_frame();
    }
    SDL_Color pixel(int x, int y) {
        Uint32 v = static_cast<Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
        SDL_Color col;
        SDL_GetRGBA(v, surface->format, &col.r, &col.g, &col.b, &col.a);
        return col;
    }
};

TEST_F(Offscreen, ShapesLandWhereTheRoomSaysInGameColours) {
    frame([&] {
        c->rect(100, 100, 200, 200, engine::c_red, 1, false);             // 255 is red
        c->rect(300, 100, 400, 200, engine::c_blue, 1, true);             // outline only
        c->circle(600, 600, 50, engine::c_lime, 1, false);
        c->round_rect(100, 800, 400, 1000, 40, engine::c_yellow, 1, false);
        c->line(100, 1200, 500, 1200, 10, engine::c_white, 1);
    });
    SDL_Color red = pixel(150, 150);
    EXPECT_EQ(red.r, 255);
    EXPECT_EQ(red.g, 0);
    EXPECT_EQ(red.b, 0);
    EXPECT_EQ(pixel(50, 50).r, 0);          // the rest is the room's black
    EXPECT_EQ(pixel(350, 150).b, 0);        // inside the outline: untouched
    EXPECT_EQ(pixel(300, 150).b, 255);      // on it
    EXPECT_EQ(pixel(600, 600).g, 255);
    EXPECT_EQ(pixel(600, 660).g, 0);        // outside the circle
    EXPECT_EQ(pixel(250, 900).r, 255);      // yellow = red + green
    EXPECT_EQ(pixel(250, 900).g, 255);
    EXPECT_EQ(pixel(102, 802).g, 0);        // the rounded corner is cut
    EXPECT_EQ(pixel(300, 1200).r, 255);
}

TEST_F(Offscreen, AlphaBelowZeroDrawsNothingAboveOneIsOpaque) {
    frame([&] {
        c->rect(0, 0, 100, 100, engine::c_white, -0.1, false);
        c->rect(200, 0, 300, 100, engine::c_white, 1.7, false);
        c->rect(400, 0, 500, 100, engine::c_white, 0.5, false);
    });
    EXPECT_EQ(pixel(50, 50).r, 0);
    EXPECT_EQ(pixel(250, 50).r, 255);
    EXPECT_NEAR(pixel(450, 50).r, 128, 2);
}

TEST_F(Offscreen, NothingIsPaintedWithThePictureOff) {
    c->set_picture(false);
    frame([&] { c->rect(0, 0, 100, 100, engine::c_white, 1, false); });
    EXPECT_EQ(pixel(50, 50).r, 0);
    c->set_picture(true);
    frame([&] { c->rect(0, 0, 100, 100, engine::c_white, 1, false); });
    EXPECT_EQ(pixel(50, 50).r, 255);
}

TEST_F(Offscreen, PokersRoomSitsInsideTheScreenLayer) {
    // On a picture of Poker's size the layer fills the width (scale 1.25, bars above and below)
    // and the room, fitted inside the layer, its height.
    make_output(1500, 3500);
    c->begin_layer(false, 1500, 3500);
    c->rect(1490, 3490, 1500, 3500, engine::c_red, 1, false);  // the room's bottom right corner
    c->begin_layer(true, 1200, 2732);
    c->rect(0, 0, 8, 8, engine::c_lime, 1, false);  // the layer's top left corner
    c->end_frame();
    EXPECT_EQ(pixel(1477, 3452).r, 255);
    EXPECT_EQ(pixel(1490, 3452).r, 0);   // right of the room: the layer's margin
    EXPECT_EQ(pixel(5, 47).g, 255);
    EXPECT_EQ(pixel(5, 30).g, 0);        // above the layer: letterbox
}

struct counting_sprite {
    std::set<int> painted;
    const engine::sprite_def* def = nullptr;
};

counting_sprite& test_sprite() {
    static counting_sprite cs;
    if (!cs.def) {
        engine::sprite_def d;
        d.name = "test_canvas_square";
        d.width = 40;
        d.height = 20;
        d.xorigin = 20;
        d.yorigin = 10;
        d.frames = 3;
        d.paint = [](engine::image& img, int frame) {
            test_sprite().painted.insert(frame);
            img.fill_rect(0, 0, 40, 20, engine::rgb(255, 255, 255));
        };
        cs.def = &engine::register_sprite(d);
    }
    return cs;
}

TEST_F(Offscreen, SpritesArePaintedOncePerFrameAndScaleAndDrawnAboutTheirOrigin) {
    auto& s = test_sprite();
    s.painted.clear();
    c->set_steady_scales(true);  // as the window
    for (int i = 0; i < 5; ++i)
        frame([&] {
            c->sprite(s.def, 5.7, 500, 500, 1, 1, 0, engine::c_white, 1);  // frame 5.7 -> 5 mod 3 = 2
            c->sprite(s.def, 2, 800, 500, 2, 2, 0, engine::c_red, 1);      // same frame, drawn at twice the size
        });
    EXPECT_EQ(s.painted, std::set<int>{2});
    EXPECT_EQ(c->sprite_paints(), 2u);  // once at the layer's scale, once at twice it (a steady scale)
    EXPECT_EQ(pixel(481, 491).r, 255);  // 40 x 20 centred on (500, 500)
    EXPECT_EQ(pixel(478, 500).r, 0);
    EXPECT_EQ(pixel(761, 481).g, 0);    // tinted red, 80 x 40 about (800, 500)
    EXPECT_EQ(pixel(761, 481).r, 255);

    // A new output size paints again at the new scale.
    make_output(600, 1366);
    frame([&] { c->sprite(s.def, 2, 500, 500, 1, 1, 0, engine::c_white, 1); });
    EXPECT_EQ(c->sprite_paints(), 3u);
    EXPECT_EQ(c->sprite_textures(), 1u);  // the old scale's textures went
    EXPECT_EQ(pixel(250, 250).r, 255);  // room (500, 500) at half scale
}

TEST_F(Offscreen, AScaleThatChangesEveryFrameIsNotPaintedAgain) {
    auto& s = test_sprite();
    s.painted.clear();
    c->set_steady_scales(true);
    const auto before = c->sprite_paints();
    for (int i = 0; i < 30; ++i)
        frame([&] { c->sprite(s.def, 0, 600, 600, 1 + i * 0.05, 1 + i * 0.05, 0, engine::c_white, 1); });
    EXPECT_EQ(c->sprite_paints() - before, 1u);  // a pulse scales the one texture
    const double k = 1 + 29 * 0.05;
    EXPECT_EQ(pixel(static_cast<int>(600 + 19 * k), 600).r, 255);  // still drawn at its size
    EXPECT_EQ(pixel(static_cast<int>(600 + 21 * k), 600).r, 0);
}

TEST_F(Offscreen, AnOpaquePictureTintedBlackCoversLikeARectangle) {
    auto& s = test_sprite();
    frame([&] {
        c->rect(0, 0, 1200, 2732, engine::c_white, 1, false);
        // Stretched far past the room (as the welcome screen's backdrop is): x 600..1800,
        // y -1000..1000, of which the room shows the part inside it.
        c->sprite(s.def, 0, 1200, 0, 30, 100, 0, engine::c_black, 1);
        c->sprite(s.def, 0, 300, 2000, 5, 5, 0, engine::c_black, 0.5);  // 200 x 100 about its origin
    });
    EXPECT_EQ(pixel(900, 500).r, 0);
    EXPECT_EQ(pixel(1199, 999).r, 0);
    EXPECT_EQ(pixel(590, 500).r, 255);
    EXPECT_EQ(pixel(900, 1010).r, 255);
    EXPECT_NEAR(pixel(300, 2000).r, 128, 2);
    EXPECT_EQ(pixel(300, 2060).r, 255);
}

TEST_F(Offscreen, RoundShapesBlendEvenlyAcrossTheirParts) {
    // Translucent shapes are made of several parts (straight bands and corner quarters): no
    // seam may be blended twice or left out, on the screen's scale as on the room's.
    for (auto [ow, oh] : {std::pair{1200, 2732}, std::pair{540, 1229}}) {
        make_output(ow, oh);
        const double k = ow / 1200.0;
        frame([&] {
            c->rect(0, 0, 1200, 2732, engine::c_white, 1, false);
            c->round_rect(100, 100, 700, 500, 80, engine::c_black, 0.5, false);
            c->round_rect(100, 700, 700, 1100, 80, engine::c_black, 1, true);
            c->circle(1000, 1500, 100, engine::c_black, 0.5, false);
            c->circle(1000, 1900, 100, engine::c_black, 1, true);
            c->rect(0, 2200, 1200, 2700, engine::c_black, 0.25, false);  // large: blended by hand
        });
        auto at = [&](double x, double y) { return pixel(static_cast<int>(x * k), static_cast<int>(y * k)); };
        // Every pixel of the shape away from its corners' curves (every row, every other column).
        for (int py = static_cast<int>(std::ceil(101 * k)); py < static_cast<int>(499 * k); ++py)
            for (int px = static_cast<int>(std::ceil(101 * k)); px < static_cast<int>(699 * k); px += 2) {
                double x = px / k, y = py / k;
                if ((x > 182 && x < 618) || (y > 182 && y < 418)) {
                    ASSERT_NEAR(pixel(px, py).r, 128, 2) << ow << ": " << px << "," << py;
                }
            }
        EXPECT_EQ(at(103, 103).r, 255);       // the corner is cut
        EXPECT_NEAR(at(125, 125).r, 128, 3);  // inside its curve
        EXPECT_EQ(at(400, 700).r, 0);         // the outline's top edge...
        EXPECT_EQ(at(100, 900).r, 0);         // ...and its side
        EXPECT_EQ(at(400, 900).r, 255);       // the inside untouched
        EXPECT_EQ(at(104, 704).r, 255);       // outside the outline's rounded corner
        // Across the corner's curve, on its diagonal, the ring is crossed (a one-pixel line,
        // anti-aliased).
        int darkest = 255;
        for (double d = -4; d <= 4; d += 0.5) {
            double p = 80 - 80 / std::sqrt(2.0) + d / k;
            darkest = std::min<int>(darkest, at(100 + p, 700 + p).r);
        }
        EXPECT_LT(darkest, 200) << ow;
        for (auto [x, y] : {std::pair{1000.0, 1500.0}, std::pair{920.0, 1500.0}, std::pair{1000.0, 1420.0},
                            std::pair{1060.0, 1560.0}})
            EXPECT_NEAR(at(x, y).r, 128, 2) << ow << ": " << x << "," << y;
        EXPECT_EQ(at(910, 1410).r, 255);  // outside the circle
        EXPECT_EQ(at(1000, 1800).r, 0);   // the ring...
        EXPECT_EQ(at(1000, 1900).r, 255);  // ...and its hole
        EXPECT_NEAR(at(600, 2400).r, 191, 2);
        EXPECT_EQ(at(600, 2150).r, 255);
    }
}

TEST_F(Offscreen, PastItsPaintingTimeAFrameLeavesNewSpritesForTheNext) {
    auto& s = test_sprite();
    c->set_paint_budget(1e-9);  // any painting uses it up
    const auto before = c->sprite_paints();
    auto draw_both = [&] {
        frame([&] {
            c->sprite(s.def, 0, 300, 300, 1, 1, 0, engine::c_white, 1);
            c->sprite(s.def, 1, 700, 300, 1, 1, 0, engine::c_white, 1);
        });
    };
    draw_both();
    EXPECT_EQ(c->sprite_paints() - before, 1u);  // the first new sprite of a frame is always painted
    EXPECT_EQ(pixel(300, 300).r, 255);
    EXPECT_EQ(pixel(700, 300).r, 0);  // the second waits
    draw_both();
    EXPECT_EQ(c->sprite_paints() - before, 2u);
    EXPECT_EQ(pixel(700, 300).r, 255);
    c->set_paint_budget(0);
}

TEST_F(Offscreen, HeadlessPicturesScaleTheOneTexture) {
    auto& s = test_sprite();
    const auto before = c->sprite_paints();
    for (int i = 0; i < 5; ++i) frame([&] { c->sprite(s.def, 0, 600, 600, 2, 2, 0, engine::c_white, 1); });
    EXPECT_EQ(c->sprite_paints() - before, 1u);
    EXPECT_EQ(pixel(600 + 39, 600).r, 255);  // 80 x 40 about (600, 600)
    EXPECT_EQ(pixel(600 + 41, 600).r, 0);
}

TEST_F(Offscreen, ALoadingGroupPaintsAheadAndUnloadingDropsTheTextures) {
    auto& s = test_sprite();
    s.painted.clear();
    c->load_sprite(s.def);  // headless: painted only when first drawn
    EXPECT_EQ(c->sprite_paints(), 0u);
    c->set_preload(true);   // the window: every frame painted as the group loads
    c->load_sprite(s.def);
    EXPECT_EQ(s.painted, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(c->sprite_textures(), 3u);
    frame([&] {
        c->sprite(s.def, 1, 500, 500, 1, 1, 0, engine::c_white, 1);
        c->begin_layer(true, 1200, 2732);
        c->sprite(s.def, 2, 500, 900, 1, 1, 0, engine::c_white, 1);
    });
    EXPECT_EQ(c->sprite_paints(), 3u);  // nothing painted again at draw time
    c->unload_sprite(s.def);
    EXPECT_EQ(c->sprite_textures(), 0u);
    frame([&] { c->sprite(s.def, 1, 500, 500, 1, 1, 0, engine::c_white, 1); });  // still drawn
    EXPECT_EQ(c->sprite_paints(), 4u);
    EXPECT_EQ(pixel(500, 500).r, 255);
}

TEST_F(Offscreen, MirroredAndTurnedSpritesKeepTheirOrigin) {
    auto& s = test_sprite();
    static const engine::sprite_def& corner = engine::register_sprite([] {
        engine::sprite_def d;
        d.name = "test_canvas_corner";  // origin at its top left
        d.width = 40;
        d.height = 20;
        d.paint = [](engine::image& img, int) { img.fill_rect(0, 0, 40, 20, engine::rgb(255, 255, 255)); };
        return d;
    }());
    frame([&] {
        c->sprite(&corner, 0, 500, 500, -1, 1, 0, engine::c_white, 1);  // mirrored: reaches left of x = 500
        c->sprite(&corner, 0, 500, 700, 1, -1, 0, engine::c_white, 1);  // flipped: reaches above y = 700
        c->sprite(s.def, 0, 900, 500, 1, 1, 90, engine::c_white, 1);    // turned a quarter: 20 wide, 40 high
    });
    EXPECT_EQ(pixel(470, 510).r, 255);
    EXPECT_EQ(pixel(510, 510).r, 0);
    EXPECT_EQ(pixel(520, 690).r, 255);
    EXPECT_EQ(pixel(520, 710).r, 0);
    EXPECT_EQ(pixel(900, 482).r, 255);
    EXPECT_EQ(pixel(900, 517).r, 255);
    EXPECT_EQ(pixel(915, 500).r, 0);
}

TEST_F(Offscreen, SpritePartDrawsOnlyThePart) {
    auto& s = test_sprite();
    frame([&] { c->sprite_part(s.def, 0, 0, 0, 10, 20, 100, 100, 1, 1, engine::c_white, 1); });
    EXPECT_EQ(pixel(105, 110).r, 255);
    EXPECT_EQ(pixel(115, 110).r, 0);
}

TEST_F(Offscreen, UnchangedTextIsNeverRenderedAgain) {
    ASSERT_NE(fonts->get("DejaVuSans.ttf", 20), nullptr) << "fonts-dejavu-core missing";
    for (int i = 0; i < 10; ++i) frame([&] { c->text(100, 100, "SALDO: 1000", 1, 1, 0, engine::c_white, 1); });
    EXPECT_EQ(c->text_renders(), 1u);
    // Another colour or alpha is a tint of the same texture.
    frame([&] { c->text(100, 100, "SALDO: 1000", 1, 1, 0, engine::c_red, 0.5); });
    EXPECT_EQ(c->text_renders(), 1u);
    frame([&] { c->text(100, 100, "SALDO: 1001", 1, 1, 0, engine::c_white, 1); });
    EXPECT_EQ(c->text_renders(), 2u);
    // A pulsing scale lands on a few sizes only.
    for (int i = 0; i < 60; ++i)
        frame([&] {
            double k = 1.2 + 0.05 * std::sin(i * 0.3);
            c->text(100, 300, "BONO", k, k, 0, engine::c_white, 1);
        });
    EXPECT_LE(c->text_renders(), 2u + 2u);
}

TEST_F(Offscreen, TextIsDrawnAlignedAndMeasured) {
    ASSERT_NE(fonts->get("DejaVuSans.ttf", 20), nullptr) << "fonts-dejavu-core missing";
    c->state.font = "";
    double w = c->text_width("Código incorrecto");
    double h = c->text_height("Código incorrecto");
    EXPECT_GT(w, 100);
    EXPECT_GT(h, 10);
    EXPECT_NEAR(c->text_height("uno\ndos"), 2 * h, 1e-9);
    EXPECT_NEAR(c->text_width("uno\nlarguísimo"), c->text_width("larguísimo"), 1e-9);
    EXPECT_DOUBLE_EQ(c->text_width(""), 0);

    c->state.h = engine::halign::right;
    c->state.v = engine::valign::bottom;
    frame([&] { c->text(1000, 1000, "MMMM", 1, 1, 0, engine::c_white, 1); });
    // Right and bottom aligned: ink to the left of and above (1000, 1000), none past it.
    bool left_ink = false, past = false;
    for (int y = 950; y < 1000; ++y)
        for (int x = 900; x < 1000; ++x) left_ink |= pixel(x, y).r > 128;
    for (int y = 900; y < 1050; ++y)
        for (int x = 1003; x < 1060; ++x) past |= pixel(x, y).r > 128;
    EXPECT_TRUE(left_ink);
    EXPECT_FALSE(past);
}

TEST_F(Offscreen, TextWrapsAtTheGivenWidth) {
    ASSERT_NE(fonts->get("DejaVuSans.ttf", 20), nullptr) << "fonts-dejavu-core missing";
    c->state = engine::draw_state{};
    double one = c->text_height("A");
    double word = c->text_width("BIENVENIDO,");
    // Drawn wrapped at a bit more than one word: each word on its own line.
    c->state.v = engine::valign::top;
    frame([&] { c->text_ext(10, 10, "BIENVENIDO, TOCA AQUI PARA INICIAR", -1, word + 5, 1, 1, 0, engine::c_white, 1); });
    bool third_line = false, second_line = false;
    for (int x = 10; x < 400; ++x) {
        second_line |= pixel(x, static_cast<int>(10 + one * 1.5)).r > 128;
        third_line |= pixel(x, static_cast<int>(10 + one * 2.5)).r > 128;
    }
    EXPECT_TRUE(second_line);
    EXPECT_TRUE(third_line);
}

TEST_F(Offscreen, PaintersGetTextFromTheRasteriser) {
    ASSERT_NE(fonts->get("DejaVuSans.ttf", 20), nullptr) << "fonts-dejavu-core missing";
    engine::image img = fonts->render("Ñ9", "digits", 40, engine::rgb(255, 0, 0));
    ASSERT_GT(img.width(), 10);
    ASSERT_GT(img.height(), 10);
    int red = 0;
    for (const auto& p : img.pixels()) red += (p.a > 200 && p.r > 200 && p.g < 50) ? 1 : 0;
    EXPECT_GT(red, 20);
    EXPECT_EQ(fonts->render("", "", 40, engine::rgb(255, 0, 0)).width(), 0);
}

}  // namespace
