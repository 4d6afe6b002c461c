// The fruit board's art, painted by code: the board with its 24 cells, the fruit pictures, the
// buttons, the lights and the strawberry indicators; and the light's step sound.
#include <cmath>
#include <numbers>
#include <string>

#include "core/game.h"
#include "dormant/fruit_board/fruit_board.h"
#include "dormant/fruit_board/fruit_rules.h"
#include "resources/art_kit.h"

using engine::image;
using engine::pt;
using engine::rgb;
using engine::rgba;

namespace {

// Pictures of the board, the frames of "sfruta_iconos".
enum pic { apple, seven, star, melon, bar, bell, lemon, orange, cherry, pot, berry, special, lights, pics };

// Which picture stands for each fruit number on each machine: the cheapest pays at 2, BAR at 100.
int fruit_pic(int mesa, int f) {
    // Fruit numbers start at 1, so slot 0 is filler that lets the number index the table directly.
    // The two boards order the pictures differently: BAR is fruit 5 in this table and fruit 8 in
    // the next one.
    static const int low_pics[10] = {cherry, apple, seven, star, melon, bar, bell, lemon, orange, cherry};
    static const int high_pics[10] = {cherry, apple, bell, lemon, orange, seven, star, melon, bar, cherry};
    // Callers pass numbers cast from doubles or taken from pay codes, so the range is checked
    // before the table is read; anything outside 1..9 shows as a cherry.
    if (f < 1 || f > 9) return cherry;
    return mesa == fruit::high ? high_pics[f] : low_pics[f];
}

std::vector<pt> star_pts(double cx, double cy, double r) { return art::star(cx, cy, r, r * 0.45, 5); }

// A picture in a box of size s about (cx, cy).
void paint_pic(image& im, int p, double cx, double cy, double s) {
    // Offsets below are fractions of this half size, so one routine serves the 96 unit icon
    // frames, the 92 and 62 unit cell pictures and the 30 unit strawberry. Only the outlines of
    // the special and lights captions keep a fixed width.
    const double r = s / 2;
    switch (p) {
        case apple:
            im.shaded_circle(cx - r * 0.22, cy + r * 0.1, r * 0.55, rgb(220, 30, 40));
            im.shaded_circle(cx + r * 0.22, cy + r * 0.1, r * 0.55, rgb(220, 30, 40));
            im.line(cx, cy - r * 0.4, cx + r * 0.1, cy - r * 0.8, r * 0.1, rgb(90, 50, 20));
            im.fill_ellipse(cx + r * 0.35, cy - r * 0.62, r * 0.28, r * 0.13, rgb(60, 170, 50));
            break;
        case seven:
            im.text(cx, cy, "77", "digits", s * 0.62, rgb(230, 20, 30), 1, 1, s * 0.05, rgb(255, 230, 120));
            break;
        case star:
            // Three stars from back to front: a dark one set slightly lower as a shadow, the gold
            // body, then a small pale one up and to the left as a highlight.
            im.fill_polygon(star_pts(cx, cy + r * 0.05, r * 0.85), rgb(160, 100, 0));
            im.fill_polygon(star_pts(cx, cy, r * 0.78), rgb(255, 210, 40));
            im.fill_polygon(star_pts(cx - r * 0.08, cy - r * 0.08, r * 0.4), rgb(255, 245, 170));
            break;
        case melon:
            im.fill_ellipse(cx, cy, r * 0.8, r * 0.62, rgb(30, 110, 40));
            for (int k = -2; k <= 2; ++k)
                im.line(cx + k * r * 0.28, cy - r * 0.58, cx + k * r * 0.32, cy + r * 0.58, r * 0.08, rgb(120, 200, 90));
            // The highlight is translucent and comes after the stripes, so that they show through
            // it.
            im.fill_ellipse(cx - r * 0.25, cy - r * 0.25, r * 0.22, r * 0.1, rgba{255, 255, 255, 90});
            break;
        case bar:
            im.fill_round_rect(cx - r * 0.85, cy - r * 0.42, r * 1.7, r * 0.84, r * 0.15, rgb(20, 20, 30));
            im.stroke_round_rect(cx - r * 0.85, cy - r * 0.42, r * 1.7, r * 0.84, r * 0.15, r * 0.08, rgb(255, 200, 40));
            im.text(cx, cy, "BAR", "fondo_titulo", s * 0.34, rgb(255, 215, 60));
            break;
        case bell:
            im.fill_polygon({{cx - r * 0.7, cy + r * 0.45}, {cx - r * 0.45, cy - r * 0.2}, {cx - r * 0.3, cy - r * 0.6},
                             {cx + r * 0.3, cy - r * 0.6}, {cx + r * 0.45, cy - r * 0.2}, {cx + r * 0.7, cy + r * 0.45}},
                            rgb(240, 190, 30));
            im.fill_circle(cx, cy - r * 0.55, r * 0.3, rgb(240, 190, 30));
            im.fill_round_rect(cx - r * 0.78, cy + r * 0.38, r * 1.56, r * 0.2, r * 0.08, rgb(190, 130, 10));
            im.fill_circle(cx, cy + r * 0.66, r * 0.14, rgb(150, 90, 10));
            im.fill_ellipse(cx - r * 0.2, cy - r * 0.2, r * 0.1, r * 0.3, rgba{255, 255, 255, 110});
            break;
        case lemon:
            im.fill_ellipse(cx, cy, r * 0.8, r * 0.55, rgb(250, 225, 40));
            im.fill_circle(cx + r * 0.78, cy, r * 0.1, rgb(230, 200, 20));
            im.fill_circle(cx - r * 0.78, cy, r * 0.1, rgb(230, 200, 20));
            im.fill_ellipse(cx - r * 0.2, cy - r * 0.22, r * 0.3, r * 0.12, rgba{255, 255, 255, 110});
            break;
        case orange:
            im.shaded_circle(cx, cy + r * 0.08, r * 0.7, rgb(255, 140, 20));
            im.fill_ellipse(cx + r * 0.2, cy - r * 0.66, r * 0.26, r * 0.12, rgb(60, 160, 50));
            break;
        case cherry:
            // Both stalks meet at the same top point and are drawn before the fruits, which then
            // cover their lower ends.
            im.line(cx - r * 0.35, cy + r * 0.2, cx + r * 0.15, cy - r * 0.7, r * 0.08, rgb(60, 130, 40));
            im.line(cx + r * 0.4, cy + r * 0.25, cx + r * 0.15, cy - r * 0.7, r * 0.08, rgb(60, 130, 40));
            im.shaded_circle(cx - r * 0.38, cy + r * 0.4, r * 0.36, rgb(200, 10, 40));
            im.shaded_circle(cx + r * 0.4, cy + r * 0.45, r * 0.36, rgb(200, 10, 40));
            break;
        case pot:
            im.fill_ellipse(cx, cy + r * 0.2, r * 0.75, r * 0.55, rgb(200, 150, 40));
            im.fill_round_rect(cx - r * 0.3, cy - r * 0.62, r * 0.6, r * 0.3, r * 0.1, rgb(170, 120, 30));
            im.text(cx, cy + r * 0.22, "$", "digits", s * 0.5, rgb(255, 250, 200));
            break;
        case berry:
            // A triangle and two circles in the same red merge into one heart-shaped body, so a
            // change of colour has to be made in all three.
            im.fill_polygon({{cx - r * 0.62, cy - r * 0.3}, {cx + r * 0.62, cy - r * 0.3}, {cx, cy + r * 0.8}},
                            rgb(230, 20, 50));
            im.fill_circle(cx - r * 0.32, cy - r * 0.25, r * 0.34, rgb(230, 20, 50));
            im.fill_circle(cx + r * 0.32, cy - r * 0.25, r * 0.34, rgb(230, 20, 50));
            // The seeds step down by 0.09 r while the cosine throws them left and right. The swing
            // shrinks by 8% of its first size each time, from 0.4 r at k = 0 to 0.4 * 0.52 = 0.208
            // r at k = 6, to follow the taper.
            for (int k = 0; k < 7; ++k)
                im.fill_circle(cx + r * (0.4 * std::cos(k * 2.1) * (1 - k * 0.08)), cy + r * (0.05 + k * 0.09), r * 0.04,
                               rgb(255, 230, 120));
            // The leaves come last because they overlap the top of the red body.
            im.fill_polygon({{cx - r * 0.45, cy - r * 0.55}, {cx, cy - r * 0.35}, {cx + r * 0.45, cy - r * 0.55},
                             {cx, cy - r * 0.72}},
                            rgb(50, 160, 50));
            break;
        case special:
            im.fill_polygon(star_pts(cx, cy, r * 0.9), rgb(120, 40, 200));
            im.fill_polygon(star_pts(cx, cy, r * 0.75), rgb(200, 120, 255));
            im.text(cx, cy + r * 0.05, "ESP", "fondo_titulo", s * 0.22, rgb(255, 255, 255), 1, 1, 2, rgb(60, 0, 90));
            break;
        case lights:
            // Six dots stand 60 degrees apart on a circle of 0.55 r, and the caption is written
            // over them afterwards.
            for (int k = 0; k < 6; ++k) {
                const double a = k * std::numbers::pi / 3;
                im.fill_circle(cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.17, rgb(90, 220, 255));
            }
            im.text(cx, cy, "EXTRA", "fondo_titulo", s * 0.2, rgb(255, 255, 255), 1, 1, 2, rgb(0, 60, 90));
            break;
        // A number with no picture, pics itself included, paints nothing and leaves the background
        // as it was.
        default:
            break;
    }
}

// What a cell shows: its picture, and the pay or mark written under it.
struct cell_look {
    int pic = cherry;
    std::string label;
    rgba face;
};

// Turns a cell's prize into a picture, a caption and a face colour. The boards are handled apart
// because they share code numbers with different meanings: code 10 is the extra lights on the low
// board and a strawberry on the high one.
cell_look look_of(int mesa, int cell) {
    const fruit::cell_prize& p = fruit::prize_of(mesa, cell);
    cell_look l;
    l.face = rgb(30, 30, 60);
    if (mesa == fruit::low) {
        // The lights cell is not a fruit, so it returns before the fruit and pay lookups.
        if (p.code == 10) return {lights, "EXTRA", rgb(10, 80, 110)};
        l.pic = fruit_pic(mesa, fruit::fruit_of(p.code));
        // The last two arguments stand for the left and right multipliers. With both at 0, a fruit
        // that pays by a side comes out with multiplier 0 and gets the name of its side as its
        // caption, while a fixed pay comes out positive and is written as a number.
        const fruit::pay pay = fruit::pay_of(mesa, p.code, false, 0, 0);
        // These two captions are written by hand and tested first, so they do not follow a change
        // in pay_of. Among the remaining codes without a fixed pay, 2 to 4 belong to the left side
        // here; on the high board the same codes belong to the right.
        if (p.code == 5) l.label = "x100";
        else if (p.code == fruit::code_half_bar) l.label = "x50";
        else if (pay.multiplier > 0) l.label = "x" + engine::num_text(pay.multiplier);
        else if (p.code >= 2 && p.code <= 4) l.label = "IZQ";
        else l.label = "DER";
        if (p.code == 5 || p.code == fruit::code_half_bar) l.face = rgb(90, 20, 20);
        return l;
    }
    // Codes 9, 10 and 11 are the pot, the strawberries and the special on this board. They must
    // return here, because what follows uses the code itself as a fruit number.
    if (p.code == 9) return {pot, "BONO 1", rgb(100, 70, 10)};
    if (p.code == 10) return {berry, "FRESA " + std::to_string(p.strawberry), rgb(100, 10, 40)};
    if (p.code == 11) return {special, "ESPECIAL", rgb(60, 20, 90)};
    l.pic = fruit_pic(mesa, static_cast<int>(p.code));
    // A small cell shows x2 whatever its fruit, and returning now also keeps a small BAR from
    // getting the dark red face set further down.
    if (p.small) return {l.pic, "x2", rgb(25, 45, 45)};
    const fruit::pay pay = fruit::pay_of(mesa, p.code, false, 0, 0);
    // The same reading as on the low board: a positive multiplier is a fixed pay, and zero means
    // that the pay depends on a side.
    if (pay.multiplier > 0) l.label = "x" + engine::num_text(pay.multiplier);
    else if (p.code >= 2 && p.code <= 4) l.label = "DER";
    else l.label = "IZQ";
    if (p.code == 8) l.face = rgb(90, 20, 20);
    return l;
}

// Takes the top left corner, unlike label, which takes the centre of its text. The sheen covers
// the top 35% of the window and fades to nothing.
void glass(image& im, double x, double y, double w, double h, double r) {
    im.fill_round_rect(x, y, w, h, r, rgb(8, 4, 10));
    im.stroke_round_rect(x, y, w, h, r, 4, rgb(150, 110, 40));
    im.vertical_gradient(x + 6, y + 6, w - 12, h * 0.35, rgba{255, 255, 255, 24}, rgba{255, 255, 255, 0});
}

void label(image& im, double x, double y, const std::string& t, double size, rgba c = rgb(255, 220, 120)) {
    im.text(x, y, t, "fondo_titulo", size, c, 1, 1, 3, rgb(40, 10, 0));
}

// Where the board's pieces stand (the room generator places them at the same points).
constexpr double bet_y = 1980, bet_display_y = 1790;
constexpr double berry_y = 950, gamble_y_low = 1150, gamble_y_high = 1150;
// Fruit 5 stands on the middle of the 1200 wide board and its neighbours 128 apart, so fruit 1 is
// at 600 - 4 * 128 = 88 and fruit 9 at 1112.
double bet_x(int f) { return 600 + (f - 5) * 128; }

// Paints a whole board from back to front, so the order of the blocks matters: cabinet, track and
// cells, inner panel, multiplier rows, bets. Only the fixed parts are here, and the display
// windows stay blank. Cell prizes, cell positions and multiplier values come from the fruit rules;
// most other positions are plain numbers in this function.
void paint_board(image& im, int mesa) {
    const bool high = mesa == fruit::high;
    // Cabinet: deep red to purple, gold trim, a marquee of bulbs.
    im.vertical_gradient(0, 0, 1200, 2732, high ? rgb(90, 10, 50) : rgb(110, 15, 15), rgb(20, 5, 40));
    // One pass places a top and a bottom bulb at the same x, with the colour alternating between
    // odd and even k.
    for (int k = 0; k < 40; ++k) {
        const double t = k / 40.0;
        im.fill_circle(30 + t * 1140, 26, 9, k % 2 ? rgb(255, 230, 120) : rgb(255, 120, 60));
        im.fill_circle(30 + t * 1140, 2706, 9, k % 2 ? rgb(255, 230, 120) : rgb(255, 120, 60));
    }
    im.fill_round_rect(150, 60, 900, 200, 40, rgb(20, 5, 20));
    im.stroke_round_rect(150, 60, 900, 200, 40, 8, rgb(230, 180, 60));
    im.text(600, 135, high ? "FRUTAS Y FRESAS" : "MÁQUINA DE FRUTAS", "fondo_titulo", high ? 74 : 70,
            rgb(255, 220, 60), 1, 1, 5, rgb(120, 20, 0));
    im.text(600, 215, high ? "JUNTA LAS 5 FRESAS Y COBRA EL BONO 2" : "APUESTA, GIRA Y GANA", "fondo_titulo", 34,
            rgb(255, 255, 255), 1, 1, 3, rgb(60, 0, 30));
    // The track frame.
    im.fill_round_rect(52, 304, 1096, 1104, 30, rgb(30, 15, 5));
    im.stroke_round_rect(52, 304, 1096, 1104, 30, 10, rgb(230, 180, 60));
    // Cells are numbered from 1 and cell_point gives their centres. The dark plate reaches 71 from
    // the centre and the coloured face 66, which leaves a 5 unit rim.
    for (int c = 1; c <= fruit::cells; ++c) {
        const fruit::point p = fruit::cell_point(c);
        const cell_look l = look_of(mesa, c);
        const bool small = fruit::prize_of(mesa, c).small;
        im.fill_round_rect(p.x - 71, p.y - 71, 142, 142, 16, rgb(10, 5, 5));
        im.vertical_gradient(p.x - 66, p.y - 66, 132, 132, engine::shade(l.face, 1.6), l.face);
        im.stroke_round_rect(p.x - 66, p.y - 66, 132, 132, 14, 3, rgb(200, 160, 70));
        // The picture is raised by 12 to leave room for the caption 46 below the centre.
        paint_pic(im, l.pic, p.x, p.y - 12, small ? 62 : 92);
        // Captions longer than six characters get the smaller size: "FRESA 3" has seven and is
        // written at 22, "BONO 1" has six and stays at 26.
        im.text(p.x, p.y + 46, l.label, "fondo_titulo", l.label.size() > 6 ? 22 : 26, rgb(255, 255, 255), 1, 1, 2,
                rgb(0, 0, 0));
    }
    // The inner panel.
    im.fill_round_rect(232, 484, 744, 744, 24, rgb(15, 10, 30));
    im.stroke_round_rect(232, 484, 744, 744, 24, 5, rgb(180, 130, 50));
    if (high) {
        const char* names[3][2] = {{"PREMIO", "SALDO"}, {"BONO 1", "BONO 2"}, {"ESPECIAL", "MONEDA"}};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 2; ++col) {
                // The windows span 260..602 in the first column and 630..972 in the second, both
                // within the panel's 232..976. Rows are 140 apart, at 560, 700 and 840.
                const double ax = col ? 960 : 590, ay = 560 + row * 140;
                glass(im, ax - 330, ay - 42, 342, 84, 14);
                label(im, ax - 165, ay - 60, names[row][col], 26);
            }
        label(im, 604, 903, "FRESAS", 22);
        // Five sockets 137 apart, from 330 to 878, so the third falls on the panel's centre at
        // 604. The number inside is faint.
        for (int k = 0; k < 5; ++k) {
            const double sx = 330 + k * 137;
            im.fill_circle(sx, berry_y, 38, rgb(40, 10, 20));
            im.stroke_circle(sx, berry_y, 38, 3, rgb(200, 80, 100));
            im.text(sx, berry_y, std::to_string(k + 1), "fondo_titulo", 30, rgba{255, 255, 255, 70});
        }
        // obj_luzapuesta::on_draw holds a copy of these four points to ring the current
        // multiplier, so both lists must change together. The discs read x2 to x5 from left to
        // right.
        const double mx[4] = {368, 491, 710, 832}, my[4] = {1083, 1021, 1024, 1083};
        for (int k = 0; k < 4; ++k) {
            im.fill_circle(mx[k], my[k], 34, rgb(40, 20, 60));
            im.text(mx[k], my[k], "x" + std::to_string(k + 2), "fondo_titulo", 30, rgb(230, 200, 255));
        }
        glass(im, 560, 1020, 88, 84, 12);
        // The unlit lamps take their x from gamble_spots, while their height is a constant of this
        // function's own.
        for (double sx : fruit::gamble_spots(mesa)) im.fill_circle(sx, gamble_y_high, 30, rgb(40, 40, 50));
        label(im, 500, 1202, "IZQUIERDA", 24);
        label(im, 700, 1202, "DERECHA", 24);
    } else {
        const char* names[2] = {"PREMIO", "SALDO"};
        for (int row = 0; row < 2; ++row) {
            const double ay = 580 + row * 150;
            glass(im, 630, ay - 44, 342, 88, 14);
            label(im, 430, ay, names[row], 40);
        }
        glass(im, 630, 856, 342, 88, 14);
        label(im, 430, 900, "MONEDA", 40);
        label(im, 604, 985, "DOBLE O NADA", 34);
        glass(im, 560, 1020, 88, 84, 12);
        for (double sx : fruit::gamble_spots(mesa)) im.fill_circle(sx, gamble_y_low, 38, rgb(40, 40, 50));
        label(im, 480, 1200, "IZQ x2", 26);
        label(im, 720, 1200, "DER x2", 26);
    }
    // The multiplier rows.
    im.fill_round_rect(120, 1420, 960, 130, 20, rgb(15, 10, 30));
    im.stroke_round_rect(120, 1420, 960, 130, 20, 4, rgb(180, 130, 50));
    // Side 1 is the left multiplier and side 2 the right, with three values each. Position and
    // value both come from the fruit rules, so the plates follow a change there.
    for (int side = 1; side <= 2; ++side)
        for (int pos = 1; pos <= 3; ++pos) {
            const double x = fruit::multiplier_x(mesa, side, pos), y = fruit::marker_y(mesa);
            // The plate is 104 by 60, the size that the luzrect marker takes when obj_luzapuesta
            // draws it at 0.8: 130 * 0.8 = 104 and 76 * 0.8 = 60.8. Resizing one calls for
            // resizing the other.
            im.fill_round_rect(x - 52, y - 30, 104, 60, 10, rgb(45, 30, 20));
            im.text(x, y, "x" + engine::num_text(fruit::multiplier_value(side, pos)), "fondo_titulo", 34,
                    rgb(255, 230, 160), 1, 1, 2, rgb(0, 0, 0));
        }
    // The caption is centred under the second of the three plates.
    for (int side = 1; side <= 2; ++side)
        im.text(fruit::multiplier_x(mesa, side, 2), 1532, side == 1 ? "MULTIPLICADOR IZQUIERDO" : "MULTIPLICADOR DERECHO",
                "fondo_titulo", 22, rgb(230, 210, 160));
    // Bets: a display window over each button, and what the fruit pays under it.
    im.fill_round_rect(20, 1740, 1160, 420, 26, rgb(20, 8, 18));
    im.stroke_round_rect(20, 1740, 1160, 420, 26, 5, rgb(200, 150, 60));
    for (int f = 1; f <= 9; ++f) {
        const double cx = bet_x(f);
        glass(im, cx - 56, bet_display_y - 4, 112, 74, 10);
        // In this loop the fruit number itself serves as the pay code, which pay_of takes as a
        // fractional type because codes are not plain integers.
        const double code = f;
        std::string pays;
        // Fruit 9 of the high board is the special, whereas code 9 there is the pot, so its
        // caption is fixed and pay_of is not asked.
        if (high && f == 9) pays = "ESP";
        else {
            const fruit::pay p = fruit::pay_of(mesa, code, false, 0, 0);
            // With no fixed pay, a second call sets only the left multiplier to 1. A positive
            // answer means that the fruit pays by the left side; zero puts it on the right.
            if (p.multiplier > 0) pays = "x" + engine::num_text(p.multiplier);
            else pays = fruit::pay_of(mesa, code, false, 1, 0).multiplier > 0 ? "IZQ" : "DER";
        }
        // Buttons are 200 high and centred on bet_y, so they end at 2080; the caption at 2100 lies
        // below them and above the panel's edge at 2160.
        im.text(cx, bet_y + 120, pays, "fondo_titulo", 28, rgb(255, 230, 150), 1, 1, 2, rgb(0, 0, 0));
    }
    im.text(600, 2660, "+18 · JUEGO RESPONSABLE · SOLO DIVERSIÓN", "fondo_titulo", 22, rgba{255, 255, 255, 120});
}

// Pressing moves the rim, face and sheen down by 5 and darkens the face to 0.75, while the shadow
// stays put. The buttons' on_draw methods shift their captions or icons by the same 5 on frame 1,
// so the two amounts must stay equal.
void paint_button(image& im, double w, double h, rgba face, bool pressed) {
    const double r = 22;
    im.fill_round_rect(4, 8, w - 8, h - 10, r, rgba{0, 0, 0, 120});
    const double dy = pressed ? 5 : 0;
    im.vertical_gradient(2, 2 + dy, w - 4, h - 12, rgb(250, 230, 160), rgb(150, 100, 30));
    im.fill_round_rect(8, 8 + dy, w - 16, h - 24, r - 4, engine::shade(face, pressed ? 0.75 : 1));
    im.vertical_gradient(10, 10 + dy, w - 20, (h - 24) * 0.45, rgba{255, 255, 255, 80}, rgba{255, 255, 255, 0});
}

// Takes the definition by value, sets its painter and hands it back, so that each registrar below
// can be written as one expression. The painter's second argument is the frame number.
engine::sprite_def painted(engine::sprite_def d, std::function<void(image&, int)> p) {
    d.paint = std::move(p);
    return d;
}

// The registrars are namespace-scope constants built during static initialisation. The painters
// capture nothing, so they depend on no object's lifetime.
const engine::sprite_registrar r_board_low{painted(art::sprite("sfrutas_tablero_101", 1200, 2732, 0, 0),
                                                   [](image& im, int) { paint_board(im, fruit::low); })};
const engine::sprite_registrar r_board_high{painted(art::sprite("sfrutas_tablero_102", 1200, 2732, 0, 0),
                                                    [](image& im, int) { paint_board(im, fruit::high); })};
// The frame number is the picture's enumerator, and the closing enumerator pics gives the frame
// count. A new picture must therefore go before pics, and inserting one in the middle renumbers
// the frames after it.
const engine::sprite_registrar r_icons{painted(art::sprite("sfruta_iconos", 100, 100, 50, 50, pics),
                                               [](image& im, int f) { paint_pic(im, f, 50, 50, 96); })};
// Frame 0 is the released button and frame 1 the pressed one, as with the other buttons below. A
// width of 118 leaves a gap of 10 between bet buttons 128 apart.
const engine::sprite_registrar r_bet{painted(art::sprite("sfruta_boton", 118, 200, 59, 100, 2), [](image& im, int f) {
    paint_button(im, 118, 200, rgb(30, 60, 140), f == 1);
})};
const engine::sprite_registrar r_go{painted(art::sprite("sfruta_go", 520, 230, 260, 115, 2), [](image& im, int f) {
    paint_button(im, 520, 230, rgb(20, 150, 40), f == 1);
})};
const engine::sprite_registrar r_credit{painted(art::sprite("sfruta_creditos", 250, 110, 125, 55, 2),
                                                [](image& im, int f) { paint_button(im, 250, 110, rgb(30, 90, 160), f == 1); })};
const engine::sprite_registrar r_side{painted(art::sprite("sfruta_lado", 250, 110, 125, 55, 2),
                                              [](image& im, int f) { paint_button(im, 250, 110, rgb(170, 30, 30), f == 1); })};
// The middle has an alpha of only 50, so the cell under the light stays visible. At 150 the ring
// reaches 4 beyond the 142 wide cell plate on each side.
void ring(image& im, double s, rgba c) {
    im.stroke_round_rect(4, 4, s - 8, s - 8, 18, 12, c);
    im.stroke_round_rect(0, 0, s, s, 22, 4, engine::with_alpha(c, 120));
    im.fill_round_rect(16, 16, s - 32, s - 32, 12, engine::with_alpha(c, 50));
}
// Painted white so that the colour comes from the tint given at drawing time; the bonus light
// after it has its blue painted in.
const engine::sprite_registrar r_light{painted(art::sprite("sluzcuad", 150, 150, 75, 75),
                                               [](image& im, int) { ring(im, 150, rgb(255, 255, 255)); })};
const engine::sprite_registrar r_bonus_light{painted(art::sprite("sluzregalo", 150, 150, 75, 75),
                                                     [](image& im, int) { ring(im, 150, rgb(90, 230, 255)); })};
const engine::sprite_registrar r_rect{painted(art::sprite("luzrect", 130, 76, 65, 38), [](image& im, int) {
    im.stroke_round_rect(2, 2, 126, 72, 12, 8, rgb(255, 240, 80));
    im.fill_round_rect(10, 10, 110, 56, 8, rgba{255, 240, 80, 60});
})};
// Two different marks share this sprite: frame 0 is a glowing lamp and frame 1 an open ring that
// leaves what it surrounds readable.
const engine::sprite_registrar r_gamble{painted(art::sprite("sluzapuesta", 80, 80, 40, 40, 2), [](image& im, int f) {
    if (f == 0) {
        im.radial_gradient(40, 40, 40, rgba{255, 255, 200, 255}, rgba{255, 180, 0, 0});
        im.fill_circle(40, 40, 22, rgb(255, 240, 120));
    } else {
        im.stroke_circle(40, 40, 36, 6, rgb(255, 240, 80));
    }
})};
// The painter ignores the frame number, so all eight frames show the same strawberry.
const engine::sprite_registrar r_berries{painted(art::sprite("sfresascont", 32, 32, 16, 16, 8),
                                                 [](image& im, int) { paint_pic(im, berry, 16, 16, 30); })};

// The light's step: a short bright tick.
const engine::sound_registrar vuelta_sound{[] {
    engine::sound_def d;
    d.name = "vuelta";
    d.seconds = 0.06;
    d.synth = [](std::vector<float>& out, int rate) {
        // The buffer length repeats the 0.06 seconds declared above, so both must change together.
        // At a rate of 48000 it holds about 2880 samples.
        out.assign(static_cast<std::size_t>(0.06 * rate), 0.0f);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            // A 1320 Hz sine with a peak of 0.3 decays by exp(-60 t). At the end the factor is
            // exp(-3.6), about 0.027, so the tick has nearly died out when the buffer stops.
            out[i] = static_cast<float>(0.3 * std::exp(-t * 60) * std::sin(2 * std::numbers::pi * 1320 * t));
        }
    };
    return d;
}()};

// The font and alignment set here stay in the canvas state after the call, so text drawn later on
// the same canvas starts from them.
void text_at(engine::canvas& c, double x, double y, const std::string& t, double scale, int colour) {
    c.state.font = "new_font";
    c.state.h = engine::halign::center;
    c.state.v = engine::valign::middle;
    c.text(x, y, t, scale, scale, 0, colour, 1);
}

}  // namespace

void obj_boton::on_draw(engine::canvas& c) {
    draw_self(c);
    const double dy = image_index == 1 ? 5 : 0;
    // The picture depends on the board as well as on the fruit number, because the two machines
    // order their fruits differently.
    c.sprite(engine::find_sprite("sfruta_iconos"), fruit_pic(fruit::board(game()), static_cast<int>(fruta)), x,
             y - 10 + dy, 0.95, 0.95);
}

void obj_go::on_draw(engine::canvas& c) {
    draw_self(c);
    auto& g = game().g;
    // The caption is chosen anew at each draw: while ganado is above 0 the button offers to
    // collect, otherwise to play.
    text_at(c, x, y - 6 + (image_index == 1 ? 5 : 0), g.ganado > 0 ? "COBRAR" : "JUGAR", 1.3, engine::c_white);
}

void obj_pasacreditos::on_draw(engine::canvas& c) {
    draw_self(c);
    const double dy = image_index == 1 ? 5 : 0;
    // The upper line names where the credits come from and the lower, with its arrow, where they
    // go. An idd of 1 reads from SALDO to PREMIO, and any other value reads the reverse.
    text_at(c, x, y - 22 + dy, idd == 1 ? "SALDO" : "PREMIO", 0.5, engine::c_white);
    text_at(c, x, y + 14 + dy, idd == 1 ? "▶ PREMIO" : "▶ SALDO", 0.5, engine::c_white);
}

void obj_apostador::on_draw(engine::canvas& c) {
    draw_self(c);
    text_at(c, x, y - 4 + (image_index == 1 ? 5 : 0), idd == 1 ? "◀ IZQUIERDA" : "DERECHA ▶", 0.6, engine::c_white);
}

void obj_luzcuad::on_draw(engine::canvas& c) {
    // The trail grows as mspeed falls: 6 or more draws none, 4 draws the previous position, 2
    // draws the last two. The fainter copies come first so that the light itself lies on top.
    if (mspeed < 6) c.sprite(sprite_index, 0, prev_x, prev_y, 1, 1, 0, engine::c_yellow, 0.8);
    if (mspeed < 3) c.sprite(sprite_index, 0, prev2_x, prev2_y, 1, 1, 0, engine::c_yellow, 0.6);
    c.sprite(sprite_index, 0, x, y, 1, 1, 0, engine::c_yellow, 1);
}

void obj_luzregalo::on_draw(engine::canvas& c) { draw_self(c); }

void obj_luzapuesta::on_draw(engine::canvas& c) {
    auto& gm = game();
    const int mesa = fruit::board(gm);
    // The field holds the lamp's x position itself, with 0 meaning that no lamp is lit.
    if (spot != 0) c.sprite(sprite_index, 0, spot, y, 1, 1, 0, engine::c_white, 1);
    // The markers need both a double-up under way and a chosen side, since marker_xs is asked for
    // that side's positions.
    if (gm.g.lapuesta > 0 && side >= 1) {
        for (double mx : fruit::marker_xs(mesa, static_cast<int>(side)))
            c.sprite(engine::find_sprite("luzrect"), 0, mx, fruit::marker_y(mesa), 0.8, 0.8, 0, engine::c_white, 1);
    }
    // Only the high board has the x2 to x5 discs painted on its panel, so the ring is limited to
    // it.
    if (mesa == fruit::high) {
        static const double mx[4] = {368, 491, 710, 832}, my[4] = {1083, 1021, 1024, 1083};
        // A value of 2 gives index 0, the x2 disc, and 5 gives index 3. Clamping keeps the index
        // within the four points: 0 would give -2 and is held at 0, and 9 is held at 3.
        const int k = std::clamp(static_cast<int>(gm.g.apuesta_apostado) - 2, 0, 3);
        // Frame 1 has a radius of 36, which becomes 43.2 at a scale of 1.2 and so clears the
        // painted disc's radius of 34.
        c.sprite(sprite_index, 1, mx[k], my[k], 1.2, 1.2, 0, engine::c_white, 1);
    }
}
