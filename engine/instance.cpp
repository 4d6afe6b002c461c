/*
 * Implements instances: a registry that maps object names to types, countdown alarms, access to
 * fields by name, and collision shapes built from sprite masks. Field access asks the class's own
 * fields() first and falls back to the built-in members, so a class field hides a built-in one of
 * the same name. Every geometric question turns the instance's position, scale, angle and sprite
 * into a shape through shape_of and then runs a test on that shape. Bounding boxes and pointer
 * tests keep their last answer with the geometry it was made for, so writing a field directly
 * needs no invalidation call.
 */
#include "engine/instance.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "engine/numtext.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "engine/shape.h"

namespace engine {

// ---------------------------------------------------------------- object registry

namespace {
// Together with std::equal_to<> in the map, the transparent hash lets a string_view be looked up
// without building a std::string. It works because the standard gives a string and a view of the
// same characters equal hashes.
struct name_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
// The map points into the deque, and callers keep references to its elements, so a container that
// moves its elements as it grows would leave both dangling.
struct object_registry {
    std::deque<object_type> types;  // stable addresses
    std::unordered_map<std::string, object_type*, name_hash, std::equal_to<>> by_name;
};
object_registry& objects() {
    // Built on first use, because objects register from static initialisers in several .cpp files
    // whose order is not defined.
    static object_registry r;
    return r;
}
}  // namespace

const object_type& register_object(const char* name, std::type_index cls,
                                   std::function<std::unique_ptr<instance>()> factory, unsigned handles) {
    auto& r = objects();
    auto it = r.by_name.find(name);
    if (it != r.by_name.end()) {
        if (it->second->cls != cls)
            throw std::logic_error(std::string("object \"") + name + "\" registered by two classes");
        // The factory and handled bits passed with a repeated registration are dropped; the first
        // ones stay.
        return *it->second;
    }
    object_type& t = r.types.emplace_back();
    t.name = name;
    // The type is already in the deque, so the first one registered gets index 0 and the third
    // gets 2.
    t.index = static_cast<int>(r.types.size()) - 1;
    t.cls = cls;
    t.factory = std::move(factory);
    t.handles = handles;
    r.by_name.emplace(t.name, &t);
    return t;
}

const object_type* find_object(std::string_view name) {
    auto& r = objects();
    auto it = r.by_name.find(name);
    return it == r.by_name.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------- alarms

namespace {
// The frame an instance's alarms count from: a deactivated instance's clock stands still.
std::int64_t alarm_base(const alarm_set& s, std::int64_t deactivated_at, bool inactive) {
    // Pinning the base keeps the frames left constant: an alarm due at 130 on an instance
    // deactivated at 110 reads 20 however late it is asked.
    if (inactive && deactivated_at >= 0) return deactivated_at;
    (void)s;
    return has_runtime() ? rt().frame() : 0;
}
}  // namespace

// Stores an absolute due frame rather than a countdown, so nothing has to be decremented each
// frame. Set to 2.7 at frame 100, an alarm is due at 102. An index outside 0 to 11 is ignored.
void alarm_set::set(int i, double n) {
    if (i < 0 || i >= 12) return;
    // Written as a negation so that NaN, which fails every comparison, lands in this branch.
    if (!(n >= 1)) {  // 0, negatives and NaN disarm; fractions below one frame too
        if (n > 0 && n < 1) n = 1;
        else {
            at[static_cast<std::size_t>(i)] = -1;
            refresh();
            return;
        }
    }
    bool inactive = owner && !owner->active_;
    std::int64_t base = alarm_base(*this, owner ? owner->deactivated_at_ : -1, inactive);
    double frames = std::floor(n);
    // The cap also catches infinity, which could not be converted to a 64-bit integer.
    if (frames > 4e15) frames = 4e15;
    at[static_cast<std::size_t>(i)] = base + static_cast<std::int64_t>(frames);
    refresh();
}

// Rescans all the slots, since disarming or postponing the earliest alarm may make any other one
// the earliest. With slots due at 130 and 105 and the rest at -1, next becomes 105.
void alarm_set::refresh() {
    next = -1;
    for (std::int64_t a : at)
        if (a >= 0 && (next < 0 || a < next)) next = a;
}

int alarm_set::get(int i) const {
    if (i < 0 || i >= 12) return -1;
    std::int64_t a = at[static_cast<std::size_t>(i)];
    if (a < 0) return -1;
    bool inactive = owner && !owner->active_;
    std::int64_t base = alarm_base(*this, owner ? owner->deactivated_at_ : -1, inactive);
    std::int64_t left = a - base;
    // A due frame already passed reads as 0, because -1 is kept for unarmed.
    if (left < 0) left = 0;
    // Due frames are 64-bit, so the difference is capped to fit the int returned.
    if (left > 2000000000) left = 2000000000;
    return static_cast<int>(left);
}

void alarm_set::clear() {
    at.fill(-1);
    next = -1;
}

// ---------------------------------------------------------------- fields

namespace {
// Finds one field by name and reads or writes it.
class field_finder : public field_visitor {
public:
    // The mode decides which members count: num_in for set_num, text_in for set_text, out for get.
    // text_in must be set before a set_text visit.
    enum mode_t { get, set_num, set_text } mode;
    std::string_view want;
    double num_in = 0;
    const std::string* text_in = nullptr;
    // Kept apart from out, because a field can exist and still have no numeric value.
    bool found = false;
    std::optional<double> out;

    field_finder(mode_t m, std::string_view w) : mode(m), want(w) {}

    void num(std::string_view name, double& v) override {
        // The first field with the wanted name wins; later ones of the same name are left alone.
        if (found || name != want) return;
        found = true;
        if (mode == get) out = v;
        else if (mode == set_num) v = num_in;
        else v = text_num(*text_in);
    }
    void text(std::string_view name, std::string& v) override {
        if (found || name != want) return;
        found = true;
        if (mode == get) {
            double d;
            // Text that is no number leaves out empty while found stays true, so get_field gives
            // nullopt and does not go on to the built-ins.
            if (parse_num(v, d)) out = d;
        } else if (mode == set_num) {
            v = num_text(num_in);
        } else {
            v = *text_in;
        }
    }
    void flag(std::string_view name, bool& v) override {
        if (found || name != want) return;
        found = true;
        if (mode == get) out = v ? 1.0 : 0.0;
        else if (mode == set_num) v = num_in != 0;
        else v = text_num(*text_in) != 0 || *text_in == "true";
    }
    void opt_num(std::string_view name, std::optional<double>& v) override {
        if (found || name != want) return;
        found = true;
        // Copies the optional itself, so an unset field reads as nullopt rather than 0.
        if (mode == get) out = v;
        else if (mode == set_num) v = num_in;
        else v = text_num(*text_in);
    }
    void opt_text(std::string_view name, std::optional<std::string>& v) override {
        if (found || name != want) return;
        found = true;
        if (mode == get) {
            double d;
            if (v && parse_num(*v, d)) out = d;
        } else if (mode == set_num) {
            v = num_text(num_in);
        } else {
            v = *text_in;
        }
    }
    void opt_flag(std::string_view name, std::optional<bool>& v) override {
        if (found || name != want) return;
        found = true;
        if (mode == get) {
            // Unset gives nullopt, which a caller can tell from false, read as 0.
            if (v) out = *v ? 1.0 : 0.0;
        } else if (mode == set_num) {
            v = num_in != 0;
        } else {
            v = text_num(*text_in) != 0 || *text_in == "true";
        }
    }
};

// Returns a pointer to the member so that one table serves both reading and writing. A new numeric
// built-in added here becomes available to all three field functions.
double* builtin_num(instance& i, std::string_view n) {
    if (n == "x") return &i.x;
    if (n == "y") return &i.y;
    if (n == "xprevious") return &i.xprevious;
    if (n == "yprevious") return &i.yprevious;
    if (n == "xstart") return &i.xstart;
    if (n == "ystart") return &i.ystart;
    if (n == "hspeed") return &i.hspeed;
    if (n == "vspeed") return &i.vspeed;
    if (n == "gravity") return &i.gravity;
    if (n == "image_index") return &i.image_index;
    if (n == "image_speed") return &i.image_speed;
    if (n == "image_xscale") return &i.image_xscale;
    if (n == "image_yscale") return &i.image_yscale;
    if (n == "image_angle") return &i.image_angle;
    if (n == "image_alpha") return &i.image_alpha;
    if (n == "depth") return &i.depth;
    return nullptr;
}
bool* builtin_flag(instance& i, std::string_view n) {
    if (n == "visible") return &i.visible;
    if (n == "solid") return &i.solid;
    if (n == "persistent") return &i.persistent;
    return nullptr;
}
}  // namespace

// Gives false when no field took the value. The id and the alarms can be read by name through
// get_field but are not built-ins that can be set here.
bool instance::set_field(std::string_view name, double v) {
    field_finder f(field_finder::set_num, name);
    f.num_in = v;
    fields(f);
    if (f.found) return true;
    if (double* d = builtin_num(*this, name)) {
        *d = v;
        return true;
    }
    if (bool* b = builtin_flag(*this, name)) {
        *b = v != 0;
        return true;
    }
    if (name == "image_blend") {
        // The fraction is cut off, so 255.9 stores 255; the value has to fit an int.
        image_blend = static_cast<int>(v);
        return true;
    }
    return false;
}

// The sprite and mask names can only be set through this text form. Numeric built-ins take text
// that parses as a number; other text gives false and changes nothing.
bool instance::set_field_text(std::string_view name, const std::string& v) {
    field_finder f(field_finder::set_text, name);
    f.text_in = &v;
    fields(f);
    if (f.found) return true;
    if (name == "sprite_index") {
        set_sprite(v);
        return true;
    }
    if (name == "mask_index") {
        set_mask(v);
        return true;
    }
    double d;
    if ((builtin_num(*this, name) || builtin_flag(*this, name) || name == "image_blend") && parse_num(v, d))
        return set_field(name, d);
    return false;
}

std::optional<double> instance::get_field(std::string_view name) {
    field_finder f(field_finder::get, name);
    fields(f);
    if (f.found) return f.out;
    if (double* d = builtin_num(*this, name)) return *d;
    if (bool* b = builtin_flag(*this, name)) return *b ? 1.0 : 0.0;
    if (name == "image_blend") return static_cast<double>(image_blend);
    if (name == "id") return static_cast<double>(id);
    // Accepts whole numbers 0 to 11 after the prefix: alarm_3 reads alarm 3, while alarm_12 gives
    // nullopt. An unarmed alarm reads -1.
    if (name.size() > 6 && name.substr(0, 6) == "alarm_") {
        double k;
        if (parse_num(name.substr(6), k) && k >= 0 && k < 12 && k == std::floor(k))
            return static_cast<double>(alarm.get(static_cast<int>(k)));
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- helpers

instance::instance() { alarm.owner = this; }

void instance::draw_self(canvas& c) {
    if (!sprite_index) return;
    c.sprite(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend, image_alpha);
}

void instance::destroy() {
    if (removed_) return;  // removing twice does nothing
    // Set before the callbacks, so a destroy() reached from on_destroy returns at once, and
    // active() is already false while they run.
    removed_ = true;
    if (has_runtime()) rt().on_removed(*this);
    on_destroy();
}

// Names are unique and a sprite registered again keeps its place, so the sprite already held
// under that name is the one a lookup would find (pieces set their mask every frame).
void instance::set_sprite(std::string_view name) {
    if (sprite_index && !name.empty() && sprite_index->name == name) return;
    sprite_index = name.empty() ? nullptr : find_sprite(name);
}
void instance::set_mask(std::string_view name) {
    if (mask_index && !name.empty() && mask_index->name == name) return;
    // With no mask, collision_sprite() falls back to the sprite's own shape.
    mask_index = name.empty() ? nullptr : find_sprite(name);
}

// Compares the sprite pointer and five numbers exactly with those of the last call. Only the
// pointer is compared, so a change inside a sprite_def already in use would go unnoticed. Any
// further field that shape_of comes to depend on must join this key and the one in holds_pointer.
bbox instance::bounding_box() const {
    const sprite_def* s = collision_sprite();
    if (bb_valid_ && bb_spr_ == s && bb_key_[0] == x && bb_key_[1] == y && bb_key_[2] == image_xscale &&
        bb_key_[3] == image_yscale && bb_key_[4] == image_angle)
        return bb_cache_;
    // The position is passed along for an instance without a shape, which gets a box of no size
    // there.
    bb_cache_ = detail::shape_bbox(detail::shape_of(*this), x, y);
    bb_spr_ = s;
    bb_key_[0] = x;
    bb_key_[1] = y;
    bb_key_[2] = image_xscale;
    bb_key_[3] = image_yscale;
    bb_key_[4] = image_angle;
    bb_valid_ = true;
    return bb_cache_;
}

bool instance::contains_point(double px, double py) const {
    return detail::shape_contains(detail::shape_of(*this), px, py);
}

bool instance::holds_pointer(double px, double py) const {
    const sprite_def* s = collision_sprite();
    const double key[7] = {px, py, x, y, image_xscale, image_yscale, image_angle};
    // The valid flag matters at the start: without it, a new instance at 0,0 could match a key of
    // zeros it was never tested for.
    if (hit_valid_ && hit_spr_ == s && std::equal(std::begin(key), std::end(key), std::begin(hit_key_)))
        return hit_over_;
    hit_over_ = contains_point(px, py);
    std::copy(std::begin(key), std::end(key), std::begin(hit_key_));
    hit_spr_ = s;
    hit_valid_ = true;
    return hit_over_;
}

// Strict test: two boxes 10 wide with centres 10 apart only touch, and do not meet.
bool instance::meets(const instance& other) const {
    return detail::overlap(detail::shape_of(*this), detail::shape_of(other), false);
}

// Inclusive, unlike meets: touching the edge counts, and a rectangle of no width can still hit.
bool instance::meets_rect(double x1, double y1, double x2, double y2) const {
    return detail::overlap(detail::shape_of(*this), detail::rect_shape(x1, y1, x2, y2), true);
}

// ---------------------------------------------------------------- shapes

namespace detail {

// Takes the mask's offset from the sprite origin, scales it, then turns it about the instance's
// position. Angles are in degrees, and as y grows downwards a positive one turns
// counter-clockwise: a centre 10 to the right of the origin lies 10 above it at 90.
shape shape_of(const instance& i) {
    shape sh;
    const sprite_def* s = i.collision_sprite();
    if (!s || s->mask == mask_shape::none) {
        sh.cx = i.x;
        sh.cy = i.y;
        return sh;
    }
    double c = 1, sn = 0;
    if (i.image_angle != 0) {
        double a = i.image_angle * (3.14159265358979323846 / 180.0);
        c = std::cos(a);
        sn = std::sin(a);
        // Keep right angles exact so boxes turned by 90 stay axis-aligned.
        if (std::fabs(c) < 1e-12) c = 0;
        // In floating point, the sine of 180 degrees comes out near 1e-16, not 0, and the exact
        // comparisons with 0 below would miss it.
        if (std::fabs(sn) < 1e-12) sn = 0;
    }
    double xs = i.image_xscale, ys = i.image_yscale;
    if (s->mask == mask_shape::circle) {
        // A negative centre means the middle of the sprite: width 64 with xorigin 0 gives an
        // offset of 32.
        double lcx = (s->cx < 0 ? s->width / 2.0 : s->cx) - s->xorigin;
        double lcy = (s->cy < 0 ? s->height / 2.0 : s->cy) - s->yorigin;
        double rad = s->radius < 0 ? std::min(s->width, s->height) / 2.0 : s->radius;
        lcx *= xs;
        lcy *= ys;
        sh.kind = shape::circle;
        sh.cx = i.x + lcx * c + lcy * sn;
        sh.cy = i.y - lcx * sn + lcy * c;
        // A circle stays a circle under uneven scaling and takes the larger factor: radius 10
        // scaled 2 by 1 becomes 20. The absolute values handle mirrored sprites.
        sh.r = rad * std::max(std::fabs(xs), std::fabs(ys));
        return sh;
    }
    double l = s->box_left, t = s->box_top;
    // A negative right or bottom stands for the full sprite size.
    double r = s->box_right < 0 ? s->width : s->box_right;
    double b = s->box_bottom < 0 ? s->height : s->box_bottom;
    double x1 = (l - s->xorigin) * xs, x2 = (r - s->xorigin) * xs;
    double y1 = (t - s->yorigin) * ys, y2 = (b - s->yorigin) * ys;
    // A negative scale reverses the edges. A box from 0 to 20 with origin 5 and scale -1 gives 5
    // and -15, swapped to -15 and 5, so the half width stays positive at 10.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // The origin need not be the middle of the box, so the box's centre has its own offset, which
    // must be turned as well.
    double lcx = (x1 + x2) / 2, lcy = (y1 + y2) / 2;
    sh.kind = shape::box;
    sh.hw = (x2 - x1) / 2;
    sh.hh = (y2 - y1) / 2;
    if (sn != 0 && c == 0) {
        // A quarter turn: the same box with its extents swapped.
        sh.cx = i.x + lcy * sn;
        sh.cy = i.y - lcx * sn;
        // A 40 by 10 box turned by 90 becomes 10 by 40 and is stored as unrotated.
        std::swap(sh.hw, sh.hh);
        sh.c = 1;
        sh.s = 0;
        return sh;
    }
    sh.cx = i.x + lcx * c + lcy * sn;
    sh.cy = i.y - lcx * sn + lcy * c;
    sh.c = c;
    sh.s = sn;
    // The centre above was already turned with the real cosine, so only the orientation is reset
    // here.
    if (sn == 0 && c < 0) sh.c = 1;  // a half turn is the same box
    return sh;
}

shape rect_shape(double x1, double y1, double x2, double y2) {
    // Corners may come in any order; the half extents must not be negative, as circle_box clamps
    // between -hw and hw.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    shape sh;
    sh.kind = shape::box;
    sh.cx = (x1 + x2) / 2;
    sh.cy = (y1 + y2) / 2;
    sh.hw = (x2 - x1) / 2;
    sh.hh = (y2 - y1) / 2;
    return sh;
}

bbox shape_bbox(const shape& a, double px, double py) {
    switch (a.kind) {
    case shape::none: return {px, py, px, py};
    case shape::circle: return {a.cx - a.r, a.cy - a.r, a.cx + a.r, a.cy + a.r};
    case shape::box: {
        // Projects both half extents on the x axis. At 45 degrees, halves of 20 and 5 reach about
        // 17.7 each way.
        double ex = std::fabs(a.hw * a.c) + std::fabs(a.hh * a.s);
        double ey = std::fabs(a.hw * a.s) + std::fabs(a.hh * a.c);
        return {a.cx - ex, a.cy - ey, a.cx + ex, a.cy + ey};
    }
    }
    return {px, py, px, py};
}

namespace {
inline bool less(double a, double b, bool inclusive) { return inclusive ? a <= b : a < b; }

bool circle_box(const shape& ci, const shape& bx, bool inclusive) {
    double dx = ci.cx - bx.cx, dy = ci.cy - bx.cy;
    // Turns the offset into the box's own frame, where the nearest point of the box is found by
    // clamping each coordinate. For halves 10 and 5 and an offset of 13, 9 it is 10, 5, leaving 3,
    // 4 and a squared distance of 25. Radius 5 then touches: a hit when inclusive, a miss when
    // strict. A centre inside the box gives distance 0.
    double u = dx * bx.c - dy * bx.s;
    double v = dx * bx.s + dy * bx.c;
    double qu = std::clamp(u, -bx.hw, bx.hw), qv = std::clamp(v, -bx.hh, bx.hh);
    double du = u - qu, dv = v - qv;
    double d2 = du * du + dv * dv;
    // Needed because a circle lying across a flat box has distance 0 and would pass the strict
    // comparison.
    if (!inclusive && (bx.hw <= 0 || bx.hh <= 0)) return false;  // a flat box has no inside
    return less(d2, ci.r * ci.r, inclusive) && (inclusive || ci.r > 0);
}

// Half the extent of box b projected on the unit axis (ax, ay).
inline double radius_on(const shape& b, double ax, double ay) {
    double pu = ax * b.c - ay * b.s;  // axis . ux
    double pv = ax * b.s + ay * b.c;  // axis . uy
    return std::fabs(pu) * b.hw + std::fabs(pv) * b.hh;
}

bool box_box(const shape& a, const shape& b, bool inclusive) {
    if (!inclusive && (a.hw <= 0 || a.hh <= 0 || b.hw <= 0 || b.hh <= 0)) return false;
    double dx = b.cx - a.cx, dy = b.cy - a.cy;
    if (a.axis_aligned() && b.axis_aligned()) {
        // Without rotation, two comparisons are enough: halves of 10 and 10 overlap while the
        // centres are less than 20 apart on that axis.
        return less(std::fabs(dx), a.hw + b.hw, inclusive) && less(std::fabs(dy), a.hh + b.hh, inclusive);
    }
    // Separating axis test over the edge directions of both boxes. A gap on one of them proves the
    // boxes apart; two rectangles with no gap on any of the four must overlap.
    const double axes[4][2] = {{a.c, -a.s}, {a.s, a.c}, {b.c, -b.s}, {b.s, b.c}};
    for (const auto& ax : axes) {
        double dist = std::fabs(dx * ax[0] + dy * ax[1]);
        if (!less(dist, radius_on(a, ax[0], ax[1]) + radius_on(b, ax[0], ax[1]), inclusive)) return false;
    }
    return true;
}
}  // namespace

bool overlap(const shape& a, const shape& b, bool inclusive) {
    if (a.kind == shape::none || b.kind == shape::none) return false;
    if (a.kind == shape::circle && b.kind == shape::circle) {
        double dx = a.cx - b.cx, dy = a.cy - b.cy, rr = a.r + b.r;
        // The sum of radii alone would let a circle of radius 0 count as overlapping a larger one.
        if (!inclusive && (a.r <= 0 || b.r <= 0)) return false;
        return less(dx * dx + dy * dy, rr * rr, inclusive);
    }
    if (a.kind == shape::circle) return circle_box(a, b, inclusive);
    // circle_box wants the circle first; swapping is harmless since overlap is symmetric.
    if (b.kind == shape::circle) return circle_box(b, a, inclusive);
    return box_box(a, b, inclusive);
}

// The border belongs to the shape for circles and boxes alike, so a point exactly on the edge is
// held.
bool shape_contains(const shape& a, double px, double py) {
    switch (a.kind) {
    case shape::none: return false;
    case shape::circle: {
        double dx = px - a.cx, dy = py - a.cy;
        return dx * dx + dy * dy <= a.r * a.r;
    }
    case shape::box: {
        double dx = px - a.cx, dy = py - a.cy;
        // The same turn into the box's frame as in circle_box, after which the test is a plain
        // comparison with the half extents.
        double u = dx * a.c - dy * a.s, v = dx * a.s + dy * a.c;
        return std::fabs(u) <= a.hw && std::fabs(v) <= a.hh;
    }
    }
    return false;
}

}  // namespace detail
}  // namespace engine
