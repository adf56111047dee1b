#include <gtest/gtest.h>

#include "host/resources/update/addr_down_zip.h"

using namespace Host;

// A report comes every six fixed steps of 0.02 s: the bytes of one interval are a speed over 0.12 s.
TEST(AddrDownZip, ShowsTheSpeedOfTheLastIntervalPerSecond) {
    struct Case {
        int64_t bytes;
        const char* speed;
    };
    for (const Case& test : {Case{0, "0B/s"}, Case{6, "50B/s"}, Case{12'288, "100KB/s"}, Case{251'658, "2.00MB/s"}}) {
        SCOPED_TRACE(test.bytes);
        EXPECT_EQ(AddrDownZip::ChangeSpeed(test.bytes), test.speed);
    }
}
