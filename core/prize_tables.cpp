/*
 * Turns the counters of a finished round into winnings and prize flags. Machines describe their
 * pay tables with the row builders, and prize_settlement looks up the table for the current
 * machine and runs it through settle_rows. There each row tests its counters, then sets or adds to
 * ganado and raises its flags; a PAC table goes to the streak logic instead. All state lives in
 * the globals, so the order of rows and of the machine's own steps affects the result.
 */
#include "core/prize_tables.h"

#include <cmath>
#include <initializer_list>

#include "core/game.h"
#include "core/machine.h"
#include "core/save_keys.h"

namespace prize_kit {

using F = prize_family;
using T = prize_test;
using E = prize_effect;

prize_counter line(int i) { return {F::fruta, i}; }

// Rows built here use the strict "above" test and leave times_multiplier off; a row needing
// otherwise must be changed after building.
prize_row row(std::vector<prize_counter> c, double above, E effect, double multiple, int flag1, int flag2) {
    prize_row r;
    r.counters = std::move(c);
    r.test = T::above;
    r.threshold = above;
    r.effect = effect;
    r.multiple = multiple;
    r.flags = {flag1, flag2};
    return r;
}

// One counter above a threshold adds a multiple.
prize_row add(int fruta, double above, double multiple, int flag1, int flag2) {
    return row({line(fruta)}, above, E::add, multiple, flag1, flag2);
}

// Every lamp of a set lit adds a multiple.
prize_row add_all(F family, int first, int last, double multiple, int flag) {
    std::vector<prize_counter> c;
    for (int i = first; i <= last; ++i) c.push_back({family, i});
    // Threshold 0 with a strict test means each counter in the set must be above 0, so one unlit
    // lamp stops the whole row.
    return row(std::move(c), 0, E::add, multiple, flag);
}
prize_row add_all(std::initializer_list<int> frutas, double multiple, int flag) {
    std::vector<prize_counter> c;
    for (int i : frutas) c.push_back(line(i));
    return row(std::move(c), 0, E::add, multiple, flag);
}

void append(std::vector<prize_row>& to, std::vector<prize_row> rows) {
    for (auto& r : rows) to.push_back(std::move(r));
}

// Runs of lit numbers: the run detection sets one flag counter to 4. `first` is the counter of
// the shortest run that pays; multiples double from 1, longest last.
std::vector<prize_row> run_rows(int first, int last, E effect, int first_flag) {
    // Threshold 3 lets the flag value 4 pass. Counters 10 to 12 would get multiples 1, 2 and 4;
    // with the set effect, a longer run comes later and replaces a shorter one's win. A first_flag
    // of 0 leaves the rows without flags.
    std::vector<prize_row> v;
    double m = 1;
    for (int i = first; i <= last; ++i, m *= 2)
        v.push_back(row({line(i)}, 3, effect, m, first_flag ? first_flag + (i - first) : 0));
    return v;
}

// The nine-line machines: lines 1 to 8 share a threshold, line 9 has its own; flags follow the
// lines in order from `first_flag`.
std::vector<prize_row> nine_lines(double above_1_8, double above_9, const std::array<double, 9>& multiples,
                                  int first_flag) {
    std::vector<prize_row> v;
    for (int i = 1; i <= 9; ++i)
        v.push_back(add(i, i == 9 ? above_9 : above_1_8, multiples[i - 1], first_flag + i - 1));
    return v;
}

}  // namespace prize_kit

namespace {

using F = prize_family;
using T = prize_test;
using E = prize_effect;

constexpr std::array<pac_level_prize, 5> pac_levels{{
    {1, 2, 217},
    {2, 4, 218},
    {3, 6, 219},
    {4, 8, 220},
    {5, 10, 221},
}};

// Skips 0, the mark for no flag, and numbers beyond the range. Flags are only raised here, never
// lowered.
void set_flags(globals& g, const std::array<int, 2>& flags) {
    for (int f : flags)
        if (f >= 1 && f <= save_keys::respuesta_count) g.respuesta[static_cast<std::size_t>(f)] = 1;
}

settle_result settle_pac(globals& g) {
    settle_result r;
    // A miss ends the streak and leaves ganado as it was.
    if (!engine::approx_eq(g.luz_entrante, 1)) {
        g.luz_acum_pac = 0;
        return r;
    }
    // The streak climbs to 5; the next hit turns it into the jackpot mark, which is cleared at
    // once so that a new streak starts from 0.
    g.luz_acum_pac = g.luz_acum_pac < pac_streak_top ? g.luz_acum_pac + 1 : pac_jackpot_mark;
    if (g.luz_acum_pac == pac_jackpot_mark) {
        g.luz_acum_pac = 0;
        g.ganado = pac_jackpot_multiple * g.apuesta;
        set_flags(g, {pac_jackpot_flag, 0});
        r.pac_jackpot = true;
        return r;
    }
    // A third hit in a row at level 2 pays 4 x 3 = 12 times the bet.
    for (const pac_level_prize& p : pac_levels)
        if (engine::approx_eq(g.luz_paquito, p.level)) {
            g.ganado = p.per_streak * g.luz_acum_pac * g.apuesta;
            set_flags(g, {p.flag, 0});
        }
    return r;
}

}  // namespace

double prize_counter_value(const globals& g, prize_counter c) {
    // An index below 1 or past the array reads as 0 instead of reaching outside it.
    const auto at = [&](const auto& arr) {
        return c.i >= 1 && static_cast<std::size_t>(c.i) < arr.size() ? arr[static_cast<std::size_t>(c.i)] : 0.0;
    };
    switch (c.family) {
        case F::fruta: return at(g.fruta);
        case F::Mini: return at(g.Mini);
        case F::Minor: return at(g.Minor);
        case F::Mayor: return at(g.Mayor);
        case F::Grand: return at(g.Grand);
    }
    return 0;
}

bool prize_row::pays(const globals& g) const {
    // Without this check a row with no counters would pass the loop untested and pay every time.
    if (counters.empty()) return false;
    for (const prize_counter& c : counters) {
        const double v = prize_counter_value(g, c);
        if (test == T::above ? !(v > threshold) : !engine::approx_eq(v, threshold)) return false;
    }
    return true;
}

const std::vector<prize_table>& prize_tables() {
    // Built on the first call and kept; the entries are copies, whereas prize_table_of points into
    // the descriptor itself.
    static const std::vector<prize_table> t = [] {
        std::vector<prize_table> v;
        for (const machine_descriptor* m : machines())
            if (m->prizes) v.push_back(*m->prizes);
        return v;
    }();
    return t;
}

const prize_table* prize_table_of(int mesa) {
    const machine_descriptor* m = machine_of(mesa);
    return m && m->prizes ? &*m->prizes : nullptr;
}

double prize_progress(const globals& g, int mesa) {
    const machine_descriptor* m = machine_of(mesa);
    if (!m || !m->flags) return 0;
    const flag_range* r = &*m->flags;
    int set = 0;
    for (int i = r->first; i <= r->last; ++i) set += g.respuesta[static_cast<std::size_t>(i)] == 1 ? 1 : 0;
    // Both ends of the range count, hence the + 1: flags 10 to 19 with 4 set give 0.4.
    return static_cast<double>(set) / (r->last - r->first + 1);
}

std::span<const pac_level_prize> pac_level_prizes() { return pac_levels; }

// Adding rows build on whatever ganado already holds, while a set row discards the total so far.
settle_result settle_rows(globals& g, const prize_table& t, double multiplier) {
    if (t.pac_shot) return settle_pac(g);
    for (const prize_row& r : t.rows) {
        if (!r.pays(g)) continue;
        const double amount = r.multiple * (r.times_multiplier ? multiplier : 1) * g.apuesta;
        if (r.effect == E::set)
            g.ganado = amount;
        else
            g.ganado += amount;
        set_flags(g, r.flags);
        if (t.first_row_only) break;
    }
    return {};
}

void scr_save_prize_flags(pinball_game& game) {
    auto& f = game.ini;
    f.open(save_keys::savedata);
    for (int i = 1; i <= save_keys::respuesta_count; ++i)
        save_keys::write(f, save_keys::respuesta(i), game.g.respuesta[static_cast<std::size_t>(i)]);
    f.close();
}

// The order matters: settle_before may prepare the counters, so it runs before the multiplier is
// fetched and the rows are read. settle_after comes last and sees the final win. A machine without
// a table skips all of it, its own steps included.
void prize_settlement(pinball_game& game) {
    auto& g = game.g;
    const prize_table* t = prize_table_of(static_cast<int>(g.mesa));
    if (!t) return;
    const machine_descriptor* m = current_machine(game);
    if (m && m->settle_before) m->settle_before(game);
    const double multiplier = m && m->prize_multiplier ? m->prize_multiplier(game) : 1;
    const settle_result r = settle_rows(g, *t, multiplier);
    if (r.pac_jackpot) scr_save_prize_flags(game);
    if (m && m->settle_after) m->settle_after(game);
}
