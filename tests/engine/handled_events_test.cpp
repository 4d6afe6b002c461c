// Each phase visits only the instances whose object handles its event: objects that override
// a few handlers must still get exactly those, in creation order among every other instance.
#include "tests/engine/engine_test_objects.h"

using namespace etest;
using engine::pointer_event;

namespace {

// Records under its tag, like t_rec, but overrides only what its name says.
class t_base : public engine::instance {
public:
    std::string tag;
    void rec(const std::string& e) { trace().push_back(tag + ":" + e); }
};
class t_stepper : public t_base {
    ENGINE_OBJECT(t_stepper)
    void on_step() override { rec("step"); }
};
class t_end_stepper : public t_base {
    ENGINE_OBJECT(t_end_stepper)
    void on_end_step() override { rec("end_step"); }
};
class t_leaver : public t_base {
    ENGINE_OBJECT(t_leaver)
    void on_mouse_leave() override { rec("leave"); }
};
class t_presser : public t_base {
    ENGINE_OBJECT(t_presser)
    void on_pressed() override { rec("pressed"); }
};
class t_releaser : public t_base {
    ENGINE_OBJECT(t_releaser)
    void on_released() override { rec("released"); }
    void on_global_released() override { rec("global_released"); }
};
class t_holder : public t_base {
    ENGINE_OBJECT(t_holder)
    void on_held() override { rec("held"); }
};
class t_global_holder : public t_base {
    ENGINE_OBJECT(t_global_holder)
    void on_global_held() override { rec("global_held"); }
};
class t_keyer : public t_base {
    ENGINE_OBJECT(t_keyer)
    void on_key_release(engine::key) override { rec("key"); }
};
class t_gui : public t_base {
    ENGINE_OBJECT(t_gui)
    void on_draw_gui(engine::canvas&) override { rec("draw_gui"); }
};
// Handles what its base handles, declaring nothing itself.
class t_stepper_child : public t_stepper {
    ENGINE_OBJECT(t_stepper_child)
};
class t_silent : public t_base {
    ENGINE_OBJECT(t_silent)
};

class handled : public engine_test {
protected:
    template <class T>
    T& put(const std::string& tag, double x = 600, double y = 600) {
        auto& i = rt->create<T>(x, y);
        i.tag = tag;
        i.sprite_index = box100();
        return i;
    }
    std::string frame() {
        trace().clear();
        rt->step_frame();
        return joined(trace());
    }
};

TEST(handled_events, AClassHandlesWhatItOrABaseOverrides) {
    using namespace engine;
    EXPECT_EQ(handled_events_of<t_stepper>(), unsigned{handles_step});
    EXPECT_EQ(handled_events_of<t_stepper_child>(), unsigned{handles_step});
    EXPECT_EQ(handled_events_of<t_releaser>(), unsigned{handles_released | handles_global_released});
    EXPECT_EQ(handled_events_of<t_silent>(), 0u);
    EXPECT_EQ(type_of<t_keyer>().handles, unsigned{handles_key_release});
    const unsigned everything = handled_events_of<t_rec>();
    for (unsigned bit : {handles_step, handles_end_step, handles_draw_gui, handles_mouse_leave, handles_pressed,
                         handles_global_pressed, handles_held, handles_global_held, handles_released,
                         handles_global_released, handles_key_release})
        EXPECT_TRUE(everything & bit) << bit;
}

TEST_F(handled, StepsAndEndStepsInCreationOrderAmongEveryOtherInstance) {
    enter();
    put<t_stepper>("a");
    put<t_silent>("quiet");
    rec("b");
    put<t_end_stepper>("c");
    put<t_stepper_child>("d");
    frame();  // everything settles in
    std::string f = frame();
    EXPECT_EQ(f, "a:step b:step d:step b:end_step c:end_step b:draw b:draw_gui");
}

TEST_F(handled, AnInstanceCreatedInTheStepJoinsFromTheNextPhaseAndARemovedOneIsSkipped) {
    enter();
    auto& maker = rec("maker");
    t_stepper* made = nullptr;
    put<t_stepper>("doomed");
    maker.step = [&](t_rec& self) {
        if (!made) made = &put<t_stepper>("made");
        self.step = nullptr;
    };
    auto& killer = rec("killer");
    killer.step = [&](t_rec& self) {
        for (auto* i : rt->each<t_stepper>())
            if (i->tag == "doomed") i->destroy();
        self.step = nullptr;
    };
    frame();
    std::string f = frame();
    EXPECT_NE(f.find("made:step"), std::string::npos);
    EXPECT_EQ(f.find("doomed:step"), std::string::npos);
}

TEST_F(handled, ALeaveWhileThePointerIsUpAndHoversOffOrThePieceMovesAway) {
    enter();
    auto& l = put<t_leaver>("l");  // box 550..650
    rt->input.queue_pointer({pointer_event::move, 600, 600});
    EXPECT_EQ(frame(), "");
    rt->input.queue_pointer({pointer_event::move, 900, 900});  // hovers off, no button
    EXPECT_EQ(frame(), "l:leave");
    rt->input.queue_pointer({pointer_event::move, 600, 600});
    EXPECT_EQ(frame(), "");
    l.x = 200;  // moves away under the still pointer
    EXPECT_EQ(frame(), "l:leave");
    EXPECT_EQ(frame(), "");
}

TEST_F(handled, OwnPointerEventsOnlyOverTheShapeAndGlobalOnesEverywhere) {
    enter();
    put<t_presser>("p_on");
    put<t_presser>("p_off", 200, 200);
    put<t_holder>("h");
    put<t_global_holder>("g", 200, 200);
    put<t_releaser>("r_off", 200, 200);
    put<t_releaser>("r_on");
    put<t_leaver>("l", 200, 200);
    rt->input.queue_pointer({pointer_event::down, 600, 600});
    EXPECT_EQ(frame(), "p_on:pressed h:held g:global_held");
    EXPECT_EQ(frame(), "h:held g:global_held");
    rt->input.queue_pointer({pointer_event::move, 610, 600});
    EXPECT_EQ(frame(), "h:held g:global_held");
    rt->input.queue_pointer({pointer_event::up, 610, 600});
    EXPECT_EQ(frame(), "r_off:global_released r_on:released r_on:global_released");
    EXPECT_EQ(frame(), "");
}

TEST_F(handled, KeysAndScreenLayerDrawsReachOnlyTheirHandlersInOrder) {
    enter();
    put<t_keyer>("k1");
    put<t_silent>("s");
    auto& gui = put<t_gui>("gui");
    put<t_keyer>("k2");
    frame();
    rt->key_typed(engine::key::enter);
    EXPECT_EQ(frame(), "k1:key k2:key gui:draw_gui");
    gui.visible = false;
    EXPECT_EQ(frame(), "");
}

// An object registered without saying what it handles gets every event, as before.
class t_named : public t_base {
public:
    const engine::object_type* t = nullptr;
    const engine::object_type& type() const override { return *t; }
    void on_step() override { rec("step"); }
    void on_global_pressed() override { rec("global_pressed"); }
};

TEST_F(handled, AnObjectRegisteredWithoutItsEventsGetsThemAll) {
    enter();
    static const engine::object_type* t = nullptr;
    if (!t)
        t = &engine::register_object("t_named_everything", typeid(t_named), [] {
            auto p = std::make_unique<t_named>();
            p->t = t;
            return p;
        });
    EXPECT_EQ(t->handles, unsigned{engine::handles_everything});
    auto* i = static_cast<t_named*>(rt->create_by_name("t_named_everything", 600, 600));
    ASSERT_NE(i, nullptr);
    i->tag = "e";
    i->sprite_index = box100();
    frame();
    rt->input.queue_pointer({pointer_event::down, 600, 600});
    EXPECT_EQ(frame(), "e:global_pressed e:step");
}

}  // namespace

namespace {

// Setting the sprite or mask by the name already held keeps it; any other name, an unknown one,
// an empty one and a sprite registered later under a name asked for before are all found anew.
TEST_F(handled, SpriteAndMaskByNameAlwaysGiveTheRegisteredSprite) {
    enter();
    auto& r = rec("r");
    for (int k = 0; k < 2; ++k) {
        r.set_mask("t_box100");
        EXPECT_EQ(r.mask_index, box100());
        r.set_sprite("t_circle60");
        EXPECT_EQ(r.sprite_index, circle60());
    }
    r.set_mask("t_mask_none");
    EXPECT_EQ(r.mask_index, mask_none());
    r.set_mask("t_box100");
    EXPECT_EQ(r.mask_index, box100());
    r.set_mask("");
    EXPECT_EQ(r.mask_index, nullptr);
    r.set_sprite("t_not_yet_known");
    EXPECT_EQ(r.sprite_index, nullptr);
    engine::sprite_def late;
    late.name = "t_not_yet_known";
    const engine::sprite_def& d = engine::register_sprite(late);
    r.set_sprite("t_not_yet_known");
    EXPECT_EQ(r.sprite_index, &d);
    r.set_sprite("t_box100");
    EXPECT_EQ(r.sprite_index, box100());
}

}  // namespace

namespace {

// A canvas that records the sprites it is asked for and says whether it paints them.
class maybe_painting_canvas : public engine::null_canvas {
public:
    bool painting = true;
    int sprites = 0;
    bool paints() const override { return painting; }
    void sprite(const engine::sprite_def*, double, double, double, double, double, double, int, double) override {
        ++sprites;
    }
};

class t_painter : public t_base {
    ENGINE_OBJECT(t_painter)
    void on_draw(engine::canvas& c) override {
        rec("draw");
        draw_self(c);
    }
};

// Its draw event only paints, and says so.
class t_paint_only : public t_base {
    ENGINE_OBJECT(t_paint_only)
public:
    static constexpr bool draw_only_paints = true;
    void on_draw(engine::canvas& c) override {
        rec("draw");
        draw_self(c);
    }
};

TEST(canvas_paints, OnlyThePlainNullCanvasPaintsNothingUnlessItSaysSo) {
    engine::null_canvas plain;
    EXPECT_FALSE(plain.paints());
    counting_canvas counting;  // derived: it records what it is asked
    EXPECT_TRUE(counting.paints());
    maybe_painting_canvas quiet;
    quiet.painting = false;
    EXPECT_FALSE(quiet.paints());
}

// On a canvas that shows nothing, instances that only paint (their sprite, or a draw event
// declared paint-only) are left out of the draw; every other draw event of an object's own and
// every screen-layer draw still runs.
TEST_F(handled, APaintFreeCanvasSkipsOnlyTheDrawsThatOnlyPaint) {
    enter();
    maybe_painting_canvas c;
    rt->set_canvas(&c);
    put<t_silent>("plain");       // draws its sprite
    put<t_painter>("own");        // its own draw, then its sprite
    put<t_gui>("gui");            // its sprite, then its screen-layer draw
    put<t_paint_only>("paint");   // its own draw, declared paint-only, then its sprite
    frame();
    c.sprites = 0;
    EXPECT_EQ(frame(), "own:draw paint:draw gui:draw_gui");
    EXPECT_EQ(c.sprites, 4);
    c.painting = false;
    c.sprites = 0;
    EXPECT_EQ(frame(), "own:draw gui:draw_gui");
    EXPECT_EQ(c.sprites, 1);  // the own draw's
    c.painting = true;
    c.sprites = 0;
    EXPECT_EQ(frame(), "own:draw paint:draw gui:draw_gui");
    EXPECT_EQ(c.sprites, 4);
    rt->set_canvas(nullptr);
}

}  // namespace

namespace {

class order_canvas : public engine::null_canvas {
public:
    bool painting = true;
    std::vector<double> xs;  // where each sprite was asked for, in order
    bool paints() const override { return painting; }
    void sprite(const engine::sprite_def*, double, double x, double, double, double, double, int, double) override {
        xs.push_back(x);
    }
};

// Depths changed while nothing was painted still order the picture once painting starts.
TEST_F(handled, DepthsChangedWhileNothingIsPaintedOrderThePictureAfterwards) {
    enter();
    order_canvas c;
    rt->set_canvas(&c);
    auto& a = put<t_silent>("a", 1, 600);
    a.depth = 10;
    auto& b = put<t_silent>("b", 2, 600);
    b.depth = 5;
    auto& own = put<t_painter>("own", 3, 600);
    own.depth = 7;
    frame();
    EXPECT_EQ(c.xs, (std::vector<double>{1, 3, 2}));
    c.painting = false;
    frame();
    a.depth = 0;  // now in front of both
    own.depth = 1;
    c.xs.clear();
    EXPECT_EQ(frame(), "own:draw");
    EXPECT_EQ(c.xs, (std::vector<double>{3}));
    c.painting = true;
    c.xs.clear();
    frame();
    EXPECT_EQ(c.xs, (std::vector<double>{2, 3, 1}));
    rt->set_canvas(nullptr);
}

}  // namespace
