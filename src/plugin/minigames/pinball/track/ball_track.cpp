/*
 * Decodes one ball's flight from little-endian bytes into a BallTrack, and encodes one through
 * BallTrackWriter. Parse empties the track, then Read pulls the seven header values, statistics,
 * collisions and points through a bounds-checked cursor; a failure empties the track again. Read
 * and Bytes mirror each other field by field, so a change to one needs the same change in the
 * other. ReplayPosition and CollisionsByStep serve a replay, which joins them by step: an index
 * into the points and an event's Frame.
 */
#include "plugin/minigames/pinball/track/ball_track.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/base/error.h"

namespace Fish {

namespace {

/// A forward-only little-endian cursor that refuses to read past the end.
class TrackReader {
public:
    explicit TrackReader(std::span<const uint8_t> data) : data_(data) {}

    int32_t Int32() { return static_cast<int32_t>(Unsigned(4)); }
    // Narrowing to 16 unsigned bits before the signed cast keeps the sign: the bytes FB FF give
    // 65531, which becomes -5.
    int16_t Int16() { return static_cast<int16_t>(static_cast<uint16_t>(Unsigned(2))); }
    float Float32() { return std::bit_cast<float>(static_cast<uint32_t>(Unsigned(4))); }

private:
    uint32_t Unsigned(size_t size) {
        // position_ stays at or below the size, so the subtraction cannot wrap. The test comes
        // before the cursor moves, so a refused read leaves it in place.
        if (data_.size() - position_ < size)
            throw engine::Error("ball track: read of {0} bytes at {1} past the end of {2}", static_cast<int>(size),
                                static_cast<int64_t>(position_), static_cast<int64_t>(data_.size()));
        uint32_t value = 0;
        for (size_t i = 0; i < size; ++i) value |= static_cast<uint32_t>(data_[position_ + i]) << (8 * i);
        position_ += size;
        return value;
    }

    std::span<const uint8_t> data_;
    size_t position_ = 0;
};

/// A list's count, refused when it is more than a track may hold.
int32_t Count(TrackReader& reader, const char* what, int32_t most) {
    const int32_t count = reader.Int32();
    // Only the upper bound is refused: a negative count passes, and its loop in Read then runs
    // zero times and leaves the list empty.
    if (count > most) throw engine::Error("ball track: {0} {1}, more than the {2} a track may hold", count, what, most);
    return count;
}

void PutUnsigned(std::vector<uint8_t>& out, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
void PutInt32(std::vector<uint8_t>& out, int32_t value) { PutUnsigned(out, static_cast<uint32_t>(value), 4); }
void PutFloat(std::vector<uint8_t>& out, float value) { PutUnsigned(out, std::bit_cast<uint32_t>(value), 4); }
void PutTenths(std::vector<uint8_t>& out, float value) {
    // The clamp comes before the cast because converting a float outside the int16_t range is
    // undefined. -16.54 becomes -165.4, rounds to -165 and reads back as -16.5; 4000 would be
    // 40000 and is held at 32767.
    const float tenths = std::clamp(std::round(value * 10), -32768.0f, 32767.0f);
    PutUnsigned(out, static_cast<uint16_t>(static_cast<int16_t>(tenths)), 2);
}

}  // namespace

BallTrack::BallTrack() {
    Statistic.reserve(100);
    TrackEvents.reserve(100);
    // Room for kMostPoints. clear() keeps a vector's capacity, so a reused track need not allocate
    // again for its points.
    TrackPositions.reserve(2000);
}

// A track that is refused leaves nothing behind: neither the records read before the fault nor the header, so that
// no replay and no script takes a part of it for the whole.
void BallTrack::Parse(std::span<const uint8_t> data) {
    Clear();
    try {
        Read(data);
    } catch (...) {
        Clear();
        throw;
    }
}

void BallTrack::Clear() {
    Statistic.clear();
    TrackEvents.clear();
    TrackPositions.clear();
    sceneID_ = bornIndex_ = deadIndex_ = 0;
    lifeTime_ = velocity_ = 0;
    globalTriggerCount_ = groundTriggerCount_ = 0;
}

void BallTrack::Read(std::span<const uint8_t> data) {
    TrackReader reader(data);
    sceneID_ = reader.Int32();
    bornIndex_ = reader.Int32();
    deadIndex_ = reader.Int32();
    lifeTime_ = reader.Float32();
    velocity_ = reader.Float32();
    globalTriggerCount_ = reader.Int32();
    groundTriggerCount_ = reader.Int32();
    // Each record is read before it is appended, so a count larger than the buffer fails at the cut.
    for (int32_t i = 0, count = Count(reader, "statistics", kMostRecords); i < count; ++i) {
        // The fields go into locals one statement at a time, because call arguments have no
        // specified order of evaluation and reads inside emplace_back could be swapped.
        const auto type = static_cast<EFixedBallType>(reader.Int32());
        const int32_t index = reader.Int32();
        const int32_t hits = reader.Int32();
        // A record without hits is consumed but not kept, so the cursor stays aligned and each
        // statistic kept here has a positive count.
        if (hits > 0) Statistic.emplace_back(type, index, hits);
    }
    for (int32_t i = 0, count = Count(reader, "collisions", kMostRecords); i < count; ++i) {
        const auto type = static_cast<EFixedBallType>(reader.Int32());
        const int32_t index = reader.Int32();
        const int32_t frame = reader.Int32();
        TrackEvents.emplace_back(type, index, frame);
    }
    for (int32_t i = 0, count = Count(reader, "points", kMostPoints); i < count; ++i) {
        const int16_t x = reader.Int16();
        const int16_t y = reader.Int16();
        TrackPositions.push_back({static_cast<float>(x) / 10.0f, static_cast<float>(y) / 10.0f});
    }
}

int32_t BallTrack::GetRewardBallTriggerNum(EFixedBallType ballType) const {
    if (ballType == EFixedBallType::White) throw std::invalid_argument("the hits of a peg are not counted by type");
    for (const CollisionStatistic& statistic : Statistic)
        if (statistic.BallType == ballType) return statistic.TriggerCount;
    return 0;
}

std::optional<engine::Vec2> ReplayPosition(const BallTrack& track, int step) {
    const auto& points = track.TrackPositions;
    // With the points (0, 10) and (0, 6), step 0 gives (0, 10), step 1 gives (0, 8) and step 2
    // gives nothing.
    if (step < 0 || static_cast<size_t>(step) >= points.size()) return std::nullopt;
    if (step == 0) return points[0];
    return (points[step] + points[step - 1]) * 0.5f;
}

std::map<int32_t, CollisionEvent> CollisionsByStep(const BallTrack& track) {
    std::map<int32_t, CollisionEvent> byStep;
    for (const CollisionEvent& event : track.TrackEvents) byStep.insert_or_assign(event.Frame, event);
    return byStep;
}

void BallTrackWriter::Hit(EFixedBallType type, int32_t index, int32_t frame) {
    events.emplace_back(type, index, frame);
    // Type and index together identify an object. Two hits on White 3 leave one statistic with a
    // count of 2, but two events.
    auto counted = std::ranges::find_if(statistics, [&](const CollisionStatistic& statistic) {
        return statistic.BallType == type && statistic.BallIndex == index;
    });
    if (counted == statistics.end())
        statistics.emplace_back(type, index, 1);
    else
        counted->Trigger();
}

std::vector<uint8_t> BallTrackWriter::Bytes() const {
    std::vector<uint8_t> out;
    // Seven header values and three counts of 4 bytes make the 40. One statistic, two events and
    // ten points come to 40 + 36 + 40 = 116 bytes.
    out.reserve(40 + 12 * (statistics.size() + events.size()) + 4 * points.size());
    PutInt32(out, sceneID);
    PutInt32(out, bornIndex);
    PutInt32(out, deadIndex);
    PutFloat(out, lifeTime);
    PutFloat(out, velocity);
    PutInt32(out, globalTriggerCount);
    PutInt32(out, groundTriggerCount);
    PutInt32(out, static_cast<int32_t>(statistics.size()));
    for (const CollisionStatistic& statistic : statistics) {
        PutInt32(out, static_cast<int32_t>(statistic.BallType));
        PutInt32(out, statistic.BallIndex);
        PutInt32(out, statistic.TriggerCount);
    }
    PutInt32(out, static_cast<int32_t>(events.size()));
    for (const CollisionEvent& event : events) {
        PutInt32(out, static_cast<int32_t>(event.BallType));
        PutInt32(out, event.BallIndex);
        PutInt32(out, event.Frame);
    }
    PutInt32(out, static_cast<int32_t>(points.size()));
    for (const engine::Vec2& point : points) {
        PutTenths(out, point.x);
        PutTenths(out, point.y);
    }
    return out;
}

}  // namespace Fish
