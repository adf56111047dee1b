/*
 * Checks calendar dates, the settable clocks and the random source, injecting time and randomness
 * so that the results are exact.
 */
#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/base/wall_clock.h"

using namespace engine;
using namespace testing;

TEST(DateTime, FollowsTheCalendar) {
    DateTime leapDay = DateTime::Parse("2024/2/29 23:59:30");
    EXPECT_EQ(leapDay.Seconds(), 1709251170);
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.AddSeconds(30.25).ToString("yy年M月d日 HH:mm:ss.fff"), "24年3月1日 00:00:00.250");
    // Before 1970 the time rounds down to the whole second; rounding towards zero would show the
    // first moment of 1970.
    EXPECT_EQ(DateTime::FromMillis(-1).ToString(), "1969-12-31 23:59:59");
    for (const char* text : {"2023-02-29", "2024-13-01", "2024-01-01 24:00", "soon"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    EXPECT_THROW(DateTime::FromSeconds(INT64_MAX), Error);
}

TEST(WallClock, TakesAnInjectedTimeAndZone) {
    WallClock::Freeze(1709251170000);
    WallClock::SetUtcOffset(8 * kSecondsPerHour);
    WallClock::Advance(30);
    // 30 seconds after 23:59:30 UTC is midnight, which reads 08:00 with the offset of 8 hours.
    EXPECT_EQ(WallClock::Now().ToString(), "2024-03-01 08:00:00");
    EXPECT_EQ(WallClock::ToUnixSeconds(WallClock::Now()), WallClock::UnixSeconds());

    RealTime::Freeze();
    int64_t before = RealTime::Millis();
    RealTime::Advance(2.5);
    EXPECT_EQ(RealTime::Millis() - before, 2500);
}

TEST(Random, StaysInRangeAndRepeatsWithASeed) {
    Random::Seed(7);
    int first = Random::Range(INT32_MIN, INT32_MAX);
    Random::Seed(7);
    EXPECT_EQ(Random::Range(INT32_MIN, INT32_MAX), first);

    Random::SetSource([] { return 1.0; });
    // Even a source stuck at 1 must not reach the excluded upper end, so the result is 2. An empty
    // range gives its lower bound.
    EXPECT_EQ(Random::Range(-3, 3), 2);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_LT(Random::Value(), 1);
    EXPECT_THAT(Random::Uuid(), MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}
