// The one round end of the three roads (last ball, stop, countdown): each machine's end path,
// and the round ending at once when the piece its path waits for is not in the room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/machine.h"
#include "core/round_actions.h"
#include "tests/scoring/table_fixture.h"

namespace {

using scoring_test::create_named;

struct end_case {
    int mesa;
    end_cause cause;
    std::string piece;  // the piece placed in the room ("" none; "disepensador" is the table's own)
    bool placed;        // false: the piece is taken out of the room first
    double wheel_steps;
    // Expected: the round has ended in the frame of the road, else the alarm armed on the piece.
    bool ends_at_once;
    int alarm = -1, frames = 0;
};

std::string cause_name(end_cause c) {
    switch (c) {
        case end_cause::last_ball: return "last ball";
        case end_cause::stop: return "stop";
        case end_cause::countdown: return "countdown";
    }
    return "?";
}

class EndRound : public scoring_test::table_fixture {
protected:
    // Takes the road `c` on the table as it stands.
    void take_road(end_cause c) {
        switch (c) {
            case end_cause::last_ball:
                gm->g.bolas = machine_of(gm->g.mesa)->rule->B;
                land(13);  // a hole that gives no wheel steps of its own
                break;
            case end_cause::stop:
                round_stop(*gm);
                break;
            case end_cause::countdown:
                gm->g.incierto = 0;
                lever->alarm[1] = 1;
                frames(1);
                break;
        }
    }
};

TEST_F(EndRound, EveryRoadTakesTheMachinesEndPathOrEndsAtOnce) {
    using C = end_cause;
    const std::string wheel = "carnaval_ruleta", ctl = "controles", disp_ = "disepensador";
    const std::vector<end_case> cases = {
        // Carnaval: only the last ball waits for the wheel's steps; the stop and the countdown end
        // the round at once, and the wheel turns what is left after it.
        {23, C::last_ball, wheel, true, 1, false, 2, 60},
        {23, C::last_ball, wheel, false, 1, true},
        {23, C::last_ball, wheel, true, 0, true},
        {23, C::stop, wheel, true, 1, true},
        {23, C::stop, wheel, false, 1, true},
        {23, C::countdown, wheel, true, 1, true},
        {23, C::countdown, wheel, false, 1, true},
        // Poker: every road pays the hand through the controller first.
        {17, C::last_ball, ctl, true, 0, false, 1, 10},
        {17, C::last_ball, ctl, false, 0, true},
        {17, C::stop, ctl, true, 0, false, 1, 10},
        {17, C::stop, ctl, false, 0, true},
        {17, C::countdown, ctl, true, 0, false, 1, 10},
        {17, C::countdown, ctl, false, 0, true},
        // Metro and Alien: the dispenser carries the delayed end of the last ball only; the stop
        // ends the round at once even with the dispenser in the room.
        {16, C::last_ball, disp_, true, 0, false, 5, 15},
        {16, C::last_ball, disp_, false, 0, true},
        {16, C::stop, disp_, true, 0, true},
        {16, C::countdown, disp_, true, 0, true},
        {18, C::last_ball, disp_, true, 0, false, 0, 10},
        {18, C::stop, disp_, true, 0, true},
        {18, C::stop, disp_, false, 0, true},
        {18, C::countdown, disp_, true, 0, true},
        // A machine without an end path of its own ends at once on every road.
        {1, C::last_ball, "", false, 0, true},
        {1, C::stop, "", false, 0, true},
        {1, C::countdown, "", false, 0, true},
    };
    for (const end_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mesa) + " " + cause_name(c.cause) + " " + c.piece +
                     (c.placed ? " placed" : " missing") + " steps " + std::to_string(c.wheel_steps));
        TearDown();
        holes.clear();
        SetUp();
        table(c.mesa);
        engine::instance* piece = nullptr;
        if (c.piece == disp_)
            piece = disp;
        else if (!c.piece.empty())
            piece = create_named(c.piece, 600, 300);
        if (piece && !c.placed) {
            piece->destroy();
            piece = nullptr;
            frames(1);
        }
        gm->g.apuesta = 10;
        gm->g.aumentador_brutal = c.wheel_steps;
        take_road(c.cause);
        if (c.ends_at_once) {
            EXPECT_EQ(gm->g.game_final, 1);
            continue;
        }
        EXPECT_EQ(gm->g.game_final, 0);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->alarm[c.alarm], c.frames);
    }
}

}  // namespace
