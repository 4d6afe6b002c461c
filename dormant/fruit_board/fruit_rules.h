#pragma once
// The fruit board's fixed tables: where the 24 cells stand, what each cell pays on either
// machine, the weighted draws of the running lights and the pay table of the stopped lights.
// Pure data and arithmetic, so the tests read them against each other.
#include <array>
#include <vector>

#include "engine/random.h"

struct globals;

namespace fruit {

constexpr int low = 101, high = 102;  // the two machine numbers
constexpr int cells = 24;
constexpr double track_left = 145, track_top = 397, track_step = 153;
constexpr double track_right = track_left + 6 * track_step;   // 1063
constexpr double track_bottom = track_top + 6 * track_step;   // 1315
constexpr double first_x = 604, first_y = 397;                // the first start cell

struct point {
    double x = 0, y = 0;
};
// Cell n (1..24): clockwise from the top-left corner, so cell 1 is (145, 397), cell 7 the
// top-right corner, 13 the bottom-right, 19 the bottom-left and 24 just below cell 1.
point cell_point(int n);
// One step clockwise along the track from a track point.
point next_point(point p);
// A random track point: one of the four sides, then one of its seven points.
point random_track_point(engine::random_source& rng);

// Prize codes: 1..9 pay the fruit of that number (5.5 fruit 5 at half); on 101 code 10 is the
// bonus lights; on 102 code 9 bonus pot 1, 10 a strawberry with bonus lights, 11 the special.
constexpr double code_half_bar = 5.5;
struct cell_prize {
    double code = 0;
    bool small = false;  // 102: pays its fruit at 2
    int strawberry = 0;  // 102: the strawberry the cell marks (1..5), 0 none
};
const cell_prize& prize_of(int mesa, int cell);

// A band of a draw: values lo..hi give one of `cells`, chosen uniformly.
struct band {
    int lo = 0, hi = 0;
    std::vector<int> cells;
};
const std::vector<band>& draw_table(int mesa);
constexpr int main_draw_max = 100, bonus_draw_max = 90;

struct draw_result {
    int cell = 0;
    cell_prize prize;
};
// The band holding `value` and the cell `pick` (0-based) of it.
draw_result draw_at(int mesa, int value, int pick);
// A whole draw from the generator: main lights draw 0..100, bonus lights 0..90.
draw_result draw(int mesa, bool bonus, engine::random_source& rng);

// Fruit paid by a code (5.5 pays fruit 5), 0 for codes that pay no fruit.
int fruit_of(double code);
// Multiplier per bet unit of a stop on `code` (0 for the codes that act instead of paying),
// with the prize flag it sets (0 none).
struct pay {
    double multiplier = 0;
    int flag = 0;
};
pay pay_of(int mesa, double code, bool small, double mt1, double mt2);

// The multiplier lights: x of a position (1..3) of a side on a machine, and its multiplier.
double multiplier_x(int mesa, int side, int pos);
double multiplier_value(int side, int pos);
constexpr double multiplier_y = 1477;

// The double-up: the gamble light's spots on each machine, which side a spot belongs to, the
// spot after it, and where the markers of a side stand.
const std::vector<double>& gamble_spots(int mesa);
int side_of_spot(int mesa, double spot);
double next_spot(int mesa, double spot);
std::array<double, 3> marker_xs(int mesa, int side);
double marker_y(int mesa);

// Units on the board, the repeat memory's units.
double bets_on_board(const globals& g);
double units_in_memory(const globals& g);
// The end of a cycle without a win: the bets go to the repeat memory.
void bets_to_memory(globals& g);

}  // namespace fruit
