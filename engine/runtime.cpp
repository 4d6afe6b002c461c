#include "engine/runtime.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/log.h"
#include "engine/shape.h"

namespace engine {

namespace {
runtime* current_runtime = nullptr;

// Without a transport every request fails on the next frame, as with no connection.
class failing_transport : public web_transport {
public:
    void start(const web_request& r) override { failed_.push_back(r); }
    std::vector<web_event> poll() override {
        std::vector<web_event> out;
        for (const auto& r : failed_) {
            web_event e;
            e.id = r.id;
            e.status = -1;
            e.url = r.url;
            out.push_back(std::move(e));
        }
        failed_.clear();
        return out;
    }

private:
    std::vector<web_request> failed_;
};

const std::vector<instance*> empty_list;
}  // namespace

runtime& rt() {
    assert(current_runtime != nullptr);
    return *current_runtime;
}
bool has_runtime() { return current_runtime != nullptr; }

runtime::runtime(runtime_options opt) : opt_(std::move(opt)) {
    web_ = std::move(opt_.web);
    if (!web_) web_ = std::make_unique<failing_transport>();
    ads_ = std::move(opt_.ads);
    if (!ads_) ads_ = std::make_unique<simulated_ads>(ads_mode::none);
    sim_ads_ = dynamic_cast<simulated_ads*>(ads_.get());
    network_ = opt_.network;
    if (!opt_.storage_dir.empty()) files.set_dir(opt_.storage_dir);
    clock.use_frame_clock(opt_.frame_clock);
    clock.set_frame(0);
    clock.start();
    fresh_list_.reserve(512);
    draw_list_.reserve(512);
    current_runtime = this;
}

runtime::~runtime() {
    // Ending the run runs no destroy events.
    for (auto& p : instances_) p->removed_ = true;
    instances_.clear();
    by_type_.clear();
    colliders_.clear();
    if (current_runtime == this) current_runtime = nullptr;
}

// ---------------------------------------------------------------- instances

void runtime::adopt(std::unique_ptr<instance> p, double x, double y, double depth, bool run_create) {
    instance& i = *p;
    i.id = next_id_++;
    i.order_ = next_order_++;
    i.x = i.xprevious = i.xstart = x;
    i.y = i.yprevious = i.ystart = y;
    i.depth = depth;
    i.fresh_ = true;
    i.alarm.owner = &i;
    fresh_list_.push_back(&i);
    auto t = static_cast<std::size_t>(i.type().index);
    if (by_type_.size() <= t) by_type_.resize(t + 1);
    by_type_[t].push_back(&i);
    if (list_version_.size() <= t) list_version_.resize(t + 1);
    ++list_version_[t];
    i.frame_box_ = i.bounding_box();
    by_id_[i.id] = &i;
    i.collider_ = !i.collision_types().empty();
    if (i.collider_) colliders_.push_back(&i);
    const unsigned h = i.type().handles;
    if (h & handles_step) steppers_.push_back(&i);
    if (h & handles_end_step) end_steppers_.push_back(&i);
    if (h & handles_pointer) pointer_users_.push_back(&i);
    if (h & handles_key_release) key_users_.push_back(&i);
    if (!(h & handles_draw_gui)) i.unhandled_ |= instance::no_draw_gui;
    if (!(h & handles_draw)) i.unhandled_ |= instance::draws_only_itself;
    instances_.push_back(std::move(p));
    draw_order_dirty_ = true;
    if (run_create) {
        i.on_create();
        note_collider(i);
    }
}

void runtime::note_collider(instance& i) {
    // An object whose create event chose its collision list joins the collision phase too.
    if (i.collider_ || i.removed_ || i.collision_types().empty()) return;
    i.collider_ = true;
    auto pos = std::upper_bound(colliders_.begin(), colliders_.end(), &i,
                                [](const instance* a, const instance* b) { return a->order_ < b->order_; });
    colliders_.insert(pos, &i);
}

instance* runtime::create_by_name(std::string_view object, double x, double y, double depth) {
    const object_type* t = find_object(object);
    if (!t || !t->factory) {
        debug("ROOM >> objeto desconocido: " + std::string(object));
        return nullptr;
    }
    auto p = t->factory();
    instance* raw = p.get();
    adopt(std::move(p), x, y, depth, true);
    return raw;
}

bool runtime::exists(std::int64_t id) const {
    auto it = by_id_.find(id);
    return it != by_id_.end() && it->second->active();
}

instance* runtime::find(std::int64_t id) {
    auto it = by_id_.find(id);
    return it != by_id_.end() && it->second->active() ? it->second : nullptr;
}

void runtime::on_removed(instance& i) {
    by_id_.erase(i.id);
    draw_order_dirty_ = true;
    ++removed_pending_;
    if (!i.active_) drop_sleeper(i);
}

void runtime::drop_sleeper(instance& i) {
    std::size_t k = i.sleep_slot_;
    if (k >= sleepers_.size() || sleepers_[k].i != &i) return;
    if (k + 1 != sleepers_.size()) {
        sleepers_[k] = sleepers_.back();
        sleepers_[k].i->sleep_slot_ = k;
    }
    sleepers_.pop_back();
}

void runtime::sweep() {
    if (removed_pending_ == 0) return;
    auto dead = [](const instance* i) { return i->removed_; };
    for (std::size_t t = 0; t < by_type_.size(); ++t)
        if (std::erase_if(by_type_[t], dead) > 0) ++list_version_[t];
    std::erase_if(colliders_, dead);
    for (auto* list : {&steppers_, &end_steppers_, &pointer_users_, &key_users_}) std::erase_if(*list, dead);
    std::erase_if(fresh_list_, dead);
    std::erase_if(instances_, [](const std::unique_ptr<instance>& p) { return p->removed_; });
    removed_pending_ = 0;
    draw_order_dirty_ = true;
}

const std::vector<instance*>& runtime::list_of(int type_index) const {
    auto t = static_cast<std::size_t>(type_index);
    return t < by_type_.size() ? by_type_[t] : empty_list;
}

instance* runtime::nearest_of(int t, double px, double py) {
    instance* best = nullptr;
    double bd = 0;
    for (instance* i : list_of(t)) {
        if (!i->active()) continue;
        double dx = i->x - px, dy = i->y - py, d = dx * dx + dy * dy;
        if (!best || d < bd) {
            best = i;
            bd = d;
        }
    }
    return best;
}

instance* runtime::at_point_of(int t, double px, double py) {
    for (instance* i : list_of(t))
        if (i->active() && i->contains_point(px, py)) return i;
    return nullptr;
}

instance* runtime::rect_of(int t, double x1, double y1, double x2, double y2) {
    for (instance* i : list_of(t))
        if (i->active() && i->meets_rect(x1, y1, x2, y2)) return i;
    return nullptr;
}

double runtime::distance_of(int t, const instance& from) {
    bbox a = from.bounding_box();
    double best = 1e9;
    for (instance* i : list_of(t)) {
        if (!i->active() || i == &from) continue;
        bbox b = i->bounding_box();
        double dx = std::max(0.0, std::max(b.left - a.right, a.left - b.right));
        double dy = std::max(0.0, std::max(b.top - a.bottom, a.top - b.bottom));
        best = std::min(best, std::sqrt(dx * dx + dy * dy));
    }
    return best;
}

std::vector<instance*> runtime::each_named(std::string_view object) {
    std::vector<instance*> out;
    if (const object_type* t = find_object(object))
        for (instance* i : list_of(t->index))
            if (i->active()) out.push_back(i);
    return out;
}

instance* runtime::first_named(std::string_view object) {
    if (const object_type* t = find_object(object))
        for (instance* i : list_of(t->index))
            if (i->active()) return i;
    return nullptr;
}

int runtime::count_named(std::string_view object) {
    int n = 0;
    if (const object_type* t = find_object(object))
        for (instance* i : list_of(t->index)) n += i->active() ? 1 : 0;
    return n;
}

std::vector<instance*> runtime::all_instances() {
    std::vector<instance*> out;
    for (auto& p : instances_)
        if (p->active()) out.push_back(p.get());
    return out;
}

std::vector<instance*> runtime::all_instances_including_inactive() {
    std::vector<instance*> out;
    for (auto& p : instances_)
        if (!p->removed_) out.push_back(p.get());
    return out;
}

// ---------------------------------------------------------------- activation

void runtime::deactivate(instance& i) {
    if (i.removed_ || !i.active_) return;
    i.active_ = false;
    i.deactivated_at_ = frame_;
    i.was_over_ = false;
    i.sleep_slot_ = sleepers_.size();
    sleepers_.push_back({&i, i.bounding_box(), i.x, i.y});
}

void runtime::activate(instance& i) {
    if (i.removed_ || i.active_) return;
    // The alarms stood still while it slept.
    std::int64_t slept = frame_ - i.deactivated_at_;
    if (i.deactivated_at_ >= 0 && slept > 0)
        for (auto& a : i.alarm.at)
            if (a >= 0) a += slept;
    i.alarm.refresh();
    i.active_ = true;
    i.deactivated_at_ = -1;
    // Joins from the next phase.
    if (!i.fresh_) {
        i.fresh_ = true;
        fresh_list_.push_back(&i);
    }
    drop_sleeper(i);
}

void runtime::activate_region(double left, double top, double width, double height) {
    bbox r{left, top, left + width, top + height};
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    for (std::size_t k = 0; k < sleepers_.size();) {
        sleeper& s = sleepers_[k];
        // Asleep it gets no events, but code holding a pointer may still have moved it.
        if (s.i->x != s.x || s.i->y != s.y) {
            s.box = s.i->bounding_box();
            s.x = s.i->x;
            s.y = s.i->y;
        }
        instance* i = s.i;
        if (!detail::boxes_touch(s.box, r)) {
            ++k;
            continue;
        }
        activate(*i);  // swaps the last sleeper into slot k
        if (k < sleepers_.size() && sleepers_[k].i == i) ++k;
    }
}

void runtime::activate_all() {
    while (!sleepers_.empty()) {
        instance* i = sleepers_.back().i;
        activate(*i);
        if (!sleepers_.empty() && sleepers_.back().i == i) sleepers_.pop_back();
    }
}

// ---------------------------------------------------------------- rooms

void runtime::start(std::string_view first_room) {
    started_ = true;
    enter_room(std::string(first_room), true);
}

void runtime::change_room_now(std::string_view name) {
    bool first = !started_;
    started_ = true;
    enter_room(std::string(name), first);
}

void runtime::goto_room(std::string_view name) { next_room_ = std::string(name); }

void runtime::place(const placed_instance& p) {
    const object_type* t = find_object(p.object);
    if (!t || !t->factory) {
        debug("ROOM >> objeto desconocido: " + p.object);
        return;
    }
    auto up = t->factory();
    instance& i = *up;
    adopt(std::move(up), p.x, p.y, p.depth.value_or(0), false);
    auto set_sprites = [&] {
        if (p.sprite) {
            i.set_sprite(*p.sprite);
            if (!i.sprite_index && !p.sprite->empty()) debug("ROOM >> sprite desconocido: " + *p.sprite);
        }
        if (p.mask) {
            i.set_mask(*p.mask);
            if (!i.mask_index && !p.mask->empty()) debug("ROOM >> sprite desconocido: " + *p.mask);
        }
    };
    // The create event sees the room's values; what the room gives explicitly also wins over
    // the object's own defaults set in the create event.
    i.image_xscale = p.xscale;
    i.image_yscale = p.yscale;
    i.image_angle = p.angle;
    i.image_index = p.frame;
    i.visible = p.visible;
    if (p.image_speed) i.image_speed = *p.image_speed;
    set_sprites();
    i.on_create();
    if (i.removed_) return;
    note_collider(i);
    if (p.xscale != 1) i.image_xscale = p.xscale;
    if (p.yscale != 1) i.image_yscale = p.yscale;
    if (p.angle != 0) i.image_angle = p.angle;
    if (p.frame != 0) i.image_index = p.frame;
    if (!p.visible) i.visible = false;
    if (p.image_speed) i.image_speed = *p.image_speed;
    if (p.depth) i.depth = *p.depth;
    set_sprites();
    for (const auto& [name, value] : p.fields) {
        bool ok = std::holds_alternative<double>(value) ? i.set_field(name, std::get<double>(value))
                                                        : i.set_field_text(name, std::get<std::string>(value));
        if (!ok) debug("ROOM >> campo desconocido: " + p.object + "." + name);
    }
}

void runtime::enter_room(const std::string& name, bool first) {
    next_room_.clear();
    const room_def* def = find_room(name);
    const room_code* code = find_room_code(name);
    if (!def && !code) {
        debug("ROOM >> sala desconocida: " + name);
        return;
    }
    // The old room's instances go without destroy events (and with them their alarms);
    // persistent ones stay with everything they hold.
    for (auto& p : instances_) {
        if (p->persistent || p->removed_) continue;
        p->removed_ = true;
        by_id_.erase(p->id);
        if (!p->active_) drop_sleeper(*p);
        ++removed_pending_;
    }
    sweep();
    draw_order_dirty_ = true;
    room_ = name;
    room_w_ = def ? def->width : 1200;
    room_h_ = def ? def->height : 2732;
    room_bg_ = def ? def->background : 0;
    rain_frames_ = 0;
    if (def)
        for (const auto& p : def->instances) place(p);
    if (first) {
        std::size_t n = instances_.size();
        for (std::size_t k = 0; k < n; ++k) {
            instance* i = instances_[k].get();
            if (i->active()) i->on_game_start();
        }
    }
    if (code) (*code)(*this);
}

// ---------------------------------------------------------------- the frame

void runtime::begin_phase() {
    for (instance* i : fresh_list_) i->fresh_ = false;
    fresh_list_.clear();
}

void runtime::step_frame() {
    if (ended_) return;
    ++frame_;
    clock.set_frame(frame_);
    if (sim_ads_) sim_ads_->set_frame(frame_);
    before_frame();
    update_texture_groups();

    begin_phase();
    run_async();
    sweep();

    begin_phase();
    run_alarms();
    sweep();

    begin_phase();
    run_input();
    sweep();

    // An event of every instance that was there when the phase began, is still active and
    // handles it.
    const auto each_settled = [](const std::vector<instance*>& list, void (instance::*event)(),
                                 unsigned char unhandled) {
        for (std::size_t k = 0, n = list.size(); k < n; ++k) {
            instance* i = list[k];
            if (i->active() && !i->fresh_ && !(i->unhandled_ & unhandled)) (i->*event)();
        }
    };

    begin_phase();
    each_settled(steppers_, &instance::on_step, instance::no_step);
    sweep();

    begin_phase();
    run_motion();
    sweep();

    begin_phase();
    run_collisions();
    sweep();

    begin_phase();
    each_settled(end_steppers_, &instance::on_end_step, instance::no_end_step);
    sweep();

    begin_phase();
    for (std::size_t k = 0, n = instances_.size(); k < n; ++k) {
        instance* i = instances_[k].get();
        if (!i->active() || i->fresh_ || i->image_speed == 0) continue;
        i->image_index += i->image_speed;
        if (!std::isfinite(i->image_index)) i->image_index = 0;
        if (i->sprite_index && i->sprite_index->frames > 0) {
            double f = i->sprite_index->frames;
            if (i->image_index >= f || i->image_index < 0) i->image_index -= f * std::floor(i->image_index / f);
        }
    }

    begin_phase();
    run_draw();
    sweep();

    if (end_requested_) {
        ended_ = true;
    } else if (!next_room_.empty()) {
        std::string next = next_room_;
        enter_room(next, false);
    }
    begin_phase();
    if (on_frame_end) on_frame_end();
}

void runtime::run_alarms() {
    for (std::size_t k = 0, n = instances_.size(); k < n; ++k) {
        instance* i = instances_[k].get();
        if (!i->active() || i->fresh_) continue;
        if (i->alarm.next < 0 || i->alarm.next > frame_) continue;  // nothing due
        for (int a = 0; a < 12; ++a) {
            std::int64_t at = i->alarm.at[static_cast<std::size_t>(a)];
            if (at < 0 || at > frame_) continue;
            i->alarm.at[static_cast<std::size_t>(a)] = -1;
            i->alarm.refresh();
            i->on_alarm(a);
            if (!i->active()) break;
        }
    }
}

namespace {
// One phase of the pointer for one instance: its own event when the pointer is over it, then the
// global one, each only while the instance is still active. False once it is not.
bool pointer_phase(instance& i, bool over, void (instance::*own)(), void (instance::*global)()) {
    if (over) {
        (i.*own)();
        if (!i.active()) return false;
    }
    (i.*global)();
    return i.active();
}
}  // namespace

void runtime::run_input() {
    bool blocked = ads_->showing();
    input.set_blocked(blocked);
    input.begin_frame(room_w_, room_h_);
    const pointer_state& p = input.ptr;
    if (blocked && input.edge() != 0) ads_->pointer(input.edge() == 1, p.gui_x, p.gui_y);

    if (!blocked) {
        // Whether the pointer is over an instance matters only to the events it handles: a
        // leave (every frame), and its own press, hold or release in a frame that has one.
        unsigned over_matters = handles_mouse_leave;
        if (p.pressed) over_matters |= handles_pressed;
        if (p.held) over_matters |= handles_held;
        if (p.released) over_matters |= handles_released;
        for (std::size_t k = 0, n = pointer_users_.size(); k < n; ++k) {
            instance* i = pointer_users_[k];
            if (!i->active() || i->fresh_) continue;
            const unsigned h = i->type().handles;
            if (!(h & over_matters)) {
                if (!p.pressed && !p.held && !p.released) continue;
            }
            bool over = (h & over_matters) && i->holds_pointer(p.room_x, p.room_y);
            bool was = i->was_over_;
            i->was_over_ = over;
            if (was && !over) {
                i->on_mouse_leave();
                if (!i->active()) continue;
            }
            if (p.pressed && !pointer_phase(*i, over, &instance::on_pressed, &instance::on_global_pressed)) continue;
            if (p.held && !pointer_phase(*i, over, &instance::on_held, &instance::on_global_held)) continue;
            if (p.released) pointer_phase(*i, over, &instance::on_released, &instance::on_global_released);
        }
    }
    if (!input.keys_released.empty()) {
        for (std::size_t k = 0, n = key_users_.size(); k < n; ++k) {
            instance* i = key_users_[k];
            for (key kk : input.keys_released) {
                if (!i->active() || i->fresh_) break;
                i->on_key_release(kk);
            }
        }
    }
}

void runtime::run_motion() {
    std::size_t n = instances_.size();
    for (std::size_t k = 0; k < n; ++k) {
        instance* i = instances_[k].get();
        if (!i->active() || i->fresh_) continue;
        i->xprevious = i->x;
        i->yprevious = i->y;
        if (i->gravity != 0) i->vspeed += i->gravity;
        i->x += i->hspeed;
        i->y += i->vspeed;
    }
    for (std::size_t k = 0; k < n; ++k) {
        instance* i = instances_[k].get();
        if (!i->active() || i->fresh_) continue;
        bbox b = i->bounding_box();
        if (b.right < 0 || b.left > room_w_ || b.bottom < 0 || b.top > room_h_) {
            i->on_outside_room();
            note_box(*i);  // put back somewhere
        } else if (b.left != i->frame_box_.left || b.top != i->frame_box_.top || b.right != i->frame_box_.right ||
                   b.bottom != i->frame_box_.bottom) {
            note_box(*i);
        }
    }
}

void runtime::note_box(instance& i) {
    const bbox b = i.bounding_box();
    if (b.left == i.frame_box_.left && b.top == i.frame_box_.top && b.right == i.frame_box_.right &&
        b.bottom == i.frame_box_.bottom)
        return;
    i.frame_box_ = b;
    auto t = static_cast<std::size_t>(i.type().index);
    if (t < boxes_.size()) boxes_[t].moved = true;
}

runtime::box_index& runtime::boxes_of(std::size_t t) {
    if (boxes_.size() <= t) boxes_.resize(t + 1);
    box_index& x = boxes_[t];
    const std::vector<instance*>& list = by_type_[t];
    if (x.built_version != list_version_[t]) {
        x.by_left.clear();
        for (instance* i : list) x.by_left.push_back({i->frame_box_, i});
        std::sort(x.by_left.begin(), x.by_left.end(),
                  [](const box_entry& a, const box_entry& b) { return a.b.left < b.b.left; });
        x.built_version = list_version_[t];
    } else if (x.moved) {
        // Nearly sorted already: insertion sort.
        for (auto& e : x.by_left) e.b = e.i->frame_box_;
        for (std::size_t k = 1; k < x.by_left.size(); ++k) {
            box_entry e = x.by_left[k];
            std::size_t j = k;
            for (; j > 0 && x.by_left[j - 1].b.left > e.b.left; --j) x.by_left[j] = x.by_left[j - 1];
            x.by_left[j] = e;
        }
    } else {
        return x;
    }
    x.moved = false;
    x.widest = 0;
    for (const auto& e : x.by_left) x.widest = std::max(x.widest, e.b.right - e.b.left);
    return x;
}

void runtime::run_collisions() {
    for (std::size_t c = 0, nc = colliders_.size(); c < nc; ++c) {
        instance* m = colliders_[c];
        if (!m->active() || m->fresh_) continue;
        detail::shape ms = detail::shape_of(*m);
        if (ms.kind == detail::shape::none) continue;
        bbox mb = detail::shape_bbox(ms, m->x, m->y);
        bool restored = false;
        bool done = false;
        for (const object_type* t : m->collision_types()) {
            if (!t || done) break;
            auto ti = static_cast<std::size_t>(t->index);
            if (ti >= by_type_.size() || by_type_[ti].empty()) continue;
            // Instances of this object in creation order, from the one after the last that
            // took a response: a response may move the mover, so the rest are sought again.
            std::int64_t after = -1;
            bool again = true;
            while (again && !done) {
                again = false;
                const box_index& x = boxes_of(ti);
                candidates_.clear();
                auto first = std::lower_bound(x.by_left.begin(), x.by_left.end(), mb.left - x.widest,
                                              [](const box_entry& e, double v) { return e.b.left < v; });
                for (auto e = first; e != x.by_left.end() && e->b.left <= mb.right; ++e) {
                    const bbox& ob = e->b;
                    if (mb.left > ob.right || ob.top > mb.bottom || mb.top > ob.bottom) continue;
                    if (e->i->order_ > after) candidates_.push_back(e->i);
                }
                if (candidates_.empty()) break;
                std::sort(candidates_.begin(), candidates_.end(),
                          [](const instance* a, const instance* b) { return a->order_ < b->order_; });
                for (instance* o : candidates_) {
                    if (o == m || !o->active() || o->fresh_) continue;
                    detail::shape os = detail::shape_of(*o);
                    if (os.kind == detail::shape::none) continue;
                    if (!detail::overlap(ms, os, false)) continue;
                    // Against a solid other the mover goes back to where it was before the
                    // move, once a frame; it is not moved again.
                    if (o->solid && !restored) {
                        m->x = m->xprevious;
                        m->y = m->yprevious;
                        restored = true;
                    }
                    m->on_collision(*o);
                    note_box(*m);
                    if (!o->removed()) note_box(*o);
                    if (!m->active()) {
                        done = true;
                        break;
                    }
                    // The response may have moved the mover or changed its mask: test from there.
                    ms = detail::shape_of(*m);
                    if (ms.kind == detail::shape::none) {
                        done = true;
                        break;
                    }
                    mb = detail::shape_bbox(ms, m->x, m->y);
                    after = o->order_;
                    again = true;
                    break;
                }
            }
        }
    }
}

void runtime::run_draw() {
    // The draw order of every instance, sorted again only when one came, went or changed its
    // depth. A depth that is not a number sorts as 0, so the order stays well defined. One walk
    // both checks the depths and picks what this frame draws.
    const auto key = [](const instance* i) { return std::isnan(i->depth) ? 0.0 : i->depth; };
    canvas& c = *canvas_;
    // On a canvas that shows nothing, an instance that only paints (its sprite, or a draw event
    // that says it only paints) has nothing to do.
    const unsigned char idle = c.paints() ? 0 : instance::draws_only_itself;
    const auto pick = [this, idle](instance* i) {
        if (!i->active() || i->fresh_ || !i->visible) return;
        if (!(i->unhandled_ & idle)) draw_list_.push_back(i);
        if (!(i->unhandled_ & instance::no_draw_gui)) gui_list_.push_back(i);
    };
    draw_list_.clear();
    gui_list_.clear();
    // While nothing is painted the order leaves out the instances that only paint themselves;
    // it is sorted again, with them, when painting starts.
    const bool painting = idle == 0;
    if (painting != draw_order_painting_) draw_order_dirty_ = true;
    if (!draw_order_dirty_) {
        for (instance* i : draw_order_) {
            if (key(i) != i->sorted_depth_) {
                draw_order_dirty_ = true;
                break;
            }
            pick(i);
        }
    }
    if (draw_order_dirty_) {
        draw_order_.clear();
        for (auto& p : instances_) {
            if (p->removed_) continue;
            p->sorted_depth_ = key(p.get());
            if (!painting && (p->unhandled_ & instance::draws_only_itself) && (p->unhandled_ & instance::no_draw_gui))
                continue;
            draw_order_.push_back(p.get());
        }
        draw_order_painting_ = painting;
        std::stable_sort(draw_order_.begin(), draw_order_.end(),
                         [](const instance* a, const instance* b) { return a->sorted_depth_ > b->sorted_depth_; });
        draw_order_dirty_ = false;
        draw_list_.clear();
        gui_list_.clear();
        for (instance* i : draw_order_) pick(i);
    }
    c.begin_layer(false, static_cast<int>(room_w_), static_cast<int>(room_h_));
    draw_rain(c);
    for (instance* i : draw_list_)
        if (i->active() && i->visible) i->on_draw(c);
    c.begin_layer(true, gui_width, gui_height);
    for (instance* i : gui_list_)
        if (i->active() && i->visible && !(i->unhandled_ & instance::no_draw_gui)) i->on_draw_gui(c);
    ads_->draw_overlay(c, gui_width, gui_height);
    draw_list_.clear();
    gui_list_.clear();
}

// ---------------------------------------------------------------- asynchronous events

bool runtime::has_receiver(const event_t& e) const {
    for (const auto& p : instances_) {
        const instance* i = p.get();
        if (!i->active() || i->fresh_) continue;
        if (std::holds_alternative<web_event>(e) ? i->handles_web()
            : std::holds_alternative<ad_event>(e) ? i->handles_ads()
                                                   : i->handles_system())
            return true;
    }
    return false;
}

void runtime::deliver(const event_t& e) {
    std::size_t n = instances_.size();
    for (std::size_t k = 0; k < n && k < instances_.size(); ++k) {
        instance* i = instances_[k].get();
        if (!i->active() || i->fresh_) continue;
        if (const auto* w = std::get_if<web_event>(&e)) {
            if (i->handles_web()) i->on_web(*w);
        } else if (const auto* a = std::get_if<ad_event>(&e)) {
            if (i->handles_ads()) i->on_ad(*a);
        } else if (const auto* s = std::get_if<system_event>(&e)) {
            if (i->handles_system()) i->on_system(*s);
        }
    }
}

void runtime::run_async() {
    for (auto& e : web_->poll()) queue_.emplace_back(std::move(e));
    ads_->update([this](ad_event e) { queue_.emplace_back(e); });
    if (ads_->take_resume()) queue_.emplace_back(system_event{system_event::resume, "resume"});
    if (queue_.empty() && held_.empty()) return;

    // Events held for want of a receiver go first, in their order, once a room has one.
    if (!held_.empty()) {
        std::deque<event_t> waiting;
        waiting.swap(held_);
        for (auto& e : waiting) {
            if (has_receiver(e)) deliver(e);
            else held_.push_back(std::move(e));
        }
    }
    std::deque<event_t> q;
    q.swap(queue_);  // events raised while delivering wait for the next frame
    for (auto& e : q) {
        if (std::holds_alternative<web_event>(e)) {
            deliver(e);
            continue;
        }
        // An advert or system event nobody here handles waits for a room that does.
        if (has_receiver(e)) deliver(e);
        else held_.push_back(std::move(e));
    }
}

void runtime::queue_ad_event(ad_event e) { queue_.emplace_back(e); }
void runtime::queue_system_event(system_event e) { queue_.emplace_back(std::move(e)); }
void runtime::queue_web_event(web_event e) { queue_.emplace_back(std::move(e)); }

// ---------------------------------------------------------------- web, browser, push

namespace {
// The answer to a request for an address the game may not reach: it fails as a failed request does.
web_event refused_request(std::int64_t id, const std::string& url) {
    web_event e;
    e.id = id;
    e.status = -1;
    e.url = url;
    return e;
}
}  // namespace

std::int64_t runtime::http_get(const std::string& url) {
    std::int64_t id = next_web_id_++;
    if (!web_url_allowed(url)) {
        debug("NET >> URL rechazada: " + url);
        queue_.emplace_back(refused_request(id, url));
        return id;
    }
    web_->start(web_request{id, false, url, {}});
    return id;
}

std::int64_t runtime::http_post(const std::string& url, const std::string& body) {
    std::int64_t id = next_web_id_++;
    if (!web_url_allowed(url)) {
        debug("NET >> URL rechazada: " + url);
        queue_.emplace_back(refused_request(id, url));
        return id;
    }
    web_->start(web_request{id, true, url, body});
    return id;
}

void runtime::open_url(const std::string& url) {
    if (url.empty()) return;
    opened_urls.push_back(url);
    if (url_opener) url_opener(url);
}

void runtime::push_init() {
    ++push_inits;
    debug("PUSH >> init");
}

// ---------------------------------------------------------------- keyboard

void runtime::keyboard_show(int kind) {
    input.keyboard_visible = true;
    input.keyboard_kind = kind;
}

void runtime::keyboard_hide() { input.keyboard_visible = false; }

void runtime::key_down(key k) {
    if (!input.keyboard_visible) return;
    if (k == key::backspace)
        input.backspace();
    else if (k == key::enter)
        keyboard_hide();  // the "done" key only hides the keyboard
}

void runtime::key_up(key k) {
    if (k != key::none) input.queue_key_release(k);
}

// ---------------------------------------------------------------- texture groups

void runtime::tg_prefetch(std::string_view group) {
    auto it = tg_.find(group);
    if (it == tg_.end()) it = tg_.emplace(std::string(group), tg_state{}).first;
    tg_state& st = it->second;
    if (st.status != 0) return;  // loading or fetched: not loaded twice
    st.status = 1;
    st.waited = 0;
    st.next = 0;
    auto d = tg_delay_.find(group);
    st.delay = d == tg_delay_.end() ? 0 : d->second;
}

void runtime::tg_unload(std::string_view group) {
    auto it = tg_.find(group);
    if (it == tg_.end() || it->second.status == 0) return;
    tg_state& st = it->second;
    if (st.next > 0) {
        auto sprites = group_sprites(group);
        for (std::size_t k = 0; k < st.next && k < sprites.size(); ++k) canvas_->unload_sprite(sprites[k]);
    }
    st.status = 0;  // a load still on its way is cancelled
    st.waited = 0;
    st.next = 0;
}

int runtime::tg_status(std::string_view group) const {
    auto it = tg_.find(group);
    return it == tg_.end() ? 0 : it->second.status;
}

void runtime::tg_set_delay(std::string_view group, int frames) {
    tg_delay_[std::string(group)] = frames;
    auto it = tg_.find(group);
    if (it != tg_.end() && (it->second.status == 1)) it->second.delay = frames;
}

void runtime::update_texture_groups() {
    for (auto& [name, st] : tg_) {
        if (st.status != 1 && st.status != 2) continue;
        if (st.delay < 0) continue;  // never arrives
        if (st.waited < st.delay) {
            ++st.waited;
            continue;
        }
        st.status = 2;
        auto sprites = group_sprites(name);
        int slice = std::max(1, tg_slice_);
        for (int k = 0; k < slice && st.next < sprites.size(); ++k) canvas_->load_sprite(sprites[st.next++]);
        if (st.next >= sprites.size()) st.status = 3;
    }
}

// ---------------------------------------------------------------- rain

void runtime::effect_rain(int color) {
    rain_color_ = color;
    rain_frames_ = 45;
    rain_start_ = static_cast<int>(frame_ & 0x7fffffff);
}

void runtime::draw_rain(canvas& c) {
    if (rain_frames_ <= 0) return;
    // Drops placed by a fixed hash, not the game's generator, so drawing never changes a draw.
    int age = 45 - rain_frames_;
    double fade = rain_frames_ / 45.0;
    for (unsigned k = 0; k < 48; ++k) {
        unsigned h = (k + 1u) * 2654435761u ^ static_cast<unsigned>(rain_start_) * 40503u;
        double px = (h % 10007u) / 10007.0 * room_w_;
        double py = std::fmod(((h >> 8) % 10009u) / 10009.0 * room_h_ + age * 28.0, room_h_);
        c.line(px, py, px - 5, py + 34, 2, rain_color_, 0.55 * fade);
    }
    --rain_frames_;
}

}  // namespace engine
