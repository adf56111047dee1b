/*
 * Runs a batch test that drops balls on a board, samples their way down and files each finished
 * path under its launch point and target. Launch schedules itself again and again and adds each
 * new ball to three lists that share one index: node, launch point and path. OnFixedUpdate extends
 * the paths, and takes a ball out of all three lists when it reaches a target or has run too long.
 * Save writes the collected paths, and Convert reads them back, logs the progress and writes a
 * text form.
 */
#include "plugin/minigames/pinball/test_scene.h"

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/frame.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"

namespace Fish {
namespace {

constexpr float kBallRadius = 12.5f;
// Negative is downwards. The value is in the root's units and is scaled to world units at launch.
constexpr float kLaunchSpeed = -300;

Files::Path Folder() { return Files::DataDir() / "pinball_test"; }

// Each key holds a list of paths, a path is a list of points, and a point is an array of three
// numbers, as in {"0_3": [[[x, y, angle], ...]]}.
Json ToJson(const std::map<std::string, std::vector<BalinkoSceneTest::Path>>& paths) {
    Json all = Json::Object();
    for (const auto& [key, list] : paths) {
        Json ofKey = Json::Array();
        for (const BalinkoSceneTest::Path& path : list) {
            Json points = Json::Array();
            for (const Vec3& point : path) points.Add(Json::Array({point.x, point.y, point.z}));
            ofKey.Add(points);
        }
        all.Set(key, ofKey);
    }
    return all;
}

// The reverse of ToJson, except that a key with an empty list is dropped, since an entry is
// created only when a path is read.
std::map<std::string, std::vector<BalinkoSceneTest::Path>> FromJson(const Json& all) {
    std::map<std::string, std::vector<BalinkoSceneTest::Path>> paths;
    for (const auto& [key, list] : all.Members()) {
        for (const Json& points : list.Items()) {
            BalinkoSceneTest::Path& path = paths[key].emplace_back();
            for (const Json& point : points.Items())
                path.push_back({point[0].AsFloat(), point[1].AsFloat(), point[2].AsFloat()});
        }
    }
    return paths;
}

}  // namespace

void BalinkoSceneTest::Describe(Class<BalinkoSceneTest>& c) {
    c.Field("RootNode", &BalinkoSceneTest::RootNode)
        .OptionalField("btntest", &BalinkoSceneTest::btntest)
        .Field("ball_1", &BalinkoSceneTest::ball_1)
        .OptionalField("ball", &BalinkoSceneTest::ball)
        .Field("time", &BalinkoSceneTest::time)
        .Field("startIndex", &BalinkoSceneTest::startIndex)
        .RuntimeField("ball_index", &BalinkoSceneTest::ball_index)
        .RuntimeField("tmpArray", &BalinkoSceneTest::tmpArray)
        .RuntimeField("tmpArrayIndex", &BalinkoSceneTest::tmpArrayIndex)
        .RuntimeField("running", &BalinkoSceneTest::running)
        .Method("OnBtnSave", &BalinkoSceneTest::OnBtnSave)
        .Method("doPringPath", &BalinkoSceneTest::doPringPath)
        .Method("Save", &BalinkoSceneTest::Save)
        .Method("Convert", &BalinkoSceneTest::Convert);
}

std::string BalinkoSceneTest::Key(int launch, int target) { return Format("{0}_{1}", launch, target); }

// The third component is the rotation, not the depth.
Vec3 BalinkoSceneTest::PointOf(const Ref<Node>& ball) {
    const Vec3 at = ball->LocalPosition();
    return {at.x, at.y, ball->LocalEuler().z};
}

void BalinkoSceneTest::OnStart() {
    ball_1->SetActive(false);
    if (btntest) btntest->onClick.Add({this, &BalinkoSceneTest::OnBtnSave});
    Schedule::After(time, {this, &BalinkoSceneTest::Launch});
}

void BalinkoSceneTest::OnBtnSave() {
    Log::Info("创建球--------");
    // Save has to come first: Convert replaces pathList with the file's contents, so paths not yet
    // written would be lost.
    Save();
    Convert();
}

void BalinkoSceneTest::Launch() {
    // Returning here also ends the chain, because the next launch is scheduled further down.
    if (!running) return;
    const Ref<Node> copy = ball_1->Clone(ball_1->Parent());
    // The three lists must grow and shrink together; index i means the same ball in each.
    tmpArray.push_back(copy);
    tmpArrayIndex.push_back(ball_index);
    const Vec3 at = copy->LocalPosition();
    const int r = Random::Range(-1000, 1000);
    // The launch points lie 150 apart, from -300 to 300, and r shifts the ball by up to 10 either
    // way so that the paths differ. With ball_index 3 and r 250, x is 2.5 + 450 - 300 = 152.5.
    copy->SetLocalPosition({static_cast<float>(r) / 100 + 150.0f * static_cast<float>(ball_index) - 300, at.y, at.z});
    // Taken after the ball is placed, so the path begins at its shifted starting point.
    m_pos_arraylist.push_back({PointOf(copy)});
    copy->SetActive(true);
    // The board's units are the root's; the 2D world's are its own.
    if (const Ref<Rigidbody2D> body = copy->Get<Rigidbody2D>())
        body->SetVelocity({0, kLaunchSpeed * RootNode->WorldScale().y});
    Log::Info("增加力-------------------------------------------------");
    ++ball_index;
    if (ball_index < kLaunchPoints) {
        if (startIndex <= 1000) Schedule::After(time, {this, &BalinkoSceneTest::Launch});
        return;
    }
    ball_index = 0;
    // Each number serves for two batches, once positive and once negative: 100, -100, 101, -101
    // and so on. After -1000 comes 1001, which ends the run. From 100 that makes 1802 batches, or
    // 9010 balls.
    startIndex = startIndex < 0 ? 1 - startIndex : -startIndex;
    if (startIndex < 1001) {
        Schedule::After(time, {this, &BalinkoSceneTest::Launch});
        return;
    }
    running = false;
    Log::Info("测试已跑完-------------------------------------------------");
    // Balls still rolling at this point go on being recorded, but their paths reach the files only
    // with another save.
    Save();
    Convert();
}

// Later balls move down by one index, so a loop that calls this must run from the end, and must
// not use the index for the same ball afterwards.
void BalinkoSceneTest::Drop(size_t index) {
    Destroy(tmpArray[index]);
    tmpArray.erase(tmpArray.begin() + static_cast<std::ptrdiff_t>(index));
    tmpArrayIndex.erase(tmpArrayIndex.begin() + static_cast<std::ptrdiff_t>(index));
    m_pos_arraylist.erase(m_pos_arraylist.begin() + static_cast<std::ptrdiff_t>(index));
}

void BalinkoSceneTest::OnFixedUpdate() {
    for (size_t i = 0; i < tmpArray.size(); ++i) m_pos_arraylist[i].push_back(PointOf(tmpArray[i]));
    // Counts down because Drop shifts the entries behind i. Testing before the decrement lets the
    // unsigned index reach 0 without wrapping.
    for (size_t i = tmpArray.size(); i-- > 0;) {
        for (int target = 1; target <= kTargets; ++target) {
            const Ref<Node> mark = RootNode->Find(Format("bg/anchor/normal/bottom/ui_image_{0}", target));
            if (!mark) {
                Log::Error(Format("m_object  不存在  = {0}", target));
                continue;
            }
            // A ball that has collected 600 points is given up and its path is not kept. The
            // starting point counts, so that is after 599 steps. This comes before the target
            // test, so a stored path has at most 599 points.
            if (m_pos_arraylist[i].size() >= kLongestPath) {
                Drop(i);
                Log::Info(Format("小球Object--时间太长-----------------------------{0}", i));
                break;
            }
            const Vec3 ball = tmpArray[i]->LocalPosition();
            const Vec3 at = mark->LocalPosition();
            // The ball must fit within 30 units either side of the mark, and its lower edge must
            // be no more than 10 above it. For a mark at (0, -400) that means x from -17.5 to 17.5
            // and y at or below -377.5.
            if (ball.y - kBallRadius <= at.y + 10 && ball.x - kBallRadius >= at.x - 30 &&
                ball.x + kBallRadius <= at.x + 30) {
                std::vector<Path>& paths = pathList[Key(tmpArrayIndex[i], target)];
                // Once a pair has ten paths, further ones are discarded, but the ball is still
                // removed.
                if (paths.size() < kMostPaths) paths.push_back(m_pos_arraylist[i]);
                Drop(i);
                break;
            }
        }
    }
}

// A pair is complete at ten paths, and a launch point only when all nine of its targets are.
void BalinkoSceneTest::doPringPath() {
    for (int launch = 0; launch < kLaunchPoints; ++launch) {
        int complete = 0;
        for (int target = 1; target <= kTargets; ++target) {
            const auto found = pathList.find(Key(launch, target));
            if (found == pathList.end()) {
                Log::Info(Format("路径 {0}_{1}未完成", launch, target));
            } else if (found->second.size() > kMostPaths - 1) {
                Log::Warning(Format("路径 {0}_{1}已完成", launch, target));
                ++complete;
            } else {
                Log::Info(Format("路径 {0}_{1}已完成数量 = {2}", launch, target, found->second.size()));
            }
        }
        if (complete == kTargets) Log::Warning(Format("发射点 {0}完成------------------------------", launch));
    }
}

void BalinkoSceneTest::Save() { Files::Write(Folder() / "path.json", ToJson(pathList).Dump()); }

void BalinkoSceneTest::Convert() {
    // The file replaces what is in memory; without a file the paths in memory are used.
    if (const std::optional<std::string> saved = Files::TryRead(Folder() / "path.json"))
        pathList = FromJson(Json::Parse(*saved));
    doPringPath();
    Json texts = Json::Object();
    for (int launch = 0; launch < kLaunchPoints; ++launch) {
        for (int target = 1; target <= kTargets; ++target) {
            const auto found = pathList.find(Key(launch, target));
            // Pairs without a path are left out of the text file altogether.
            if (found == pathList.end()) continue;
            Json list = Json::Array();
            for (const Path& path : found->second) {
                std::string text;
                for (const Vec3& point : path) {
                    // The slash goes between points only, giving x_y_z/x_y_z with none at either
                    // end.
                    if (!text.empty()) text += "/";
                    text += Format("{0}_{1}_{2}", point.x, point.y, point.z);
                }
                list.Add(text);
            }
            texts.Set(found->first, list);
        }
    }
    Files::Write(Folder() / "path_str.json", texts.Dump());
}

}  // namespace Fish
