// The two rooms: their pieces, their controller without a plunger, and a seeded cycle that
// repeats whole.
#include "core/lever.h"
#include "core/utility_buttons.h"
#include "frontend/tutorial.h"
#include "tests/fruit/fruit_fixture.h"

namespace fruit_test {
namespace {

TEST_F(fruit_fixture, RoomsPlaceEveryPieceWithItsNumbers) {
    for (int mesa : {fruit::low, fruit::high}) {
        SCOPED_TRACE(mesa);
        enter(mesa);
        EXPECT_EQ(g().mesa, mesa);
        std::set<int> cells;
        for (obj_fruta* f : h->each<obj_fruta>()) {
            // A piece's number and its place must agree: the point worked out from the number has
            // to be exactly where the room puts the piece.
            const fruit::point p = fruit::cell_point(static_cast<int>(f->fruta));
            EXPECT_EQ(f->x, p.x);
            EXPECT_EQ(f->y, p.y);
            cells.insert(static_cast<int>(f->fruta));
        }
        // Two pieces sharing a number would fold into one entry, so 24 entries mean 24 different
        // cells.
        EXPECT_EQ(cells.size(), 24u);
        std::set<int> fruits, displays;
        for (obj_boton* b : h->each<obj_boton>()) fruits.insert(static_cast<int>(b->fruta));
        for (obj_frutapuesta* d : h->each<obj_frutapuesta>()) displays.insert(static_cast<int>(d->fruta));
        EXPECT_EQ(fruits, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        // Each bet button needs a display for the same fruit, so both sets must hold 1 to 9.
        EXPECT_EQ(displays, fruits);
        EXPECT_EQ(h->count<obj_controlcuad>(), 1);
        EXPECT_EQ(h->count<obj_go>(), 1);
        EXPECT_EQ(h->count<obj_apostador>(), 2);
        EXPECT_EQ(h->count<obj_pasacreditos>(), 2);
        EXPECT_EQ(h->count<obj_luzapuesta>(), 1);
        EXPECT_EQ(h->count<obj_numapuesta>(), 1);
        EXPECT_EQ(h->count<FRESASCONT>(), mesa == fruit::high ? 5 : 0);
        EXPECT_EQ(h->count<deco_08>(), 1);
        EXPECT_EQ(h->count<room_controller>(), 1);
        EXPECT_EQ(h->count<palanca>(), 0);
    }
}

// The room's controller fades in and raises the volume; the first-play tutorial of the ball
// tables (the plunger's) is not offered here.
TEST_F(fruit_fixture, ControllerWithoutPlunger) {
    // The old harness is destroyed first; assigning alone would build the new one while the old
    // one still stands.
    h.reset();
    test::harness_options o;
    o.offscreen = false;
    h = std::make_unique<test::harness>(o);
    h->start();
    // The tutorial must count as unseen, otherwise its absence below would say nothing about this
    // room.
    g().tutorial_visto = 0;
    // Read before the room is entered, as the fade-in raises it during the 14 frames that follow.
    const double volume = g().master_audio;
    h->goto_room("Pinball_Frutas_101");
    h->run(14);
    room_controller* c = h->first<room_controller>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->abriendo, 2);
    EXPECT_GT(g().master_audio, volume);
    // Still 0, so the room has not marked the tutorial as seen either.
    EXPECT_EQ(g().tutorial_visto, 0);
    EXPECT_FALSE(gm().exists<obj_tutorial>());
}

TEST_F(fruit_fixture, BackToTheMenuBanksTheWin) {
    g().saldo = 100;
    g().ganado = 40;
    tap(h->first<deco_08>());
    h->run(5);
    // The waiting win moves into the balance when the player leaves: 100 + 40 = 140.
    EXPECT_EQ(g().saldo, 140);
    EXPECT_EQ(g().ganado, 0);
}

// The lights re-seed from the generator's own output: the same seed and the same taps give the
// same cycle, stop and pay alike.
TEST(FruitSeed, SameSeedRepeatsAWholeCycle) {
    // Plays four cycles on a harness of its own and returns the numbers seen on the way, so two
    // runs can be compared as plain vectors.
    auto play = [](std::uint64_t seed) {
        test::harness_options o;
        o.offscreen = false;
        o.seed = seed;
        test::harness h(o);
        h.start();
        h.g().tutorial_visto = 1;
        h.goto_room("Pinball_Frutas_102");
        h.g().saldo = 1000;
        std::vector<double> out;
        for (int cycle = 0; cycle < 4; ++cycle) {
            for (obj_boton* b : h.each<obj_boton>()) h.tap(b->x, b->y);
            obj_go* go = h.first<obj_go>();
            h.tap(go->x, go->y);
            // A cycle is over only when both the running light and the bonus lights are gone; the
            // three extra frames let the pay settle before it is recorded.
            h.run_until([&] { return !h.first<obj_luzcuad>() && !h.first<obj_luzregalo>(); }, 3000);
            h.run(3);
            out.insert(out.end(), {h.g().xin, h.g().yin, h.g().ganado, h.g().especial_count, h.g().apuesta_apostado,
                                   h.g().mt1});
            // A win is gambled once on the first side button, which brings the gamble's draws into
            // the comparison too. If something is left, the start button collects it, because a
            // start with a win waiting banks it instead of running a light.
            if (h.g().ganado > 0) {
                obj_apostador* side = h.first<obj_apostador>();
                h.tap(side->x, side->y);
                h.run_until([&] { return h.g().lapuesta == 0; }, 3000);
                out.push_back(h.g().ganado);
                if (h.g().ganado > 0) h.tap(go->x, go->y);
            }
            out.push_back(h.g().saldo);
        }
        return out;
    };
    // Seed 32 is the counter-check: if the seed were ignored, all three runs would be equal and
    // the first comparison alone would still pass.
    const auto a = play(31), b = play(31), c = play(32);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

}  // namespace
}  // namespace fruit_test
