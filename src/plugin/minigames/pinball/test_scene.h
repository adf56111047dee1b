#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Button;
}  // namespace engine

namespace Fish {

/// A tool for developers: drops batches of five balls from five launch points onto a test board with the 2D physics,
/// records each ball's path step by step, sorts the paths by launch point and the target that the ball reached, and
/// writes them as JSON into the data folder's "pinball_test".
class BalinkoSceneTest : public Component {
public:
    /// A point of a path: the ball's local x and y and its angle about z in degrees.
    using Path = std::vector<Vec3>;

    static void Describe(Class<BalinkoSceneTest>& c);

    /// The save button: writes the paths so far and their text form.
    void OnBtnSave();
    /// Logs how far each launch point and target has come.
    void doPringPath();
    /// Writes "path.json".
    void Save();
    /// Reads "path.json" back when it is there, and writes "path_str.json".
    void Convert();

    Ref<Node> RootNode;
    Ref<Button> btntest;
    Ref<Node> ball_1;
    Ref<Node> ball;
    int ball_index = 0;
    std::vector<Ref<Node>> tmpArray;
    std::vector<int> tmpArrayIndex;
    std::vector<Path> m_pos_arraylist;
    std::map<std::string, std::vector<Path>> pathList;
    float time = 0.5f;
    int startIndex = 100;
    /// Launches go on as long as this is set; the run clears it when its last batch is out.
    bool running = true;

    static constexpr int kLaunchPoints = 5;
    static constexpr int kTargets = 9;
    static constexpr int kMostPaths = 10;
    static constexpr size_t kLongestPath = 600;

private:
    void OnStart() override;
    void OnFixedUpdate() override;
    void Launch();
    void Drop(size_t ball);
    static Vec3 PointOf(const Ref<Node>& ball);
    static std::string Key(int launch, int target);
};

}  // namespace Fish
