/*
 * Drives the event calendar by moving a server's clock by hand, with no sockets or real waiting.
 * An event is added with its hours and a callback that records each opening and closing; the tests
 * let seconds pass and then ask whether it is open, when it next changes and whether it is held.
 * Three things decide the answer and are set against one another here: the hours, the setting that
 * names open events, and what a test sets or holds.
 */
#include "standin/features/event_calendar.h"

#include <gtest/gtest.h>

#include "engine/base/settings.h"

namespace standin {
namespace {

// 1'800'000'000 less its 28'800 seconds past midnight gives 1'799'971'200, a midnight in UTC.
constexpr double kMidnight = 1'800'000'000 - 1'800'000'000 % 86'400;
constexpr double kHour = 3600;

/// A server whose clock starts at `start` and lets time pass a second at a time, as the frames do.
struct Calendar : testing::Test {
    void Pass(double seconds) {
        // Steps of one second let the calendar see each opening and closing on the way; one long
        // step could jump over an event's whole hours.
        for (double passed = 0; passed < seconds; ++passed) server.clock.Advance(1, server.clock.Now() + 1);
    }
    void AddEvent(EventHours hours) {
        EventCalendar::Add(server, "tide", hours, [this](Server&, bool open) { changes.push_back(open); });
    }
    // Settings outlive the fixture, so a value left here would open events in the tests that
    // follow.
    void TearDown() override { Settings::Set("standin.events.open", Json()); }

    Server server{kMidnight + 9 * kHour, 1};
    std::vector<bool> changes;
};

TEST_F(Calendar, AnEventOpensAndClosesAtItsHoursAndSaysWhenItNextChanges) {
    AddEvent({10 * kHour, 11 * kHour});
    Pass(1);
    EXPECT_FALSE(EventCalendar::IsOpen(server, "tide"));
    EXPECT_EQ(EventCalendar::NextChange(server, "tide"), kMidnight + 10 * kHour);
    Pass(kHour);
    EXPECT_TRUE(EventCalendar::IsOpen(server, "tide"));
    EXPECT_EQ(EventCalendar::NextChange(server, "tide"), kMidnight + 11 * kHour);
    Pass(kHour);
    EXPECT_FALSE(EventCalendar::IsOpen(server, "tide"));
    // After closing at eleven the next change is tomorrow's opening: 24 + 10 = 34 hours after this
    // midnight.
    EXPECT_EQ(EventCalendar::NextChange(server, "tide"), kMidnight + 34 * kHour);
    // The event was closed at the start and nothing was recorded for it: the callback hears of
    // changes only.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(Calendar, HoursOverMidnightAndTheWholeDay) {
    AddEvent({23 * kHour, 1 * kHour});
    EventCalendar::Add(server, "always", {});
    Pass(1);
    EXPECT_FALSE(EventCalendar::IsOpen(server, "tide"));
    EXPECT_TRUE(EventCalendar::IsOpen(server, "always"));
    Pass(14 * kHour + 1);  // Half past midnight, the next day.
    EXPECT_TRUE(EventCalendar::IsOpen(server, "tide"));
    // The clock stands at 23:00:02, inside hours that run past midnight, so the closing is 24 + 1
    // = 25 hours after the first midnight.
    EXPECT_EQ(EventCalendar::NextChange(server, "tide"), kMidnight + 25 * kHour);
}

TEST_F(Calendar, TheSettingOpensNamedEventsAtOnceAndATestCanHoldOneClosed) {
    for (const Json& named : {Json("tide"), Json("all"), Json::Array({"other", "tide"})}) {
        SCOPED_TRACE(named.Dump());
        Server fresh{kMidnight + 9 * kHour, 1};
        Settings::Set("standin.events.open", named);
        bool opened = false;
        EventCalendar::Add(fresh, "tide", {10 * kHour, 11 * kHour}, [&](Server&, bool open) { opened = open; });
        // No time passes, yet this step is enough for the setting to take effect. Nine o'clock is
        // outside the event's hours, so only the setting can have opened it.
        fresh.clock.Advance(0, fresh.clock.Now());
        EXPECT_TRUE(opened);
        EXPECT_TRUE(EventCalendar::IsOpen(fresh, "tide"));
    }
    Settings::Set("standin.events.open", "all");
    AddEvent({10 * kHour, 11 * kHour});
    Pass(1);
    EventCalendar::Set(server, "tide", false);
    Pass(3);
    EXPECT_FALSE(EventCalendar::IsOpen(server, "tide"));
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(Calendar, HoldingAllKeepsEveryEventClosedWhateverTheHourUntilOneIsSet) {
    Settings::Set("standin.events.open", "all");
    AddEvent({10 * kHour, 11 * kHour});
    Pass(1);
    EventCalendar::HoldAll(server, false);
    // Empty hours mean the whole day, so an event added after the hold would be open at once if
    // the hold did not cover newcomers.
    EventCalendar::Add(server, "later", {});
    // Runs from 9:00:01 to 11:00:01, across all the hours of "tide", without a second opening
    // being recorded.
    Pass(2 * kHour);
    EXPECT_FALSE(EventCalendar::IsOpen(server, "tide"));
    EXPECT_FALSE(EventCalendar::IsOpen(server, "later"));
    EventCalendar::Set(server, "later", true);
    EXPECT_TRUE(EventCalendar::IsOpen(server, "later"));
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// An event open by its hours is not held; one held open by a test, by all being held or by the setting is, and a
// closed one never is.
TEST_F(Calendar, OnlyAnEventOpenWhateverTheHourIsHeldOpen) {
    AddEvent({9 * kHour, 12 * kHour});
    EventCalendar::Add(server, "quiet", {20 * kHour, 21 * kHour});
    Pass(1);
    EXPECT_TRUE(EventCalendar::IsOpen(server, "tide"));
    EXPECT_FALSE(EventCalendar::IsHeldOpen(server, "tide"));
    EXPECT_FALSE(EventCalendar::IsHeldOpen(server, "quiet"));
    // An event that was never added is answered with false rather than an error.
    EXPECT_FALSE(EventCalendar::IsHeldOpen(server, "missing"));
    EventCalendar::Set(server, "quiet", true);
    EXPECT_TRUE(EventCalendar::IsHeldOpen(server, "quiet"));
    EventCalendar::HoldAll(server, true);
    EXPECT_TRUE(EventCalendar::IsHeldOpen(server, "tide"));
    EventCalendar::HoldAll(server, false);
    EXPECT_FALSE(EventCalendar::IsHeldOpen(server, "tide"));

    Server named{kMidnight + 9 * kHour, 1};
    Settings::Set("standin.events.open", "tide");
    EventCalendar::Add(named, "tide", {10 * kHour, 11 * kHour});
    named.clock.Advance(0, named.clock.Now());
    EXPECT_TRUE(EventCalendar::IsHeldOpen(named, "tide"));
}

}  // namespace
}  // namespace standin
