#pragma once
// Instances of objects. Every object of the game is a class deriving from engine::instance,
// named exactly as the game names the object, declared with ENGINE_OBJECT(name) in its class
// body and registered with ENGINE_REGISTER_OBJECT(name) in its .cpp (so rooms can place it).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/canvas.h"
#include "engine/events.h"
#include "engine/fields.h"
#include "engine/input.h"
#include "engine/web.h"

namespace engine {

class instance;
class runtime;

// The events an object's class handles (overrides), so that each phase visits only the
// instances it has something for.
enum handled_event : unsigned {
    handles_step = 1u << 0,
    handles_end_step = 1u << 1,
    handles_draw_gui = 1u << 2,
    handles_mouse_leave = 1u << 3,
    handles_pressed = 1u << 4,
    handles_global_pressed = 1u << 5,
    handles_held = 1u << 6,
    handles_global_held = 1u << 7,
    handles_released = 1u << 8,
    handles_global_released = 1u << 9,
    handles_key_release = 1u << 10,
    handles_draw = 1u << 11,  // a draw event of its own that writes state, not one that only paints
    handles_everything = ~0u,
    handles_pointer = handles_mouse_leave | handles_pressed | handles_global_pressed | handles_held |
                      handles_global_held | handles_released | handles_global_released,
};

struct object_type {
    std::string name;
    int index = 0;  // dense index, for per-object lists
    std::type_index cls = typeid(void);  // the class the name belongs to
    std::function<std::unique_ptr<instance>()> factory;
    unsigned handles = handles_everything;  // handled_event bits
};
// Registering a name again with the same class gives the first registration; with another
// class it throws std::logic_error: one name, one class, or rooms and lookups by type would
// make whichever class came first. Without `handles` every event is assumed handled.
const object_type& register_object(const char* name, std::type_index cls,
                                   std::function<std::unique_ptr<instance>()> factory,
                                   unsigned handles = handles_everything);
const object_type* find_object(std::string_view name);  // nullptr when unknown

// The handled_event bits of class T: an event counts as handled when T or a base between it
// and instance declares the handler (&T::f then names a member of that class, not of instance).
template <class T>
constexpr unsigned handled_events_of();

template <class T>
const object_type& type_of() {
    static const object_type& t = register_object(
        T::engine_object_name, typeid(T), [] { return std::make_unique<T>(); }, handled_events_of<T>());
    return t;
}

struct bbox {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// alarm[i] = n arms alarm i to fire n frames from now (n <= 0 disarms); reading gives the
// frames left, or -1 when unarmed.
class alarm_set {
public:
    class ref {
    public:
        ref(alarm_set& s, int i) : s_(s), i_(i) {}
        ref& operator=(double n) { s_.set(i_, n); return *this; }
        ref& operator=(const ref& o) { s_.set(i_, o.s_.get(o.i_)); return *this; }
        ref& operator-=(double n) { int v = s_.get(i_); if (v > 0) s_.set(i_, v - n); return *this; }
        ref& operator+=(double n) { int v = s_.get(i_); s_.set(i_, (v > 0 ? v : 0) + n); return *this; }
        operator int() const { return s_.get(i_); }
    private:
        alarm_set& s_;
        int i_;
    };
    ref operator[](int i) { return ref(*this, i); }
    int operator[](int i) const { return get(i); }
    void set(int i, double n);
    int get(int i) const;
    void clear();

    // Engine side: absolute frame at which each alarm fires (-1 unarmed); after writing `at`
    // directly, refresh() keeps `next` right.
    std::int64_t next = -1;  // the earliest armed alarm's frame, -1 when none is armed
    instance* owner = nullptr;
    std::array<std::int64_t, 12> at;
    void refresh();
    alarm_set() { at.fill(-1); }
};

class instance {
public:
    instance();
    virtual ~instance() = default;
    instance(const instance&) = delete;
    instance& operator=(const instance&) = delete;

    virtual const object_type& type() const = 0;
    const std::string& object_name() const { return type().name; }

    // Built-in fields. Declared in the order the frame's phases read them, with the engine's own
    // flags first: every phase visits every instance, so what it reads sits in a cache line or two.
private:
    friend class runtime;
    friend class alarm_set;
    enum : unsigned char { no_step = 1, no_end_step = 2, no_draw_gui = 4, draws_only_itself = 8 };
    unsigned char unhandled_ = 0;  // events whose empty default ran
    bool removed_ = false;
    bool active_ = true;
    bool fresh_ = true;  // created during the current phase: joins from the next one
    bool was_over_ = false;
    bool collider_ = false;  // has collision_types(): visited by the collision phase

public:
    bool visible = true;
    bool solid = false;
    double depth = 0;

private:
    double sorted_depth_ = 0;  // the depth the draw order was sorted by

public:
    double x = 0, y = 0;
    double hspeed = 0, vspeed = 0, gravity = 0;
    double xprevious = 0, yprevious = 0;
    double image_index = 0, image_speed = 1;
    const sprite_def* sprite_index = nullptr;
    const sprite_def* mask_index = nullptr;  // nullptr: the sprite's own shape
    double image_xscale = 1, image_yscale = 1, image_angle = 0;

private:
    // The bounding box of the last geometry asked for (pins ask every frame and never move).
    mutable bbox bb_cache_;
    mutable double bb_key_[5] = {0, 0, 0, 0, 0};
    mutable const void* bb_spr_ = nullptr;
    mutable bool bb_valid_ = false;
    bbox frame_box_{};  // the box the collision phase knows it by

public:
    alarm_set alarm;
    std::int64_t id = 0;  // unique for the run, never reused
    double xstart = 0, ystart = 0;
    int image_blend = c_white;
    double image_alpha = 1;
    bool persistent = false;  // outlives room changes

    // Events (empty by default; override only what the object handles). The engine stops
    // calling a step, end step or screen-layer draw whose empty default has run once (the
    // object does not handle it), so an override never calls these defaults.
    virtual void on_create() {}
    virtual void on_destroy() {}
    virtual void on_step() { unhandled_ |= no_step; }
    virtual void on_end_step() { unhandled_ |= no_end_step; }
    virtual void on_alarm(int /*n*/) {}
    virtual void on_draw(canvas& c) { draw_self(c); }  // room layer
    virtual void on_draw_gui(canvas& /*c*/) { unhandled_ |= no_draw_gui; }  // screen-fixed layer
    virtual void on_game_start() {}
    virtual void on_outside_room() {}
    // Collision with an instance of one of collision_types(), which lists the other objects in
    // the order their responses run. `other` is the touched instance. The list is read when the
    // instance is created (after its create event): keep it fixed for the instance's life.
    virtual std::span<const object_type* const> collision_types() const { return {}; }
    virtual void on_collision(instance& /*other*/) {}
    // Pointer events, in this order within the input phase.
    virtual void on_mouse_leave() {}
    virtual void on_pressed() {}          // press on the instance
    virtual void on_global_pressed() {}   // press anywhere
    virtual void on_held() {}             // down over the instance
    virtual void on_global_held() {}
    virtual void on_released() {}         // release over the instance (wherever the press began)
    virtual void on_global_released() {}
    virtual void on_key_release(key /*k*/) {}
    // Asynchronous events; an object that handles a kind says so, so that events nobody handles
    // can be held for the next room.
    virtual bool handles_web() const { return false; }
    virtual void on_web(const web_event& /*e*/) {}
    virtual bool handles_ads() const { return false; }
    virtual void on_ad(const ad_event& /*e*/) {}
    virtual bool handles_system() const { return false; }
    virtual void on_system(const system_event& /*e*/) {}

    // Named fields (ids of the per-instance set-up, read by tests).
    virtual void fields(field_visitor& /*v*/) {}
    bool set_field(std::string_view name, double v);
    bool set_field_text(std::string_view name, const std::string& v);
    std::optional<double> get_field(std::string_view name);

    // Helpers.
    void draw_self(canvas& c);
    void destroy();  // instance_destroy(): runs on_destroy at once
    bool removed() const { return removed_; }
    bool active() const { return active_ && !removed_; }
    void set_sprite(std::string_view name);  // nullptr when unknown
    void set_mask(std::string_view name);
    const sprite_def* collision_sprite() const { return mask_index ? mask_index : sprite_index; }
    bbox bounding_box() const;
    bool contains_point(double px, double py) const;  // mask shape holds the point
    // contains_point, answered again without a test while neither the point nor the
    // instance's shape changed (the pointer phase asks every instance every frame).
    bool holds_pointer(double px, double py) const;
    bool meets(const instance& other) const;            // shapes overlap at current positions
    bool meets_rect(double x1, double y1, double x2, double y2) const;
    bool is(const object_type& t) const { return &type() == &t; }
    template <class T>
    bool is() const { return &type() == &type_of<T>(); }
    std::int64_t creation_order() const { return order_; }

private:
    std::int64_t order_ = 0;
    std::int64_t deactivated_at_ = -1;
    std::size_t sleep_slot_ = 0;  // index in the runtime's list of deactivated instances
    // The last pointer test: the point, the shape it was made against, its answer.
    mutable double hit_key_[7] = {0, 0, 0, 0, 0, 0, 0};
    mutable const void* hit_spr_ = nullptr;
    mutable bool hit_valid_ = false, hit_over_ = false;
};

template <class T>
constexpr unsigned handled_events_of() {
    unsigned h = 0;
#define ENGINE_HANDLED_BIT(fn, bit) \
    if constexpr (!std::is_same_v<decltype(&T::fn), decltype(&instance::fn)>) h |= (bit);
    ENGINE_HANDLED_BIT(on_step, handles_step)
    ENGINE_HANDLED_BIT(on_end_step, handles_end_step)
    ENGINE_HANDLED_BIT(on_draw_gui, handles_draw_gui)
    ENGINE_HANDLED_BIT(on_mouse_leave, handles_mouse_leave)
    ENGINE_HANDLED_BIT(on_pressed, handles_pressed)
    ENGINE_HANDLED_BIT(on_global_pressed, handles_global_pressed)
    ENGINE_HANDLED_BIT(on_held, handles_held)
    ENGINE_HANDLED_BIT(on_global_held, handles_global_held)
    ENGINE_HANDLED_BIT(on_released, handles_released)
    ENGINE_HANDLED_BIT(on_global_released, handles_global_released)
    ENGINE_HANDLED_BIT(on_key_release, handles_key_release)
    ENGINE_HANDLED_BIT(on_draw, handles_draw)
#undef ENGINE_HANDLED_BIT
    // A class whose draw event only paints (it reads the game and writes nothing the game or
    // its other events read) says so with `static constexpr bool draw_only_paints = true;`:
    // a canvas that shows nothing then leaves it out, as it does the built-in sprite draw.
    if constexpr (requires { T::draw_only_paints; })
        if (T::draw_only_paints) h &= ~handles_draw;
    return h;
}

}  // namespace engine

#define ENGINE_OBJECT(cls)                                                            \
public:                                                                               \
    static constexpr const char* engine_object_name = #cls;                          \
    const ::engine::object_type& type() const override { return ::engine::type_of<cls>(); }

#define ENGINE_REGISTER_OBJECT(cls) \
    [[maybe_unused]] static const ::engine::object_type& engine_registered_##cls = ::engine::type_of<cls>();
