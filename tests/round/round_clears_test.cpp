// Which round state each action clears: every state set to a sentinel, one action run, every
// state compared with the table of what that action clears.
#include <functional>
#include <string>
#include <vector>

#include "core/round_actions.h"
#include "machines/poker/poker_cards.h"
#include "tests/round/round_fixture.h"

namespace round_test {
namespace {

// Checks what each of four player actions clears, keeps or replaces, on several machines. The
// probes table pairs a way to read and write a state with the outcome expected per action and
// machine. The test fills the states through it, puts the game in the phase that the action needs,
// calls the button handler and reads everything again. The value 7 differs from the 0, 1, 2 and 10
// that the table expects after a change, so a state left alone is not mistaken for one that was
// set.
constexpr double sentinel = 7;

// The last three go through the same button handler. The round phase and the win prepared
// beforehand decide which of them happens.
enum class action { new_bet, round_start, collect, stop };
const char* action_name(action a) {
    switch (a) {
        case action::new_bet: return "new bet";
        case action::round_start: return "round start";
        case action::collect: return "collect";
        case action::stop: return "stop";
    }
    return "";
}

// What a state holds after an action: untouched, cleared, another value, or not judged here
// (the round end that the stop runs settles the win from the sentinels).
struct outcome {
    enum kind_t { same, zero, value, skip } kind = same;
    // Read only when kind is value; the other kinds leave it at 0.
    double v = 0;
};
constexpr outcome same{outcome::same}, zero{outcome::zero}, skip{outcome::skip};
constexpr outcome is(double v) { return {outcome::value, v}; }

// Everything is read as a double, so counters, hole fields and object counts can share one
// comparison. A writer may ignore the value it is given when the state can't hold it.
struct probe {
    const char* name;
    std::function<double(pinball_game&)> read;
    std::function<void(pinball_game&, double)> write;
    // By action, for machine `mesa`.
    std::function<outcome(action, double mesa)> expect;
};

// Adds one field over every hole. With 7 in each, a single hole left uncleared keeps the sum above
// zero, so one number judges them all.
double sum_holes(pinball_game& gm, double hueco::*f) {
    double s = 0;
    for (hueco* h : gm.each<hueco>()) s += h->*f;
    return s;
}
void set_holes(pinball_game& gm, double hueco::*f, double v) {
    for (hueco* h : gm.each<hueco>()) h->*f = v;
}
// Counts the 52 card flags and the joker, so a full set reads 53.
double cards_held(pinball_game& gm) {
    double n = gm.g.joker;
    for (int s = 1; s <= 4; ++s)
        for (int r = 1; r <= 13; ++r) n += poker_card_flag(gm.g, s, r);
    return n;
}

outcome per_action(action a, outcome bet, outcome start, outcome collect, outcome stop) {
    switch (a) {
        case action::new_bet: return bet;
        case action::round_start: return start;
        case action::collect: return collect;
        case action::stop: return stop;
    }
    return skip;
}

// A template because the counter arrays differ in type. The member pointer and index are captured
// by value, so the probe stays valid after this call returns.
template <class C, class Arr>
probe family(const char* name, Arr C::*arr, int i, outcome bet, outcome start, outcome collect, outcome stop) {
    return {name, [=](pinball_game& gm) { return (gm.g.*arr)[static_cast<std::size_t>(i)]; },
            [=](pinball_game& gm, double v) { (gm.g.*arr)[static_cast<std::size_t>(i)] = v; },
            [=](action a, double) { return per_action(a, bet, start, collect, stop); }};
}
probe global(const char* name, double globals::*f, outcome bet, outcome start, outcome collect, outcome stop) {
    return {name, [=](pinball_game& gm) { return gm.g.*f; }, [=](pinball_game& gm, double v) { gm.g.*f = v; },
            [=](action a, double) { return per_action(a, bet, start, collect, stop); }};
}
probe holes(const char* name, double hueco::*f, outcome bet, outcome start, outcome collect, outcome stop) {
    return {name, [=](pinball_game& gm) { return sum_holes(gm, f); }, [=](pinball_game& gm, double v) { set_holes(gm, f, v); },
            [=](action a, double) { return per_action(a, bet, start, collect, stop); }};
}
// A state that only some machine clears.
probe only_on(probe p, double on_mesa, outcome start, outcome collect, outcome stop = same) {
    // Replaces the expectation the probe came with. On other machines the state must stay as it
    // was, and a new bet must leave it alone even on its own machine.
    p.expect = [=](action a, double mesa) {
        if (mesa != on_mesa) return same;
        return per_action(a, same, start, collect, stop);
    };
    return p;
}

// Builds a new list on each call but in a fixed order, which lets the test match earlier readings
// to probes by index.
std::vector<probe> probes() {
    using G = globals;
    return {
        // The new bet stakes one step of 10; the round start stakes the minimum (last bet 7).
        global("apuesta", &G::apuesta, is(10), is(10), zero, zero),
        global("ganado", &G::ganado, zero, skip, zero, skip),
        global("bolas", &G::bolas, zero, zero, zero, same),
        global("inekite", &G::inekite, is(1), same, zero, zero),
        family("fruta_1", &G::fruta, 1, zero, zero, zero, same),
        family("fruta_14", &G::fruta, 14, zero, zero, zero, same),
        family("fruta_15", &G::fruta, 15, same, zero, zero, same),
        family("fruta_20", &G::fruta, 20, same, zero, zero, same),
        only_on(family("fruta_21", &G::fruta, 21, same, same, same, same), 23, zero, zero),
        only_on(family("fruta_23", &G::fruta, 23, same, same, same, same), 23, zero, zero),
        family("Numinic_1", &G::Numinic, 1, same, zero, zero, same),
        family("Numinic_20", &G::Numinic, 20, same, zero, zero, same),
        family("Mini_1", &G::Mini, 1, zero, zero, zero, same),
        family("Grand_5", &G::Grand, 5, zero, zero, zero, same),
        global("premios_pac", &G::premios_pac, zero, zero, zero, same),
        global("luz_entrante", &G::luz_entrante, zero, zero, zero, same),
        [] {
            probe p = global("in_game_pac", &G::in_game_pac, same, same, zero, same);
            // A round start writes 1 on machine 22 and leaves the 7 elsewhere, which depends on
            // the machine and so needs its own expectation.
            p.expect = [](action a, double mesa) {
                return per_action(a, same, mesa == 22 ? is(1) : same, zero, same);
            };
            return p;
        }(),
        holes("estado", &hueco::estado, zero, zero, zero, zero),
        holes("alarma_carnaval", &hueco::alarma_carnaval, zero, zero, zero, zero),
        holes("reala", &hueco::reala, same, zero, zero, same),
        holes("rot_feik", &hueco::rot_feik, same, zero, zero, same),
        {"still balls and stamps",
         [](pinball_game& gm) { return double(gm.count<falsa_pelotita>() + gm.count<estampa_pelotita>()); },
         [](pinball_game& gm, double) {
             // Objects can't hold the sentinel, so one of each kind is created and the expected
             // count of 2 means that both are still there.
             gm.create<falsa_pelotita>(300, 300);
             gm.create<estampa_pelotita>(400, 300);
         },
         [](action a, double) { return per_action(a, is(2), zero, zero, is(2)); }},
        // Metro's round end clears the stations after its rows.
        only_on(family("idmetro_1", &G::idmetro, 1, same, same, same, same), 16, zero, zero, zero),
        only_on(family("idmetro_20", &G::idmetro, 20, same, same, same, same), 16, zero, zero, zero),
        only_on({"Poker cards held", cards_held,
                 [](pinball_game& gm, double) {
                     for (int s = 1; s <= 4; ++s)
                         for (int r = 1; r <= 13; ++r) poker_card_flag(gm.g, s, r) = 1;
                     gm.g.joker = 1;
                 },
                 {}},
                17, is(1), zero),
        family("color_1", &G::color, 1, same, zero, zero, same),
        family("palo_14", &G::palo, 14, same, zero, zero, same),
        global("incierto", &G::incierto, same, same, same, zero),
    };
}

// The number must be the one belonging to the room, because the room is what gets entered while
// the number picks the expected outcomes.
struct clears_case {
    const char* room;
    double mesa;
};

class RoundClears : public round_fixture, public ::testing::WithParamInterface<clears_case> {
protected:
    // Every state at its sentinel, then what the action needs to be the action at all.
    void prepare(action a) {
        enter(GetParam().room);
        h->run(20);  // past the room's own start-up
        // The sentinels go in first and the lines after this overwrite some of them. In the other
        // order the win and the phase's helpers would be 7 again, and the button could do
        // something else.
        for (const probe& p : probes()) p.write(gm(), sentinel);
        g().saldo = 1000;
        g().lastapuesta = sentinel;
        g().game_final = 0;
        switch (a) {
            case action::new_bet:  // a finished round without a win
                g().ganado = 0;
                g().incierto = 0;
                // Ended with no win lets the bet button begin a new stake. The same phase with a
                // win of 500 is what makes the play button collect.
                round_phase_set(gm(), round_phase::ended);
                break;
            case action::round_start:
                g().ganado = 0;
                g().incierto = 0;
                round_phase_set(gm(), round_phase::idle);
                break;
            case action::collect:
                g().ganado = 500;
                g().incierto = 0;
                round_phase_set(gm(), round_phase::ended);
                break;
            case action::stop:
                // The win and incierto keep their sentinels here, so the stop has a value of
                // incierto to clear.
                round_phase_set(gm(), round_phase::window);
                break;
        }
    }
    // Calls the handlers directly and runs no frame afterwards, so the readings show what the
    // action itself did and not what later frames would add.
    void run(action a) {
        botones* bet = button(1);
        botones* play = button(2);
        switch (a) {
            case action::new_bet: bet->suma = 10; boton_1(*bet); break;
            default: boton_2(*play); break;
        }
    }
};

TEST_P(RoundClears, AsTheTableSays) {
    const double mesa = GetParam().mesa;
    for (action a : {action::new_bet, action::round_start, action::collect, action::stop}) {
        if (a == action::stop && mesa == 17) continue;  // Poker's stop pays the hand 10 frames later
        SCOPED_TRACE(action_name(a));
        prepare(a);
        const double saldo = g().saldo, ganado = g().ganado;
        const std::vector<probe> all = probes();
        // Taken after prepare, because some states no longer hold 7 by then and the hole probes
        // read a sum. Unchanged therefore means equal to this reading, not to the sentinel.
        std::vector<double> before;
        for (const probe& p : all) before.push_back(p.read(gm()));
        run(a);
        // The stop ends the round in its own frame.
        if (a == action::stop) {
            // prepare put this at 0, so a 1 shows that the round end ran inside the button call.
            EXPECT_EQ(g().game_final, 1);
        }
        // An outcome of skip matches none of the branches, so that state is read but not judged.
        for (std::size_t i = 0; i < all.size(); ++i) {
            const probe& p = all[i];
            const outcome o = p.expect(a, mesa);
            const double v = p.read(gm());
            if (o.kind == outcome::same) {
                EXPECT_EQ(v, before[i]) << p.name << " should stay";
            } else if (o.kind == outcome::zero) {
                EXPECT_EQ(v, 0) << p.name << " should be cleared";
            } else if (o.kind == outcome::value) {
                EXPECT_EQ(v, o.v) << p.name;
            }
        }
        if (a == action::collect) {
            // The balance goes from 1000 to 1500, the win of 500 being paid in full.
            EXPECT_EQ(g().saldo, saldo + ganado);
            EXPECT_EQ(g().lastapuesta, sentinel);  // the next play stakes it again
        }
        if (a == action::new_bet) {
            EXPECT_EQ(g().saldo, saldo - 10);
        }
    }
}

// Machines 23, 16, 17 and 22 each have entries of their own in the table. Machine 2 has none and
// so shows the common behaviour alone.
INSTANTIATE_TEST_SUITE_P(Machines, RoundClears,
                         ::testing::Values(clears_case{"Pinball_Jungle", 2}, clears_case{"Pinball_Carnaval", 23},
                                           clears_case{"Pinball_Metro", 16}, clears_case{"Pinball_Poker", 17},
                                           clears_case{"Pinball_PAC", 22}),
                         [](const ::testing::TestParamInfo<clears_case>& i) { return std::string(i.param.room); });

}  // namespace
}  // namespace round_test
