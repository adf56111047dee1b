#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "plugin/core/prelude.h"

namespace engine {
class Node;
}

namespace Fish {

/// A swim path: a chain of Bezier segments, sampled once at load so that moving a fish is a look-up and a lerp.
class Path {
public:
    /// Something authored to happen to the fish at the start of a segment.
    struct Action {
        virtual ~Action() = default;
        virtual void DoAction(Node& fish) const = 0;

        float time = 0;  ///< seconds after entering
    };

    /// Turns the fish to an angle.
    struct ActionRotate : Action {
        void DoAction(Node& fish) const override;

        float angle = 0;
    };

    /// Sets the "state" parameter of the fish's animator.
    struct ActionSpecialAni : Action {
        void DoAction(Node& fish) const override;

        int AniNum = 0;
    };

    /// Paths take the view's size as it is now, so `Position::Init` comes first. Bad lines are logged and skipped.
    static void Init();
    static void Reload() { Init(); }
    static std::shared_ptr<const Path> Get(int pathId);

    /// Whether a fish that entered at that elapsed second is still on the path: now, or when the freeze that began at
    /// the server time `frozenTime` (0 for none) did.
    static bool CheckTime(int pathId, double enterTime, double frozenTime);

    /// The seconds from the first sample to the last.
    float Duration() const { return times.back(); }

    int pathId = 0;
    // The three lists have one entry for each sample.
    std::vector<Vec3> path;     ///< view units from the view's centre
    std::vector<float> times;   ///< seconds after entering; starts at 0 and never falls
    std::vector<float> angles;  ///< for art that faces left: 0 left, -90 up, 90 down, -180 right
    std::vector<std::unique_ptr<const Action>> actions;

private:
    struct Controls;
    struct Segment;

    static std::shared_ptr<const Path> Parse(const std::vector<std::string>& fields);
    void Calc(const std::vector<Vec3>& points, const std::vector<Controls>& ctrls,
              const std::vector<Segment>& segments);
    void ParseActions(std::string_view actionString, float totalTime);
};

}  // namespace Fish
