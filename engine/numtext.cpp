#include "engine/numtext.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace engine {

namespace {

// The largest double is below 10^309: 309 digits, a sign, two decimals and room to spare.
constexpr int num_buf = 400;

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

std::string non_finite(double v) {
    if (std::isnan(v)) return "nan";
    return v < 0 ? "-inf" : "inf";
}

// A decimal text that from_chars reports as out of range: decides between overflow (an
// infinity) and underflow (a zero) from the magnitude of its first significant digit.
double out_of_range_value(std::string_view s) {
    bool neg = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        neg = s.front() == '-';
        s.remove_prefix(1);
    }
    long long int_digits = 0;       // significant digits before the point
    long long leading_zeros = 0;    // zeros after the point before the first significant digit
    bool seen_point = false, seen_sig = false;
    std::size_t i = 0;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c == '.') {
            seen_point = true;
        } else if (c >= '0' && c <= '9') {
            if (c != '0') seen_sig = true;
            if (!seen_point) {
                if (seen_sig) ++int_digits;
            } else if (!seen_sig) {
                ++leading_zeros;
            }
        } else {
            break;
        }
    }
    long long exp = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::string_view e = s.substr(i + 1);
        bool eneg = false;
        if (!e.empty() && (e.front() == '-' || e.front() == '+')) {
            eneg = e.front() == '-';
            e.remove_prefix(1);
        }
        for (char c : e) {
            if (c < '0' || c > '9') break;
            if (exp < 100000000) exp = exp * 10 + (c - '0');
        }
        if (eneg) exp = -exp;
    }
    long long magnitude = (int_digits > 0 ? int_digits - 1 : -(leading_zeros + 1)) + exp;
    double r = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return neg ? -r : r;
}

}  // namespace

std::string num_text(double v) {
    if (!std::isfinite(v)) return non_finite(v);
    char buf[num_buf];
    std::to_chars_result r;
    if (v == std::trunc(v)) {
        if (v == 0) return "0";  // -0 too
        // Precision 0 in fixed form writes the exact value of the double, every digit.
        r = std::to_chars(buf, buf + num_buf, v, std::chars_format::fixed, 0);
    } else {
        r = std::to_chars(buf, buf + num_buf, v, std::chars_format::fixed, 2);
    }
    if (r.ec != std::errc()) return "nan";  // cannot happen with this buffer
    return std::string(buf, r.ptr);
}

bool parse_num(std::string_view s, double& out) {
    s = trim(s);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = trim(s.substr(1, s.size() - 2));
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && (s.front() == '-' || s.front() == '+')) return false;
    }
    if (s.empty()) return false;
    double v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (r.ptr != s.data() + s.size()) return false;
    if (r.ec == std::errc::result_out_of_range) {
        out = out_of_range_value(s);
        return true;
    }
    if (r.ec != std::errc()) return false;
    out = v;
    return true;
}

bool parse_whole(std::string_view s, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
    std::int64_t v = 0;
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool parse_whole(std::string_view s, std::uint64_t& out) {
    std::uint64_t v = 0;
    if (s.empty() || s.front() == '-') return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    out = v;
    return true;
}

double text_num(std::string_view s) {
    double v = 0;
    return parse_num(s, v) ? v : 0.0;
}

std::string exact_num_text(double v) {
    if (!std::isfinite(v)) return non_finite(v);
    char buf[num_buf];
    std::to_chars_result r;
    constexpr double two53 = 9007199254740992.0;
    if (v == std::trunc(v) && std::fabs(v) < two53) {
        // Plain digits; "-0" keeps the sign so that it too reads back bit for bit.
        r = std::to_chars(buf, buf + num_buf, static_cast<std::int64_t>(v));
        if (v == 0 && std::signbit(v)) return "-0";
    } else {
        r = std::to_chars(buf, buf + num_buf, v);  // shortest text that reads back the same double
    }
    if (r.ec != std::errc()) return "nan";
    return std::string(buf, r.ptr);
}

}  // namespace engine
