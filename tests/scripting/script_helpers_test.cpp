/*
 * Checks the small helpers that scripts call for countdowns, daily tips, layers and Base64 text.
 * Time is frozen at a fixed local noon before each test, and dates are built relative to it, so
 * the expected texts are exact. One test moves the whole process to another time zone for its
 * duration, to cover a week in which the clocks change.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/base/stored_settings.h"
#include "engine/base/wall_clock.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"
#include "plugin/config/config.h"
#include "scripting/lua_utils.h"
#include "tests/support/fish/fish_stage.h"

using namespace Fish;

namespace {

class ScriptHelpersTest : public FishStage {
protected:
    // The game's texts loaded, at local noon of 2026-03-10.
    void SetUp() override {
        FishStage::SetUp();
        // ToUnixSeconds gives seconds while Freeze takes milliseconds, hence the factor of 1000.
        WallClock::Freeze(WallClock::ToUnixSeconds({2026, 3, 10, 12}) * 1000);
    }

    // A negative number of seconds gives a date in the past.
    static std::string LocalDate(double secondsFromNow) {
        return WallClock::ToLocal(WallClock::UnixSeconds()).AddSeconds(secondsFromNow).ToString();
    }
    static std::string UnixSecondsFromNow(int64_t seconds) {
        return std::to_string(WallClock::UnixSeconds() + seconds);
    }
};

TEST_F(ScriptHelpersTest, CountsDownToADate) {
    // 86400 + 3661 seconds are one day, one hour, one minute and one second.
    EXPECT_EQ(LuaUtils::CalcCountdown(LocalDate(86400 + 3661)), "1 d 01:01:01");
    EXPECT_EQ(LuaUtils::CalcCountdown(LocalDate(59)), "0 d 00:00:59");
    EXPECT_EQ(LuaUtils::CalcCountdown(LocalDate(0)), "");
    // The event began one second less than a week ago, so one second is left, and it counts as a
    // whole day. A second earlier, below, the week is over and the text is empty.
    EXPECT_EQ(LuaUtils::CalcDayLeft(LocalDate(1 - 7 * 86400), 1), "1 d");
    EXPECT_EQ(LuaUtils::CalcDayLeft(LocalDate(-7 * 86400), 1), "");
    EXPECT_THROW(LuaUtils::CalcCountdown("2026-03-10"), Error);
    EXPECT_THROW(LuaUtils::CalcCountdown("2026/03/10 12:00:00"), Error);
}

TEST_F(ScriptHelpersTest, CountsTheWeeksOfAnEvent) {
    const std::string threeDaysAgo = LocalDate(-3 * 86400);
    // Three days into the first week, 7 - 3 = 4 days and 0 hours remain.
    EXPECT_EQ(LuaUtils::CalcWeekLeft(threeDaysAgo, 1), Config::StrFormat("string_weeklefttime", 4, 0));
    // The number picks a week of the event: the second begins seven days after the start, so after
    // three days it has no text yet.
    EXPECT_EQ(LuaUtils::CalcWeekLeft(threeDaysAgo, 2), "");
    EXPECT_EQ(LuaUtils::CalcWeekLeft(LocalDate(-7 * 86400), 1), Config::Str("string_weekzerolefttime"));
}

/// The device in a zone of that name while it lives, then in its own again.
class InZone {
public:
    explicit InZone(const char* zone) {
        // The value is copied into a string before setenv, which may overwrite what getenv points
        // to.
        if (const char* own = std::getenv("TZ")) own_ = own;
        setenv("TZ", zone, true);
        // Makes the C library read TZ again after the change.
        tzset();
    }
    ~InZone() {
        // A variable that was not set must be removed again, since an empty TZ does not mean the
        // same as none.
        if (own_)
            setenv("TZ", own_->c_str(), true);
        else
            unsetenv("TZ");
        tzset();
    }
    // A copy would put the old zone back a second time, at the end of its own life.
    InZone(const InZone&) = delete;
    InZone& operator=(const InZone&) = delete;

private:
    std::optional<std::string> own_;
};

// The clocks of New York went forward an hour on 2026-03-08: a week of the calendar over it is an hour short.
TEST_F(ScriptHelpersTest, AWeekAcrossAChangeOfTheClocksEndsOnTheSameHourOfTheCalendar) {
    const InZone newYork("America/New_York");
    // SetUp froze noon of the device's own zone; noon in New York is usually another moment, so it
    // is frozen anew.
    WallClock::Freeze(WallClock::ToUnixSeconds({2026, 3, 10, 12}) * 1000);
    ASSERT_EQ(WallClock::UtcOffset(WallClock::UnixSeconds()), -4 * kSecondsPerHour) << "the zone's rules are missing";
    // Only 167 hours have passed since that noon, but the calendar week is over. Counting 168
    // hours would wrongly leave one more.
    EXPECT_EQ(LuaUtils::CalcWeekLeft("2026-03-03 12:00:00", 1), Config::Str("string_weekzerolefttime"));
    EXPECT_EQ(LuaUtils::CalcWeekLeft("2026-03-03 13:00:00", 1), Config::StrFormat("string_weeklefttime", 0, 1));
    EXPECT_EQ(LuaUtils::CalcWeekLeft("2026-02-24 12:00:00", 2), Config::Str("string_weekzerolefttime"));
    EXPECT_EQ(LuaUtils::CalcDayLeft("2026-03-03 12:00:00", 1), "");
    EXPECT_EQ(LuaUtils::CalcDayLeft("2026-03-03 12:00:01", 1), "1 d");
}

TEST_F(ScriptHelpersTest, CountsDownToAMomentInUnixSeconds) {
    EXPECT_EQ(LuaUtils::CalcLeftTime(UnixSecondsFromNow(3661)), "\n01:01:01");
    // From a full day on, the text gives the days instead of the clock.
    EXPECT_EQ(LuaUtils::CalcLeftTime(UnixSecondsFromNow(86400)), Config::StrFormat("string_Xtian2", 1));
    EXPECT_EQ(LuaUtils::CalcLeftTime(UnixSecondsFromNow(0)), "");
    EXPECT_THROW(LuaUtils::CalcLeftTime("soon"), Error);
}

TEST_F(ScriptHelpersTest, AllowsATipOncePerNameAndDay) {
    EXPECT_TRUE(LuaUtils::GetWarcraftTipSign("dice"));
    EXPECT_FALSE(LuaUtils::GetWarcraftTipSign("dice"));
    EXPECT_TRUE(LuaUtils::GetWarcraftTipSign("wheel"));
    // The key joins the date, without leading zeros, and the tip's name, so a new day or another
    // name has a key of its own.
    EXPECT_EQ(StoredSettings::GetString("2026/3/10_dice"), "nowTime");
    WallClock::Advance(86400);
    EXPECT_TRUE(LuaUtils::GetWarcraftTipSign("dice"));
}

TEST_F(ScriptHelpersTest, PutsATreeOnTheLayerOfThatName) {
    const struct {
        const char* name;
        int layer;
    } cases[] = {{"UI", kLayerUI},         {"OutUI", kLayerOutUI},     {"Perspective", kLayerPerspective},
                 {"Effect", kLayerEffect}, {"Default", kLayerDefault}, {"Water", kLayerDefault}};
    const Ref<Node> root = Node::Create("root");
    const Ref<Node> leaf = Node::Create("leaf", Node::Create("branch", root));
    for (const auto& c : cases) {
        // Each case starts on a layer other than the expected one, so a call that changes nothing
        // cannot pass.
        root->SetLayer(kLayerEffect == c.layer ? kLayerUI : kLayerEffect);
        leaf->SetLayer(root->Layer());
        LuaUtils::SetLayer(root, c.name);
        EXPECT_EQ(root->Layer(), c.layer) << c.name;
        EXPECT_EQ(leaf->Layer(), c.layer) << c.name;
    }
    Destroy(root);
}

TEST_F(ScriptHelpersTest, DecodesBase64AndRefusesWhatIsNot) {
    EXPECT_EQ(LuaUtils::DecodeBase64("c2VhIGJyZWFt"), "sea bream");
    // The @ is not in the Base64 alphabet.
    EXPECT_THROW(LuaUtils::DecodeBase64("c2VhI@"), std::exception);
}

}  // namespace
