#pragma once

#include <cstdint>
#include <vector>

#include "plugin/core/actions/g_action_interval.h"

// These hand their parts plain progress, and each part applies its own ease.
namespace Fish {

/// Actions one after the other. It steps as pairs within pairs would, the first part of each pair holding all that
/// comes before its second, so that a part that a frame skips still begins, ends and is stopped in its turn; but the
/// pairs lie in one array of this action, rather than in an action each.
class GActionSequence : public GActionInterval {
public:
    /// Throws for an empty list.
    static ActionPtr Create(const std::vector<ActionPtr>& values);
    static ActionPtr CreateWithTwoActions(ActionPtr one, ActionPtr two);

    /// Takes two parts or more.
    explicit GActionSequence(std::vector<ActionPtr> parts);
    ActionPtr Clone() const override;
    void StartWithTarget(const Ref<Node>& node) override;
    void Stop() override;
    void Update(float t) override;

private:
    static constexpr int8_t kNoPart = -1;

    /// Pair `k` holds pair `k - 1` (for pair 0, the first part) and then part `k + 1`. The last pair is this action.
    struct Pair {
        float duration = 0;
        float split = 0;  // The progress at which the second part takes over.
        int8_t last = kNoPart;
        bool started = false;
    };

    bool HasTarget(size_t pair) const;
    void StartPair(size_t pair);
    void StopPair(size_t pair);
    void UpdatePair(size_t pair, float t);
    void FinishFirstPart(size_t pair);
    // Of one of a pair's two parts: 0 the first, 1 the second.
    bool IsPartDone(size_t pair, int part) const;
    void StartPart(size_t pair, int part);
    void StopPart(size_t pair, int part);
    void UpdatePart(size_t pair, int part, float t);

    std::vector<ActionPtr> parts_;
    std::vector<Pair> pairs_;
};

/// Two actions side by side; the shorter one holds its end.
class GActionSpawn : public GActionInterval {
public:
    /// Throws for an empty list.
    static ActionPtr Create(const std::vector<ActionPtr>& values);
    static ActionPtr CreateWithTwoActions(ActionPtr one, ActionPtr two);

    GActionSpawn(ActionPtr one, ActionPtr two);
    ActionPtr Clone() const override { return CreateWithTwoActions(_one->Clone(), _two->Clone()); }
    void StartWithTarget(const Ref<Node>& node) override;
    void Stop() override;
    void Update(float t) override;

private:
    ActionPtr _one, _two;
};

/// An action several times over, started afresh for each run. An instant action runs one time fewer than asked.
class GActionRepeat : public GActionInterval {
public:
    GActionRepeat(ActionPtr action, uint32_t times);
    ActionPtr Clone() const override { return Repeat(_innerAction->Clone(), _timesAsked); }
    bool IsDone() const override { return _total == _times; }
    void StartWithTarget(const Ref<Node>& node) override;
    void Stop() override;
    void Update(float t) override;

private:
    ActionPtr _innerAction;
    bool _actionInstant;
    uint32_t _timesAsked, _times;
    uint32_t _total = 0;  // Runs that have ended.
};

/// An action over and over; what a frame overshoots is carried into the next run.
class GActionRepeatForever : public GActionInterval {
public:
    explicit GActionRepeatForever(std::shared_ptr<GActionInterval> action) : _innerAction(std::move(action)) {}
    ActionPtr Clone() const override { return RepeatForever(_innerAction->Clone()); }
    bool IsDone() const override { return false; }
    void StartWithTarget(const Ref<Node>& node) override;
    void Step(float dt) override;

private:
    std::shared_ptr<GActionInterval> _innerAction;
};

}  // namespace Fish
