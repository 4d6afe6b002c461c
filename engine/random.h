#pragma once
// The one random generator of the whole game. Every draw, re-seeding included, comes from it.
#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

namespace engine {

class random_source {
public:
    void seed(std::uint64_t s) { gen_.seed(s); }
    // "Re-seed at random": seeds from the generator's own next output, never the wall clock,
    // so a fixed start seed repeats a whole run.
    void randomize() { gen_.seed(gen_()); }
    // Whole number 0..n inclusive (n < 0 gives 0).
    long long irandom(long long n);
    // Whole number a..b inclusive (either order).
    long long irandom_range(long long a, long long b);
    // Real uniform in [a, b).
    double random_range(double a, double b);
    // Real uniform in [0, n).
    double random(double n) { return random_range(0, n); }
    template <class T>
    T choose(std::initializer_list<T> list) {
        auto i = static_cast<std::size_t>(irandom(static_cast<long long>(list.size()) - 1));
        return *(list.begin() + i);
    }
    template <class T>
    T choose(const std::vector<T>& list) {
        return list[static_cast<std::size_t>(irandom(static_cast<long long>(list.size()) - 1))];
    }

private:
    std::mt19937_64 gen_{12345};
};

}  // namespace engine
