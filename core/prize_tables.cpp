#include "core/prize_tables.h"

#include <cmath>
#include <initializer_list>

#include "core/game.h"
#include "core/machine.h"
#include "core/save_keys.h"

namespace {

using F = prize_family;
using T = prize_test;
using E = prize_effect;

prize_counter line(int i) { return {F::fruta, i}; }

prize_row row(std::vector<prize_counter> c, double above, E effect, double multiple, int flag1 = 0,
              int flag2 = 0) {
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
prize_row add(int fruta, double above, double multiple, int flag1 = 0, int flag2 = 0) {
    return row({line(fruta)}, above, E::add, multiple, flag1, flag2);
}

// Every lamp of a set lit adds a multiple.
prize_row add_all(F family, int first, int last, double multiple, int flag) {
    std::vector<prize_counter> c;
    for (int i = first; i <= last; ++i) c.push_back({family, i});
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
std::vector<prize_row> run_rows(int first, int last, E effect = E::set, int first_flag = 0) {
    std::vector<prize_row> v;
    double m = 1;
    for (int i = first; i <= last; ++i, m *= 2)
        v.push_back(row({line(i)}, 3, effect, m, first_flag ? first_flag + (i - first) : 0));
    return v;
}

constexpr std::array<double, 9> lines_low{2, 4, 6, 8, 10, 15, 20, 30, 50};
constexpr std::array<double, 9> lines_high{3, 5, 8, 10, 15, 20, 25, 35, 50};

// The nine-line machines: lines 1 to 8 share a threshold, line 9 has its own; flags follow the
// lines in order from `first_flag`.
std::vector<prize_row> nine_lines(double above_1_8, double above_9, const std::array<double, 9>& multiples,
                                  int first_flag) {
    std::vector<prize_row> v;
    for (int i = 1; i <= 9; ++i)
        v.push_back(add(i, i == 9 ? above_9 : above_1_8, multiples[i - 1], first_flag + i - 1));
    return v;
}

prize_table machine(int mesa, const char* name, std::vector<prize_row> rows) {
    prize_table t;
    t.mesa = mesa;
    t.machine = name;
    t.rows = std::move(rows);
    return t;
}

std::vector<prize_table> build() {
    std::vector<prize_table> v;
    {  // Monkey, Jungle, 777: runs 4 to 11 or more, then the nine lines.
        auto rows = run_rows(10, 17);
        append(rows, nine_lines(3, 3, lines_low, 1));
        v.push_back(machine(1, "Monkey", rows));
        rows = run_rows(10, 17);
        append(rows, nine_lines(3, 3, lines_low, 10));
        v.push_back(machine(2, "Jungle", rows));
        rows = run_rows(10, 17);
        append(rows, nine_lines(4, 3, lines_high, 19));
        v.push_back(machine(3, "777", rows));
    }
    {  // Payaso: runs from 5, the nine lines, line 10 times the random multiplier.
        auto rows = run_rows(11, 17);
        append(rows, nine_lines(4, 3, lines_high, 29));
        prize_row clown = add(10, 5, 10, 38);
        clown.times_multiplier = true;
        rows.push_back(clown);
        v.push_back(machine(4, "Payaso", rows));
    }
    {  // Halloween: no runs; line 9 sets two flags; lines 11 to 14.
        auto rows = nine_lines(4, 3, lines_low, 39);
        rows[8].flags = {47, 48};
        append(rows, {add(11, 3, 20, 49), add(12, 3, 10, 50), add(13, 3, 30, 51), add(14, 3, 40, 52)});
        v.push_back(machine(5, "Halloween", rows));
    }
    v.push_back(machine(13, "Misterio",
                        {add(1, 3, 5, 109), add(2, 3, 10, 110), add(3, 3, 15, 111), add(4, 3, 25, 112),
                         add(5, 3, 50, 113)}));
    {  // Dracula and Dinosaurs: their gift holes and lines are cleared first; bonus reels may
       // already have paid into the win.
        prize_table t = machine(15, "Dracula", nine_lines(4, 3, lines_low, 124));
        v.push_back(t);
        t = machine(19, "Dinosaurs", nine_lines(4, 3, lines_low, 186));
        v.push_back(t);
    }
    {  // Metro: route payouts may already stand in the win; the stations are cleared after.
        prize_table t = machine(16, "Metro", nine_lines(4, 3, lines_high, 133));
        v.push_back(t);
    }
    // Poker: the controller pays the hand before the round end; nothing is added here.
    v.push_back(machine(17, "Poker", {}));
    {  // Alien: line 1, then the runs, all adding, each with its flag.
        std::vector<prize_row> rows{add(1, 3, 50, 177)};
        append(rows, run_rows(10, 17, E::add, 178));
        v.push_back(machine(18, "Alien", rows));
    }
    {  // Cute: runs from 5, then thirteen lines.
        auto rows = run_rows(14, 20);
        constexpr std::array<double, 12> m{1, 2, 4, 6, 8, 10, 15, 20, 30, 40, 50, 80};
        for (int i = 1; i <= 12; ++i) rows.push_back(add(i, 4, m[i - 1], 194 + i));
        rows.push_back(add(13, 5, 90, 207));
        v.push_back(machine(20, "Cute", rows));
    }
    {  // Rock: runs from 5, five lines, the four jackpot sets.
        auto rows = run_rows(14, 20);
        append(rows, {add(1, 7, 10, 208), add(2, 7, 20, 209), add(3, 7, 30, 210), add(4, 7, 50, 211),
                      add(9, 5, 90, 212)});
        append(rows, {add_all(F::Mini, 1, 4, 25, 213), add_all(F::Minor, 1, 5, 50, 214),
                      add_all(F::Mayor, 1, 5, 100, 215), add_all(F::Grand, 1, 5, 200, 216)});
        v.push_back(machine(21, "Rock", rows));
    }
    {
        prize_table t = machine(22, "PAC", {});
        t.pac_shot = true;
        v.push_back(t);
    }
    // Carnaval: six lines (line 1 owns flag 232; 222 is PAC's), then the four wheel groups.
    v.push_back(machine(23, "Carnaval",
                        {add(1, 4, 5, 232), add(2, 4, 8, 223), add(3, 4, 15, 224), add(4, 4, 25, 225),
                         add(5, 3, 50, 226), add(6, 5, 70, 227), add_all({7, 10, 14, 17, 21}, 90, 228),
                         add_all({8, 9, 16, 18}, 15, 229), add_all({11, 12, 19, 20}, 10, 230),
                         add_all({13, 15, 22, 23}, 5, 231)}));
    {  // Dormant card board: the best hand held pays alone.
        std::vector<prize_row> rows;
        const std::array<std::array<int, 3>, 10> hands{{{10, 500, 99},
                                                        {1, 35, 100},
                                                        {2, 25, 101},
                                                        {3, 20, 102},
                                                        {4, 15, 103},
                                                        {5, 10, 104},
                                                        {6, 7, 105},
                                                        {7, 5, 106},
                                                        {8, 3, 107},
                                                        {9, 1, 108}}};
        for (const auto& h : hands) {
            prize_row r = add(h[0], 0, h[1], h[2]);
            r.test = T::equals;
            r.threshold = 1;
            rows.push_back(r);
        }
        prize_table t = machine(12, "card board", rows);
        t.first_row_only = true;
        v.push_back(t);
    }
    {  // Dormant time-ball table.
        constexpr std::array<double, 10> m{2, 4, 6, 8, 10, 15, 20, 25, 50, 30};
        std::vector<prize_row> rows;
        for (int i = 1; i <= 10; ++i) rows.push_back(add(i, 3, m[i - 1], 113 + i));
        prize_table t = machine(14, "time balls", rows);
        v.push_back(t);
    }
    return v;
}


constexpr std::array<pac_level_prize, 5> pac_levels{{
    {1, 2, 217},
    {2, 4, 218},
    {3, 6, 219},
    {4, 8, 220},
    {5, 10, 221},
}};

void set_flags(globals& g, const std::array<int, 2>& flags) {
    for (int f : flags)
        if (f >= 1 && f <= save_keys::respuesta_count) g.respuesta[static_cast<std::size_t>(f)] = 1;
}

settle_result settle_pac(globals& g) {
    settle_result r;
    if (!engine::approx_eq(g.luz_entrante, 1)) {
        g.luz_acum_pac = 0;
        return r;
    }
    g.luz_acum_pac = g.luz_acum_pac < pac_streak_top ? g.luz_acum_pac + 1 : pac_jackpot_mark;
    if (g.luz_acum_pac == pac_jackpot_mark) {
        g.luz_acum_pac = 0;
        g.ganado = pac_jackpot_multiple * g.apuesta;
        set_flags(g, {pac_jackpot_flag, 0});
        r.pac_jackpot = true;
        return r;
    }
    for (const pac_level_prize& p : pac_levels)
        if (engine::approx_eq(g.luz_paquito, p.level)) {
            g.ganado = p.per_streak * g.luz_acum_pac * g.apuesta;
            set_flags(g, {p.flag, 0});
        }
    return r;
}

}  // namespace

double prize_counter_value(const globals& g, prize_counter c) {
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
    if (counters.empty()) return false;
    for (const prize_counter& c : counters) {
        const double v = prize_counter_value(g, c);
        if (test == T::above ? !(v > threshold) : !engine::approx_eq(v, threshold)) return false;
    }
    return true;
}

const std::vector<prize_table>& prize_tables() {
    static const std::vector<prize_table> t = build();
    return t;
}

const prize_table* prize_table_of(int mesa) {
    for (const prize_table& t : prize_tables())
        if (t.mesa == mesa) return &t;
    return nullptr;
}

double prize_progress(const globals& g, int mesa) {
    const machine_descriptor* m = machine_of(mesa);
    if (!m || !m->flags) return 0;
    const flag_range* r = &*m->flags;
    int set = 0;
    for (int i = r->first; i <= r->last; ++i) set += g.respuesta[static_cast<std::size_t>(i)] == 1 ? 1 : 0;
    return static_cast<double>(set) / (r->last - r->first + 1);
}

std::span<const pac_level_prize> pac_level_prizes() { return pac_levels; }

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
