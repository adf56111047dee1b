/*
 * Plays named animator states through AnimatorExtensions on nodes built from text and checks what
 * its callers can observe. Play takes a state name and a callback, Run moves time on, and the
 * callback is due when the state has gone over into ExitState. The test also covers a state that
 * leads nowhere and a node without an Animator.
 */
#include "host/startup/animator_extensions.h"

#include <gmock/gmock.h>

#include "host/foundation/register_foundation.h"
#include "tests/host/startup/registered_classes.h"
#include "tests/support/stage.h"

using namespace Host;

namespace {

class HallAnimations : public StageTest {
protected:
    const RegisteredClasses registered;
    ~HallAnimations() override { ShutdownFoundation(); }
};

TEST_F(HallAnimations, AnEndIsReportedOnceWhenTheStateReachesItsExit) {
    Ref<Node> chest = Build(R"({
        Animator: {default: none, states: {
            open: {length: 0.5, next: ExitState, tracks: {lid/angle: [0, 40]}},
            ExitState: {length: 0.2},
            spare: {length: 0.7}}},
        AnimatorExtensions: {},
        children: {lid: {}}})");
    Ref<AnimatorExtensions> extensions = chest->Get<AnimatorExtensions>();
    EXPECT_FLOAT_EQ(extensions->GetStateInfoLength(""), 0.5f);
    EXPECT_FLOAT_EQ(extensions->GetStateInfoLength("spare"), 0.7f);
    EXPECT_FLOAT_EQ(extensions->GetStateInfoLength("nothing"), 0);
    EXPECT_FLOAT_EQ(extensions->GetStateInfoLength(std::nullopt), 0);

    int ends = 0;
    // The state lasts 0.5 s, so no end may have come after 0.3 s, and exactly one after 1.8 s in
    // all.
    extensions->Play("open", {kNoOwner, [&ends] { ++ends; }}, 0, 0.5f);
    EXPECT_EQ(extensions->CurAnimationName(), "open");
    EXPECT_TRUE(extensions->CurStateInfoIsState("open"));
    Run(0.3f);
    EXPECT_EQ(ends, 0);
    Run(1.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(extensions->animator->IsEnabled());
    Run(1);
    EXPECT_EQ(ends, 1) << "one end for each play";

    extensions->Play("spare", {}, 0, 0);
    Run(2);
    EXPECT_FALSE(extensions->CurStateInfoIsState("ExitState")) << "a state that never leads to the exit never ends";

    // Without an Animator beside it, Play still takes down the name but starts no watch for an
    // end.
    Ref<AnimatorExtensions> bare = Build("{AnimatorExtensions: {}}")->Get<AnimatorExtensions>();
    bare->Play("open", {}, 0, 0);
    EXPECT_EQ(bare->CurAnimationName(), "open");
    EXPECT_FALSE(bare->ischeck);
}

}  // namespace
