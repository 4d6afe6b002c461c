// The frame: phase order, alarms, motion, collisions, removal, activation.
#include "tests/engine/engine_test_objects.h"

using namespace etest;
using engine::pointer_event;

namespace {

class frame : public engine_test {};

TEST_F(frame, PhasesRunInOrderWithinOneFrame) {
    enter();
    auto& a = rec("a", 100, 100);
    a.alarm[0] = 1;
    a.hspeed = 5;
    a.step = [](t_rec& r) { r.rec("x=" + std::to_string(static_cast<int>(r.x))); };
    a.end_step = [](t_rec& r) { r.rec("x=" + std::to_string(static_cast<int>(r.x))); };
    rt->input.queue_pointer({pointer_event::down, 600, 600});
    trace().clear();
    rt->step_frame();
    // Alarms before input before step; the engine moves after the step and before the end step;
    // the room layer is drawn before the screen-fixed layer.
    EXPECT_EQ(joined(of("a")),
              "alarm0 global_pressed global_held step x=100 end_step x=105 draw draw_gui");
}

TEST_F(frame, InstanceCreatedDuringAPhaseJoinsFromTheNextPhase) {
    enter();
    auto& a = rec("a");
    bool made = false;
    a.step = [&](t_rec&) {
        if (made) return;
        made = true;
        auto& b = rt->create<t_rec>(0, 0);
        b.tag = "b";
    };
    rt->step_frame();
    // b's create ran inside the call (before its tag was set: "r"); it takes no step this
    // frame but its end step and draw.
    EXPECT_NE(joined(trace()).find("a:step r:create"), std::string::npos);
    EXPECT_EQ(joined(of("b")), "end_step draw draw_gui");
}

TEST_F(frame, CollisionResponsesRunByTheMoversObjectOrderHolesLast) {
    enter();
    // Created hole first, pad second: the mover still answers the pad before the hole.
    make<t_hole>("hole", 500, 500, circle60());
    make<t_pad>("pad", 510, 500, circle60());
    make<t_mover>("m", 505, 500, circle60());
    trace().clear();
    rt->step_frame();
    EXPECT_EQ(joined(of("m")), "step hit:pad hit:hole end_step draw draw_gui");
}

TEST_F(frame, ResponsesRunEveryFrameOfOverlapAndForUnmovedInstances) {
    enter();
    make<t_pad>("pad", 500, 500, circle60());
    auto& m = make<t_mover>("m", 520, 500, circle60());
    m.quiet = false;
    for (int i = 0; i < 3; ++i) rt->step_frame();
    int hits = 0;
    for (const auto& e : of("m")) hits += e == "hit:pad";
    EXPECT_EQ(hits, 3);
}

TEST_F(frame, SolidOtherPutsTheMoverBackOnceAndNotMovedAgain) {
    enter();
    auto& w1 = make<t_wall>("w1", 500, 560, circle60());
    auto& w2 = make<t_wall>("w2", 540, 560, circle60());
    w1.solid = w2.solid = true;
    // Overlapping both walls before and after its move.
    auto& m = make<t_mover>("m", 520, 540, circle60());
    m.vspeed = 10;
    std::vector<double> seen_y;
    m.hit = [&](t_rec& r, engine::instance&) {
        seen_y.push_back(r.y);
        r.y += 1;  // a response that nudges the mover: the second wall must not undo it
    };
    rt->step_frame();
    ASSERT_EQ(seen_y.size(), 2u);
    EXPECT_DOUBLE_EQ(seen_y[0], 540);  // put back at the previous position
    EXPECT_DOUBLE_EQ(seen_y[1], 541);  // restored once: the nudge stands
    EXPECT_DOUBLE_EQ(m.y, 542);        // and the engine does not move it again
    EXPECT_DOUBLE_EQ(m.yprevious, 540);
}

TEST_F(frame, OverlapIsTestedAgainBeforeEachResponse) {
    enter();
    make<t_pad>("pad", 500, 500, circle60());
    make<t_hole>("hole", 500, 500, circle60());
    auto& m = make<t_mover>("m", 500, 500, circle60());
    // The pad's response moves the mover away: the hole sees nothing this frame.
    m.hit = [](t_rec& r, engine::instance& o) {
        if (o.is<t_pad>()) r.x = 2000;
    };
    trace().clear();
    rt->step_frame();
    EXPECT_EQ(joined(of("m")), "step hit:pad end_step draw draw_gui");
}

TEST_F(frame, RemovedMoverGetsNoFurtherResponses) {
    enter();
    make<t_hole>("h1", 500, 500, circle60());
    make<t_hole>("h2", 505, 500, circle60());
    auto& m = make<t_mover>("m", 502, 500, circle60());
    bool after_remove_valid = false;
    m.hit = [&](t_rec& r, engine::instance&) {
        r.destroy();
        // Still valid in the event that removed it, but gone for every query at once.
        after_remove_valid = r.removed() && !rt->exists<t_mover>() && rt->count<t_mover>() == 0;
        r.destroy();  // removing twice does nothing
    };
    trace().clear();
    rt->step_frame();
    EXPECT_TRUE(after_remove_valid);
    EXPECT_EQ(joined(of("m")), "step hit:h1 destroy");  // one landing, one destroy, nothing after
    EXPECT_EQ(rt->count<t_hole>(), 2);
}

TEST_F(frame, RemovedOtherTakesNoResponseAndNoLaterEvent) {
    enter();
    auto& p1 = make<t_pad>("p1", 500, 500, circle60());
    make<t_pad>("p2", 500, 500, circle60());
    auto& m = make<t_mover>("m", 500, 500, circle60());
    (void)p1;
    m.hit = [&](t_rec&, engine::instance& o) {
        // The first response removes the second pad: it must not be answered.
        for (auto* p : rt->each<t_pad>())
            if (p != &o) p->destroy();
    };
    trace().clear();
    rt->step_frame();
    EXPECT_EQ(joined(of("m")), "step hit:p1 end_step draw draw_gui");
    EXPECT_EQ(joined(of("p2")), "step destroy");
}

TEST_F(frame, MotionAddsGravityBeforeTheMoveAndKeepsPreviousPosition) {
    enter();
    auto& b = rec("b", 100, 100);
    b.gravity = 1.6;
    b.vspeed = 0;
    b.step = [](t_rec& r) { r.x += 10; };  // a step move counts for the previous position
    rt->step_frame();
    EXPECT_DOUBLE_EQ(b.vspeed, 1.6);
    EXPECT_DOUBLE_EQ(b.y, 101.6);
    EXPECT_DOUBLE_EQ(b.xprevious, 110);
    EXPECT_DOUBLE_EQ(b.yprevious, 100);
    rt->step_frame();
    EXPECT_DOUBLE_EQ(b.vspeed, 3.2);
    EXPECT_NEAR(b.y, 104.8, 1e-9);
    EXPECT_DOUBLE_EQ(b.xstart, 100);
}

TEST_F(frame, LeavingTheRoomEveryFrameOutsideBeforeCollisions) {
    enter();
    auto& b = make<t_mover>("b", 600, 2700, circle60());
    b.vspeed = 100;
    int outside = 0;
    b.outside = [&](t_rec&) { ++outside; };
    rt->step_frame();  // box 2770..2830: wholly below the room
    EXPECT_EQ(outside, 1);
    rt->step_frame();
    EXPECT_EQ(outside, 2);
    b.outside = [&](t_rec& r) {
        ++outside;
        r.x = r.xstart;
        r.y = r.ystart;
    };
    rt->step_frame();
    EXPECT_EQ(outside, 3);
    EXPECT_DOUBLE_EQ(b.y, 2700);
    EXPECT_DOUBLE_EQ(b.vspeed, 100);  // speeds unchanged
    // A box that still touches the room is inside.
    auto& c = make<t_rec>("c", -29, 100, circle60());
    int c_out = 0;
    c.outside = [&](t_rec&) { ++c_out; };
    rt->step_frame();
    EXPECT_EQ(c_out, 0);
}

TEST_F(frame, AnimationAdvancesAndWrapsAfterTheEndStep) {
    enter();
    auto& a = make<t_rec>("a", 0, 0, box100());
    a.image_speed = 1.5;
    double at_end_step = -1;
    a.end_step = [&](t_rec& r) { at_end_step = r.image_index; };
    rt->step_frame();
    EXPECT_DOUBLE_EQ(at_end_step, 0);
    EXPECT_DOUBLE_EQ(a.image_index, 1.5);
    rt->step_frame();
    rt->step_frame();
    EXPECT_DOUBLE_EQ(a.image_index, 0.5);  // 4.5 wraps over the 4 frames
}

// ---------------------------------------------------------------- drawing

TEST_F(frame, DrawOrderByDepthThenCreationAndInvisibleGetNoDraw) {
    enter();
    rec("front", 0, 0, -10);
    rec("back", 0, 0, 10);
    rec("mid1", 0, 0, 0);
    rec("mid2", 0, 0, 0);
    rec("hidden", 0, 0, 5).visible = false;
    trace().clear();
    rt->step_frame();
    std::vector<std::string> draws;
    for (const auto& e : trace())
        if (e.ends_with(":draw")) draws.push_back(e.substr(0, e.size() - 5));
    EXPECT_EQ(joined(draws), "back mid1 mid2 front");
    EXPECT_EQ(joined(of("hidden")), "step end_step");
}

// ---------------------------------------------------------------- alarms

TEST_F(frame, AlarmSetInFrameFFiresInFramePlusN) {
    enter();
    auto& a = rec("a");
    rt->step_frame();  // frame 1
    a.alarm[3] = 4;    // set between frames 1 and 2: counts from frame 1
    EXPECT_EQ(a.alarm[3], 4);
    std::vector<std::int64_t> fired;
    a.alarm_fn = [&](t_rec&, int n) {
        if (n == 3) fired.push_back(rt->frame());
    };
    for (int i = 0; i < 6; ++i) rt->step_frame();
    EXPECT_EQ(fired, std::vector<std::int64_t>{5});
    EXPECT_EQ(a.alarm[3], -1);
}

TEST_F(frame, AlarmReadsFramesLeftAndZeroOrBelowDisarms) {
    enter();
    auto& a = rec("a");
    a.alarm[0] = 3;
    rt->step_frame();
    EXPECT_EQ(a.alarm[0], 2);
    a.alarm[0] = 0;
    EXPECT_EQ(a.alarm[0], -1);
    a.alarm[1] = -5;
    EXPECT_EQ(a.alarm[1], -1);
    a.alarm[2] = 6000000;  // the lever's parked countdown
    EXPECT_EQ(a.alarm[2], 6000000);
    for (int i = 0; i < 5; ++i) rt->step_frame();
    EXPECT_EQ(joined(of("a")).find("alarm"), std::string::npos);
}

TEST_F(frame, AlarmReArmedInItsOwnEventIsPeriodic) {
    enter();
    auto& a = rec("a");
    a.alarm[0] = 5;
    std::vector<std::int64_t> fired;
    a.alarm_fn = [&](t_rec& r, int) {
        fired.push_back(rt->frame());
        r.alarm[0] = 5;
    };
    for (int i = 0; i < 16; ++i) rt->step_frame();
    EXPECT_EQ(fired, (std::vector<std::int64_t>{5, 10, 15}));
}

TEST_F(frame, AlarmsFireInIncreasingNumberAndInstancesInCreationOrder) {
    enter();
    auto& a = rec("a");
    auto& b = rec("b");
    b.alarm[0] = 2;
    a.alarm[2] = 2;
    a.alarm[1] = 2;
    rt->step_frame();
    trace().clear();
    rt->step_frame();
    std::vector<std::string> alarms;
    for (const auto& e : trace())
        if (e.find(":alarm") != std::string::npos) alarms.push_back(e);
    EXPECT_EQ(joined(alarms), "a:alarm1 a:alarm2 b:alarm0");
}

TEST_F(frame, AlarmSetDuringTheAlarmPhaseOnALaterInstanceStillWaits) {
    enter();
    auto& a = rec("a");
    auto& b = rec("b");
    a.alarm[0] = 1;
    std::int64_t b_fired = -1;
    a.alarm_fn = [&](t_rec&, int) { b.alarm[4] = 1; };  // b is visited later in this same phase
    b.alarm_fn = [&](t_rec&, int) { b_fired = rt->frame(); };
    rt->step_frame();  // frame 1: a's alarm fires and arms b
    EXPECT_EQ(b_fired, -1);
    rt->step_frame();
    EXPECT_EQ(b_fired, 2);
}

TEST_F(frame, AlarmSetInAnAsynchronousEventCountsFromTheFrameItOpens) {
    enter();
    auto& a = rec("a");
    a.ads = true;
    a.ad_hook = [](t_rec& r) { r.alarm[0] = 1; };
    std::int64_t fired = -1;
    a.alarm_fn = [&](t_rec&, int) { fired = rt->frame(); };
    rt->step_frame();
    rt->queue_ad_event({engine::ad_callback::initialized});
    rt->step_frame();  // frame 2 opens with the event: armed for frame 3
    EXPECT_EQ(fired, -1);
    rt->step_frame();
    EXPECT_EQ(fired, 3);
}

TEST_F(frame, DeactivatedInstancesAlarmsStandStill) {
    enter();
    auto& a = rec("a");
    a.alarm[0] = 3;
    rt->step_frame();  // frame 1: 2 left
    rt->deactivate(a);
    EXPECT_EQ(a.alarm[0], 2);
    trace().clear();
    for (int i = 0; i < 10; ++i) rt->step_frame();
    EXPECT_EQ(a.alarm[0], 2);
    EXPECT_TRUE(of("a").empty());
    rt->activate_all();
    EXPECT_EQ(a.alarm[0], 2);
    std::int64_t fired = -1;
    a.alarm_fn = [&](t_rec&, int) { fired = rt->frame(); };
    rt->step_frame();
    rt->step_frame();
    EXPECT_EQ(fired, 13);
}

TEST_F(frame, RoomChangeDropsTheAlarmsOfTheRoomsInstancesButNotPersistentOnes) {
    enter("t_room_a");
    engine::room_def b;
    b.name = "t_room_b";
    engine::register_room(b);
    auto& keep = rec("keep");
    keep.persistent = true;
    keep.alarm[0] = 3;
    auto& gone = rec("gone");
    gone.alarm[0] = 3;
    rt->goto_room("t_room_b");
    rt->step_frame();  // frame 1; the change happens at its end
    EXPECT_EQ(rt->room(), "t_room_b");
    trace().clear();
    rt->step_frame();
    rt->step_frame();
    EXPECT_EQ(joined(of("keep")), "step end_step draw draw_gui alarm0 step end_step draw draw_gui");
    EXPECT_TRUE(of("gone").empty());
}

// ---------------------------------------------------------------- activation

TEST_F(frame, DeactivatedInstanceGetsNothingAndIsInvisibleToQueries) {
    enter();
    auto& p = make<t_pad>("p", 500, 500, circle60());
    make<t_mover>("m", 500, 500, circle60());
    rt->deactivate(p);
    EXPECT_FALSE(rt->exists<t_pad>());
    EXPECT_FALSE(rt->exists(p.id));
    EXPECT_EQ(rt->nearest<t_pad>(500, 500), nullptr);
    trace().clear();
    rt->step_frame();
    EXPECT_TRUE(of("p").empty());
    EXPECT_EQ(joined(of("m")), "step end_step draw draw_gui");
    EXPECT_EQ(rt->all_instances_including_inactive().size(), 2u);
}

TEST_F(frame, ActivatedDuringStepIsHitThatFrameAndStepsNextFrame) {
    enter();
    // Pins far from the mover's box stay asleep; the ones its region touches wake.
    auto& near_pin = make<t_pad>("near", 700, 500, circle60());
    auto& far_pin = make<t_pad>("far", 1000, 500, circle60());
    auto& m = make<t_mover>("m", 650, 500, circle60());
    rt->deactivate(near_pin);
    rt->deactivate(far_pin);
    m.step = [&](t_rec& r) { rt->activate_region(r.x - 110, r.y - 110, 400, 400); };
    trace().clear();
    rt->step_frame();
    EXPECT_EQ(joined(of("near")), "end_step draw draw_gui");  // no step this frame
    EXPECT_EQ(joined(of("m")), "step hit:near end_step draw draw_gui");
    EXPECT_TRUE(of("far").empty());  // box starts at 970: outside 540..940
    trace().clear();
    rt->step_frame();
    EXPECT_EQ(of("near").front(), "step");
}

TEST_F(frame, RegionActivationCountsTouchingBoxes) {
    enter();
    auto& p = make<t_pad>("p", 130, 100, circle60());  // box 100..160
    rt->deactivate(p);
    rt->activate_region(0, 0, 99.5, 200);
    EXPECT_FALSE(p.active());
    rt->activate_region(0, 0, 100, 200);  // touches the left edge
    EXPECT_TRUE(p.active());
}

}  // namespace

namespace {

class frame_caches : public engine_test {};

std::vector<std::string> draws_of_frame(engine::runtime& rt) {
    trace().clear();
    rt.step_frame();
    std::vector<std::string> out;
    for (const auto& e : trace())
        if (e.ends_with(":draw")) out.push_back(e.substr(0, e.size() - 5));
    return out;
}

TEST_F(frame_caches, DrawOrderFollowsDepthsChangedCreatedAndRemovedBetweenFrames) {
    enter();
    auto& a = rec("a", 0, 0, 5);
    auto& b = rec("b", 0, 0, 0);
    rec("c", 0, 0, -5);
    EXPECT_EQ(joined(draws_of_frame(*rt)), "a b c");
    a.depth = -10;  // a goes to the front
    EXPECT_EQ(joined(draws_of_frame(*rt)), "b c a");
    rec("d", 0, 0, 0);  // equal depths draw in creation order
    EXPECT_EQ(joined(draws_of_frame(*rt)), "b d c a");
    // Made during a step: it joins from the next phase, so it is drawn in the same frame.
    b.step = [&](t_rec& self) {
        if (!rt->exists<t_pad>()) make<t_pad>("e", 0, 0).depth = 1;
        self.step = nullptr;
    };
    EXPECT_EQ(joined(draws_of_frame(*rt)), "e b d c a");
    b.destroy();
    a.depth = 100;
    EXPECT_EQ(joined(draws_of_frame(*rt)), "a e d c");
}

TEST_F(frame_caches, MoversFindTheirPiecesAmongManyInCreationOrderWhereverTheyMoved) {
    enter();
    // A field of pads, created right to left so that creation order is not the order in space.
    std::vector<t_pad*> pads;
    for (int k = 0; k < 200; ++k) {
        auto& p = make<t_pad>("p" + std::to_string(k), 1150 - (k % 20) * 55, 100 + (k / 20) * 100, circle60());
        p.quiet = true;
        pads.push_back(&p);
    }
    auto& near_a = make<t_pad>("na", 620, 1500, circle60());
    auto& near_b = make<t_pad>("nb", 580, 1500, circle60());
    auto& far = make<t_pad>("far", 100, 2600, circle60());
    auto& m = make<t_mover>("m", 600, 1500, circle60());
    trace().clear();
    rt->step_frame();
    EXPECT_EQ(joined(of("m")), "step hit:na hit:nb end_step draw draw_gui");
    // Pieces moved by code between frames are met where they are now.
    far.x = 630;
    far.y = 1510;
    near_a.x = 2000;
    trace().clear();
    rt->step_frame();
    EXPECT_EQ(joined(of("m")), "step hit:nb hit:far end_step draw draw_gui");
    // And a pad of the field, wherever it came from.
    pads[37]->x = 600;  // from (235, 200)
    pads[37]->y = 1470;
    pads[37]->quiet = false;
    trace().clear();
    rt->step_frame();
    EXPECT_EQ(joined(of("m")), "step hit:p37 hit:nb hit:far end_step draw draw_gui");
    (void)near_b;
}

TEST_F(frame_caches, AResponseThatMovesTheMoverMeetsThePiecesWhereItWentInTheSameFrame) {
    enter();
    make<t_pad>("here", 500, 500, circle60());
    make<t_pad>("there", 1500 - 400, 2000, circle60());
    auto& m = make<t_mover>("m", 500, 500, circle60());
    m.hit = [](t_rec& r, engine::instance& o) {
        if (o.is<t_pad>() && static_cast<t_pad&>(o).tag == "here") {
            r.x = 1100;
            r.y = 2000;
        }
    };
    trace().clear();
    rt->step_frame();
    EXPECT_EQ(joined(of("m")), "step hit:here hit:there end_step draw draw_gui");
}

}  // namespace
