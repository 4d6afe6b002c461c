#pragma once
// Running clock and local calendar; both can be fixed for tests and headless runs.
#include <cstdint>
#include <optional>

namespace engine {

struct calendar {
    int year = 2026, month = 1, day = 1;
    int weekday = 4;  // 0 Sunday .. 6 Saturday (5 is Friday)
    int hour = 12, minute = 0;
    // year * 10000 + month * 100 + day
    long long day_number() const { return year * 10000LL + month * 100 + day; }
};

class clock_source {
public:
    // Fixed date (weekday follows from it) and/or time; unset parts come from the system.
    void fix_date(int year, int month, int day);
    void fix_time(int hour, int minute);
    // Headless runs: the running clock is frame * 1000 / 60 so runs repeat exactly.
    void use_frame_clock(bool on) { frame_clock_ = on; }
    void set_frame(std::int64_t frame) { frame_ = frame; }
    // Milliseconds since the game started, monotonic.
    double running_ms() const;
    calendar now() const;
    void start();  // marks the start of the running clock

private:
    bool frame_clock_ = false;
    std::int64_t frame_ = 0;
    std::optional<calendar> fixed_date_;
    std::optional<int> fixed_hour_, fixed_minute_;
    std::int64_t start_ns_ = 0;
};

// Weekday of a Gregorian date, 0 Sunday .. 6 Saturday.
int weekday_of(int year, int month, int day);

}  // namespace engine
