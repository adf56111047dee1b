/*
 * Turns the authored fish paths into tables that the movement can read by time. Init parses the
 * records, and Calc samples the Bezier curve between neighbouring points into positions, times and
 * headings that share one index. Actions such as a fixed rotation are stored beside them with the
 * time at which their segment starts. Get and CheckTime work on what the last successful Init
 * loaded.
 */
#include "plugin/battle/paths/path.h"

#include <unordered_map>

#include "engine/anim/animator.h"
#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/scene/node.h"
#include "plugin/battle/paths/path_assets.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/util/utils.h"

namespace Fish {
namespace {

constexpr int kStepsPerSegment = 10;

// A line is "id|remark|points|control points|segments".
enum Field : size_t { kId, kRemark, kPoints, kControls, kSegments, kFieldCount };

// Shared pointers to const: whoever still holds a path keeps it alive when Init replaces the map.
std::unordered_map<int, std::shared_ptr<const Path>> paths;

/// Parses each of a field's items, which are separated by ';' and have parts separated by ','.
template <class Item>
std::vector<Item> ParseItems(std::string_view field, Item (*parse)(const std::vector<std::string>& parts)) {
    std::vector<Item> items;
    for (const auto& item : Split(field, ';', EmptyPieces::Drop)) items.push_back(parse(Split(item, ',')));
    return items;
}

Vec2 ViewPointAt(const std::vector<std::string>& numbers, size_t first) {
    return Position::Design2View({ParseFloat(numbers.at(first)), ParseFloat(numbers.at(first + 1))});
}

Vec3 ParsePoint(const std::vector<std::string>& numbers) {
    if (numbers.size() < 3) throw Error("a point needs x, y and z");
    return {ViewPointAt(numbers, 0), ParseFloat(numbers[2])};
}

// Degrees to turn a fish that faces left: 0 for left, -90 for up, 90 for down and -180 for right.
// A step of no length has no direction and gives 0.
float Heading(Vec2 direction) {
    if (direction == Vec2{}) return 0;
    const float fromLeft = std::atan2(std::abs(direction.y), -direction.x) * kRadToDeg;
    return direction.y >= 0 ? -fromLeft : fromLeft;
}

}  // namespace

/// The two Bezier handles of an authored point.
struct Path::Controls {
    Vec2 incoming, outgoing;

    // "x1,y1,x2,y2" or "x1,y1,z1,x2,y2,z2"
    static Controls Parse(const std::vector<std::string>& numbers) {
        if (numbers.size() < 4) throw Error("a control item needs two points");
        // Four numbers put the second point at index 2; with more, it starts at 3, behind the
        // first point's z. Neither z is used.
        return {ViewPointAt(numbers, 0), ViewPointAt(numbers, numbers.size() == 4 ? 2 : 3)};
    }
};

/// How the stretch between two authored points is swum.
struct Path::Segment {
    float speed = 0;  // design units a second
    std::string action;

    // The action may be missing: "100" is a speed alone, "100,rotate_90" adds a rotation.
    static Segment Parse(const std::vector<std::string>& parts) {
        return {ParseFloat(parts[0]), parts.size() > 1 ? parts[1] : ""};
    }
};

void Path::ActionRotate::DoAction(Node& fish) const { fish.SetLocalEuler({0, 0, angle}); }

void Path::ActionSpecialAni::DoAction(Node& fish) const {
    if (const auto animator = fish.GetInChildren<Animator>()) animator->SetInteger("state", AniNum);
}

void Path::Init() {
    // Filled apart from the live map, so an error on the way leaves the earlier paths in place.
    // When an id comes twice, the later record wins.
    decltype(paths) loaded;
    ReadConfigRecords("path", {.minFields = kFieldCount}, [&](const auto& fields) {
        const auto path = Parse(fields);
        loaded[path->pathId] = path;
    });
    paths = std::move(loaded);
}

std::shared_ptr<const Path> Path::Get(int pathId) {
    const auto found = paths.find(pathId);
    return found == paths.end() ? nullptr : found->second;
}

bool Path::CheckTime(int pathId, double enterTime, double frozenTime) {
    const auto path = Get(pathId);
    if (!path) return false;
    // Single precision, as the movement has it: both must agree on when the path ends.
    const auto elapsed = static_cast<float>(Utils::GetServerTimeElapse(frozenTime));
    // The end itself is outside: with a duration of 5, a fish that entered at 10 is still on its
    // path at 14 and no longer at 15.
    return static_cast<float>(elapsed - enterTime) < path->Duration();
}

std::shared_ptr<const Path> Path::Parse(const std::vector<std::string>& fields) {
    const auto points = ParseItems(fields[kPoints], ParsePoint);
    const auto ctrls = ParseItems(fields[kControls], Controls::Parse);
    const auto segments = ParseItems(fields[kSegments], Segment::Parse);
    if (points.size() < 2) throw Error("a path needs two points");
    // Surplus items are accepted and ignored. Three points need three control items and two
    // segments; the first point's incoming handle and the last one's outgoing handle must be
    // there, though Calc doesn't use them.
    if (ctrls.size() < points.size()) throw Error("{0} points need as many control items", points.size());
    if (segments.size() < points.size() - 1) throw Error("{0} points need a speed between each two", points.size());

    auto path = std::make_shared<Path>();
    path->pathId = ParseInt(fields[kId]);
    path->Calc(points, ctrls, segments);
    return path;
}

void Path::Calc(const std::vector<Vec3>& points, const std::vector<Controls>& ctrls,
                const std::vector<Segment>& segments) {
    // Subtracted from each position, so that the finished path is measured from the middle of the
    // view.
    const Vec3 viewCenter{Position::halfViewWidth, Position::halfViewHeight, 0};
    path = {points[0] - viewCenter};
    times = {0};

    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // The speed divides the step's length below, so it must be above zero. The message counts
        // segments from 1.
        if (segments[i].speed <= 0) throw Error("segment {0} has no speed", i + 1);
        ParseActions(segments[i].action, times.back());

        std::vector<Vec3> curve;
        Utils::GetCubicBezierVertices(points[i], ctrls[i].outgoing, ctrls[i + 1].incoming, points[i + 1],
                                      kStepsPerSegment, curve);
        // Starts at 1, as the curve's first point is the end of the previous segment and already
        // stored.
        for (size_t k = 1; k < curve.size(); ++k) {
            // Measured in design units, like the speed, so the size of the view doesn't change the
            // timing. A step of 50 at speed 100 adds half a second.
            const Vec2 step = Position::View2Design(curve[k].xy()) - Position::View2Design(curve[k - 1].xy());
            path.push_back(curve[k] - viewCenter);
            times.push_back(times.back() + step.Length() / segments[i].speed);
            angles.push_back(Heading(step));
        }
    }
    // A heading belongs to a step, and there is one step fewer than points. Repeating the last one
    // gives path, times and angles the same length.
    angles.push_back(angles.back());
}

// "rotate_90" sets an angle of 90 and "Animation_3" the animator state 3. Text without an
// underscore, or with another first word, adds no action.
void Path::ParseActions(std::string_view actionString, float totalTime) {
    const auto parts = Split(actionString, '_');
    if (parts.size() < 2) return;

    if (parts[0] == "rotate") {
        auto rotate = std::make_unique<ActionRotate>();
        rotate->time = totalTime;
        rotate->angle = ParseFloat(parts[1]);
        actions.push_back(std::move(rotate));
    } else if (parts[0] == "Animation") {
        auto animation = std::make_unique<ActionSpecialAni>();
        animation->time = totalTime;
        animation->AniNum = ParseInt(parts[1]);
        actions.push_back(std::move(animation));
    }
}

}  // namespace Fish
