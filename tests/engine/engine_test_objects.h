/*
 * Gives the engine tests a recorder object, a few collision types built on it, a counting canvas
 * and a fixture that owns a fresh runtime. A test enters a room, creates tagged recorders, steps
 * frames and then compares the entries of one tag with the expected text. The trace is shared by
 * all recorders, so it also shows the order between instances, and a test usually clears it after
 * its setup. Hooks let a test act from inside an event.
 */
#pragma once
// Small objects for the engine's own tests: each records what happens to it in one trace.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace etest {

std::vector<std::string>& trace();
std::string joined(const std::vector<std::string>& v);

// Registers the test sprites once: a 60 px circle, a 100 px box, an empty mask.
void register_test_sprites();
const engine::sprite_def* circle60();
const engine::sprite_def* box100();
const engine::sprite_def* mask_none();

// A recorder: every event adds "tag:event" to the trace; hooks let a test act in an event.
class t_rec : public engine::instance {
    ENGINE_OBJECT(t_rec)
    std::string tag = "r";
    // This number and the two texts moding and tag are what fields() shows to a visitor.
    double idd = 0;
    std::string moding;
    // The first three are the answers to handles_ads, handles_system and handles_web. With keys
    // off, key releases leave no entry; quiet silences every entry, but the hooks still run.
    bool ads = false, sys = false, web = false, keys = false, quiet = false;
    // An empty hook is skipped. A set one runs after its event has been recorded, so whatever it
    // adds to the trace follows that entry.
    std::function<void(t_rec&)> ad_hook, step, end_step, game_start, destroyed, outside, pressed, released;
    std::function<void(t_rec&, int)> alarm_fn;
    std::function<void(t_rec&, engine::instance&)> hit;
    // Whole events are kept here because the trace holds only the callback name or the status.
    std::vector<engine::ad_event> ad_events;
    std::vector<engine::system_event> sys_events;
    std::vector<engine::web_event> web_events;

    void rec(const std::string& e) {
        if (!quiet) trace().push_back(tag + ":" + e);
    }
    void fields(engine::field_visitor& v) override {
        v.num("idd", idd);
        v.text("moding", moding);
        v.text("tag", tag);
    }
    // Runs inside the runtime's create call, before the caller can set a tag, so the entry reads
    // "r:create" whatever the tag becomes later.
    void on_create() override { rec("create"); }
    void on_destroy() override {
        rec("destroy");
        if (destroyed) destroyed(*this);
    }
    void on_step() override {
        rec("step");
        if (step) step(*this);
    }
    void on_end_step() override {
        rec("end_step");
        if (end_step) end_step(*this);
    }
    void on_alarm(int n) override {
        rec("alarm" + std::to_string(n));
        if (alarm_fn) alarm_fn(*this, n);
    }
    // The entry comes first and the sprite is then drawn through draw_self, since this override
    // takes the place of the inherited draw event.
    void on_draw(engine::canvas& c) override {
        rec("draw");
        draw_self(c);
    }
    void on_draw_gui(engine::canvas&) override { rec("draw_gui"); }
    void on_game_start() override {
        rec("game_start");
        if (game_start) game_start(*this);
    }
    void on_outside_room() override {
        rec("outside");
        if (outside) outside(*this);
    }
    void on_mouse_leave() override { rec("leave"); }
    void on_pressed() override {
        rec("pressed");
        if (pressed) pressed(*this);
    }
    void on_global_pressed() override { rec("global_pressed"); }
    void on_held() override { rec("held"); }
    void on_global_held() override { rec("global_held"); }
    void on_released() override {
        rec("released");
        if (released) released(*this);
    }
    void on_global_released() override { rec("global_released"); }
    void on_key_release(engine::key k) override {
        if (keys) rec("key" + std::to_string(static_cast<int>(k)));
    }
    bool handles_ads() const override { return ads; }
    void on_ad(const engine::ad_event& e) override {
        ad_events.push_back(e);
        rec(std::string("ad:") + engine::ad_callback_name(e.kind));
        if (ad_hook) ad_hook(*this);
    }
    bool handles_system() const override { return sys; }
    void on_system(const engine::system_event& e) override {
        sys_events.push_back(e);
        rec("system");
    }
    bool handles_web() const override { return web; }
    void on_web(const engine::web_event& e) override {
        web_events.push_back(e);
        rec("web" + std::to_string(e.status));
    }
    void on_collision(engine::instance& other) override {
        // The other side may be an object that is no recorder and has no tag; its object name is
        // recorded instead. Meeting a recorder tagged pad gives "hit:pad".
        auto* o = dynamic_cast<t_rec*>(&other);
        rec("hit:" + (o ? o->tag : other.object_name()));
        if (hit) hit(*this, other);
    }
};

// Pieces a mover can meet, each its own object.
class t_wall : public t_rec {
    // Nothing is added to t_rec but a type of its own, which is what collision_types tells pieces
    // apart by.
    ENGINE_OBJECT(t_wall)
};
class t_pad : public t_rec {
    ENGINE_OBJECT(t_pad)
};
class t_hole : public t_rec {
    ENGINE_OBJECT(t_hole)
};

// A mover whose responses run by object: walls, then pads, then holes (holes last).
class t_mover : public t_rec {
    ENGINE_OBJECT(t_mover)
    std::span<const engine::object_type* const> collision_types() const override {
        // The order of this list is the order of the responses, not the order in which the pieces
        // were created. The array is static because the span returned does not own it.
        static const std::array<const engine::object_type*, 3> order = {
            &engine::type_of<t_wall>(), &engine::type_of<t_pad>(), &engine::type_of<t_hole>()};
        return order;
    }
};

// A canvas that counts what it is asked to do.
class counting_canvas : public engine::null_canvas {
public:
    // Sprite names in the order of the calls, so a sprite loaded twice is listed twice.
    std::vector<std::string> loaded, unloaded;
    int layers = 0, sprites = 0;
    void load_sprite(const engine::sprite_def* s) override { loaded.push_back(s->name); }
    void unload_sprite(const engine::sprite_def* s) override { unloaded.push_back(s->name); }
    void begin_layer(bool, int, int) override { ++layers; }
    void sprite(const engine::sprite_def*, double, double, double, double, double, double, int, double) override {
        ++sprites;
    }
};

// A fresh runtime per test, with the frame clock; the trace is cleared.
class engine_test : public ::testing::Test {
protected:
    std::unique_ptr<engine::runtime> rt;
    // Borrowed pointers: the runtime owns both objects, so they are good only until TearDown
    // resets it.
    engine::simulated_ads* ads = nullptr;
    engine::fake_web_transport* web = nullptr;

    void SetUp() override {
        register_test_sprites();
        engine::set_log_capture(true);
        engine::clear_captured_log();
        engine::runtime_options o;
        o.frame_clock = true;
        auto a = std::make_unique<engine::simulated_ads>(engine::ads_mode::fill);
        // The plain pointer is taken before the move, which leaves the unique_ptr empty.
        ads = a.get();
        o.ads = std::move(a);
        auto w = std::make_unique<engine::fake_web_transport>();
        web = w.get();
        o.web = std::move(w);
        rt = std::make_unique<engine::runtime>(std::move(o));
        // Comes last, so nothing recorded during setup reaches the test.
        trace().clear();
    }
    void TearDown() override {
        // The runtime goes before the trace is cleared, so entries made while it shuts down are
        // cleared too.
        rt.reset();
        trace().clear();
    }
    // An empty room to play in.
    void enter(const std::string& name = "t_empty", int w = 1200, int h = 2732) {
        // Registers the room under the given name and starts it at once; a test that needs a
        // second room registers that one itself.
        engine::room_def d;
        d.name = name;
        d.width = w;
        d.height = h;
        engine::register_room(d);
        rt->start(name);
    }
    t_rec& rec(const std::string& tag, double x = 0, double y = 0, double depth = 0) {
        auto& r = rt->create<t_rec>(x, y, depth);
        // The tag is set after creation, so of(tag) does not list the create entry.
        r.tag = tag;
        return r;
    }
    // T has to derive from t_rec, because the tag is written here. Without a sprite argument
    // sprite_index is set to null.
    template <class T>
    T& make(const std::string& tag, double x, double y, const engine::sprite_def* spr = nullptr) {
        auto& r = rt->create<T>(x, y);
        r.tag = tag;
        r.sprite_index = spr;
        return r;
    }
    // Trace entries of one tag, in order.
    std::vector<std::string> of(const std::string& tag) const {
        std::vector<std::string> out;
        for (const auto& e : trace())
            if (e.rfind(tag + ":", 0) == 0) out.push_back(e.substr(tag.size() + 1));
        // The colon is part of the match, so tag "p1" does not pick up entries of "p12". Tag and
        // colon are cut off: "m:hit:pad" becomes "hit:pad".
        return out;
    }
};

}  // namespace etest
