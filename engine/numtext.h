#pragma once
// The game's number-to-text convention and the comparison tolerance.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A whole value as its digits with no decimal point (1e300 as all its digits, -0 as "0");
// any other finite value with two decimals ("1.10"); non-finite as "inf", "-inf", "nan".
std::string num_text(double v);

// Truth values in debug lines.
inline const char* bool_text(bool b) { return b ? "true" : "false"; }

// A decimal text ("42", " -5 ", "1e+17", "42.000000") to its value; anything else gives 0.
double text_num(std::string_view s);
// Same, but tells whether the text was a number at all. The one reader of numbers from text:
// INI values, flags, input scripts and dialogs all go through these.
bool parse_num(std::string_view s, double& out);
// A whole number in plain digits (a leading "-" allowed, no blanks, no "+"), from lo to hi.
bool parse_whole(std::string_view s, std::int64_t lo, std::int64_t hi, std::int64_t& out);
// The same for the full unsigned 64-bit range (seeds).
bool parse_whole(std::string_view s, std::uint64_t& out);

// Where the game compares reals for equality it means this tolerance.
constexpr double equal_tolerance = 0.00001;
inline bool approx_eq(double a, double b) { return (a - b < equal_tolerance) && (b - a < equal_tolerance); }

// Shortest text that reads back the very same double ("700.07", "1e+300"), whole values
// below 2^53 as plain digits; "inf", "-inf", "nan". Used by the INI writer.
std::string exact_num_text(double v);

}  // namespace engine
