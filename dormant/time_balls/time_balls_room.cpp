// The room of the time-ball table, reached with --room only: its start sets machine 14, and its
// backdrop shows the night sky, the two clock faces the hand turns on, the slot points and every
// hole with its number.
#include <cmath>
#include <numbers>
#include <string>

#include "core/game.h"
#include "core/hueco.h"
#include "dormant/dormant_art.h"
#include "dormant/time_balls/time_balls.h"
#include "tables/machine_rooms.h"
#include "tables/room_ids.h"

namespace {

constexpr int room_w = 1200, room_h = 2732;
constexpr double clock_x = 114, clock_y = 560, clock_r = 80;

void paint_clock(engine::image& img, double cx, double cy) {
    using engine::rgb;
    img.radial_gradient(cx, cy, clock_r + 30, rgb(255, 220, 120, 120), rgb(0, 0, 0, 0));
    img.shaded_circle(cx, cy, clock_r + 8, rgb(190, 150, 50));
    img.fill_circle(cx, cy, clock_r, rgb(250, 246, 230));
    img.stroke_circle(cx, cy, clock_r - 4, 2, rgb(120, 90, 40));
    for (int h = 0; h < 12; ++h) {
        const double a = h * std::numbers::pi / 6;
        const double r1 = clock_r - (h % 3 == 0 ? 22 : 14), r2 = clock_r - 6;
        img.line(cx + r1 * std::sin(a), cy - r1 * std::cos(a), cx + r2 * std::sin(a), cy - r2 * std::cos(a),
                 h % 3 == 0 ? 5 : 3, rgb(40, 30, 30));
    }
    img.text(cx, cy - clock_r + 34, "XII", dormant_art::title_font, 18, rgb(60, 40, 30), 1, 1);
}

void paint_backdrop(engine::image& img) {
    using engine::rgb;
    dormant_art::felt(img, room_w, room_h, rgb(14, 22, 58), rgb(6, 40, 70));
    // rain streaks and stars in the night sky above the field
    for (int k = 0; k < 90; ++k) {
        const double x = std::fmod(k * 137.0, room_w - 80) + 40, y = std::fmod(k * 251.0, 900) + 120;
        if (k % 3 == 0)
            img.fill_circle(x, y, 2, rgb(255, 255, 220, 180));
        else
            img.line(x, y, x - 6, y + 26, 2, rgb(170, 200, 255, 70));
    }
    img.text(room_w / 2.0, 300, "TIEMPO", dormant_art::title_font, 150, rgb(255, 214, 90), 1, 1, 6, rgb(60, 20, 0));
    img.text(room_w / 2.0, 420, "BOLAS DEL RELOJ", dormant_art::title_font, 54, rgb(170, 220, 255), 1, 1, 4,
             rgb(10, 20, 60));
    img.text(room_w / 2.0, 790, "2 OPORTUNIDADES POR RONDA", dormant_art::title_font, 40, rgb(255, 255, 255, 200), 1,
             1, 3, rgb(10, 20, 60));
    paint_clock(img, clock_x, clock_y);
    paint_clock(img, lluvia::second_clock_x, clock_y);
    // the slot points the time balls head for
    for (int n = 1; n <= time_balls::holes; ++n) {
        const auto p = time_balls::slot_point(n);
        img.stroke_circle(p.x, p.y, 26, 3, rgb(140, 200, 255, 120));
        img.fill_circle(p.x, p.y, 5, rgb(140, 200, 255, 160));
    }
}

const engine::sprite_def& backdrop = engine::register_sprite(
    dormant_art::room_picture("s_Mesa_Tiempo", room_w, room_h, paint_backdrop));

// A hole's rim with its number above it (the catch bar runs under the hole), one frame per hole
// number.
const engine::sprite_def& rim = engine::register_sprite(art::sprite(
    "s_hueco_tiempo", 130, 150, 65, 90, time_balls::holes + 1, dormant_art::group, engine::mask_shape::none,
    [](engine::image& img, int frame) {
        using engine::rgb;
        img.radial_gradient(65, 90, 64, rgb(120, 190, 255, 90), rgb(0, 0, 0, 0));
        img.fill_circle(65, 90, 50, rgb(8, 10, 24));
        img.stroke_circle(65, 90, 50, 6, rgb(212, 170, 60));
        img.stroke_circle(65, 90, 42, 2, rgb(120, 190, 255, 180));
        if (frame > 0)
            img.text(65, 20, std::to_string(frame), dormant_art::title_font, 30, rgb(255, 240, 200), 1, 1, 3,
                     rgb(0, 0, 0));
    }));

}  // namespace

// The backdrop and the holes' rims (the holes draw nothing on this machine).
class fondo_tiempo : public engine::instance {
    ENGINE_OBJECT(fondo_tiempo)
public:
    dormant_art::pin_layer pins;
    void on_draw(engine::canvas& c) override {
        c.sprite(&backdrop, 0, 0, 0, 1, 1, 0, engine::c_white, 1);
        pins.draw(game(), c);
        for (hueco* h : game().each<hueco>()) {
            const int n = static_cast<int>(h->idd);
            c.sprite(&rim, n >= 1 && n <= time_balls::holes ? n : 0, h->x, h->y, 1, 1, 0, engine::c_white, 1);
        }
    }
};
ENGINE_REGISTER_OBJECT(fondo_tiempo)

namespace {

const tables::machine_room& room() {
    static const tables::machine_room m = [] {
        tables::machine_room r;
        r.room = "Pinball_Tiempo";
        r.mesa = 14;
        r.pieces = {"palanca", "disepensador", "fondos_500", "deco_08", "lluvia", "negro_prro"};
        return r;
    }();
    return m;
}

const bool registered = [] {
    engine::register_room_code("Pinball_Tiempo", [](engine::runtime&) { tables::start_machine_room(game(), room()); });
    return true;
}();

}  // namespace
