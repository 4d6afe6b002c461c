// Every text a room draws stands at least 12 px high in the phone's 540 x 1229 window: drawn
// through a canvas that notes each text's size in the layer it is drawn on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/modals.h"
#include "engine/canvas.h"
#include "engine/paint.h"
#include "engine/resources.h"
#include "frontend/daily_bonus.h"
#include "tables/lamp_art.h"
#include "tests/support/harness.h"

namespace {

// Records the size of each text drawn and holds it to 12 px in the phone's window. A canvas is
// attached to the running game for two frames at a time; it turns the draw calls into a list
// tagged with the room or advert on show, and the first two tests judge that list once everything
// has been shown. The third test records no draws: it paints the menu buttons' pictures itself,
// finds the label's pixels in them and compares the resulting boxes in room coordinates.
struct drawn_text {
    std::string text, font, room;
    double px;  // in the phone's window
};

// Only the vertical scale of a draw call counts toward the size; position, spacing, horizontal
// scale and rotation are ignored. The scale set by the last begin_layer stays in force until the
// next one.
class noting_canvas : public engine::null_canvas {
public:
    std::vector<drawn_text> texts;
    std::string room;
    void begin_layer(bool, int w, int h) override {
        // The layer is fitted whole into the window, so the tighter side decides. A layer 1200
        // wide and 2400 high gives min(0.45, 0.512) = 0.45.
        scale_ = std::min(540.0 / w, 1229.0 / h);
    }
    void text(double, double, std::string_view s, double, double ys, double, int, double alpha) override { note(s, ys, alpha); }
    void text_ext(double, double, std::string_view s, double, double, double, double ys, double, int, double alpha) override {
        note(s, ys, alpha);
    }

private:
    double scale_ = 0.45;
    void note(std::string_view s, double ys, double alpha) {
        // Text that is all but transparent, or empty, can't be read at any size and would only
        // cause false failures.
        if (alpha <= 0.05 || s.empty()) return;
        const engine::font_def* f = engine::find_font(state.font);
        // A 28 px font at scale 1 in a 0.45 layer comes to 12.6 px and passes; at scale 0.9 it
        // comes to 11.34 and fails. The absolute value keeps a flipped text's size positive, and a
        // font that isn't found counts as 28.
        texts.push_back({std::string(s), state.font, room, (f ? f->size : 28) * std::abs(ys) * scale_});
    }
};

TEST(TextSizes, EveryRoomsTextsReadInThePhoneWindow) {
    test::harness h;
    h.start();
    noting_canvas c;
    for (const char* room :
         {"Seleccion", "Menu", "Menu_Pro", "Menu_Master", "Menu_Dioses", "Menu_Desquiciado", "Tienda", "Pinball_Monkey",
          "Pinball_Jungle", "Pinball_777", "Pinball_Payaso", "Pinball_Halloween", "Pinball_Misterio", "Pinball_Dracula",
          "Pinball_Metro", "Pinball_Poker", "Pinball_Alien", "Pinball_Dinosaurs", "Pinball_Cute", "Pinball_Rock",
          "Pinball_PAC", "Pinball_Carnaval"}) {
        h.goto_room(room);
        h.run(120);
        // Set before the canvas is attached, because each text copies the name as it is noted.
        c.room = room;
        h.game().set_canvas(&c);
        h.run(2);
        // The canvas is declared after the harness and so destroyed before it; detaching leaves
        // the game no pointer to it. It also keeps the next room's first frames from being noted
        // under this room's name.
        h.game().set_canvas(nullptr);
    }
    // The dialogs, over the menu.
    const std::function<void()> dialogs[] = {
        [] { open_modal_reward("PROGRESO", "Gana premios para aumentar el progreso", ""); },
        [] { open_modal_confirm("¿Quieres salir del juego?", "salir"); },
        [] { open_modal_input("Cambia tu nombre", "Anonimo", "global.name", 16, 1, 0); },
    };
    h.goto_room("Menu");
    h.run(60);
    for (const auto& open : dialogs) {
        // Clears the dialog opened by the previous pass, so that each one is recorded alone over
        // the menu.
        for (auto* i : h.game().each<obj_modal_reward>()) i->destroy();
        for (auto* i : h.game().each<obj_modal_confirm>()) i->destroy();
        for (auto* i : h.game().each<obj_modal_input>()) i->destroy();
        h.run(2);
        open();
        h.run(60);
        c.room = "Menu dialog";
        h.game().set_canvas(&c);
        h.run(2);
        h.game().set_canvas(nullptr);
    }
    int seen = 0;
    for (const drawn_text& t : c.texts) {
        ++seen;
        EXPECT_GE(t.px, 12) << t.room << " \"" << t.text << "\" in font \"" << t.font << "\"";
    }
    // Without this the size check would pass on an empty list. It counts draws, not distinct
    // texts: a text drawn in both recorded frames counts twice.
    EXPECT_GT(seen, 200);
}

// The stand-in adverts: the menu's banner, and each full-screen kind while its countdown runs
// and once its close button shows.
TEST(TextSizes, TheAdvertsTextsReadInThePhoneWindow) {
    test::harness h;
    h.start();
    noting_canvas c;
    const auto note = [&](const char* what) {
        c.room = what;
        h.game().set_canvas(&c);
        h.run(2);
        h.game().set_canvas(nullptr);
    };
    h.goto_room("Menu");
    h.run(60);
    ASSERT_TRUE(h.ads().banner_visible());
    note("Menu banner");
    // Long enough for the countdown to outlast the four frames run before and during the first
    // note, short enough for the 40 frames after it to finish it.
    h.ads().set_show_frames(30);
    for (const engine::ad_kind k : {engine::ad_kind::interstitial, engine::ad_kind::rewarded, engine::ad_kind::app_open}) {
        h.ads().load(k);
        // Loading may take some frames. If it hasn't finished after 200, the show below fails the
        // test instead of looping forever.
        for (int i = 0; i < 200 && !h.ads().is_loaded(k); ++i) h.run(1);
        ASSERT_TRUE(h.ads().show(k));
        h.run(2);
        ASSERT_TRUE(h.ads().showing());
        ASSERT_GT(h.ads().show_frames_left(), 0);
        note("advert counting down");
        h.run(40);
        ASSERT_EQ(h.ads().show_frames_left(), 0);
        note("advert closable");
        h.ads().close_now();
        h.run(5);
    }
    std::vector<std::string> seen;
    for (const drawn_text& t : c.texts) {
        seen.push_back(t.text);
        EXPECT_GE(t.px, 12) << t.room << " \"" << t.text << "\" in font \"" << t.font << "\"";
    }
    // The size loop alone would also pass if an advert drew no text, so these must turn up, each
    // matched as a whole string.
    for (const char* must : {"Publicidad de prueba", "ANUNCIO", "Video con recompensa", "CERRAR"})
        EXPECT_NE(std::find(seen.begin(), seen.end(), must), seen.end()) << must;
}

// The white ink of an image in a band of rows: its box, empty when there is none.
struct ink_box {
    // Starts inside out, so the first pixel found sets all four sides and a box with no pixel
    // stays empty. Right and bottom are the last inked pixels, hence the + 1 wherever a height or
    // an outer edge is needed.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    bool empty() const { return right < left; }
};
ink_box white_ink(const engine::image& im, int from_row) {
    ink_box b;
    for (int y = from_row; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const engine::rgba p = im.at(x, y);
            // Takes nearly opaque, bright pixels only, which leaves out black outlines and the dim
            // edges of letters.
            if (p.a > 200 && p.r > 150 && p.g > 150 && p.b > 150) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
        }
    return b;
}

struct room_box {
    std::string what;
    double l, t, r, b;
};
// Strict comparisons: boxes that merely share an edge, one ending at 100 and the other starting
// there, do not overlap.
bool overlap(const room_box& a, const room_box& b) { return a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b; }

// The menu buttons' labels are painted into their pictures: their capitals stand as high as a
// 12 px text's in the phone's window, and in every menu room each label stays inside the frame,
// clear of the other labels, of the other buttons and of the panels beside them.
TEST(TextSizes, MenuButtonLabelsReadAndStandApart) {
    test::harness h;
    h.start();
    ASSERT_NE(engine::get_text_rasterizer(), nullptr);
    // A capital painted at the smallest size that reads, as the labels are painted: outlined.
    engine::image caps(200, 100, 1);
    // Opaque black is not white ink, so only the letter's own body is measured.
    caps.clear(engine::rgba{0, 0, 0, 255});
    caps.text(20, 20, "H", tables::board_font, tables::legible_text, engine::rgba{255, 255, 255}, 0, 0, 1.5,
              engine::rgba{0, 0, 0, 255});
    const ink_box cap = white_ink(caps, 0);
    ASSERT_FALSE(cap.empty());
    const double cap_h = cap.bottom - cap.top + 1;
    for (const char* room : {"Menu", "Menu_Pro", "Menu_Master", "Menu_Desquiciado", "Menu_Dioses"}) {
        SCOPED_TRACE(room);
        h.goto_room(room);
        h.run(30);
        std::vector<room_box> labels, solid;
        struct tap_circle {
            std::string what;
            double x, y, r;
        };
        std::vector<tap_circle> taps;
        for (const char* object :
             {"cambianombre", "deco_02", "deco_03", "deco_05", "deco_06", "deco_07", "mute_menu", "objfps"})
            for (engine::instance* i : h.game().each_named(object)) {
                const engine::sprite_def* s = i->sprite_index;
                ASSERT_NE(s, nullptr) << object;
                const int frame = static_cast<int>(i->image_index);
                const double k = i->image_xscale;  // drawn at its rest scale
                engine::image im(s->width, s->height, k);  // one pixel a room pixel
                s->paint(im, frame);
                // Below the disc, which ends 95 room px under the picture's top.
                const ink_box ink = white_ink(im, 96);
                const std::string what = std::string(object) + " frame " + std::to_string(frame);
                ASSERT_FALSE(ink.empty()) << what;
                EXPECT_GE(ink.bottom - ink.top + 1, cap_h) << what;
                // The ink is measured in scaled pixels, so the origin is scaled too before it is
                // taken off. With x 600, ink.left 10, xorigin 80 and k 0.5 the label starts at 600
                // + 10 - 40 = 570.
                labels.push_back({what, i->x + ink.left - s->xorigin * k, i->y + ink.top - s->yorigin * k,
                                  i->x + ink.right + 1 - s->xorigin * k, i->y + ink.bottom + 1 - s->yorigin * k});
                // Pushed in step with the label, so labels[n] and solid[n] belong to the same
                // button; the last loop relies on this. Boxes that have no label must be added
                // after this loop.
                solid.push_back({what + " disc", i->x - 45, i->y - 45, i->x + 45, i->y + 45});
                taps.push_back({what, i->x, i->y, s->radius * k});
            }
        for (const char* object : {"Botones_2_alv", "deco_04", "PUNTAJE_MENU"})
            for (engine::instance* i : h.game().each_named(object)) {
                const engine::bbox b = i->bounding_box();
                solid.push_back({object, b.left, b.top, b.right, b.bottom});
            }
        const double bonus_x = engine::runtime::gui_width / 2.0, glow = 14;
        // The panel grown by its glow on every side, with 30 more kept free above it.
        solid.push_back({"daily bonus", bonus_x - obj_daily_bonus::panel_w / 2 - glow,
                         obj_daily_bonus::panel_y - obj_daily_bonus::panel_h / 2 - glow - 30,
                         bonus_x + obj_daily_bonus::panel_w / 2 + glow,
                         obj_daily_bonus::panel_y + obj_daily_bonus::panel_h / 2 + glow});
        ASSERT_GE(labels.size(), 10u);
        // Circles may touch but not cross: radii of 50 and 50 need centres at least 100 apart.
        for (std::size_t a = 0; a < taps.size(); ++a)
            for (std::size_t b = a + 1; b < taps.size(); ++b)
                EXPECT_GE(std::hypot(taps[a].x - taps[b].x, taps[a].y - taps[b].y), taps[a].r + taps[b].r)
                    << taps[a].what << " and " << taps[b].what << " share a tap";
        for (std::size_t a = 0; a < labels.size(); ++a) {
            const room_box& l = labels[a];
            EXPECT_TRUE(l.l >= 30 && l.r <= 1170) << l.what << " from " << l.l << " to " << l.r;
            for (std::size_t b = a + 1; b < labels.size(); ++b)
                EXPECT_FALSE(overlap(l, labels[b])) << l.what << " and " << labels[b].what;
            // The index equal to the label's is its own disc and is skipped; every other disc and
            // panel must stay clear.
            for (std::size_t b = 0; b < solid.size(); ++b)
                if (b != a) {
                    EXPECT_FALSE(overlap(l, solid[b])) << l.what << " over " << solid[b].what;
                }
        }
    }
}

}  // namespace
