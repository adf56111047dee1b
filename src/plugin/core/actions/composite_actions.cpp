/*
 * Combines actions into sequences, spawns and repeats that are actions themselves. A parent
 * receives progress from 0 to 1, converts it into the progress of each part, and starts and stops
 * the parts itself. Since a part's update may run a callback that removes the node, the target is
 * checked again before work goes on after one. Parts read their starting values when they are
 * started, which is why a sequence starts each only when its turn comes.
 */
#include "plugin/core/actions/composite_actions.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/base/error.h"
#include "plugin/core/actions/instant_actions.h"

namespace Fish {
namespace {

// Folds from the left: a, b and c become pair(pair(a, b), c). A lone action is paired with a plain
// GAction.
ActionPtr PairUp(const std::vector<ActionPtr>& values, ActionPtr (*pair)(ActionPtr, ActionPtr)) {
    if (values.empty() || std::ranges::count(values, ActionPtr()) > 0)
        throw Error("A sequence or spawn needs at least one action, and takes no empty ones");
    if (values.size() == 1) return pair(values[0], std::make_shared<GAction>());
    return std::accumulate(values.begin() + 1, values.end(), values[0], pair);
}

// Appends a delay to an action that is too short: 1 second padded to 3 gets a delay of 2. One that
// is long enough is returned unwrapped.
ActionPtr PaddedTo(float seconds, ActionPtr action) {
    const float missing = seconds - action->duration;
    return missing > 0 ? GAction::Sequence(action, GAction::DelayTime(missing)) : action;
}

}  // namespace

ActionPtr GActionSequence::Create(const std::vector<ActionPtr>& values) {
    if (values.empty() || std::ranges::count(values, ActionPtr()) > 0)
        throw Error("A sequence or spawn needs at least one action, and takes no empty ones");
    if (values.size() == 1) return CreateWithTwoActions(values[0], std::make_shared<GAction>());
    return std::make_shared<GActionSequence>(values);
}

ActionPtr GActionSequence::CreateWithTwoActions(ActionPtr one, ActionPtr two) {
    return std::make_shared<GActionSequence>(std::vector{std::move(one), std::move(two)});
}

namespace {

// As an action that takes time would keep it: none lasts no time at all.
float LastingDuration(float seconds) { return seconds == 0 ? std::numeric_limits<float>::epsilon() : seconds; }

}  // namespace

// Each pair's duration is the running total up to its second part: parts of 1, 2 and 1 seconds
// give pairs of 3 and 4. A total of zero becomes a tiny positive number, because StartPair divides
// by it.
GActionSequence::GActionSequence(std::vector<ActionPtr> parts) : parts_(std::move(parts)) {
    if (parts_.size() < 2) throw Error("A sequence takes two parts or more");
    pairs_.resize(parts_.size() - 1);
    float before = parts_[0]->duration;
    for (size_t pair = 0; pair < pairs_.size(); ++pair)
        before = pairs_[pair].duration = LastingDuration(before + parts_[pair + 1]->duration);
    InitWithDuration(pairs_.back().duration);
}

ActionPtr GActionSequence::Clone() const {
    std::vector<ActionPtr> copies;
    copies.reserve(parts_.size());
    for (const ActionPtr& part : parts_) copies.push_back(part->Clone());
    return std::make_shared<GActionSequence>(std::move(copies));
}

// Begins only the outermost pair. The parts follow from UpdatePair as progress reaches them.
void GActionSequence::StartWithTarget(const Ref<Node>& node) {
    GActionInterval::StartWithTarget(node);
    StartPair(pairs_.size() - 1);
}

void GActionSequence::Stop() {
    StopPair(pairs_.size() - 1);
    GActionInterval::Stop();
}

void GActionSequence::Update(float t) { UpdatePair(pairs_.size() - 1, t); }

// A pair that has begun shares this action's target, which is gone once the node is.
bool GActionSequence::HasTarget(size_t pair) const { return target && pairs_[pair].started; }

void GActionSequence::StartPair(size_t pair) {
    Pair& each = pairs_[pair];
    each.started = true;
    each.last = kNoPart;
    // The last pair stands for the whole action, so the action's own duration counts.
    const float whole = pair + 1 == pairs_.size() ? duration : each.duration;
    // With parts of 1, 2 and 1 seconds, pair 1 splits at 3/4 and pair 0 at 1/3.
    each.split = (pair == 0 ? parts_[0]->duration : pairs_[pair - 1].duration) / whole;
}

// Stops only the part that began last, descending through inner pairs. Clearing the flag makes
// HasTarget refuse further updates.
void GActionSequence::StopPair(size_t pair) {
    if (pairs_[pair].last != kNoPart) StopPart(pair, pairs_[pair].last);
    pairs_[pair].started = false;
}

// Picks the part that t falls in and passes on its share. With parts of 1, 2 and 1 seconds, t =
// 0.5 lies before pair 1's split of 0.75 and becomes 0.667 for pair 0; past that pair's split of
// 1/3, it gives the middle part 0.5.
void GActionSequence::UpdatePair(size_t pair, float t) {
    const Pair& each = pairs_[pair];
    const int current = t < each.split ? 0 : 1;
    if (current == 1 && each.last != 1 && HasTarget(pair)) FinishFirstPart(pair);
    // Checked anew because finishing the first part may have removed the node or stopped this
    // sequence.
    if (!HasTarget(pair) || (current == each.last && IsPartDone(pair, current))) return;

    // The part counts as begun before it runs, so that a callback that throws is not called in every frame.
    if (std::exchange(pairs_[pair].last, static_cast<int8_t>(current)) != current) StartPart(pair, current);
    const float split = pairs_[pair].split;
    // When the second part takes no time, split is 1 and the division would be by zero, so that
    // part goes straight to its end.
    if (current == 0)
        UpdatePart(pair, 0, t / split);
    else
        UpdatePart(pair, 1, split == 1 ? 1 : (t - split) / (1 - split));
}

// Expects that the second part has not begun. A first part that was skipped entirely is started,
// brought to its end and stopped; one that is already done is only stopped.
void GActionSequence::FinishFirstPart(size_t pair) {
    if (std::exchange(pairs_[pair].last, int8_t{0}) == kNoPart)
        StartPart(pair, 0);
    else if (IsPartDone(pair, 0))
        return StopPart(pair, 0);
    UpdatePart(pair, 0, 1);
    StopPart(pair, 0);
}

// An inner pair is never stepped, so it is done only if it takes no time at all.
bool GActionSequence::IsPartDone(size_t pair, int part) const {
    if (part == 0 && pair > 0) return pairs_[pair - 1].duration <= 0;
    return parts_[pair + part]->IsDone();
}

void GActionSequence::StartPart(size_t pair, int part) {
    if (part == 0 && pair > 0) return StartPair(pair - 1);
    parts_[pair + part]->StartWithTarget(target);
}

void GActionSequence::StopPart(size_t pair, int part) {
    if (part == 0 && pair > 0) return StopPair(pair - 1);
    parts_[pair + part]->Stop();
}

void GActionSequence::UpdatePart(size_t pair, int part, float t) {
    if (part == 0 && pair > 0) return UpdatePair(pair - 1, t);
    parts_[pair + part]->Update(t);
}

ActionPtr GActionSpawn::Create(const std::vector<ActionPtr>& values) { return PairUp(values, &CreateWithTwoActions); }

ActionPtr GActionSpawn::CreateWithTwoActions(ActionPtr one, ActionPtr two) {
    return std::make_shared<GActionSpawn>(std::move(one), std::move(two));
}

// Both lengths are read before the actions are moved from. Padding makes the two equally long, so
// both can take the same progress in Update.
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

// The base takes the duration before the action is moved from, and _actionInstant must be set
// before _times, which the declaration order ensures. Clone passes _timesAsked, since the
// constructor lowers the count for instant actions again.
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

// Each run gets its own progress: a run that begins within a frame starts as far in as the frame goes past its
// beginning, not at the repeat's progress since then, which would pull the node back for that frame.
void GActionRepeat::Update(float t) {
    // Four runs at t = 0.6 give 2.4: two runs are ended and the third is updated to 0.4. For an
    // instant action any progress above 0 rounds up to 1, so all its runs happen at once.
    const double runs = (_actionInstant ? std::ceil(t) : t) * static_cast<double>(_times);
    while (target && !IsDone() && _total + 1.0 <= runs) {
        ++_total;
        _innerAction->Update(1);
        _innerAction->Stop();
        // After the last run the action stays stopped instead of beginning one run too many.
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
    // An action of 1 second that has reached 2.3 carries 0.3 over; whole runs missed in between
    // are dropped. A duration of zero is kept away from fmod, which would give no number.
    const float overshoot =
        inner.duration > 0 ? std::fmod(std::max(inner.elapsed - inner.duration, 0.f), inner.duration) : 0;
    inner.StartWithTarget(target);
    inner.Step(0);  // Uses up the first step, which doesn't count.
    inner.Step(overshoot);
}

}  // namespace Fish
