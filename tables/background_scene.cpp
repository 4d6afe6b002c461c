/*
 * Turns the instances placed in a room into the geometry that the background painter works from.
 * shape_of finds the outline of one instance on screen from its sprite or mask, its scale and its
 * angle. read_scene runs it over the room, sorts the pieces into lists by object name and then
 * derives the field and the lane from them. The order matters: the walls give the sides and the
 * ceiling, the lever and the nearby walls give the lane, and the lowest piece of play gives the
 * bottom.
 */
#include "tables/background_scene.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/resources.h"
#include "engine/room.h"
#include "resources/art_kit.h"

namespace tables {

namespace {


// The picture a piece shows when the room gives it none (set by the piece's own creation).
const std::map<std::string, std::string, std::less<>>& default_sprites() {
    // std::less<> lets find take a string_view without building a string.
    static const std::map<std::string, std::string, std::less<>> m = {
        {"punta", "spunta"},         {"hueco", "shueco"},         {"rebote", "srebote"},
        {"esquina", "sesquina"},     {"esquina_poker", "sesquina_poker"}, {"cuadro", "scuadro"},
        {"cuadro_paco", "scuadro_paco"}, {"entrada_paco", "sentrada_paco"}, {"limitante", "s_limitante"},
        {"palanca", "spalanca"},     {"disepensador", "sdisepensador"},   {"botones", "sbotones"},
    };
    return m;
}

// Sizes for pieces whose picture is not known (yet): the same numbers the tables are laid out by.
double fallback_radius(std::string_view object) {
    if (object == "punta") return 8;
    if (object == "hueco") return 45;
    // Any other object shrinks to a point at its position.
    return 0;
}

engine::pt turn(double x, double y, double angle_deg) {
    // Counter-clockwise on screen, with y growing downward.
    const double a = angle_deg * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    // A point 10 px to the right, turned by 90 degrees, ends 10 px above: (10, 0) becomes (0,
    // -10).
    return {x * c + y * s, -x * s + y * c};
}

bool is_control(std::string_view o) {
    return o == "botones" || o == "puntajes" || o == "deco_01" || o == "deco_08" || o == "contball16";
}
bool is_lamp(std::string_view o) {
    return o == "luz_pinball_v2" || o == "numero_detect" || o == "luz_poker" || o == "logica_dracula" ||
           o == "logica_medio_dracula" || o == "luz_paco" || o == "luz_acumulado_paco" || o == "tablero";
}

}  // namespace

piece shape_of(const engine::placed_instance& p) {
    piece s;
    s.object = p.object;
    s.x = p.x;
    s.y = p.y;
    s.angle = p.angle;
    s.xscale = p.xscale;
    s.yscale = p.yscale;
    const engine::sprite_def* spr = nullptr;
    if (p.sprite) {
        spr = engine::find_sprite(*p.sprite);
    } else {
        auto it = default_sprites().find(p.object);
        if (it != default_sprites().end()) spr = engine::find_sprite(it->second);
    }
    s.sprite = spr;
    // A mask set by the room changes only the shape; s.sprite still names the picture.
    const engine::sprite_def* mask = p.mask ? engine::find_sprite(*p.mask) : spr;
    // Returns with known_shape unset, which tells paint_console to use its own sizes instead.
    if (!mask) {
        const double r = fallback_radius(p.object);
        s.circle = true;
        s.cx = p.x;
        s.cy = p.y;
        s.r = r * std::max(std::abs(p.xscale), std::abs(p.yscale));
        s.bounds = {s.cx - s.r, s.cy - s.r, s.cx + s.r, s.cy + s.r};
        return s;
    }
    s.known_shape = true;
    if (mask->mask == engine::mask_shape::circle) {
        // A negative centre or radius in the mask stands for the middle of the sprite and half its
        // smaller side.
        const double mcx = mask->cx >= 0 ? mask->cx : mask->width / 2.0;
        const double mcy = mask->cy >= 0 ? mask->cy : mask->height / 2.0;
        const double mr = mask->radius >= 0 ? mask->radius : std::min(mask->width, mask->height) / 2.0;
        // The offset is taken from the sprite's origin before scaling and turning, because the
        // origin is the point that lands on the instance's position.
        const engine::pt c = turn((mcx - mask->xorigin) * p.xscale, (mcy - mask->yorigin) * p.yscale, p.angle);
        s.circle = true;
        s.cx = p.x + c.x;
        s.cy = p.y + c.y;
        // A circle cannot be stretched, so the larger scale counts, without its sign, since a
        // negative scale mirrors: scales 2 and -1 double the radius.
        s.r = mr * std::max(std::abs(p.xscale), std::abs(p.yscale));
        s.bounds = {s.cx - s.r, s.cy - s.r, s.cx + s.r, s.cy + s.r};
        return s;
    }
    const double l = mask->box_left, t = mask->box_top;
    const double r = mask->box_right >= 0 ? mask->box_right : mask->width;
    const double b = mask->box_bottom >= 0 ? mask->box_bottom : mask->height;
    const double xs[4] = {l, r, r, l}, ys[4] = {t, t, b, b};
    s.bounds = {1e18, 1e18, -1e18, -1e18};
    // The four corners are turned one by one and the bounds grow around them: a 100 by 20 box at
    // 90 degrees gets bounds of 20 by 100.
    for (int i = 0; i < 4; ++i) {
        const engine::pt q = turn((xs[i] - mask->xorigin) * p.xscale, (ys[i] - mask->yorigin) * p.yscale, p.angle);
        s.quad[i] = {p.x + q.x, p.y + q.y};
        s.bounds.left = std::min(s.bounds.left, s.quad[i].x);
        s.bounds.right = std::max(s.bounds.right, s.quad[i].x);
        s.bounds.top = std::min(s.bounds.top, s.quad[i].y);
        s.bounds.bottom = std::max(s.bounds.bottom, s.quad[i].y);
    }
    if (mask->mask == engine::mask_shape::none) s.known_shape = false;
    return s;
}

scene read_scene(std::string_view room, double width, double height) {
    scene sc;
    sc.room = std::string(room);
    sc.width = width;
    sc.height = height;
    const engine::room_def* def = engine::find_room(room);
    if (def) {
        // The room's own size replaces the one passed in, which counts only when the room is not
        // found.
        sc.width = def->width;
        sc.height = def->height;
        for (const engine::placed_instance& p : def->instances) {
            const std::string_view o = p.object;
            // The lever joins no list; its position serves to find the lane.
            if (o == "palanca") {
                sc.has_lever = true;
                sc.lever_x = p.x;
                sc.lever_y = p.y;
                continue;
            }
            // Objects that match none of the names below are left out of the scene.
            piece s = shape_of(p);
            if (o == "punta")
                sc.pins.push_back(std::move(s));
            else if (o == "hueco")
                sc.holes.push_back(std::move(s));
            else if (o == "rebote")
                sc.walls.push_back(std::move(s));
            else if (o == "esquina" || o == "esquina_poker")
                sc.corners.push_back(std::move(s));
            else if (o == "limitante")
                sc.gates.push_back(std::move(s));
            else if (o == "cuadro" || o == "cuadro_paco")
                sc.stoppers.push_back(std::move(s));
            else if (is_control(o))
                sc.controls.push_back(std::move(s));
            else if (is_lamp(o))
                sc.lamps.push_back(std::move(s));
        }
    }

    // The field: inside the side walls and under the ceiling, down to the lowest piece of play.
    box f{0, 0, sc.width, sc.height};
    double lane_inner = sc.width;  // left face of the lane
    double lane_outer = sc.width;
    for (const piece& w : sc.walls) {
        const box& b = w.bounds;
        // A side wall is over 300 px high and more than three times as high as wide: 40 by 1200
        // qualifies, 40 by 110 does not.
        const bool tall = b.height() > 3 * b.width() && b.height() > 300;
        const bool wide = b.width() > 3 * b.height() && b.width() > 300;
        if (tall && b.cx() < sc.width * 0.25) f.left = std::max(f.left, b.right);
        if (wide && b.cy() < sc.height * 0.2) f.top = std::max(f.top, b.bottom);
        if (tall && sc.has_lever) {
            // Walls within 160 px of the lever are taken as the lane's sides. The inner limit is
            // the wall's left face, so the field stops before the wall and the lane's box includes
            // its thickness.
            if (b.right <= sc.lever_x && sc.lever_x - b.right < 160) lane_inner = std::min(lane_inner, b.left);
            if (b.left >= sc.lever_x && b.left - sc.lever_x < 160) lane_outer = std::min(lane_outer, b.left);
        }
    }
    if (sc.has_lever) {
        // No wall was found to the left of the lever, so the lane is assumed to start 90 px before
        // it.
        if (lane_inner >= sc.width) lane_inner = sc.lever_x - 90;
        f.right = lane_inner;
        double lane_top = f.top;
        for (const piece& c : sc.corners)  // the lane-top corner, not the Poker catch corners
            if (c.object == "esquina" && c.bounds.right > sc.lever_x) lane_top = std::max(lane_top, c.bounds.bottom);
        sc.lane = {lane_inner, lane_top, std::min(lane_outer, sc.width), sc.lever_y};
    } else {
        // Without a lever, the leftmost tall wall in the last quarter of the room closes the
        // field.
        for (const piece& w : sc.walls) {
            const box& b = w.bounds;
            if (b.height() > 3 * b.width() && b.height() > 300 && b.cx() > sc.width * 0.75)
                f.right = std::min(f.right, b.left);
        }
    }
    double low = f.top;
    auto lower = [&](const std::vector<piece>& v) {
        for (const piece& p : v) low = std::max(low, p.bounds.bottom);
    };
    lower(sc.pins);
    lower(sc.holes);
    lower(sc.stoppers);
    // With no pins, holes or stoppers there is no lowest piece: a room 2732 high then puts the
    // bottom near 2322 + 60 = 2382.
    if (low <= f.top) low = sc.height * 0.85;
    f.bottom = std::min(sc.height, low + 60);
    sc.field = f;
    return sc;
}

}  // namespace tables
