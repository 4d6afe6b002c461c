// The holes step and draw in every frame: once warm, a frame of twenty holes with every kind of
// hint showing allocates nothing.
#include "machines/metro/metro_routes.h"
#include "machines/poker/poker_cards.h"
#include "tests/holedraw/hole_fixture.h"
#include "tests/support/alloc_counter.h"

namespace {

using holedraw_test::hole_fixture;
using test::alloc::allocations;
using test::alloc::counting;

// Counts the sprites drawn, keeping nothing.
class counting_canvas : public engine::null_canvas {
public:
    // Set back to zero after the warm-up frames, so it covers only the counted ones. A canvas that
    // stored the sprites would allocate and spoil the measurement.
    long sprites = 0;
    void sprite(const engine::sprite_def*, double, double, double, double, double, double, int, double) override {
        ++sprites;
    }
};

class SteadyFrame : public hole_fixture {
protected:
    long allocations_in(int n) {
        counting_canvas c;
        gm->set_canvas(&c);
        // Two uncounted frames come first, so that memory set up on first use is not counted.
        frames(2);
        c.sprites = 0;
        allocations = 0;
        counting = true;
        for (int i = 0; i < n; ++i) gm->step_frame();
        // Counting stops before the check below, because the test macros may allocate themselves.
        counting = false;
        // The canvas is a local variable, so the game must let go of it before this method
        // returns.
        gm->set_canvas(nullptr);
        EXPECT_GT(c.sprites, 20 * n);  // the holes did draw
        return allocations.load();
    }
};

TEST_F(SteadyFrame, HolesWithEveryHintAllocateNothing) {
    struct setup {
        const char* name;
        int mesa;
    };
    for (setup s : {setup{"Monkey", 1}, setup{"Halloween", 5}, setup{"Misterio", 13}, setup{"Dracula", 15},
                    setup{"Metro", 16}, setup{"Cute", 20}, setup{"Rock", 21}, setup{"Carnaval", 23}}) {
        SCOPED_TRACE(s.name);
        for (hueco* h : holes) h->destroy();
        holes.clear();
        metro_init_config(*gm);
        table(s.mesa, s.mesa == 20 ? 26 : 20);
        for (int line = 1; line <= 14; ++line) g().fruta[line] = 3 + line % 3;
        // Leaving 6 dark between two lit runs makes it complete every window that holds it: four
        // windows of 4, or five of 5.
        for (int n : {2, 3, 4, 5, 7, 8, 9, 10}) g().Numinic[n] = 1;
        g().regalo_dracula[4] = 1;
        g().estilometro = 1;
        g().idmetro[2] = 1;
        g().Mini[1] = g().Mini[3] = 1;
        hole(6).random_estado = 19;
        hole(9).alarma_carnaval = 1;
        hole(11).estado = 1;
        EXPECT_EQ(allocations_in(10), 0);
    }
}

// Poker needs its own test because its holes have card ids and no hole id, so hole(6) above would
// find nothing.
TEST_F(SteadyFrame, PokerCardGlowsAllocateNothing) {
    poker_table();
    Poker_Reset(g());
    for (int id : {1, 5, 17, 21, 24, 31}) poker_mark_card(g(), id);
    EXPECT_EQ(allocations_in(10), 0);
}

}  // namespace
