#pragma once
// The forty ball skins: `pelotitaskin` picks the frame of the ball sprite `sball` with which the
// ball, the ball that settles in a hole and its mark are drawn. The painter works in the ball's
// own 60 x 60 box scaled by `unit`, so the shop can show the same skins larger and sharp.
#include <string_view>

#include "engine/paint.h"

inline constexpr int ball_skin_count = 40;
// The shop's copy of the ball sprite, twice the size.
inline constexpr std::string_view ball_skin_large_sprite = "sball_tienda";

// Paints skin `frame` (0..39; others wrap) centred in a box of 60 x `unit` sprite pixels.
void paint_ball_skin(engine::image& im, int frame, double unit = 1.0);
// The skin's name, for the shop and tests ("Acero", "Billar 8", ...).
std::string_view ball_skin_name(int frame);
