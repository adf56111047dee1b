// A ball's track, as the pinball replies carry it: Base64 text of little-endian bytes. Whatever arrives, the track
// parses or throws, a parsed track replays inside its points, and writing it again gives the same track.
//
// An input's first byte says what the rest is: odd, the Base64 text of a reply; even, the decoded bytes themselves.

#include "plugin/minigames/pinball/track/ball_track.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <string>

#include "engine/base/codec.h"

namespace {

using namespace Fish;

bool SameTrack(const BallTrack& a, const BallTrack& b) {
    const auto sameStatistic = [](const CollisionStatistic& x, const CollisionStatistic& y) {
        return x.BallType == y.BallType && x.BallIndex == y.BallIndex && x.TriggerCount == y.TriggerCount;
    };
    const auto sameEvent = [](const CollisionEvent& x, const CollisionEvent& y) {
        return x.BallType == y.BallType && x.BallIndex == y.BallIndex && x.Frame == y.Frame;
    };
    const auto samePoint = [](engine::Vec2 x, engine::Vec2 y) { return x.x == y.x && x.y == y.y; };
    const auto sameBits = [](float x, float y) { return std::bit_cast<uint32_t>(x) == std::bit_cast<uint32_t>(y); };
    return a.SceneID() == b.SceneID() && a.BornIndex() == b.BornIndex() && a.DeadIndex() == b.DeadIndex() &&
           sameBits(a.LifeTime(), b.LifeTime()) && sameBits(a.Velocity(), b.Velocity()) &&
           a.GlobalTriggerCount() == b.GlobalTriggerCount() && a.GroundTriggerCount() == b.GroundTriggerCount() &&
           std::ranges::equal(a.Statistic, b.Statistic, sameStatistic) &&
           std::ranges::equal(a.TrackEvents, b.TrackEvents, sameEvent) &&
           std::ranges::equal(a.TrackPositions, b.TrackPositions, samePoint);
}

void Check(const BallTrack& track) {
    const int count = static_cast<int>(track.TrackPositions.size());
    if (ReplayPosition(track, -1) || ReplayPosition(track, count)) std::abort();
    for (int step = 0; step < count; ++step)
        if (!ReplayPosition(track, step)) std::abort();
    for (const CollisionStatistic& statistic : track.Statistic)
        if (statistic.TriggerCount <= 0) std::abort();
    for (const EFixedBallType type : {EFixedBallType::RewardA, EFixedBallType::RewardB, EFixedBallType::RewardC})
        if (track.GetRewardBallTriggerNum(type) < 0) std::abort();

    BallTrackWriter writer;
    writer.sceneID = track.SceneID();
    writer.bornIndex = track.BornIndex();
    writer.deadIndex = track.DeadIndex();
    writer.lifeTime = track.LifeTime();
    writer.velocity = track.Velocity();
    writer.globalTriggerCount = track.GlobalTriggerCount();
    writer.groundTriggerCount = track.GroundTriggerCount();
    writer.statistics = track.Statistic;
    writer.events = track.TrackEvents;
    writer.points = track.TrackPositions;
    const std::vector<uint8_t> bytes = writer.Bytes();
    BallTrack again;
    again.Parse(bytes);
    if (!SameTrack(track, again)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    static BallTrack track;  // reused for every ball, as the boards do
    try {
        if (data[0] % 2 == 1) {
            const std::string bytes = engine::Base64Decode(rest);
            track.Parse({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
        } else {
            track.Parse({data + 1, size - 1});
        }
    } catch (const std::exception&) {
        return 0;  // a cut or damaged track is refused; only a crash or a wrong replay is a finding
    }
    Check(track);
    return 0;
}
