/*
 * Runs tweens on a test stage and compares node values and callback order with what the timing
 * predicts. The tests build their tweens, move time forward with Run, then read the nodes or the
 * notes. Callbacks append one letter each to a string of the fixture, so one comparison shows
 * which ran, how often and in what order.
 */
#include "engine/anim/tween.h"

#include <gmock/gmock.h>

#include "engine/anim/curve.h"
#include "engine/base/error.h"
#include "engine/ui/canvas_group.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

constexpr float kClose = 0.01f;

class Tweens : public StageTest {
protected:
    Callback<> Note(char mark) {
        return {kNoOwner, [this, mark] { notes += mark; }};
    }

    Ref<Node> node = Node::Create("node");
    std::string notes;
};

TEST_F(Tweens, StartFromWhereThingsStandAfterTheirDelay) {
    const Ref<CanvasGroup> group = node->Add<CanvasGroup>();
    const Tween move = Tween::LocalMoveX(node, 20, 1).Delay(0.5f).OnComplete(Note('m'));
    Tween::Fade(node, 0, 2).Ease(Curve(EaseType::QuadIn));
    Tween::LocalRotate(node, {0, 0, 340}, 2).Ease(EaseType::Linear);
    Run(0.25f);
    node->SetLocalPosition({12, 3, 0});
    Run(0.75f);
    // The move reads its start when the delay ends, so from 12 and not 0. Half a second later the
    // default ease, a quadratic ease-out, has covered 0.75 of the way: 12 + 0.75 * 8 = 18.
    EXPECT_NEAR(node->LocalPosition().x, 18, kClose);
    EXPECT_NEAR(group->alpha, 0.75f, kClose);
    // 340 degrees is reached the short way, backwards through 0: half of -20 is -10, which reads
    // as 350.
    EXPECT_NEAR(node->LocalEuler().z, 350, kClose);
    Run(2);
    EXPECT_EQ(node->LocalPosition(), (Vec3{20, 3, 0}));
    EXPECT_EQ(notes, "m");
    EXPECT_FALSE(move.IsActive());
}

TEST_F(Tweens, JumpShakeAndSpin) {
    const Ref<Node> shaken = Node::Create("shaken");
    Tween::LocalJump(node, {10, 0, 0}, 4, 1);
    Tween::LocalRotateBy(node, {0, 0, 900}, 1).Ease(EaseType::Linear);
    Tween::Shake(shaken, 2, 20, 1);
    Run(kFrame);
    EXPECT_NEAR(shaken->LocalPosition().Length(), 2, kClose);
    Run(0.5f - kFrame);
    EXPECT_NEAR(node->LocalPosition().y, 4, kClose);
    // Half of 900 is 450 degrees, a whole turn and 90.
    EXPECT_NEAR(node->LocalEuler().z, 90, kClose);
    Run(1);
    EXPECT_EQ(shaken->LocalPosition(), Vec3());
}

TEST_F(Tweens, RunInSequencesThatLoop) {
    Tween::Sequence(node)
        .AppendCallback(Note('a'))
        .Append(Tween::LocalMoveX(node, 10, 0.3f).Ease(EaseType::Linear))
        .Join(Tween::Scale(node, 2, 0.1f).OnComplete(Note('b')))
        .AppendInterval(0.7f)
        .Insert(0.5f, Tween::LocalMoveY(node, 1, 0).OnComplete(Note('c')))
        .AppendCallback(Note('d'))
        .Loops(2)
        .OnComplete(Note('!'));
    // One pass lasts 0.3 + 0.7 = 1 second. At 1.15 the second pass is 0.15 in: a and b have
    // sounded again, and x has restarted from 0 and is halfway to 10.
    Run(1.15f);
    EXPECT_EQ(notes, "abcdab");
    EXPECT_NEAR(node->LocalPosition().x, 5, kClose);
    // One step far longer than what is left must still let c, d and the final mark come once each,
    // in order.
    application.Step(5);
    Run(1);
    EXPECT_EQ(notes, "abcdabcd!");
}

TEST_F(Tweens, PauseAndStopByTarget) {
    const Ref<Node> other = Node::Create("other");
    Tween::Sequence(node).Append(Tween::LocalMoveX(node, 1, 1)).OnComplete(Note('x'));
    const Tween paused = Tween::Scale(other, 2, 1).OnComplete(Note('p'));
    Tween::KillAll(node);
    Tween::PauseAll(other);
    Run(2);
    EXPECT_EQ(notes, "");
    paused.Play();
    Run(1.1f);
    EXPECT_EQ(notes, "p");
}

TEST_F(Tweens, OutliveNothing) {
    const Ref<Node> doomed = Node::Create("doomed");
    const Tween endless = Tween::LocalMoveX(doomed, 5, 1).Loops(Tween::kForever);
    // The inner tween loses its node after 0.5 seconds and never completes, yet the sequence
    // around it belongs to another node and goes on to its a.
    Tween::Sequence(node).Append(Tween::Scale(doomed, 2, 1).OnComplete(Note('x'))).AppendCallback(Note('a'));
    Tween::Sequence(doomed)
        .AppendInterval(0.5f)
        .AppendCallback({doomed, [doomed] { DestroyImmediate(doomed); }})
        .AppendCallback(Note('x'));

    Tween suicidal = Tween::Sequence(node);
    // The handle is emptied before the kill, so the variable no longer refers to the sequence
    // while that ends itself from inside its own callback.
    suicidal.AppendCallback({node, [&] { std::exchange(suicidal, {}).Kill(); }}).AppendCallback(Note('x'));

    ExpectError("broken");
    const Tween failing = Tween::Number(node, 0, 1, 9, [](float) { throw Error("broken"); });
    Run(2);
    EXPECT_EQ(notes, "a");
    EXPECT_FALSE(endless.IsActive() || failing.IsActive());
}

}  // namespace
}  // namespace engine
