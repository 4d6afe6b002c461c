/*
 * Runs the time balls, the clock that steers them and the black overlay of the room's start. The
 * clock stores the folded device hour in horaprro; on each step a time ball looks up its slot for
 * that hour and moves part of the way there. A retry calls Tiempo_System, which takes line counts
 * back at once and marks the balls; the hole itself is freed later, when a marked ball touches
 * one. The overlay shares no state with the rest.
 */
#include "dormant/time_balls/time_balls.h"

#include <array>
#include <cmath>
#include <numbers>

#include "core/game.h"
#include "core/hueco.h"
#include "core/round_services.h"
#include "dormant/dormant_art.h"
#include "resources/art_kit.h"

ENGINE_REGISTER_OBJECT(bola_tiempo)
ENGINE_REGISTER_OBJECT(lluvia)
ENGINE_REGISTER_OBJECT(negro_prro)

void remove_time_balls(pinball_game& game) {
    for (bola_tiempo* b : game.each<bola_tiempo>()) b->destroy();
}

namespace {
// Every round start and every landing takes the time balls off the table.
[[maybe_unused]] const bool plugged = [] {
    // Set while the program's static objects are built, so code using the hook needs no knowledge
    // of this table. The constant exists only for this side effect.
    services().time_balls_off = remove_time_balls;
    return true;
}();
}  // namespace

namespace time_balls {

namespace {

// The slot points in rows, from the top: the row's y and its points' numbers and x.
struct slot_row {
    double y;
    std::vector<std::pair<int, double>> points;
};
const std::vector<slot_row>& slot_rows() {
    // The top row holds points 21 to 23, above 1 to 6, so a point's number does not follow from
    // its place in the list and slot_point has to search.
    static const std::vector<slot_row> rows = {
        {1174, {{21, 396}, {22, 556}, {23, 716}}},
        {1353, {{1, 161}, {2, 316}, {3, 476}, {4, 636}, {5, 796}, {6, 960}}},
        {1534, {{7, 236}, {8, 396}, {9, 556}, {10, 716}, {11, 876}}},
        {1714, {{12, 316}, {13, 476}, {14, 636}, {15, 796}}},
        {1894, {{16, 396}, {17, 556}, {18, 716}}},
        {2074, {{19, 476}, {20, 636}}},
    };
    return rows;
}

}  // namespace

point slot_point(int n) {
    for (const slot_row& r : slot_rows())
        for (auto [k, x] : r.points)
            if (k == n) return {x, r.y};
    // An unknown number gives the room's origin; slot_for avoids this by checking its input first.
    return {0, 0};
}

// Each row names every slot point exactly once, so time balls with different numbers never share a
// target within an hour. Number 9 keeps point 9 at all twelve hours. An edit has to keep each row
// a full set of 1..23.
const std::array<std::array<int, holes>, 12>& slot_table() {
    static const std::array<std::array<int, holes>, 12> t{{
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23},
        {15, 1, 14, 13, 6, 12, 19, 2, 9, 5, 20, 8, 3, 4, 10, 7, 22, 11, 23, 21, 18, 17, 16},
        {23, 22, 21, 20, 19, 18, 17, 16, 9, 14, 13, 12, 11, 10, 15, 8, 7, 6, 5, 4, 3, 2, 1},
        {13, 1, 14, 2, 15, 3, 16, 4, 9, 5, 17, 6, 18, 7, 19, 8, 20, 10, 21, 11, 22, 12, 23},
        {1, 23, 2, 22, 3, 21, 4, 20, 9, 5, 19, 6, 18, 7, 17, 8, 16, 10, 15, 11, 14, 12, 13},
        {23, 22, 21, 20, 19, 18, 1, 2, 9, 3, 4, 17, 16, 15, 14, 5, 6, 7, 8, 13, 12, 11, 10},
        {4, 5, 6, 7, 8, 10, 11, 12, 9, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 13, 1, 2, 3},
        {11, 12, 13, 14, 15, 16, 17, 18, 9, 20, 1, 2, 3, 4, 5, 6, 7, 8, 19, 10, 23, 22, 21},
        {12, 11, 10, 8, 7, 6, 5, 4, 9, 2, 1, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 3},
        {17, 13, 21, 10, 20, 23, 12, 15, 9, 19, 22, 14, 16, 18, 8, 2, 7, 4, 1, 3, 5, 6, 11},
        {23, 1, 22, 2, 21, 3, 20, 4, 9, 19, 5, 18, 6, 17, 12, 16, 8, 15, 10, 14, 11, 13, 7},
        {19, 4, 23, 13, 1, 16, 22, 21, 9, 8, 2, 18, 6, 11, 7, 5, 17, 14, 20, 3, 15, 10, 12},
    }};
    return t;
}

std::optional<point> slot_for(int hour, double n) {
    // The cast drops any fraction and the comparison then rejects it, so 3.5 has no slot, and
    // neither has 0. For hour 1 and ball 1 the table gives point 15, at (796, 1714).
    const int k = static_cast<int>(n);
    if (k != n || k < 1 || k > holes || hour < 0 || hour > 11) return std::nullopt;
    return slot_point(slot_table()[static_cast<std::size_t>(hour)][static_cast<std::size_t>(k - 1)]);
}

const std::vector<int>& take_back(int n) {
    // Entry 0 is padding. The lists name the same lines as time_ball_lines in
    // time_balls_machine.cpp, in another order; change both together, or a retry takes back counts
    // other than those on the scoring sheet.
    static const std::vector<std::vector<int>> t = {
        {},        {2, 7},  {1, 4},  {10, 3}, {5, 3},  {1, 4}, {2, 7},  {2, 9},  {9, 3}, {1, 9, 4, 5},
        {9, 3},    {2, 9},  {2, 5},  {1, 8},  {1, 4},  {2, 10}, {6, 4}, {8, 3},  {6, 8}, {10, 7},
        {5, 7},    {6, 5},  {1, 8},  {6, 10},
    };
    static const std::vector<int> none;
    return n >= 1 && n <= holes ? t[static_cast<std::size_t>(n)] : none;
}

// Hour 15 folds to 3, which hand_angle turns into -90; hour 12 folds to 0, the upright hand.
int fold_hour(int hour) { return hour > 11 ? hour - 12 : hour; }

double hand_angle(double hour) { return -30 * hour; }

}  // namespace time_balls

// ---------------------------------------------------------------- the time ball

namespace {

constexpr int ball_size = 56;
const engine::sprite_def& time_ball_sprite = engine::register_sprite(art::circle_sprite(
    "s_bola_tiempo", ball_size, ball_size, ball_size / 2.0, ball_size / 2.0, 2, dormant_art::group, ball_size / 2.0,
    ball_size / 2.0, 20));

// Frame 0 waiting (a pale blue glass ball with a clock face), frame 1 marked (glowing gold).
[[maybe_unused]] const bool painted = [] {
    // The sprite is registered above as const, so the cast is needed to give it this painter.
    // Being defined later in the same source file, this runs after the registration it relies on.
    const_cast<engine::sprite_def&>(time_ball_sprite).paint = [](engine::image& img, int frame) {
        const double c = ball_size / 2.0;
        const engine::rgba glow = frame ? engine::rgb(255, 200, 60, 110) : engine::rgb(120, 200, 255, 90);
        img.radial_gradient(c, c, c, glow, engine::rgb(0, 0, 0, 0));
        img.shaded_circle(c, c, 20, frame ? engine::rgb(240, 180, 40) : engine::rgb(90, 160, 230));
        img.stroke_circle(c, c, 20, 2, engine::rgb(255, 255, 255, 200));
        img.fill_circle(c, c, 12, engine::rgb(250, 250, 240, 230));
        img.line(c, c, c, c - 9, 2, engine::rgb(30, 30, 40));
        img.line(c, c, c + 6, c + 2, 2, engine::rgb(30, 30, 40));
    };
    return true;
}();

}  // namespace

void bola_tiempo::on_create() {
    sprite_index = &time_ball_sprite;
    // The frame shows the marked state and is chosen in on_step, so it must not advance by itself.
    image_speed = 0;
}

void bola_tiempo::on_step() {
    auto& gm = game();
    // Set before the machine check, so the mark shows even where the drift below is skipped.
    image_index = matar == 1 ? 1 : 0;
    if (gm.g.mesa != 14) return;
    const auto p = time_balls::slot_for(static_cast<int>(gm.g.horaprro), idd);
    if (!p) return;
    // Covers a tenth of what remains on each step: from 100 towards 200 it goes to 110, 119,
    // 127.1. The target is looked up afresh each time, so a new hour sends the ball to another
    // slot.
    x += (p->x - x) * ease;
    y += (p->y - y) * ease;
}

void bola_tiempo::on_draw(engine::canvas& c) {
    c.sprite(sprite_index, image_index, x, y, 1, 1, 0, engine::c_white, 1);
}

void bola_tiempo::fields(engine::field_visitor& v) {
    v.num("idd", idd);
    v.num("matar", matar);
}

std::span<const engine::object_type* const> bola_tiempo::collision_types() const {
    // Static because the returned span only points at the array, which has to outlive the call.
    static const std::array<const engine::object_type*, 1> types{&engine::type_of<hueco>()};
    return types;
}

void bola_tiempo::on_collision(engine::instance& other) {
    // The removed() test keeps a ball that touches two holes at once from freeing both and
    // lowering the ball count twice.
    if (matar != 1 || removed()) return;
    free_hole(game(), static_cast<hueco&>(other));
    destroy();
}

void free_hole(pinball_game& game, hueco& hole) {
    hole.estado = 0;
    hole.rot_feik = 0;
    hole.image_index = 0;
    hole.random_estado = 0;
    hole.mask_index = nullptr;  // the hole's own shape again
    game.g.bolas -= 1;
}

void Tiempo_System(pinball_game& game) {
    bola_tiempo* first = game.first<bola_tiempo>();
    if (!first) return;
    const double n = first->idd;
    if (n == static_cast<int>(n))
        for (int line : time_balls::take_back(static_cast<int>(n))) game.g.fruta[static_cast<std::size_t>(line)] -= 1;
    for (bola_tiempo* b : game.each<bola_tiempo>()) b->matar = 1;
}

// ---------------------------------------------------------------- the clock

namespace {

constexpr int clock_w = 150, clock_h = 150;
// Frame 0 the clock hand (the clock drawn twice turns it on both faces the room's art shows).
const engine::sprite_def& hand_sprite = engine::register_sprite(art::sprite(
    "s_lluvia_aguja", clock_w, clock_h, clock_w / 2.0, clock_h / 2.0, 1, dormant_art::group, engine::mask_shape::none,
    [](engine::image& img, int) {
        const double c = clock_w / 2.0;
        img.fill_polygon({{c - 7, c + 12}, {c, c - 58}, {c + 7, c + 12}}, engine::rgb(200, 30, 40));
        img.fill_polygon({{c - 4, c + 10}, {c, c - 50}, {c + 4, c + 10}}, engine::rgb(255, 90, 80));
        img.shaded_circle(c, c, 9, engine::rgb(230, 190, 60));
    }));

}  // namespace

void lluvia::on_create() {
    sprite_index = &hand_sprite;
    image_speed = 0;
    // The first reading of the hour comes after 1 instead of hour_every, so the time balls soon
    // have a current hour to steer by.
    alarm[0] = 1;
    alarm[1] = rain_first;
}

// An alarm fires once, so each branch sets its own again; without that the hour would freeze or
// the rain would stop.
void lluvia::on_alarm(int n) {
    auto& gm = game();
    if (n == 0) {
        gm.g.horaprro = time_balls::fold_hour(gm.clock.now().hour);
        alarm[0] = hour_every;
    } else if (n == 1) {
        gm.effect_rain(rain_colour);
        alarm[1] = rain_every;
    }
}

void lluvia::on_step() { image_angle = time_balls::hand_angle(game().g.horaprro); }

void lluvia::on_draw(engine::canvas& c) {
    c.sprite(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, engine::c_white, 1);
    c.sprite(sprite_index, image_index, second_clock_x, y, image_xscale, image_yscale, image_angle, engine::c_white, 1);
}

// ---------------------------------------------------------------- the overlay

void negro_prro::on_create() { image_alpha = 0; }

// The rise takes about 20 steps and the fall about 100. The step that reaches full black only
// switches direction; the fall starts on the next one.
void negro_prro::on_step() {
    if (rising) {
        image_alpha += fade_in;
        if (image_alpha >= 1) rising = false;
    } else {
        image_alpha -= fade_out;
        if (image_alpha <= 0) destroy();
    }
}

void negro_prro::on_draw(engine::canvas& c) {
    auto& gm = game();
    // Adding 0.05 repeatedly can end slightly above 1 through rounding, hence the cap on the drawn
    // alpha.
    c.rect(0, 0, gm.room_width(), gm.room_height(), engine::c_black, image_alpha > 1 ? 1 : image_alpha, false);
}
