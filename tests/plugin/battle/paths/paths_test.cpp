/*
 * Checks how the text tables for paths, tracks and fish movement are parsed, and what the parsed
 * data says about a fish over time. Most tests override a table with a few handwritten lines, run
 * the matching Init and read the result back. The last one resets to the sample tables and checks
 * that they agree with each other.
 */
#include <gmock/gmock.h>

#include "engine/base/text.h"
#include "engine/base/wall_clock.h"
#include "plugin/battle/paths/fish_type.h"
#include "plugin/battle/paths/path.h"
#include "plugin/battle/paths/track.h"
#include "plugin/config/config.h"
#include "plugin/core/util/utils.h"
#include "tests/plugin/config/config_fixture.h"
#include "tests/support/expected_errors.h"

using namespace Fish;
using namespace testing;

namespace {

class PathsTest : public ConfigFixture {
protected:
    // The override has to come before Init, which parses the text that is in place at that moment.
    void LoadPaths(const std::string& text) {
        Override("path.txt", text);
        Path::Init();
    }
};

// From the middle 300 to the right in 3 s, then 300 up in 6 s.
const std::string kCorner =
    "1||568,320,0;868,320,0;868,620,10;|0,0,668,320;768,320,5,868,420,5;868,520,0,0|100,rotate_90;50,Animation_2";

TEST_F(PathsTest, SamplesEachSegmentTenTimes) {
    LoadPaths(kCorner + "\r\n");
    const auto path = Path::Get(1);
    // Two segments of ten steps each, plus the starting point.
    ASSERT_THAT(path->path, SizeIs(21));
    ASSERT_THAT(path->times, SizeIs(21));
    ASSERT_THAT(path->angles, SizeIs(21));
    EXPECT_LT((path->path[0] - Vec3{0, 0, 0}).Length(), 1e-4);
    // Sample 15 is the middle of the second segment: x is 868 - 568 = 300, y is 470 - 320 = 150,
    // both divided by 100, and the depth is halfway from 0 to 10.
    EXPECT_LT((path->path[15] - Vec3{3, 1.5, 5}).Length(), 1e-4);
    EXPECT_NEAR(path->times[10], 3, 1e-3);
    // 300 at a speed of 100 and 300 at 50 give 3 + 6 seconds. The change of depth is not part of
    // the length, or the sum would be about 9.003.
    EXPECT_NEAR(path->Duration(), 9, 1e-3);
    // The sign is dropped because 180 and -180 are the same heading.
    EXPECT_NEAR(std::abs(path->angles[0]), 180, 0.01);
    EXPECT_NEAR(path->angles[20], -90, 0.01);

    ASSERT_THAT(path->actions, SizeIs(2));
    const auto fish = Node::Create("fish");
    for (const auto& action : path->actions) action->DoAction(*fish);
    EXPECT_NEAR(fish->LocalEuler().z, 90, 0.01);
    EXPECT_EQ(dynamic_cast<const Path::ActionSpecialAni&>(*path->actions[1]).AniNum, 2);
    // An action is due when its segment begins, and the second segment begins at sample 10.
    EXPECT_EQ(path->actions[1]->time, path->times[10]);
}

TEST_F(PathsTest, HeadingsSuitArtThatFacesLeft) {
    // Left is 0, up is -90 and down is 90, so right and down together give 135. A path of no
    // length has heading 0.
    const std::pair<Vec2, float> cases[] = {{{-90, 0}, 0},   {{0, 90}, -90},   {{0, -90}, 90},
                                            {{90, 0}, -180}, {{90, -90}, 135}, {{0, 0}, 0}};
    for (const auto& [end, heading] : cases) {
        // The action is written without its underscore here, so it is not recognised and the path
        // gets none.
        LoadPaths(Format("1||0,0,0;{0},{1},0|0,0,0,0;{0},{1},0,0|10,rotate90", end.x, end.y));
        EXPECT_NEAR(Path::Get(1)->angles[4], heading, 0.01);
        EXPECT_THAT(Path::Get(1)->actions, IsEmpty());
    }
}

TEST_F(PathsTest, BadLinesAreLoggedAndTheRestLoads) {
    const std::string bad[] = {
        " ",
        "2||0,0,0;9,9,0",
        "2||0,0,0|0,0,0,0|5",
        "2||0,0,0;9,9,0|0,0,0,0|5",
        "2||0,0,0;9,9,0|0,0,0,0;9,9,9|5",
        "2||0,0,0;9,9,0|0,0,0,0;9,9,9,9|",
        "2||0,0,0;9,9,0|0,0,0,0;9,9,9,9|0",
        "2||0,0,0;9,x,0|0,0,0,0;9,9,9,9|5",
    };
    LoadPaths("1||0,0,0;9,9,0|0,0,0,0;9,9,9,9|5\n" + Join(bad, "\n") + "\n" + kCorner);
    EXPECT_FALSE(Path::Get(2));
    // Path 1 is given twice, and the last line wins: the first has one segment and would give 11
    // samples.
    EXPECT_THAT(Path::Get(1)->path, SizeIs(21));
    for (size_t i = 0; i < std::size(bad); ++i)
        EXPECT_TRUE(WasLogged(Format("path, line {0} is skipped", i + 2))) << bad[i];
}

TEST_F(PathsTest, AFishIsOnItsPathUntilTheEndOrAsLongAsItIsFrozen) {
    LoadPaths(kCorner);
    WallClock::Freeze(5'000'000);
    // The table has run for 1100 - 1000 = 100 seconds, and the path takes 9. A fish that entered
    // at 95 is 5 seconds along, and one from 90 has finished. Frozen since 1095, that one stands
    // at 5 seconds and still counts.
    Utils::SetServerTime(1100, 1000);
    EXPECT_TRUE(Path::CheckTime(1, 95, 0));
    EXPECT_FALSE(Path::CheckTime(1, 90, 0));
    EXPECT_TRUE(Path::CheckTime(1, 90, 1095));
    EXPECT_FALSE(Path::CheckTime(2, 95, 0));
}

TEST_F(PathsTest, TracksSkipTheirHeaderAndBadLines) {
    Override("tracks/0.txt", "gone\r\n\r\nmine");
    // The first line is dropped as a header though it looks like a wave. A fifth field is ignored,
    // and lines that are blank or too short are skipped.
    Override("tracks/mine.txt", "1|0|0|1\n1102|2.5|9|7|extra\n\n1103|1\n1101|1|8|6\n");
    ExpectError("gone");
    Track::Init();
    EXPECT_THAT(*Track::GetWaves("mine"), ElementsAre(FieldsAre(1102, 2.5f, 9, 7), FieldsAre(1101, 1, 8, 6)));
    EXPECT_FALSE(Track::GetWaves("gone"));
}

TEST_F(PathsTest, TheFirstListThatHasAFishGivesItsMoveType) {
    using enum FishType::MoveType;
    Override("fishes.txt", "[]\r\n[2, 3]\r\n[3,4]\r\n");
    FishType::Init();
    // Fish 3 is in the second and the third list, and the second decides.
    EXPECT_EQ(FishType::GetMoveType(3), TurnNotRotate);
    EXPECT_EQ(FishType::GetMoveType(4), NotTurnNotRotate);
    EXPECT_EQ(FishType::GetMoveType(5), NotTurnAndRotate);
    // Fish 5 is in no list. It gets this move type as the default, but does not count as listed
    // under it.
    EXPECT_FALSE(FishType::IsFishNotTurnAndRotate(5));
}

TEST_F(PathsTest, EverySampleFishHasARowAndLeavesTheViewOnTime) {
    Config::Reset();
    EXPECT_FALSE(WasLogged("is skipped"));
    for (const auto& name : SplitLines(Asset::LoadText("0", "config").value())) {
        SCOPED_TRACE(name);
        for (const Track::Wave& wave : *Track::GetWaves(name)) {
            const auto path = Path::Get(wave.pathId);
            ASSERT_TRUE(path && Config::GetFish(wave.fishResId));
            // The exit time in the track is written by hand in the table, so it has to match the
            // path's own duration.
            EXPECT_NEAR(wave.exitTime, wave.enterTime + path->Duration(), 0.2);
            // The path ends outside the view, so that no fish vanishes in plain sight.
            EXPECT_FALSE(Position::CheckInScreenView(path->path.back().xy()));
        }
    }
}

}  // namespace
