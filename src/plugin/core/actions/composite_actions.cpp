#include "plugin/core/actions/composite_actions.h"

#include <algorithm>
#include <numeric>

#include "engine/base/error.h"
#include "plugin/core/actions/instant_actions.h"

namespace Fish {
namespace {

ActionPtr PairUp(const std::vector<ActionPtr>& values, ActionPtr (*pair)(ActionPtr, ActionPtr)) {
    if (values.empty() || std::ranges::count(values, ActionPtr()) > 0)
        throw Error("A sequence or spawn needs at least one action, and takes no empty ones");
    if (values.size() == 1) return pair(values[0], std::make_shared<GAction>());
    return std::accumulate(values.begin() + 1, values.end(), values[0], pair);
}

ActionPtr PaddedTo(float seconds, ActionPtr action) {
    const float missing = seconds - action->duration;
    return missing > 0 ? GAction::Sequence(action, GAction::DelayTime(missing)) : action;
}

}  // namespace

ActionPtr GActionSequence::Create(const std::vector<ActionPtr>& values) {
    return PairUp(values, &CreateWithTwoActions);
}

ActionPtr GActionSequence::CreateWithTwoActions(ActionPtr one, ActionPtr two) {
    return std::make_shared<GActionSequence>(std::move(one), std::move(two));
}

GActionSequence::GActionSequence(ActionPtr one, ActionPtr two)
    : GActionInterval(one->duration + two->duration), actions{std::move(one), std::move(two)} {}

void GActionSequence::StartWithTarget(const Ref<Node>& node) {
    GActionInterval::StartWithTarget(node);
    last = kNoPart;
    split = actions[0]->duration / duration;
}

void GActionSequence::Stop() {
    if (last != kNoPart) actions[last]->Stop();
    GActionInterval::Stop();
}

void GActionSequence::Update(float t) {
    const int current = t < split ? 0 : 1;
    if (current == 1 && last != 1 && target) FinishFirstPart();
    if (!target || (current == last && actions[current]->IsDone())) return;

    // The part counts as begun before it runs, so that a callback that throws is not called in every frame.
    if (std::exchange(last, current) != current) actions[current]->StartWithTarget(target);
    if (current == 0)
        actions[0]->Update(t / split);
    else
        actions[1]->Update(split == 1 ? 1 : (t - split) / (1 - split));
}

void GActionSequence::FinishFirstPart() {
    if (std::exchange(last, 0) == kNoPart)
        actions[0]->StartWithTarget(target);
    else if (actions[0]->IsDone())
        return actions[0]->Stop();
    actions[0]->Update(1);
    actions[0]->Stop();
}

ActionPtr GActionSpawn::Create(const std::vector<ActionPtr>& values) { return PairUp(values, &CreateWithTwoActions); }

ActionPtr GActionSpawn::CreateWithTwoActions(ActionPtr one, ActionPtr two) {
    return std::make_shared<GActionSpawn>(std::move(one), std::move(two));
}

GActionSpawn::GActionSpawn(ActionPtr one, ActionPtr two) {
    const float longer = std::max(one->duration, two->duration);
    InitWithDuration(longer);
    _one = PaddedTo(longer, std::move(one));
    _two = PaddedTo(longer, std::move(two));
}

void GActionSpawn::StartWithTarget(const Ref<Node>& node) {
    GActionInterval::StartWithTarget(node);
    _one->StartWithTarget(node);
    _two->StartWithTarget(node);
}

void GActionSpawn::Stop() {
    _one->Stop();
    _two->Stop();
    GActionInterval::Stop();
}

void GActionSpawn::Update(float t) {
    _one->Update(t);
    if (target) _two->Update(t);
}

GActionRepeat::GActionRepeat(ActionPtr action, uint32_t times)
    : GActionInterval(action->duration * times),
      _innerAction(std::move(action)),
      _actionInstant(dynamic_cast<GActionInstant*>(_innerAction.get())),
      _timesAsked(times),
      _times(_actionInstant && times > 0 ? times - 1 : times) {}

void GActionRepeat::StartWithTarget(const Ref<Node>& node) {
    GActionInterval::StartWithTarget(node);
    _total = 0;
    _innerAction->StartWithTarget(node);
}

void GActionRepeat::Stop() {
    _innerAction->Stop();
    GActionInterval::Stop();
}

void GActionRepeat::Update(float t) {
    const double runs = (_actionInstant ? std::ceil(t) : t) * static_cast<double>(_times);
    while (target && !IsDone() && _total + 1.0 <= runs) {
        ++_total;
        _innerAction->Update(1);
        _innerAction->Stop();
        if (target && !IsDone()) _innerAction->StartWithTarget(target);
    }
    if (target && !IsDone() && !_actionInstant) _innerAction->Update(runs - _total);
}

void GActionRepeatForever::StartWithTarget(const Ref<Node>& node) {
    GActionInterval::StartWithTarget(node);
    _innerAction->StartWithTarget(node);
}

void GActionRepeatForever::Step(float dt) {
    GActionInterval& inner = *_innerAction;
    inner.Step(dt);
    if (!inner.IsDone() || !target) return;
    const float overshoot =
        inner.duration > 0 ? std::fmod(std::max(inner.elapsed - inner.duration, 0.f), inner.duration) : 0;
    inner.StartWithTarget(target);
    inner.Step(0);  // Uses up the first step, which doesn't count.
    inner.Step(overshoot);
}

}  // namespace Fish
