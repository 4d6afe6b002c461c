#include "tables/regalos.h"

#include "core/game.h"
#include "core/round_services.h"
#include "tables/lamp_rules.h"
#include "tables/luz_pinball_v2.h"

namespace tables {

namespace {

struct machine_gifts {
    int mesa;
    std::array<gift_range, 3> lines;
};

// Machines not listed get no free line counter (Monkey, Dracula, Poker, Alien, Dinosaurs, PAC).
constexpr machine_gifts gift_table[] = {
    {2, {{{1, 8}, {}, {}}}},             // Jungle
    {3, {{{1, 8}, {1, 8}, {1, 8}}}},     // 777
    {4, {{{1, 8}, {1, 8}, {}}}},         // Payaso
    {5, {{{1, 8}, {}, {}}}},             // Halloween
    {13, {{{1, 5}, {}, {}}}},            // Misterio
    {16, {{{1, 8}, {1, 8}, {}}}},        // Metro
    {20, {{{1, 5}, {6, 10}, {11, 13}}}}, // Cute: three different lines, always
    {21, {{{1, 2}, {3, 4}, {}}}},        // Rock: two different lines, always
    {23, {{{1, 4}, {}, {}}}},            // Carnaval
};

}  // namespace

std::array<gift_range, 3> free_line_ranges(double mesa) {
    for (const machine_gifts& m : gift_table)
        if (m.mesa == mesa) return m.lines;
    return {};
}

}  // namespace tables

void regalos(pinball_game& game) {
    auto& g = game.g;
    game.rng.randomize();
    const auto lamps = game.each<luz_pinball_v2>();
    for (luz_pinball_v2* lamp : lamps) {
        lamp->active = 1;
        lamp->alarm[0] = luz_pinball_v2::gift_delay;
    }
    for (int i = 4; i <= 6; ++i) g.valor_gratis[i] = 0;
    const auto ranges = tables::free_line_ranges(g.mesa);
    for (int i = 0; i < 3; ++i)
        if (!ranges[i].none())
            g.valor_gratis[4 + i] = static_cast<double>(game.rng.irandom_range(ranges[i].lo, ranges[i].hi));
}

void Regalos_Numeros(pinball_game& game) {
    auto& g = game.g;
    if (auto k = tables::selector(g.valor_gratis[1], 1, 16)) g.Numinic[*k] = 1;
    g.yamelaregalaste1 = g.valor_gratis[1];
    if (auto k = tables::selector(g.valor_gratis[2], 1, 16)) g.Numinic[*k] = 1;
    g.yamelaregalaste2 = g.valor_gratis[2];
}

namespace {
[[maybe_unused]] const bool plugged = [] {
    round_services& s = services();
    s.gifts = regalos;
    s.gift_numbers = Regalos_Numeros;
    return true;
}();
}  // namespace
