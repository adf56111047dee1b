#include "plugin/battle/field/fish/fish_controller.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/base/error.h"
#include "engine/scene/registry.h"
#include "plugin/battle/field/battle_view.h"
#include "plugin/battle/field/fish/fish_anchor.h"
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
constexpr int kLastSmallFish = 1199;
/// Numbered among the small fish, but too heavy to knock back.
constexpr int kWhale = 1115;

constexpr int kFleeSpeedUp = 4;
constexpr float kKnockBackDistance = 1, kKnockBackSeconds = 0.25f;
constexpr float kBoltDistance = 16, kBoltSeconds = 1;

bool FacesRight(float rotation) { return std::abs(rotation) >= 90; }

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

void FishController::Init(const FishWave& wave) {
    const auto row = Config::GetFish(wave.fishResId);
    path_ = Path::Get(wave.pathId);
    if (!row || !path_) throw Error("there is no fish {0} or no path {1}", wave.fishResId, wave.pathId);
    fishResId = wave.fishResId;
    fishId = wave.fishId;
    fishType = row->fishType;
    moveType_ = FishType::GetMoveType(fishResId);
    fishEnterTime_ = wave.enterTime;
    StartClock(wave.frozenTime);

    // A first heading, in case it has to bolt before it has moved.
    ptTail_ = PositionAt({0, 0});
    ptHead_ = PositionAt({0, 0.01f});
    isMoving = wave.frozenTime == 0;
    CalcTransform();
    fishAdapt->Setup();
}

void FishController::StartClock(double frozenTime) {
    const auto elapsed = static_cast<float>(Utils::GetServerTimeElapse(frozenTime));
    beginMovingTick_ = Utils::Tick() + Narrow<int64_t>(std::trunc((fishEnterTime_ - elapsed) * kMillisPerSecond));
}

void FishController::Unfreeze(double frozenTime, double unfrozenTime) {
    isMoving = true;
    StartClock(frozenTime);
    fishEnterTime_ += FrozenSpan(frozenTime, unfrozenTime);
}

void FishController::OnUpdate() {
    if (isMoving && !CalcTransform()) OnReachPathEnd();
}

void FishController::OnReachPathEnd() {
    isMoving = false;
    if (const Ref<BattleView> view = BattleView::Current()) view->FishDie(fishId, DieReason::EXIT);
}

float FishController::TimeOnPath() const {
    int64_t now = Utils::Tick();
    if (beginFastTick_ > 0) now = beginFastTick_ + (now - beginFastTick_) * kFleeSpeedUp;
    return static_cast<float>(now - beginMovingTick_) / kMillisPerSecond;
}

std::optional<FishController::Progress> FishController::Locate(float time) const {
    const std::vector<float>& times = path_->times;
    const auto next = std::upper_bound(times.begin() + 1, times.end(), time);
    if (next == times.end()) return std::nullopt;
    const float from = *(next - 1), span = *next - from;
    return Progress{static_cast<size_t>(next - times.begin() - 1), span > 0 ? (time - from) / span : 0};
}

Vec2 FishController::PositionAt(Progress progress) const {
    return Lerp(path_->path[progress.sample].xy(), path_->path[progress.sample + 1].xy(), Clamp01(progress.fraction));
}

bool FishController::CalcTransform() {
    const std::optional<Progress> progress = Locate(TimeOnPath());
    if (!progress) return false;
    ptTail_ = std::exchange(ptHead_, PositionAt(*progress));
    GetNode()->SetLocalPosition(ptHead_);
    if (moveType_ == FishType::MoveType::TurnAndRotate || moveType_ == FishType::MoveType::TurnNotRotate)
        Turn(*progress);
    CheckInScreen();
    return true;
}

void FishController::Turn(Progress progress) {
    const float from = path_->angles[progress.sample], to = path_->angles[progress.sample + 1];
    float rotation = from + progress.fraction * ShorterTurn(to - from);
    if (moveType_ == FishType::MoveType::TurnNotRotate) rotation = FacesRight(rotation) ? 180 : 0;
    GetNode()->SetLocalEuler({0, 0, rotation});
    if (fishType != kOrdinaryFishType && FacesRight(rotation) != FacesRight(prevRotation_) && fishAdapt)
        fishAdapt->Setup();
    prevRotation_ = rotation;
}

Vec2 FishController::ToView(const Node& point) const {
    return isPerspective ? ProjectToView(point.WorldPosition()) : point.WorldPosition().xy();
}

void FishController::CheckInScreen() {
    const bool isSeen = std::ranges::any_of(
        edgePoints, [&](const Ref<Node>& point) { return point && Position::CheckInScreenView(ToView(*point)); });
    if (isSeen == std::exchange(isInScreen, isSeen)) return;
    if (isSeen) return EventCenter::Trigger(Events::INNER_FISH_IN_SCREEN, fishId, fishResId);
    if (const Ref<BattleView> view = BattleView::Current()) view->FishOutScreen(fishId);
    EventCenter::Trigger(Events::INNER_FISH_OUT_SCREEN, fishId, fishResId);
}

void FishController::Die(int reason, float dirx, float diry) {
    const Ref<Node>& node = GetNode();
    const Vec2 here = node->LocalPosition().xy();
    const bool isSmall = fishResId <= kLastSmallFish;
    if (DieReason::IsKill(reason)) {
        isMoving = false;
        if (!isSmall || fishResId == kWhale) return;
        const Vec2 push = Position::Design2View({dirx, diry}).Normalized() * kKnockBackDistance;
        Tween::LocalMove(node, here + push, kKnockBackSeconds).Ease(EaseType::CubicOut);
    } else if (reason == DieReason::Run && isSmall) {
        beginFastTick_ = Utils::Tick();
    } else if (reason == DieReason::Run) {
        isMoving = false;
        Tween::LocalMove(node, here + (ptHead_ - ptTail_).Normalized() * kBoltDistance, kBoltSeconds)
            .Ease(EaseType::Linear);
    }
}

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
    const std::optional<Progress> then =
        Locate(static_cast<float>(Utils::Tick() - beginMovingTick_) / kMillisPerSecond + time);
    if (!then) return path_->path.back().xy();
    return GetAnchor() + PositionAt(*then) - GetNode()->LocalPosition().xy();
}

void FishAdapter::Describe(Class<FishAdapter>& c) {
    c.Field("angles", &FishAdapter::angles).Field("scales", &FishAdapter::scales).Method("Setup", &FishAdapter::Setup);
}

// It goes by the world's rotation, so that the players at the top of the table see upright fish too.
void FishAdapter::Setup() {
    const Ref<Node>& node = GetNode();
    node->SetLocalRotation({});
    const float heading = node->WorldEuler().z;
    const bool facesRight = heading > 90 && heading < 270;
    if (facesRight) node->SetLocalEuler(angles);
    node->SetLocalScale(facesRight ? scales : Vec3::All(1));
}

}  // namespace Fish
