#pragma once
// The table of named sprites, sounds, fonts and texture groups. Game folders register their own
// art and sounds with static registrars (their objects are linked whole, so none is dropped).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/paint.h"

namespace engine {

enum class mask_shape { rect, circle, none };

struct sprite_def {
    std::string name;
    int width = 1, height = 1;
    double xorigin = 0, yorigin = 0;
    int frames = 1;
    // Collision shape in sprite pixels. rect: the box (left, top, right, bottom), default the
    // whole image; circle: centre (cx, cy) and radius, default the image centre and half the
    // smaller side; none: collides with nothing and takes no touch.
    mask_shape mask = mask_shape::rect;
    double box_left = 0, box_top = 0, box_right = -1, box_bottom = -1;  // right/bottom -1: whole image
    double cx = -1, cy = -1, radius = -1;                                // -1: defaults
    std::string group;  // texture group ("TG_Menu", ...), "" for always-present sprites
    // Paints frame `frame` into an image already sized for this sprite at some scale.
    std::function<void(image&, int frame)> paint;
};

struct sound_def {
    std::string name;
    double seconds = 0.2;   // duration; the mixer keeps it for is-playing in silent runs too
    int number = -1;        // music tracks are the sounds numbered 0..9
    // Fills mono samples at `rate` Hz for the whole duration, values in -1..1.
    std::function<void(std::vector<float>&, int rate)> synth;
};

struct font_def {
    std::string name;   // "digits", "Digits_peque", "Monster", "new_font", "" for the default font
    std::string face;   // DejaVu face file name, e.g. "DejaVuSans-Bold.ttf"
    double size = 48;   // pixel size at scale 1 (room pixels)
};

const sprite_def& register_sprite(sprite_def def);
void register_sound(sound_def def);
void register_font(font_def def);
// Bumped by every font registration: what was found by name before may differ now.
std::uint64_t fonts_version();

// nullptr when unknown.
const sprite_def* find_sprite(std::string_view name);
const sound_def* find_sound(std::string_view name);
const sound_def* find_sound_number(int number);
const font_def* find_font(std::string_view name);  // falls back to the default font
std::vector<const sprite_def*> all_sprites();
std::vector<const sprite_def*> group_sprites(std::string_view group);
std::vector<const sound_def*> all_sounds();

struct sprite_registrar {
    explicit sprite_registrar(sprite_def d) { register_sprite(std::move(d)); }
};
struct sound_registrar {
    explicit sound_registrar(sound_def d) { register_sound(std::move(d)); }
};
struct font_registrar {
    explicit font_registrar(font_def d) { register_font(std::move(d)); }
};

// Where resources/ lives at run time (room files): set by the app, defaulting to the source
// tree's resources folder compiled in, or "resources" beside the executable.
void set_resource_dir(std::string dir);
const std::string& resource_dir();

}  // namespace engine
