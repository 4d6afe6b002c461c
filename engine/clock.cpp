/*
 * Supplies elapsed running time and a local calendar, each taken from the system or from values
 * set beforehand. Elapsed time comes from the steady clock, so a change to the wall clock does not
 * move it; with the frame clock on it depends on the frame number alone. The calendar is filled
 * from local time first and then overwritten with the pinned parts, so a pinned date can go with
 * the real hour.
 */
#include "engine/clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

std::int64_t steady_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Until start() is called the running clock counts from the program's start.
const std::int64_t process_start_ns = steady_ns();

}  // namespace

int weekday_of(int year, int month, int day) {
    using namespace std::chrono;
    // Months outside 1..12 and days past the month's end roll over, as a calendar would.
    long long m0 = static_cast<long long>(month) - 1;
    // Division rounds down here, where C++ rounds towards zero: month 0 of 2025 gives m0 = -1, y =
    // 2025 - 12 / 12 = 2024 and m = 12, December 2024.
    long long y = year + (m0 >= 0 ? m0 / 12 : -((11 - m0) / 12));
    long long m = ((m0 % 12) + 12) % 12 + 1;
    sys_days first = year_month_day{std::chrono::year{static_cast<int>(y)}, std::chrono::month{static_cast<unsigned>(m)},
                                    std::chrono::day{1}};
    // Day 0 steps back to the last day of the previous month.
    sys_days d = first + days{static_cast<long long>(day) - 1};
    return static_cast<int>(weekday{d}.c_encoding());  // 0 Sunday .. 6 Saturday
}

void clock_source::fix_date(int year, int month, int day) {
    calendar c;
    c.year = year;
    c.month = month;
    c.day = day;
    c.weekday = weekday_of(year, month, day);
    // The hour and minute in c keep their defaults, and now() does not read them from here.
    fixed_date_ = c;
}

void clock_source::fix_time(int hour, int minute) {
    fixed_hour_ = hour;
    fixed_minute_ = minute;
}

void clock_source::start() { start_ns_ = steady_ns(); }

double clock_source::running_ms() const {
    if (frame_clock_) return static_cast<double>(frame_) * 1000.0 / 60.0;
    // Zero stands for "start() not called yet".
    const std::int64_t from = start_ns_ != 0 ? start_ns_ : process_start_ns;
    return static_cast<double>(steady_ns() - from) / 1e6;
}

calendar clock_source::now() const {
    calendar c;
    std::time_t t = std::time(nullptr);
    std::tm tm{};
#if defined(_WIN32)
    localtime_s(&tm, &t);
#else
    localtime_r(&t, &tm);
#endif
    c.year = tm.tm_year + 1900;
    c.month = tm.tm_mon + 1;
    c.day = tm.tm_mday;
    c.weekday = tm.tm_wday;
    c.hour = tm.tm_hour;
    c.minute = tm.tm_min;
    if (fixed_date_) {
        c.year = fixed_date_->year;
        c.month = fixed_date_->month;
        c.day = fixed_date_->day;
        c.weekday = fixed_date_->weekday;
    }
    if (fixed_hour_) c.hour = *fixed_hour_;
    if (fixed_minute_) c.minute = *fixed_minute_;
    return c;
}

}  // namespace engine
