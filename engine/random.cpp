#include "engine/random.h"

#include <cmath>

namespace engine {

namespace {

// Uniform in 0..span inclusive from raw 64-bit draws, by rejection so that every value is
// equally likely. Written out rather than left to std::uniform_int_distribution so that a
// seed gives the same run with every standard library.
std::uint64_t uniform_upto(std::mt19937_64& gen, std::uint64_t span) {
    if (span == UINT64_MAX) return gen();
    const std::uint64_t n = span + 1;
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % n + 1) % n;  // largest multiple of n, minus 1
    std::uint64_t x;
    do {
        x = gen();
    } while (x > limit);
    return x % n;
}

}  // namespace

long long random_source::irandom(long long n) {
    if (n <= 0) return 0;
    return static_cast<long long>(uniform_upto(gen_, static_cast<std::uint64_t>(n)));
}

long long random_source::irandom_range(long long a, long long b) {
    if (a > b) std::swap(a, b);
    const std::uint64_t span = static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a);
    return static_cast<long long>(static_cast<std::uint64_t>(a) + uniform_upto(gen_, span));
}

double random_source::random_range(double a, double b) {
    if (a > b) std::swap(a, b);
    // 53 random bits: a real in [0, 1).
    const double u = static_cast<double>(gen_() >> 11) * (1.0 / 9007199254740992.0);
    if (!(a < b)) return a;
    double r = a + (b - a) * u;
    if (r >= b) r = std::nextafter(b, a);  // rounding must not reach the open end
    return r;
}

}  // namespace engine
