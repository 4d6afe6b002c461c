/*
 * Computes the fruit board's geometry, draws and payments from constant tables, keeping no
 * changing state of its own. A draw turns a random value into a band, the band into a cell and the
 * cell into its prize; pay_of then turns the prize code into a multiplier and a flag, and fruit_of
 * names the fruit it pays. Where a machine number is passed, one other than 102 is handled as 101.
 * The bet helpers at the end work on the caller's globals, with fruits numbered 1 to 9.
 */
#include "dormant/fruit_board/fruit_rules.h"

#include "core/globals.h"

namespace fruit {

// The top row takes both its corners and the left side none, so no corner is numbered twice. Cell
// 10 gives (1063, 397 + 153 * 3) = (1063, 856). A number outside 1..24 gives the first start
// point, which is also where cell 4 stands.
point cell_point(int n) {
    if (n >= 1 && n <= 7) return {track_left + track_step * (n - 1), track_top};
    if (n >= 8 && n <= 13) return {track_right, track_top + track_step * (n - 7)};
    if (n >= 14 && n <= 19) return {track_right - track_step * (n - 13), track_bottom};
    if (n >= 20 && n <= 24) return {track_left, track_bottom - track_step * (n - 19)};
    return {first_x, first_y};
}

// A corner fails the strict test of the side it ends and falls to the next one: (1063, 397) moves
// down to (1063, 550). Exact comparison works because the coordinates are whole numbers built from
// the same constants. A point on none of the four side lines comes back unchanged.
point next_point(point p) {
    if (p.y == track_top && p.x < track_right) return {p.x + track_step, p.y};
    if (p.x == track_right && p.y < track_bottom) return {p.x, p.y + track_step};
    if (p.y == track_bottom && p.x > track_left) return {p.x - track_step, p.y};
    if (p.x == track_left && p.y > track_top) return {p.x, p.y - track_step};
    return p;
}

// A corner can be reached from two sides, so it has two of the 28 side and step pairs where a
// point between corners has one.
point random_track_point(engine::random_source& rng) {
    const int side = static_cast<int>(rng.irandom(3));
    const double along = track_step * static_cast<double>(rng.irandom(6));
    switch (side) {
        case 0: return {track_left + along, track_top};
        case 1: return {track_left + along, track_bottom};
        case 2: return {track_left, track_top + along};
        default: return {track_right, track_top + along};
    }
}

namespace {

using prizes = std::array<cell_prize, cells + 1>;

const prizes low_cells = [] {
    prizes p{};
    // Entry 0 is padding, so that a cell number indexes the table directly.
    const double codes[cells + 1] = {0, 5, 1, 9, 7, 2, 9, 10, 1, 9, 8, 6, 9, 4, 1, 9, 7, 3, 9, 10, 1, 9, 8, 6, 5.5};
    for (int c = 1; c <= cells; ++c) p[c].code = codes[c];
    return p;
}();

const prizes high_cells = [] {
    prizes p{};
    const double codes[cells + 1] = {0, 9, 8, 10, 4, 5, 5, 10, 1, 2, 2, 3, 7, 10, 7, 4, 4, 6, 6, 10, 3, 3, 2, 10, 11};
    for (int c = 1; c <= cells; ++c) p[c].code = codes[c];
    // These are the cells of the widest band in high_draw; they keep a fruit code, but the flag
    // makes pay_of ignore it.
    for (int c : {6, 9, 12, 15, 18, 21}) p[c].small = true;
    // Pairs of cell and strawberry number; the cells are the ones holding code 10 above.
    const int berries[][2] = {{19, 1}, {23, 2}, {13, 3}, {3, 4}, {7, 5}};
    for (const auto& b : berries) p[b[0]].strawberry = b[1];
    return p;
}();

// Bounds are inclusive and must cover 0..100 without gaps, since a value in no band gives cell 0.
// Except in the last band, cells sharing a band share a prize code: 56..70 holds cells 10 and 22,
// both code 8.
const std::vector<band> low_draw = {
    {0, 40, {3, 6, 9, 12, 15, 18, 21}},
    {41, 55, {2, 8, 14, 20}},
    {56, 70, {10, 22}},
    {71, 85, {11, 23}},
    {86, 90, {4, 16}},
    {91, 92, {5}},
    {93, 94, {17}},
    {95, 96, {13}},
    {97, 98, {7, 19}},
    {99, 100, {1, 24}},
};

// A bonus draw stops at 90, so it reaches cells 4 and 16 through that one value and nothing in the
// bands after them.
const std::vector<band> high_draw = {
    {0, 40, {6, 9, 12, 15, 18, 21}},
    {41, 55, {8}},
    {56, 75, {10, 22}},
    {76, 89, {11, 20}},
    {90, 93, {4, 16}},
    {94, 94, {5}},
    {95, 95, {17}},
    {96, 96, {14}},
    {97, 97, {1}},
    {98, 98, {2}},
    {99, 99, {24}},
    {100, 100, {3, 7, 13, 19, 23}},
};

}  // namespace

const cell_prize& prize_of(int mesa, int cell) {
    static const cell_prize none{};
    if (cell < 1 || cell > cells) return none;
    return mesa == high ? high_cells[cell] : low_cells[cell];
}

const std::vector<band>& draw_table(int mesa) { return mesa == high ? high_draw : low_draw; }

draw_result draw_at(int mesa, int value, int pick) {
    for (const band& b : draw_table(mesa))
        if (value >= b.lo && value <= b.hi) {
            // The modulo keeps an oversized pick inside the band: on 101, value 57 with pick 3
            // finds {10, 22}, and 3 % 2 = 1 gives cell 22.
            const int cell = b.cells[static_cast<std::size_t>(pick) % b.cells.size()];
            return {cell, prize_of(mesa, cell)};
        }
    return {};
}

draw_result draw(int mesa, bool bonus, engine::random_source& rng) {
    const int value = static_cast<int>(rng.irandom(bonus ? bonus_draw_max : main_draw_max));
    // The band is looked up here only to learn how many cells the second random number must choose
    // from; draw_at then finds the same band again.
    for (const band& b : draw_table(mesa))
        if (value >= b.lo && value <= b.hi)
            return draw_at(mesa, value, static_cast<int>(rng.irandom(static_cast<long long>(b.cells.size()) - 1)));
    return {};
}

int fruit_of(double code) {
    if (code == code_half_bar) return 5;
    if (code >= 1 && code <= 9 && code == static_cast<int>(code)) return static_cast<int>(code);
    return 0;
}

pay pay_of(int mesa, double code, bool small, double mt1, double mt2) {
    if (mesa == high) {
        // Must come before the switch: cell 6 has code 5 and would otherwise pay mt1 and set flag
        // 166.
        if (small) return {2, 0};
        switch (static_cast<int>(code)) {
            case 1: return {5, 162};
            case 2: return {mt2, 163};
            case 3: return {mt2, 164};
            case 4: return {mt2, 165};
            case 5: return {mt1, 166};
            case 6: return {mt1, 167};
            case 7: return {mt1, 168};
            case 8: return {100, 169};
            case 9: return {0, 170};
            default: return {};
        }
    }
    // Must come before the switch, where the cast would cut 5.5 down to 5 and pay 100 instead of
    // 50.
    if (code == code_half_bar) return {50, 153};
    switch (static_cast<int>(code)) {
        case 1: return {5, 154};
        case 2: return {mt1, 155};
        case 3: return {mt1, 156};
        case 4: return {mt1, 157};
        case 5: return {100, 158};
        case 6: return {mt2, 159};
        case 7: return {mt2, 160};
        case 8: return {mt2, 161};
        case 9: return {2, 176};
        default: return {};
    }
}

double multiplier_x(int mesa, int side, int pos) {
    // Indexed by machine, side and position. On 101 position 1 is the outermost light of both
    // sides; on 102 side 2 runs left to right like side 1, so its position 1 is the innermost.
    static const double xs[2][2][3] = {{{218, 346, 474}, {986, 858, 730}}, {{260, 400, 540}, {680, 820, 960}}};
    if (pos < 1 || pos > 3 || side < 1 || side > 2) return 0;
    return xs[mesa == high ? 1 : 0][side - 1][pos - 1];
}

double multiplier_value(int side, int pos) {
    static const double v[2][3] = {{40, 30, 20}, {20, 15, 10}};
    if (pos < 1 || pos > 3 || side < 1 || side > 2) return 0;
    return v[side - 1][pos - 1];
}

const std::vector<double>& gamble_spots(int mesa) {
    static const std::vector<double> l = {480, 720}, h = {450, 550, 650, 750};
    return mesa == high ? h : l;
}

int side_of_spot(int mesa, double spot) {
    if (mesa == high) return spot < 600 ? 1 : 2;
    return spot < 600 ? 1 : 2;
}

// The last spot wraps to the first, so 750 on 102 leads to 450; a value that is not one of the
// spots also restarts at the first.
double next_spot(int mesa, double spot) {
    const auto& s = gamble_spots(mesa);
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == spot) return s[(i + 1) % s.size()];
    return s.front();
}

std::array<double, 3> marker_xs(int mesa, int side) {
    return {multiplier_x(mesa, side, 1), multiplier_x(mesa, side, 2), multiplier_x(mesa, side, 3)};
}

double marker_y(int mesa) { return mesa == high ? 1480 : 1477; }

double bets_on_board(const globals& g) {
    double n = 0;
    for (int f = 1; f <= 9; ++f) n += g.frutapuesta[f];
    return n;
}

double units_in_memory(const globals& g) {
    double n = 0;
    for (int f = 1; f <= 9; ++f) n += g.apuestaback[f];
    return n;
}

// Overwrites the memory instead of adding to it, so a fruit without a bet in this cycle loses its
// older entry.
void bets_to_memory(globals& g) {
    for (int f = 1; f <= 9; ++f) {
        g.apuestaback[f] = g.frutapuesta[f];
        g.frutapuesta[f] = 0;
    }
    g.apuesta = 0;
}

}  // namespace fruit
