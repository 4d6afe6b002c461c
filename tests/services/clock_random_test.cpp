/*
 * Checks the two sources that make runs repeatable: the clock, whose date, time and frame count
 * can be fixed, and the random source, whose draws follow from its seed. The clock tests set a
 * value and read it back through now or running_ms. The random tests run two sources side by side,
 * making the same calls in the same order, since one extra draw on either side would part them.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "engine/clock.h"
#include "engine/random.h"

using engine::clock_source;
using engine::random_source;

// Weekdays count from 0 for Sunday to 6 for Saturday. The rows past a month's or year's end are
// normalised first: 32 January 2026 is 1 February, a Sunday, and month 0 of 2026 is December 2025,
// whose first day is a Monday.
TEST(Clock, WeekdayOfFixedDates) {
    struct row { int y, m, d, wd; };
    const row rows[] = {
        {2026, 1, 1, 4},   {2024, 2, 29, 4}, {2024, 3, 1, 5},  {2000, 1, 1, 6},  {1970, 1, 1, 4},
        {2023, 12, 31, 0}, {2025, 6, 13, 5}, {1900, 3, 1, 4},  {2100, 2, 28, 0}, {2026, 7, 4, 6},
        // Past the end of a month or year rolls over.
        {2026, 1, 32, 0},  {2025, 13, 1, 4}, {2026, 0, 1, 1},
    };
    for (const row& r : rows) EXPECT_EQ(engine::weekday_of(r.y, r.m, r.d), r.wd) << r.y << '-' << r.m << '-' << r.d;
}

TEST(Clock, FixedDateAndTime) {
    clock_source c;
    c.fix_date(2025, 6, 13);
    engine::calendar now = c.now();
    EXPECT_EQ(now.year, 2025);
    EXPECT_EQ(now.month, 6);
    EXPECT_EQ(now.day, 13);
    EXPECT_EQ(now.weekday, 5);  // a Friday: the weekday follows the date
    // The day number is year * 10000 + month * 100 + day, so later dates compare greater.
    EXPECT_EQ(now.day_number(), 20250613);
    c.fix_time(23, 59);
    EXPECT_EQ(c.now().hour, 23);
    EXPECT_EQ(c.now().minute, 59);
    // Fixing a new date moves the weekday on but leaves the fixed time of 23:59 alone.
    c.fix_date(2025, 6, 14);
    EXPECT_EQ(c.now().weekday, 6);
    EXPECT_EQ(c.now().hour, 23);
}

// Under the frame clock the time is frame * 1000 / 60 ms: frame 18000 gives 300000 ms, five
// minutes, however fast the test itself runs.
TEST(Clock, FrameClockAndRunningClock) {
    clock_source c;
    c.use_frame_clock(true);
    c.set_frame(0);
    EXPECT_EQ(c.running_ms(), 0);
    c.set_frame(60);
    EXPECT_EQ(c.running_ms(), 1000);
    c.set_frame(18000);
    EXPECT_EQ(c.running_ms(), 300000);
    c.set_frame(1);
    EXPECT_NEAR(c.running_ms(), 16.6667, 1e-3);

    clock_source real;
    real.start();
    double a = real.running_ms();
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 60000);
    double b = real.running_ms();
    EXPECT_GE(b, a);  // monotonic
}

TEST(Random, SameSeedSameRun) {
    random_source a, b;
    a.seed(777);
    b.seed(777);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(a.irandom(16), b.irandom(16));
        ASSERT_EQ(a.irandom_range(100000, 1000000), b.irandom_range(100000, 1000000));
        ASSERT_EQ(a.random_range(5, 8), b.random_range(5, 8));
        if (i % 50 == 0) {
            // Called at the same step on both, so the draws after it agree only if the new seed
            // comes from the source's own state and not from the time of day.
            a.randomize();
            b.randomize();
        }
    }
    random_source c;
    c.seed(778);
    a.seed(777);
    int same = 0;
    for (int i = 0; i < 100; ++i) same += a.irandom(1000000) == c.irandom(1000000);
    // Two unrelated runs of 100 draws from about a million values almost never agree, so 3 matches
    // would mean the seeds hardly matter.
    EXPECT_LT(same, 3);
}

TEST(Random, RandomizeSeedsFromOwnOutput) {
    // Twenty re-seeds in a row (the mystery shuffle of twenty holes in one frame) must not all
    // give the same draw, and a fixed start seed repeats them.
    random_source a, b;
    a.seed(1);
    b.seed(1);
    std::set<long long> seen;
    for (int hole = 0; hole < 20; ++hole) {
        a.randomize();
        b.randomize();
        long long va = a.irandom(1000000), vb = b.irandom(1000000);
        EXPECT_EQ(va, vb);
        seen.insert(va);
    }
    EXPECT_GT(seen.size(), 15u);
}

TEST(Random, RangesAndChoices) {
    random_source r;
    r.seed(42);
    std::map<long long, int> counts;
    for (int i = 0; i < 20000; ++i) {
        long long v = r.irandom_range(1, 10);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 10);
        ++counts[v];
        long long w = r.irandom_range(30, 22);  // either order
        ASSERT_GE(w, 22);
        ASSERT_LE(w, 30);
        // The real range leaves out its upper end, while the integer draws include theirs:
        // irandom(9) can give 9.
        double x = r.random_range(0.35, 0.65);
        ASSERT_GE(x, 0.35);
        ASSERT_LT(x, 0.65);
        long long n = r.irandom(9);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 9);
    }
    EXPECT_EQ(counts.size(), 10u);
    for (auto& [v, c] : counts) EXPECT_GT(c, 1600) << v;  // ~2000 each
    // A zero or negative limit gives 0, and a range whose ends are equal gives that value.
    EXPECT_EQ(r.irandom(0), 0);
    EXPECT_EQ(r.irandom(-5), 0);
    EXPECT_EQ(r.irandom_range(7, 7), 7);
    EXPECT_EQ(r.random_range(2, 2), 2);
    std::set<int> picked;
    // The values 1 and 3 each have one chance in five, so 200 picks missing either is practically
    // impossible.
    for (int i = 0; i < 200; ++i) picked.insert(r.choose({1, 2, 2, 2, 3}));
    EXPECT_EQ(picked, (std::set<int>{1, 2, 3}));
    std::vector<double> list{1.5, 2.5};
    for (int i = 0; i < 50; ++i) {
        double v = r.choose(list);
        EXPECT_TRUE(v == 1.5 || v == 2.5);
    }
}
