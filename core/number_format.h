#pragma once
// Coin amounts as the player sees them: thousands separators, the short form with K/M/B/T/Q,
// the tier of an amount in steps of 1e9 (shown as a digit colour or a level number) and labels
// shrunk to fit a width.
#include <string>
#include <string_view>

#include "engine/canvas.h"

// Inserts "," so that, counted from the right, a comma follows every third character and never
// stands at the front. Given the digits of a whole amount; a leading "-" stays in front.
std::string insert_commas(std::string_view digits);

// Short form: the amount cut (never rounded) to one decimal of K, M, B, T or Q, written with two
// decimals when not whole ("1.10K") and none when whole ("1K"). Below 0 and NaN give "0"; an
// infinite amount (the Up-arrow key gets there) gives "∞".
std::string scr_format_big_number(double v);

// How many of the thresholds 1e9, 1e18, 1e27, ... the amount reaches: 0 below 1e9 (negative and
// NaN included), at most 34 for a finite amount. An infinite amount counts as 35, one past the
// largest finite threshold, so the loop always ends.
int calcular_orbes(double v);

// Amount divided by 1e9 to the power of its tier: the figure the money displays show.
double mantissa_of(double v, int tier);

// The scale scr_draw_text_fit uses for a text `width1` wide at scale 1.
double text_fit_scale(double width1, double preferred, double least, double limit);

// Draws the text at (x, y) in the canvas's current font, colour, alpha and alignment, at the
// preferred scale, shrunk to `limit` wide when it is wider, but never below `least`.
void scr_draw_text_fit(engine::canvas& c, double x, double y, std::string_view text, double preferred,
                       double least, double limit);

// A figure as whole digits for the displays: rounded; "∞" (or "-∞") for an infinite one and
// "0" for NaN.
std::string shown_whole(double v);
