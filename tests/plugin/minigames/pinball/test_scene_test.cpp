/*
 * Runs the pinball test scene on a stage and checks the paths it records for falling balls. The
 * first test lets a shortened run play out, then compares the two JSON files on disk with the
 * paths in memory. The second puts balls into the recorder's lists by hand, so that a single step
 * meets the limit on paths per key or on path length.
 */
#include "plugin/minigames/pinball/test_scene.h"

#include <gmock/gmock.h>

#include "engine/assets/scenes.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

class PathRecorder : public FishStage {};

// Two batches (the counter goes from 1000 to -1000, then past it) fall into the targets and are written out.
TEST_F(PathRecorder, RecordsTheBatchesAndWritesThemIntoTheDataFolder) {
    Scenes::LoadNow("pinball_test");
    Step();
    const auto recorder = Find<BalinkoSceneTest>("test");
    // One short of the 1001 checked at the end, which spares the test a full recording.
    recorder->startIndex = 1000;
    // Just past the 0.5 s launch, so the ball has had about 0.01 s to move and its x is still near
    // the launch point.
    Wait(0.51f);
    ASSERT_EQ(recorder->tmpArrayIndex.size(), 1u);
    EXPECT_EQ(recorder->tmpArrayIndex[0], 0) << "the first ball falls from launch point 0";
    EXPECT_NEAR(recorder->tmpArray[0]->LocalPosition().x, -300, 10);
    Wait(0.5f);
    EXPECT_NEAR(recorder->tmpArray.back()->LocalPosition().x, -150, 10) << "the next 0.5 s later from point 1";
    Screenshot("pinball_test_scene");
    WaitUntil(
        "the run has ended", [&] { return !recorder->running && recorder->tmpArray.empty(); }, 30);
    EXPECT_EQ(recorder->startIndex, 1001);
    size_t recorded = 0;
    for (const auto& [key, paths] : recorder->pathList) {
        recorded += paths.size();
        for (const auto& path : paths) EXPECT_LT(path.size(), BalinkoSceneTest::kLongestPath) << key;
    }
    EXPECT_GT(recorded, 5u) << "most of the ten balls reach a target";
    EXPECT_TRUE(Files::Exists(Files::DataDir() / "pinball_test" / "path.json")) << "written as the run ended";
    Press("Canvas/save");  // Again, with the balls that were still falling then.
    const Json saved = Json::Parse(Files::Read(Files::DataDir() / "pinball_test" / "path.json"));
    const Json texts = Json::Parse(Files::Read(Files::DataDir() / "pinball_test" / "path_str.json"));
    for (const auto& [key, paths] : recorder->pathList) {
        EXPECT_EQ(saved[key].Items().size(), paths.size()) << key;
        ASSERT_EQ(texts[key].Items().size(), paths.size()) << key;
        // The points of a path are joined by '/', so three points give two slashes, hence the + 1
        // below.
        const std::string first = texts[key][0].AsString();
        EXPECT_EQ(std::count(first.begin(), first.end(), '/') + 1, static_cast<std::ptrdiff_t>(paths[0].size()));
    }
    EXPECT_FALSE(Files::Exists(Files::ProgramDir() / "path.json")) << "nothing beside the program";
}

// A key that holds ten paths keeps them; a ball that bounces for 600 steps is dropped without a record.
TEST_F(PathRecorder, KeepsTenPathsAKeyAndDropsALongFlight) {
    Scenes::LoadNow("pinball_test");
    Step();
    const auto recorder = Find<BalinkoSceneTest>("test");
    recorder->running = false;
    const BalinkoSceneTest::Path one{{0, 0, 0}};
    recorder->pathList["0_1"] = std::vector<BalinkoSceneTest::Path>(10, one);
    const Ref<Node> ball = recorder->ball_1->Clone(recorder->ball_1->Parent());
    ball->SetActive(true);
    ball->SetLocalPosition({-320, -318, 0});  // On target 1 already.
    // The three lists share one index (ball, launch point, points so far), so a push to one needs
    // a push to the others.
    recorder->tmpArray.push_back(ball);
    recorder->tmpArrayIndex.push_back(0);
    recorder->m_pos_arraylist.push_back({});
    Step();
    EXPECT_TRUE(recorder->tmpArray.empty());
    EXPECT_EQ(recorder->pathList["0_1"].size(), 10u);

    const Ref<Node> stuck = recorder->ball_1->Clone(recorder->ball_1->Parent());
    stuck->SetActive(true);
    recorder->tmpArray.push_back(stuck);
    recorder->tmpArrayIndex.push_back(2);
    // With 599 points stored, the one Step below brings the flight to the 600 at which it is
    // dropped.
    recorder->m_pos_arraylist.push_back(BalinkoSceneTest::Path(599, Vec3{}));
    Step();
    EXPECT_TRUE(recorder->tmpArray.empty());
    EXPECT_FALSE(recorder->pathList.contains("2_1"));
}

}  // namespace
}  // namespace Fish
