#pragma once
// The hole's pictures, painted by code in each machine's colours. `shueco` is the hole's own
// sprite (its collision circle too); every machine has a copy of it and of the label sprites
// with the same size, origin and frame roles, painted in its theme, which the hole draws.
//
// `shueco` frames: 0 empty, 1 holding a ball (also the Poker card glow and the Carnaval wheel
// target), 2 one short of a line, 3 random bonus, 4 gift hole / Metro stop, 5 run hint, 6..9
// the Rock jackpot hints Mini, Minor, Mayor, Grand. Frames 0, 1, 3 and 5 are whole holes;
// 2, 4 and 6..9 are rings around the rim that leave the hole under them in sight.
//
// Labels: `stablero_18` (0 shared-line mark, 1..20 numbers, 21 Cute's second mark),
// `rock_tile` (0..3), `stablero_bolas` (0 a white ball for tinting, 1 Halloween's shared-line
// mark), `stablermisterio` (0..19 the Misterio ids 1..20). They stand above the hole, clear of
// the ball resting in it.
#include <string_view>

#include "engine/resources.h"

// The copy of sprite `base` painted for machine `mesa`, or `base` itself when the machine has
// no look of its own; nullptr for an unknown sprite.
const engine::sprite_def* hole_art_sprite(std::string_view base, double mesa);
// The hole itself ("shueco") of a machine, as hole_art_sprite("shueco", mesa), found without a
// name. Every hole asks in every frame, always for the same machine: the last answer is kept.
struct hole_sprite_lookup {
    double mesa;
    const engine::sprite_def* sprite;
};
extern hole_sprite_lookup last_hole_sprite;
const engine::sprite_def* look_up_hole_sprite(double mesa);  // fills last_hole_sprite
inline const engine::sprite_def* hole_sprite(double mesa) {
    return mesa == last_hole_sprite.mesa ? last_hole_sprite.sprite : look_up_hole_sprite(mesa);
}

// A number label's plate (sprite pixels; drawn at 0.8, Misterio's at 0.9) and the face its
// digits must fit, and the font size the digits of `number` are painted at.
inline constexpr int label_w = 92, label_h = 62;
inline constexpr double label_face_w = label_w - 14;
double hole_number_size(std::string_view number);
