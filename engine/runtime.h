#pragma once
// The engine: the current room and its instances, the frame loop, queries, activation, and the
// services the game reaches (storage, INI, mixer, random, clock, input, web, adverts, texture
// groups, log). One runtime exists at a time; rt() reaches it from anywhere.
//
// A frame, phase by phase over every active instance in creation order (a phase walks the list
// as it stood when the phase began; an instance created during a phase joins from the next):
//  1. asynchronous events queued since the last frame (web, advert, system), in arrival order,
//     each to every instance that handles that kind (held when none does: see below);
//  2. alarms that reach zero, in increasing number per instance;
//  3. input: pointer events (leave, press on, press anywhere, held on, held anywhere, release on,
//     release anywhere), then key releases;
//  4. step;
//  5. motion: xprevious/yprevious = x/y, vspeed += gravity, x += hspeed, y += vspeed; then the
//     leaving-the-room event for every instance whose bounding box lies wholly outside the room;
//  6. collisions: every instance with collision_types(), moved or not; for each listed object in
//     order, each overlapping instance in creation order; the overlap is tested again before
//     each response; a solid other first puts the mover back at its previous position (once a
//     frame); a removed mover gets no further responses;
//  7. end step;  8. animation (image_index += image_speed);
//  9. draw: room layer by depth (higher first, equal depths in creation order), then the
//     screen-fixed layer by depth; then the advert overlay;
// 10. a room change or game end asked for during the frame takes effect.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/ads.h"
#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/clock.h"
#include "engine/events.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/instance.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/room.h"
#include "engine/storage.h"
#include "engine/web.h"

namespace engine {

struct runtime_options {
    std::string storage_dir;          // "" : a temporary or default folder chosen by the app
    bool frame_clock = false;         // headless: running clock = frame * 1000 / 60
    std::unique_ptr<web_transport> web;  // nullptr: every request fails
    std::unique_ptr<ads_service> ads;    // nullptr: a simulated service in "none" mode
    bool network = true;              // "is there a connection"
};

class runtime {
public:
    explicit runtime(runtime_options opt = {});
    virtual ~runtime();
    runtime(const runtime&) = delete;
    runtime& operator=(const runtime&) = delete;

    // ---- services
    storage files;
    ini_access ini{files};
    mixer audio;
    random_source rng;
    clock_source clock;
    input_state input;
    ads_service& ads() { return *ads_; }
    web_transport& web() { return *web_; }
    // Set by the platform; a null canvas until then. Text measuring goes through it.
    // The drawing state moves with it: it belongs to the game, not to one canvas.
    void set_canvas(canvas* c) {
        canvas* next = c ? c : &null_canvas_;
        if (next != canvas_) next->state = canvas_->state;
        canvas_ = next;
    }
    canvas& draw() { return *canvas_; }
    draw_state& draw_state_() { return canvas_->state; }

    // ---- the frame
    std::int64_t frame() const { return frame_; }
    // Enters the first room of the run (its placed instances, then the game-start events, then
    // the room's code).
    void start(std::string_view first_room);
    // Runs one whole frame, drawing on the current canvas.
    void step_frame();
    bool ended() const { return ended_; }
    void end_game() { end_requested_ = true; }  // the frame finishes, then the game ends

    // ---- rooms
    void goto_room(std::string_view name);  // takes effect at the end of the frame; last wins
    const std::string& room() const { return room_; }
    bool room_is(std::string_view name) const { return room_ == name; }
    double room_width() const { return room_w_; }
    double room_height() const { return room_h_; }
    static constexpr int gui_width = 1200, gui_height = 2732;
    std::string pending_room() const { return next_room_; }
    int room_background() const { return room_bg_; }
    // Tests and tools, between frames only: enters a room at once, as a room change would at
    // the end of a frame (the first call of a run counts as the run's first room).
    void change_room_now(std::string_view name);

    // ---- instances
    template <class T>
    T& create(double x, double y, double depth = 0) {
        auto p = std::make_unique<T>();
        T& ref = *p;
        adopt(std::move(p), x, y, depth, true);
        return ref;
    }
    instance* create_by_name(std::string_view object, double x, double y, double depth = 0);
    void destroy(instance& i) { i.destroy(); }
    bool exists(std::int64_t id) const;
    instance* find(std::int64_t id);

    // Queries skip removed and deactivated instances; creation order.
    template <class T>
    std::vector<T*> each() {
        std::vector<T*> out;
        for (instance* i : list_of(type_of<T>().index))
            if (i->active()) out.push_back(static_cast<T*>(i));
        return out;
    }
    template <class T>
    T* first() {
        for (instance* i : list_of(type_of<T>().index))
            if (i->active()) return static_cast<T*>(i);
        return nullptr;
    }
    template <class T>
    bool exists() { return first<T>() != nullptr; }
    template <class T>
    int count() {
        int n = 0;
        for (instance* i : list_of(type_of<T>().index)) n += i->active() ? 1 : 0;
        return n;
    }
    template <class T>
    T* nearest(double px, double py) { return static_cast<T*>(nearest_of(type_of<T>().index, px, py)); }
    template <class T>
    T* at_point(double px, double py) { return static_cast<T*>(at_point_of(type_of<T>().index, px, py)); }
    template <class T>
    T* collision_rectangle(double x1, double y1, double x2, double y2) {
        return static_cast<T*>(rect_of(type_of<T>().index, x1, y1, x2, y2));
    }
    // Distance from `from`'s bounding box to the nearest instance of T's box (0 when touching);
    // a large value (1e9) when there is none.
    template <class T>
    double distance_to(const instance& from) { return distance_of(type_of<T>().index, from); }
    // The same by the object's name, for objects another folder defines (none when unknown).
    std::vector<instance*> each_named(std::string_view object);
    instance* first_named(std::string_view object);
    bool exists_named(std::string_view object) { return first_named(object) != nullptr; }
    int count_named(std::string_view object);
    // Every live instance in creation order (tests, dumps).
    std::vector<instance*> all_instances();
    // Same for deactivated ones too.
    std::vector<instance*> all_instances_including_inactive();

    // ---- activation
    void deactivate(instance& i);
    // Activates every deactivated instance whose bounding box lies in or touches the rectangle.
    void activate_region(double left, double top, double width, double height);
    void activate_all();

    // ---- virtual keyboard (kind 1 text, 4 numbers)
    void keyboard_show(int kind);
    void keyboard_hide();
    // A key, as every source delivers it (the window, the input script, the tests): while the
    // keyboard shows, pressing backspace edits the typed text and pressing return hides the
    // keyboard; the release is the key event the objects receive. `key_typed` is both at once.
    void key_down(key k);
    void key_up(key k);
    void key_typed(key k) {
        key_down(k);
        key_up(k);
    }
    std::string& keyboard_string() { return input.keyboard_string; }

    // ---- texture groups: 0 not loaded, 1..2 on the way, 3 fetched
    void tg_prefetch(std::string_view group);
    void tg_unload(std::string_view group);
    int tg_status(std::string_view group) const;
    // Tests/headless: frames before a group's load starts to complete (-1 never); default 0.
    void tg_set_delay(std::string_view group, int frames);
    // How many sprites a loading group paints per frame.
    void tg_set_slice(int sprites_per_frame) { tg_slice_ = sprites_per_frame; }

    // ---- web
    std::int64_t http_get(const std::string& url);
    std::int64_t http_post(const std::string& url, const std::string& body);
    bool network_available() const { return network_; }
    void set_network(bool b) { network_ = b; }

    // ---- asynchronous events from outside (platform, tests)
    void queue_ad_event(ad_event e);
    void queue_system_event(system_event e);
    void queue_web_event(web_event e);
    // Held advert/system events waiting for a room with a receiver.
    std::size_t held_events() const { return held_.size(); }

    // ---- browser, push
    void open_url(const std::string& url);  // empty does nothing; recorded
    std::vector<std::string> opened_urls;
    std::function<void(const std::string&)> url_opener;  // platform
    void push_init();                                    // logs
    int push_inits = 0;

    // ---- rain effect (drawn below the instances), restarted each call
    void effect_rain(int color);

    // Called by the runtime for the game: after each frame (state dumps, scripted input).
    std::function<void()> on_frame_end;

protected:
    // The game may extend these.
    virtual void before_frame() {}

private:
    using event_t = std::variant<web_event, ad_event, system_event>;
    void adopt(std::unique_ptr<instance> p, double x, double y, double depth, bool run_create);
    const std::vector<instance*>& list_of(int type_index) const;
    instance* nearest_of(int t, double px, double py);
    instance* at_point_of(int t, double px, double py);
    instance* rect_of(int t, double x1, double y1, double x2, double y2);
    double distance_of(int t, const instance& from);
    void enter_room(const std::string& name, bool first);
    void sweep();
    void run_async();
    void run_alarms();
    void run_input();
    void run_motion();
    void run_collisions();
    void run_draw();
    void update_texture_groups();
    void begin_phase();
    void note_collider(instance& i);
    void activate(instance& i);
    void place(const placed_instance& p);
    void deliver(const event_t& e);
    bool has_receiver(const event_t& e) const;
    void draw_rain(canvas& c);
    friend class instance;
    friend class alarm_set;
    void on_removed(instance& i);

    runtime_options opt_;
    std::unique_ptr<web_transport> web_;
    std::unique_ptr<ads_service> ads_;
    null_canvas null_canvas_;
    canvas* canvas_ = &null_canvas_;
    bool network_ = true;

    std::int64_t frame_ = 0;
    std::int64_t next_id_ = 100000;
    std::int64_t next_order_ = 0;
    std::vector<std::unique_ptr<instance>> instances_;  // creation order
    std::vector<std::vector<instance*>> by_type_;
    std::unordered_map<std::int64_t, instance*> by_id_;
    std::string room_, next_room_;
    double room_w_ = 1200, room_h_ = 2732;
    bool ended_ = false, end_requested_ = false, started_ = false;
    std::deque<event_t> queue_;
    std::deque<event_t> held_;
    std::int64_t next_web_id_ = 1;

    struct tg_state { int status = 0; int delay = 0; int waited = 0; std::size_t next = 0; };
    std::map<std::string, tg_state, std::less<>> tg_;
    std::map<std::string, int, std::less<>> tg_delay_;
    int tg_slice_ = 8;
    int rain_frames_ = 0, rain_color_ = 0, rain_start_ = 0;
    int room_bg_ = 0;
    simulated_ads* sim_ads_ = nullptr;
    std::vector<instance*> fresh_list_;  // created or activated during the current phase
    std::vector<instance*> colliders_;   // instances with collision_types(), creation order
    // Instances whose object handles the step, the end step, a pointer event, a key release;
    // creation order, like instances_.
    std::vector<instance*> steppers_, end_steppers_, pointer_users_, key_users_;
    std::vector<instance*> draw_list_, gui_list_;
    std::vector<instance*> draw_order_;  // every instance by depth, then creation order
    bool draw_order_dirty_ = true;
    bool draw_order_painting_ = true;  // the canvas painted when the order was sorted
    std::size_t removed_pending_ = 0;    // removed but not yet swept
    // Deactivated instances with the box they had when they went to sleep, so that the
    // ball's region wake-up every frame scans a compact list.
    struct sleeper { instance* i; bbox box; double x, y; };
    // The collision phase's boxes of one object's instances, sorted by their left edges, so a
    // mover looks only at those near it. Built from the boxes the motion phase takes once a
    // frame; sorted again (nearly sorted already) only when one of them moved.
    struct box_entry {
        bbox b;
        instance* i;
    };
    struct box_index {
        std::vector<box_entry> by_left;
        double widest = 0;
        std::uint64_t built_version = ~std::uint64_t{0};
        bool moved = true;
    };
    std::vector<box_index> boxes_;          // by object type index
    std::vector<std::uint64_t> list_version_;  // by object type index: bumped when by_type_ changes
    std::vector<instance*> candidates_;
    box_index& boxes_of(std::size_t type_index);
    void note_box(instance& i);  // takes the instance's box now; marks its object's index
    std::vector<sleeper> sleepers_;
    void drop_sleeper(instance& i);
};

// The running engine.
runtime& rt();
bool has_runtime();

}  // namespace engine
