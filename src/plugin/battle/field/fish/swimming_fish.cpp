#include "plugin/battle/field/fish/swimming_fish.h"

#include "engine/base/error.h"
#include "engine/scene/frame.h"
#include "plugin/battle/field/fish/fish_controller.h"
#include "plugin/battle/paths/path.h"
#include "plugin/core/util/utils.h"

namespace Fish {
namespace {

/// How many places ahead the pass asks for the fish's node, owner and path, and then for the path's samples there.
constexpr uint32_t kFishAhead = 8, kSamplesAhead = 4;

bool Moves(const SwimState& swim) { return swim.owner && swim.running && swim.started && swim.moving; }

}  // namespace

// Never freed: a fish that outlives the program's statics still leaves its place.
std::vector<SwimState>& SwimmingFish::States() {
    static auto* const states = new std::vector<SwimState>();
    return *states;
}

uint32_t SwimmingFish::Join(FishController* owner) {
    std::vector<SwimState>& states = States();
    if (states.empty()) Frame::On(Frame::Stage::Update, &SwimmingFish::StepAll);
    states.push_back({.owner = owner});
    return static_cast<uint32_t>(states.size() - 1);
}

// The gap is closed by the next pass, so that fish that leave together move the others once.
void SwimmingFish::Leave(uint32_t index) {
    States()[index].owner = nullptr;
    hasGaps_ = true;
}

// The fish keep their order, so that they move in the order in which they came.
void SwimmingFish::Compact() {
    std::vector<SwimState>& states = States();
    size_t kept = 0;
    for (SwimState& state : states) {
        if (!state.owner) continue;
        state.owner->swim_ = static_cast<uint32_t>(kept);
        states[kept++] = state;
    }
    states.resize(kept);
    hasGaps_ = false;
}

void SwimmingFish::Prefetch(const SwimState& swim) {
    if (!Moves(swim)) return;
    swim.node->PrefetchPose();
    __builtin_prefetch(&swim.owner->isInScreen, 1);
    __builtin_prefetch(swim.path);
}

void SwimmingFish::PrefetchPath(const SwimState& swim) {
    if (!Moves(swim)) return;
    const Path& path = *swim.path;
    if (swim.sample < path.times.size()) __builtin_prefetch(&path.times[swim.sample]);
    if (swim.sample < path.path.size()) __builtin_prefetch(&path.path[swim.sample]);
    if (swim.sample < path.angles.size()) __builtin_prefetch(&path.angles[swim.sample]);
}

// Those that join during the pass wait for the next, as a component that is made during the updates does.
void SwimmingFish::StepAll() {
    ++passes_;
    if (hasGaps_) Compact();
    std::vector<SwimState>& states = States();
    const int64_t now = Utils::Tick();
    const size_t count = states.size();
    for (uint32_t index = 0; index < std::min<size_t>(count, kFishAhead); ++index) Prefetch(states[index]);
    for (uint32_t index = 0; index < std::min<size_t>(count, kSamplesAhead); ++index) PrefetchPath(states[index]);
    for (uint32_t index = 0; index < count; ++index) {
        if (index + kFishAhead < count) Prefetch(states[index + kFishAhead]);
        if (index + kSamplesAhead < count) PrefetchPath(states[index + kSamplesAhead]);
        const SwimState& swim = states[index];
        if (!Moves(swim)) continue;
        Guarded("Fish movement", [&] {
            if (!FishController::CalcTransform(index, now) && states[index].owner)
                states[index].owner->OnReachPathEnd();
        });
    }
}

}  // namespace Fish
