#pragma once
// The pay table of every machine: rows that turn the round's counters into a win (a multiple
// of the bet) and prize flags, read by one settlement routine. Each machine gives its rows in
// its descriptor, built with the row kit below.
#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "core/globals.h"

class pinball_game;

// A counter a row reads: line counter `fruta_i` or one of Rock's jackpot lamps.
enum class prize_family { fruta, Mini, Minor, Mayor, Grand };
struct prize_counter {
    prize_family family = prize_family::fruta;
    int i = 0;
};
double prize_counter_value(const globals& g, prize_counter c);

enum class prize_test { above, equals };
enum class prize_effect { set, add };

// Pays when every counter passes the test: `above` (strictly above `threshold`) or `equals`.
struct prize_row {
    std::vector<prize_counter> counters;
    prize_test test = prize_test::above;
    double threshold = 0;
    prize_effect effect = prize_effect::add;
    double multiple = 0;            // times the bet
    bool times_multiplier = false;  // Payaso: also times the random multiplier shown
    std::array<int, 2> flags{};     // prize flags set when the row pays (0: none)

    bool pays(const globals& g) const;
};

struct prize_table {
    int mesa = 0;
    const char* machine = "";
    std::vector<prize_row> rows{};
    bool first_row_only = false;  // the card board pays its best hand alone
    bool pac_shot = false;        // PAC settles each shot by its streak (below)
};

// Building rows.
namespace prize_kit {

prize_counter line(int i);
prize_row row(std::vector<prize_counter> c, double above, prize_effect effect, double multiple, int flag1 = 0,
              int flag2 = 0);
// One counter above a threshold adds a multiple.
prize_row add(int fruta, double above, double multiple, int flag1 = 0, int flag2 = 0);
// Every lamp of a set lit adds a multiple.
prize_row add_all(prize_family family, int first, int last, double multiple, int flag);
prize_row add_all(std::initializer_list<int> frutas, double multiple, int flag);
void append(std::vector<prize_row>& to, std::vector<prize_row> rows);
// Runs of lit numbers: the run detection sets one flag counter to 4. `first` is the counter of
// the shortest run that pays; multiples double from 1, longest last.
std::vector<prize_row> run_rows(int first, int last, prize_effect effect = prize_effect::set, int first_flag = 0);
// The nine-line machines: lines 1 to 8 share a threshold, line 9 has its own; flags follow the
// lines in order from `first_flag`.
std::vector<prize_row> nine_lines(double above_1_8, double above_9, const std::array<double, 9>& multiples,
                                  int first_flag);
inline constexpr std::array<double, 9> lines_low{2, 4, 6, 8, 10, 15, 20, 30, 50};
inline constexpr std::array<double, 9> lines_high{3, 5, 8, 10, 15, 20, 25, 35, 50};

}  // namespace prize_kit

// Every machine's rows (its descriptor's `prizes`), by increasing machine number; the fruit board
// (101, 102) settles its own wins.
const std::vector<prize_table>& prize_tables();
const prize_table* prize_table_of(int mesa);

// Share (0..1) of a machine's prize-flag range (its descriptor's) that is set; 0 for a machine
// without a range.
double prize_progress(const globals& g, int mesa);

// PAC: a hit pays 2 x level x streak times the bet; six hits in a row pay the jackpot.
struct pac_level_prize {
    int level = 0;
    double per_streak = 0;  // multiple of the bet per hit of the streak
    int flag = 0;
};
std::span<const pac_level_prize> pac_level_prizes();
constexpr double pac_streak_top = 5;
constexpr double pac_jackpot_mark = 999;
constexpr double pac_jackpot_multiple = 999;
constexpr int pac_jackpot_flag = 222;

// What a settlement of the counters alone did.
struct settle_result {
    bool pac_jackpot = false;  // the prize flags must reach the disk at once
};

// The rows of `t` against the counters of `g`: sets or adds to `ganado`, sets flags. The PAC
// shot advances or clears the streak. `multiplier` is Payaso's random multiplier (1..10).
settle_result settle_rows(globals& g, const prize_table& t, double multiplier);

// The settlement of the round on the current machine (the round end's third step): the
// machine's own steps, its rows, and on PAC's jackpot the prize flags written at once.
void prize_settlement(pinball_game& game);

// The prize flags 1..249 to section "save" of the save file, in one opening.
void scr_save_prize_flags(pinball_game& game);
