/*
 * Runs tweens and sequences of them, once a frame. A new tween goes on a shared list, which
 * `AdvanceAll` walks: it adds the frame's time and calls `Seek`, which finds the current run and
 * passes the time within it to `Show`. `Show` applies the eased progress and seeks the parts of a
 * sequence. A part is marked as nested, leaves the list and from then on gets its time from its
 * sequence.
 */
#include "engine/anim/tween.h"

#include <algorithm>
#include <optional>

#include "engine/anim/curve.h"
#include "engine/base/error.h"
#include "engine/scene/frame.h"

namespace engine {

struct Tween::State {
    struct Part {
        double startsAt;
        std::shared_ptr<State> state;
    };

    /// Those that run by themselves, in the order they were made.
    static std::vector<std::shared_ptr<State>>& Running() {
        static std::vector<std::shared_ptr<State>> running;
        return running;
    }

    // Tweens that a callback makes wait for the next frame.
    static void AdvanceAll() {
        auto& running = Running();
        // Callbacks may add to the list and make it reallocate, hence the index; `tween` stays
        // valid because the state itself lies on the heap.
        for (size_t i = 0, count = running.size(); i < count; ++i) {
            State& tween = *running[i];
            if (tween.paused || tween.nested) continue;
            tween.elapsed += FrameClock::Delta();
            if (!Guarded("Tween", [&] { tween.Seek(tween.elapsed, tween); })) tween.killed = true;
        }
        // Removal waits until the walk is over, so that indices hold. Paused tweens are still live
        // and stay.
        std::erase_if(running, [](const auto& tween) { return tween->nested || !tween->IsLive(); });
    }

    bool IsLive() const { return target && !killed && !completed; }
    // The delay counts once, not per run: 0.5 + 3 runs of 2 seconds is 6.5. An endless tween would
    // count as a single run, so callers rule it out first.
    double TotalSeconds() const { return delay + seconds * std::max(runs, 1); }

    /// Goes forward to `time`. Callbacks on the way may kill `root`, the outermost sequence.
    void Seek(double time, const State& root) {
        if (!IsLive() || time < delay) return;
        const bool ends = runs != kForever && time >= TotalSeconds();
        const double played = time - delay;
        // At the end the last run is named outright, as dividing would go one too far: 3 runs of 2
        // seconds give 3 at time 6, but the last run is number 2.
        const int64_t run = ends ? runs - 1 : seconds > 0 ? static_cast<int64_t>(played / seconds) : 0;
        if (run > currentRun) {
            // Shows the old run's end first, so that its parts complete before they are rewound. A
            // step that spans several runs does this once.
            Show(seconds, root);
            RewindParts();
            currentRun = run;
        }
        Show(ends ? seconds : played - run * seconds, root);
        // A callback within `Show` may have killed this tween or the root, and then it must not
        // complete.
        if (!ends || !IsLive() || !root.IsLive()) return;
        completed = true;
        onComplete();
    }

    void Show(double time, const State& root) {
        if (!IsLive() || !root.IsLive()) return;
        // Emptied as it is called, so the start value is taken once and later runs reuse `apply`.
        if (begin) apply = std::exchange(begin, nullptr)();
        // A tween of 0 seconds goes straight to 1 and never divides.
        if (apply) apply(Eased(time >= seconds ? 1 : time / seconds));
        // At the end every part completes, whatever the rounding of its times.
        for (size_t i = 0; i < parts.size() && IsLive() && root.IsLive(); ++i) {
            State& part = *parts[i].state;
            // A part whose turn has not come gets a negative time, which `Seek` ignores.
            part.Seek(time >= seconds ? part.TotalSeconds() : time - parts[i].startsAt, root);
        }
    }

    float Eased(float progress) const {
        return curve ? curve->Evaluate(progress) : EaseManager::Evaluate(ease, progress);
    }

    // Leaves `begin` and `killed` alone: parts repeat from their first start values, and killed
    // ones stay dead.
    void RewindParts() {
        for (Part& part : parts) {
            part.state->completed = false;
            part.state->currentRun = 0;
            part.state->RewindParts();
        }
    }

    Ref<Object> target;
    std::function<Apply()> begin;
    Apply apply;
    Callback<> onComplete;
    EaseType ease = EaseType::QuadOut;
    std::optional<Curve> curve;
    std::vector<Part> parts;  // In order of their starts.

    double seconds = 0, delay = 0, elapsed = 0, lastAppendedAt = 0;
    int runs = 1;
    int64_t currentRun = 0;
    bool paused = false, nested = false, killed = false, completed = false;
};

Tween Tween::Custom(const Ref<Object>& target, float seconds, std::function<Apply()> begin) {
    Tween tween;
    tween.state_ = std::make_shared<State>();
    tween.state_->target = target;
    tween.state_->seconds = std::max(0.f, seconds);
    tween.state_->begin = std::move(begin);
    if (State::Running().empty()) Frame::On(Frame::Stage::Animate, &State::AdvanceAll);
    State::Running().push_back(tween.state_);
    return tween;
}

Tween Tween::Sequence(const Ref<Object>& target) { return Custom(target, 0, nullptr); }

Tween Tween::Insert(double time, const Tween& part) const {
    if (!state_ || !part.state_) return *this;
    // An endless part would give the sequence no length, and a sequence within itself would seek
    // itself without end.
    if (part.state_->nested || part.state_ == state_ || part.state_->runs == kForever)
        throw Error("A sequence takes only tweens that end and that belong to no sequence yet");
    part.state_->nested = true;
    const auto place = std::ranges::upper_bound(state_->parts, time, {}, &State::Part::startsAt);
    state_->parts.insert(place, {time, part.state_});
    // The part's length is read now, so its delay and loops must be set before it is put in.
    state_->seconds = std::max(state_->seconds, time + part.state_->TotalSeconds());
    return *this;
}

Tween Tween::Append(const Tween& part) const {
    // Remembers where this part starts, for `Join`. After appending 0.2 and 0.3 seconds, a joined
    // part starts at 0.2, not at 0.5.
    if (state_) state_->lastAppendedAt = state_->seconds;
    return Join(part);
}

Tween Tween::Join(const Tween& part) const { return state_ ? Insert(state_->lastAppendedAt, part) : *this; }

Tween Tween::AppendInterval(float seconds) const {
    return state_ ? Append(Custom(state_->target, seconds, nullptr)) : *this;
}

Tween Tween::AppendCallback(Callback<> call) const {
    // An empty tween of no length, which completes as soon as its turn comes.
    return state_ ? Append(Custom(state_->target, 0, nullptr).OnComplete(std::move(call))) : *this;
}

Tween Tween::Ease(EaseType ease) const {
    if (state_) state_->ease = ease;
    return *this;
}

Tween Tween::Ease(const Curve& curve) const {
    // Wins over an `EaseType`, whichever of the two was set last.
    if (state_) state_->curve = curve;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (state_) state_->delay = std::max(0.f, seconds);
    return *this;
}

Tween Tween::Loops(int runs) const {
    if (state_) state_->runs = runs < 0 ? kForever : std::max(runs, 1);
    return *this;
}

Tween Tween::OnComplete(Callback<> call) const {
    if (state_) state_->onComplete = std::move(call);
    return *this;
}

Tween Tween::Pause() const {
    if (state_) state_->paused = true;
    return *this;
}

Tween Tween::Play() const {
    if (state_) state_->paused = false;
    return *this;
}

void Tween::Kill() const {
    if (state_) state_->killed = true;
}

bool Tween::IsActive() const { return state_ && state_->IsLive(); }

// Only marks the tweens, so a callback may call this while the list is being walked. Nested ones
// are left to their sequence.
void Tween::KillAll(const Ref<Object>& target) {
    for (const auto& tween : State::Running())
        if (tween->target == target && !tween->nested) tween->killed = true;
}

// Only `AdvanceAll` looks at `paused`, so a nested part goes on with its sequence.
void Tween::PauseAll(const Ref<Object>& target) {
    for (const auto& tween : State::Running())
        if (tween->target == target) tween->paused = true;
}

}  // namespace engine
