/*
 * Moves a fish along a path of timed samples and handles its freezing, fleeing, death and arrival
 * in view. What a step needs sits in a slot of the shared `SwimmingFish` array, reached by the
 * index `swim_`; references into that array may go stale when fish come or go. `Init` must fill
 * the slot before `CalcTransform` can run. Each step turns the clock into a time on the path,
 * finds the samples around it, moves and turns the node, places the hit points and last checks the
 * screen, which can set off events.
 */
#include "plugin/battle/field/fish/fish_controller.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/base/error.h"
#include "engine/scene/registry.h"
#include "plugin/battle/field/battle_view.h"
#include "plugin/battle/field/fish/fish_anchor.h"
#include "plugin/battle/field/fish/fish_collider.h"
#include "plugin/battle/field/fish/fish_node.h"
#include "plugin/battle/field/fish/fish_view.h"
#include "plugin/battle/paths/path.h"
#include "plugin/battle/table/fish_manager.h"
#include "plugin/battle/table/table_clock.h"
#include "plugin/config/fish_rows.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/util/utils.h"

namespace Fish {
namespace {

constexpr float kMillisPerSecond = 1000;
constexpr int kOrdinaryFishType = 1;
// Small fish up to this id are pushed when killed and flee along their path; those above it stay
// put when killed and bolt straight ahead.
constexpr int kLastSmallFish = 1199;
/// Numbered among the small fish, but too heavy to knock back.
constexpr int kWhale = 1115;

constexpr int kFleeSpeedUp = 4;
constexpr float kKnockBackDistance = 1, kKnockBackSeconds = 0.25f;
constexpr float kBoltDistance = 16, kBoltSeconds = 1;

bool FacesRight(float rotation) { return std::abs(rotation) >= 90; }

// From 170 to -170 the difference is -340, which becomes a turn of 20. One correction is enough
// for angles between -180 and 180.
float ShorterTurn(float degrees) { return degrees > 180 ? degrees - 360 : degrees < -180 ? degrees + 360 : degrees; }

}  // namespace

void FishController::Describe(Class<FishController>& c) {
    c.Field("fishAdapt", &FishController::fishAdapt)
        .Field("anchors", &FishController::anchors)
        .Field("edgePoints", &FishController::edgePoints)
        .Field("isPerspective", &FishController::isPerspective)
        .ReadOnlyField("isInScreen", &FishController::isInScreen)
        .ReadOnlyField("isMoving", &FishController::isMoving);
}

FishController::FishController() : swim_(SwimmingFish::Join(this)) {}

FishController::~FishController() { SwimmingFish::Leave(swim_); }

void FishController::Init(const FishWave& wave, const std::vector<Ref<FishCollider>>& colliders) {
    const auto row = Config::GetFish(wave.fishResId);
    path_ = Path::Get(wave.pathId);
    if (!row || !path_) throw Error("there is no fish {0} or no path {1}", wave.fishResId, wave.pathId);
    fishResId = wave.fishResId;
    fishId = wave.fishId;
    fishType = row->fishType;
    fishEnterTime_ = wave.enterTime;
    // `StartClock` reads the entry time, so that has to be set before.
    StartClock(wave.frozenTime);

    SwimState& swim = Swim();
    swim.node = GetNode().Peek();
    swim.path = path_.get();
    swim.fishId = fishId;
    // `Locate` reads the sample before this one, so the search may not start below 1.
    swim.sample = 1;
    swim.moveType = FishType::GetMoveType(fishResId);
    swim.turnsArt = fishType != kOrdinaryFishType;
    // A first heading, in case it has to bolt before it has moved.
    swim.tail = PositionAt(*path_, {0, 0});
    swim.head = PositionAt(*path_, {0, 0.01f});
    KeepEdges(swim);
    KeepHits(swim, colliders);
    SetMoving(wave.frozenTime == 0);
    // A frozen fish is placed too: it stands where its clock stopped.
    CalcTransform(swim_, Utils::Tick());
    // It reads the world's rotation, so the node must have been turned first.
    fishAdapt->Setup();
}

void FishController::OnEnable() {
    Swim().node = GetNode().Peek();
    Swim().running = true;
}

void FishController::OnStart() { Swim().started = true; }

void FishController::OnDisable() { Swim().running = false; }

// Once it stops, anything may move it: the hits are read from its node again.
void FishController::SetMoving(bool moving) {
    // The component and its slot each hold a copy of this flag, so a change has to go through here
    // to keep them equal.
    isMoving = moving;
    Swim().moving = moving;
    if (!moving) Swim().placedIn = nullptr;
}

void FishController::StartClock(double frozenTime) {
    const auto elapsed = static_cast<float>(Utils::GetServerTimeElapse(frozenTime));
    // With an entry time of 12 and 20 seconds elapsed, the start lies 8000 ms back and the fish is
    // 8 seconds along its path. With an entry time of 25 it lies 5 seconds ahead, and `PositionAt`
    // holds the fish at the first sample until then.
    Swim().beginMovingTick = Utils::Tick() + Narrow<int64_t>(std::trunc((fishEnterTime_ - elapsed) * kMillisPerSecond));
}

void FishController::Unfreeze(double frozenTime, double unfrozenTime) {
    SetMoving(true);
    // The clock restarts from the old entry time, and that is moved on by the frozen span
    // afterwards. The other way round, the fish would resume further back on its path by that
    // span.
    StartClock(frozenTime);
    fishEnterTime_ += FrozenSpan(frozenTime, unfrozenTime);
}

void FishController::OnReachPathEnd() {
    SetMoving(false);
    if (const Ref<BattleView> view = BattleView::Current()) view->FishDie(fishId, DieReason::EXIT);
}

float FishController::TimeOnPath(const SwimState& swim, int64_t now) {
    // The time before the flight counts once, the time since then four times. With a start at
    // 1000, a flight from 5000 and now at 6000, `now` becomes 9000 and the fish is 8 seconds along
    // instead of 5. A tick of 0 means that it does not flee.
    if (swim.beginFastTick > 0) now = swim.beginFastTick + (now - swim.beginFastTick) * kFleeSpeedUp;
    return static_cast<float>(now - swim.beginMovingTick) / kMillisPerSecond;
}

// The first sample after `time`, as a binary search over all of them finds it. Time mostly runs on, so the search
// starts at the sample found last, and goes back to the start only when the time is before that.
std::optional<FishController::Progress> FishController::Locate(const Path& path, uint32_t& from, float time) {
    const std::vector<float>& times = path.times;
    size_t next = from;
    if (next > 1 && !(times[next - 1] <= time)) {
        // Leaving out the first sample keeps `next` at 1 or more, so that there is a sample before
        // it. A time before the path begins falls into the first span with a fraction below 0.
        next = std::upper_bound(times.begin() + 1, times.end(), time) - times.begin();
    } else {
        while (next < times.size() && times[next] <= time) ++next;
    }
    from = static_cast<uint32_t>(next);
    // The time has reached the last sample, so there is no span left to be in.
    if (next == times.size()) return std::nullopt;
    const float start = times[next - 1], span = times[next] - start;
    // For sample times 0, 2 and 5, a time of 3 gives sample 1 and a fraction of 1/3.
    return Progress{next - 1, span > 0 ? (time - start) / span : 0};
}

// Needs a sample after the given one, which holds for what `Locate` returns. The clamp keeps a
// fish whose time has not come at the first sample.
Vec2 FishController::PositionAt(const Path& path, Progress progress) {
    return Lerp(path.path[progress.sample].xy(), path.path[progress.sample + 1].xy(), Clamp01(progress.fraction));
}

// Returns false, with the node left where it was, once the path's time is over.
bool FishController::CalcTransform(uint32_t index, int64_t now) {
    SwimState& swim = SwimmingFish::At(index);
    const std::optional<Progress> progress = Locate(*swim.path, swim.sample, TimeOnPath(swim, now));
    if (!progress) return false;
    // The last two positions are kept for `Die`, which takes the heading of a bolting fish from
    // them.
    swim.tail = std::exchange(swim.head, PositionAt(*swim.path, *progress));
    swim.node->SetLocalPosition(swim.head);
    if (swim.moveType == FishType::MoveType::TurnAndRotate || swim.moveType == FishType::MoveType::TurnNotRotate)
        Turn(index, *progress);
    // The hit points go by the node's local pose, so they are placed after it has moved and
    // turned.
    PlaceHits(swim);
    // What the fish's arrival or departure sets off may move the array.
    SwimmingFish::At(index).owner->CheckInScreen();
    return true;
}

void FishController::Turn(uint32_t index, Progress progress) {
    SwimState& swim = SwimmingFish::At(index);
    const float from = swim.path->angles[progress.sample], to = swim.path->angles[progress.sample + 1];
    float rotation = from + progress.fraction * ShorterTurn(to - from);
    // Such a fish does not tilt with the path but flips between 0 and 180.
    if (swim.moveType == FishType::MoveType::TurnNotRotate) rotation = FacesRight(rotation) ? 180 : 0;
    swim.node->SetLocalEuler({0, 0, rotation});
    // The art is set up again just when the fish changes sides, not at each small turn.
    const bool turned = swim.turnsArt && FacesRight(rotation) != FacesRight(swim.prevRotation);
    swim.prevRotation = rotation;
    if (turned && swim.owner->fishAdapt) swim.owner->fishAdapt->Setup();
}

Vec2 FishController::ToView(const Node& point) const { return ToView(point.WorldPosition()); }

Vec2 FishController::ToView(Vec3 world) const { return isPerspective ? ProjectToView(world) : world.xy(); }

// The edge points of a template stand still on the fish's node.
void FishController::KeepEdges(SwimState& swim) const {
    swim.edgeCount = 0;
    if (edgePoints.size() > swim.edges.size()) return;
    for (const Ref<Node>& point : edgePoints)
        if (!point || point->Parent() != GetNode()) return;
    for (const Ref<Node>& point : edgePoints) swim.edges[swim.edgeCount++] = point->LocalPosition();
}

// The hit shapes of a template stand still on the fish's node, as its edge points do.
void FishController::KeepHits(SwimState& swim, const std::vector<Ref<FishCollider>>& colliders) const {
    swim.hitCount = 0;
    for (const Ref<FishCollider>& collider : colliders) {
        if (!collider || collider->PointReach() < 0) continue;
        if (swim.hitCount == swim.hits.size() || collider->GetNode()->Parent() != GetNode()) {
            swim.hitCount = SwimState::kHitsOnNodes;
            return;
        }
        swim.hits[swim.hitCount++] = {.local = collider->GetNode()->LocalPosition(), .reach = collider->PointReach()};
    }
}

// In the parent's space, so that the hits follow the sea when it shakes or zooms after the fish has moved.
void FishController::PlaceHits(SwimState& swim) {
    // A null parent means that no placed hits can be used; it is set again at the end, after the
    // points have been written.
    swim.placedIn = nullptr;
    if (swim.hitCount == 0 || swim.hitCount == SwimState::kHitsOnNodes) return;
    const Node& node = *swim.node;
    const Mat4 local = Mat4::Pose(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
    // On an unscaled fish at (5, 2) turned by 90 degrees, a hit point at (1, 0) comes to (5, 3).
    for (uint8_t hit = 0; hit < swim.hitCount; ++hit) swim.hits[hit].placed = local.Point(swim.hits[hit].local);
    swim.placedIn = node.Parent().Peek();
    swim.placedAt = SwimmingFish::Passes();
}

// The fish's world pose is worked out once, and the edge points are placed by it without being read, nor their own
// world poses worked out until something asks for them.
void FishController::CheckInScreen() {
    const SwimState& swim = Swim();
    const Mat4& world = swim.node->LocalToWorld();
    const auto seen = [&](Vec3 place) { return Position::CheckInScreenView(ToView(place)); };
    // One edge point in view is enough. A fish without edge points does not count as seen.
    const bool isSeen = swim.edgeCount > 0 ? std::any_of(swim.edges.begin(), swim.edges.begin() + swim.edgeCount,
                                                         [&](Vec3 edge) { return seen(world.Point(edge)); })
                                           : std::ranges::any_of(edgePoints, [&](const Ref<Node>& point) {
                                                 return point && seen(point->WorldPosition());
                                             });
    // The new state is stored before anyone is told, so the calls below go out once for each
    // change, even if one of them leads back here.
    if (isSeen == std::exchange(isInScreen, isSeen)) return;
    Swim().seen = isSeen;
    if (const Ref<FishNode> fish = GetNode()->Get<FishNode>(); fish && fish->fishView) fish->fishView->SetSeen(isSeen);
    if (isSeen) return EventCenter::Trigger(Events::INNER_FISH_IN_SCREEN, fishId, fishResId);
    if (const Ref<BattleView> view = BattleView::Current()) view->FishOutScreen(fishId);
    EventCenter::Trigger(Events::INNER_FISH_OUT_SCREEN, fishId, fishResId);
}

// A kill stops the fish, and a run sends it off in one of two ways. Other reasons change nothing
// here.
void FishController::Die(int reason, float dirx, float diry) {
    const Ref<Node>& node = GetNode();
    const Vec2 here = node->LocalPosition().xy();
    const bool isSmall = fishResId <= kLastSmallFish;
    SwimState& swim = Swim();
    if (DieReason::IsKill(reason)) {
        // The fish leaves its path before a tween takes over its position, as both would write to
        // the same node.
        SetMoving(false);
        if (!isSmall || fishResId == kWhale) return;
        // Normalized, so the length of the given direction does not matter.
        const Vec2 push = Position::Design2View({dirx, diry}).Normalized() * kKnockBackDistance;
        Tween::LocalMove(node, here + push, kKnockBackSeconds).Ease(EaseType::CubicOut);
    } else if (reason == DieReason::Run && isSmall) {
        // It stays on its path; from this tick on, `TimeOnPath` runs faster.
        swim.beginFastTick = Utils::Tick();
    } else if (reason == DieReason::Run) {
        SetMoving(false);
        Tween::LocalMove(node, here + (swim.head - swim.tail).Normalized() * kBoltDistance, kBoltSeconds)
            .Ease(EaseType::Linear);
    }
}

// The first anchor in view wins. When none is in view, the last one that exists is used.
Vec2 FishController::GetAnchor() const {
    Vec2 point;
    for (const Ref<FishAnchor>& anchor : anchors) {
        if (!anchor) continue;
        point = ToView(*anchor->GetNode());
        const Vec2 world = anchor->GetNode()->WorldPosition().xy();
        if (isPerspective ? Position::CheckInScreenViewPerspective(world) : Position::CheckInScreenView(world)) break;
    }
    return Position::ConvertPtView(point);
}

Vec2 FishController::CalcNextPosition(float time) const {
    if (!isMoving) return GetAnchor();
    const SwimState& swim = Swim();
    uint32_t from = swim.sample;  // A look ahead leaves the fish's own place where it is.
    const std::optional<Progress> then =
        Locate(*path_, from, static_cast<float>(Utils::Tick() - swim.beginMovingTick) / kMillisPerSecond + time);
    // The path will be over by then, so its last point stands in, without the anchor's offset.
    if (!then) return path_->path.back().xy();
    // The anchor is moved by as much as the fish will move. With the fish at (4, 0), its anchor at
    // (5, 1) and the path then at (7, 0), the result is (8, 1).
    return GetAnchor() + PositionAt(*path_, *then) - GetNode()->LocalPosition().xy();
}

void FishAdapter::Describe(Class<FishAdapter>& c) {
    c.Field("angles", &FishAdapter::angles).Field("scales", &FishAdapter::scales).Method("Setup", &FishAdapter::Setup);
}

// It goes by the world's rotation, so that the players at the top of the table see upright fish too.
void FishAdapter::Setup() {
    const Ref<Node>& node = GetNode();
    // Its own turn from the last call is cleared first, so that the heading read next is that of
    // its parents alone.
    node->SetLocalRotation({});
    const float heading = node->WorldEuler().z;
    // A fish with a local heading of 0 under a parent turned by 180 has a world heading of 180,
    // and so gets the turned angles and scales.
    const bool facesRight = heading > 90 && heading < 270;
    if (facesRight) node->SetLocalEuler(angles);
    node->SetLocalScale(facesRight ? scales : Vec3::All(1));
}

}  // namespace Fish
