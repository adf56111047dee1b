/*
 * Builds small node trees from scene text, lets time pass, and checks the poses, states and events
 * that animators and skeletons produce. Time moves either with Run, which steps the whole stage,
 * or with Advance, which steps a single component by an exact amount. Time adds up within a test,
 * so an expectation depends on the runs, plays and parameter changes before it, and reordering
 * them changes the expected numbers. The Clips fixture makes Listener known to the scene text,
 * where it receives clip events and holds a curve.
 */
#include "engine/anim/animator.h"

#include <gmock/gmock.h>

#include <regex>

#include "engine/anim/curve.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Slack for interpolated values. Checks on values that a clip holds, or that one node takes from
// another, use exact equality instead.
constexpr float kClose = 0.01f;

// Describe ties the names used in scene text to members, so an event written as Hear(a) reaches
// Hear with the text between the brackets.
struct Listener : Component {
    static void Describe(Class<Listener>& c) {
        c.Field("curve", &Listener::curve).Method("Hear", &Listener::Hear).Method("Vanish", &Listener::Vanish);
    }
    void Hear(std::string word) { heard.push_back(std::move(word)); }
    // This destroys the node that owns the listener, so nothing may touch the component's members
    // afterwards.
    void Vanish() { DestroyImmediate(GetNode()); }

    std::vector<std::string> heard;
    Curve curve;
};

class Clips : public StageTest {
protected:
    // Registration happens in the constructor so that it precedes the test bodies, whose scene
    // texts name Listener as a component.
    Clips() { Register<Listener>(); }
};

TEST_F(Clips, DriveEveryKindOfProperty) {
    // The file names without their extension are what the frames list further down refers to, so
    // they must match it.
    for (const std::string name : {"open", "shut"})
        Files::Write(Files::DataDir() / "art/kit" / (name + ".svg"), R"(<svg width="8" height="8"></svg>)");
    Assets::MountFolder(Files::DataDir() / "art");
    const Ref<Node> fish = Build(R"(
Animator:
  states:
    swim:
      length: 2
      tracks:
        scale: [1, [3, 5]]
        tail/angle: [0, 40, 0]
        tail/offset: {0: [0, 0], 1 QuadIn: [4, 0]}
        tip/y: {values: [0, 8, 0], phase: 0.25}
        eye/color: ["#000000", "#ff0000"]
        bar/active: {0: true, 1.5: false}
        bar/alpha: [1, 0]
        bar/Image.fillAmount: [0, 1]
      frames: {eye: [open, shut]}
children:
  tail: {position: [10, 0], children: {tip: {}}}
  eye: {SpriteRenderer: {}}
  bar: {Image: {}})");
    const Ref<SpriteRenderer> eye = fish->At("eye")->Get<SpriteRenderer>();
    const Ref<Image> bar = fish->At("bar")->Get<Image>();

    // A quarter of the two-second clip has passed. Lists spread evenly over the length: scale y is
    // 1 + 4 * 0.25 = 2, and the tail angle is half way to its middle value, 20. A single number
    // leaves z at 1.
    Run(0.5f);
    EXPECT_NEAR(fish->LocalScale().y, 2, kClose);
    EXPECT_NEAR(fish->LocalScale().z, 1, kClose);
    EXPECT_NEAR(fish->At("tail")->LocalEuler().z, 20, kClose);
    // Keys in a map are in seconds, not fractions of the length: 0.5 s towards the key at 1 gives
    // QuadIn 0.25, so 4 * 0.25 = 1. An offset adds to the rest position, hence 10 + 1.
    EXPECT_NEAR(fish->At("tail")->LocalPosition().x, 11, kClose);
    // The phase moves the track ahead by a quarter of the clip, so it is read at 0.25 + 0.25 =
    // 0.5, its middle value.
    EXPECT_NEAR(fish->At("tail/tip")->LocalPosition().y, 8, kClose);
    EXPECT_NEAR(eye->color.r, 0.25f, kClose);
    EXPECT_NEAR(bar->color.a, 0.75f, kClose);
    EXPECT_NEAR(bar->fillAmount, 0.25f, kClose);
    EXPECT_EQ(eye->sprite->name, "open");
    EXPECT_TRUE(bar->GetNode()->IsActiveSelf());

    // Now 2.5 s have passed, beyond the length of 2, so the tracks hold their last values, and the
    // active key at 1.5 has switched the bar off.
    Run(2);
    EXPECT_EQ(eye->sprite->name, "shut");
    EXPECT_FALSE(bar->GetNode()->IsActiveSelf());
    EXPECT_EQ(fish->LocalScale(), (Vec3{3, 5, 1}));
    fish->SetLocalScale(Vec3::All(7));
    Run(0.1f);
    EXPECT_EQ(fish->LocalScale().x, 7) << "a clip that has ended lets go";
}

TEST_F(Clips, FireEachEventOnceACycle) {
    const Ref<Node> node = Build(R"(
Listener: {}
Animator:
  states:
    beat:
      loop: true
      events: {0: Hear(a), 0.5: [Hear(b), Hear(2)], 1: Hear(z)}
    die:
      events: {0.1: [Vanish, Hear(never)]})");
    // The loop lasts one second, so the event at 1 fires as the first cycle ends and the one at 0
    // fires again for the second. The next event at 0.5 would come at 1.5 s.
    Run(1.2f);
    EXPECT_THAT(node->Get<Listener>()->heard, ElementsAre("a", "b", "2", "z", "a"));
    // Vanish comes first in its list, so the node goes away while the animator still has an event
    // of the same moment left. The animator has to survive losing its own node there.
    node->Get<Animator>()->Play("die");
    Run(0.2f);
    EXPECT_FALSE(node);
}

TEST_F(Clips, FollowParametersAndReturnToRest) {
    const Ref<Node> node = Build(R"(
position: [5, 0]
Animator:
  states:
    rest: {when: aniType == 0}
    win: {when: aniType == 1, next: shine, length: 0.5, tracks: {x: 100}}
    shine: {loop: true, fade: 1, tracks: {y: 10}}
    leave: {from: [shine], when: gone}
    hurt: {layer: 1, when: hit, length: 0.2, tracks: {scale: [2, 1]}})");
    const Ref<Animator> animator = node->Get<Animator>();
    // The flag is already set while win plays, but leave may only be entered from shine, so it
    // must not interrupt win. It is cleared again before win ends, or shine would be left at once.
    animator->SetBool("gone", true);
    animator->SetInteger("aniType", 1);
    Run(0.25f);
    EXPECT_EQ(animator->CurrentState().name, "win");
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.5f, kClose);
    EXPECT_EQ(node->LocalPosition().x, 100);

    animator->SetBool("gone", false);
    // One second in total: win ended at 0.5 and handed over to shine, whose one-second fade is
    // then half done, giving y = 5. The parameter is still 1, yet win does not start again.
    Run(0.75f);
    EXPECT_EQ(animator->CurrentState().name, "shine");
    EXPECT_NEAR(node->LocalPosition().y, 5, 0.3f) << "half way through the cross-fade";
    Run(1);
    // No track of shine touches x, so it has gone from 100 back to the rest value 5.
    EXPECT_EQ(node->LocalPosition(), (Vec3{5, 10, 0}));

    // The second hit arrives when the 0.2 s clip is half over. Reading 1.5 again shows that the
    // trigger restarted it; running on would have brought the scale to 1.
    for (int hit = 0; hit < 2; ++hit) {
        animator->SetTrigger("hit");
        Run(0.1f);
        EXPECT_NEAR(node->LocalScale().x, 1.5f, kClose);
    }
    animator->SetBool("gone", true);
    Run(kFrame);
    EXPECT_EQ(animator->CurrentState().name, "leave");
    // The state leave has no tracks and no fade, so y is back at its rest value within a single
    // frame.
    EXPECT_EQ(node->LocalPosition().y, 0);
}

TEST_F(Clips, PauseWhenDisabledAndStartOverWhenShownAgain) {
    const Ref<Node> node = Build("Animator: {states: {slide: {tracks: {x: [0, 100]}}, other: {length: 3}}}");
    const Ref<Animator> animator = node->Get<Animator>();
    animator->speed = 2;
    Run(0.1f);
    animator->SetEnabled(false);
    Run(1);
    animator->SetEnabled(true);
    // Playing the clip that is already current does not rewind it. Two runs of 0.1 s at speed 2
    // make 0.4 of the clip, so x is 40; a rewind would give 20, and counting the disabled second
    // would have ended it.
    animator->Play("slide");
    Run(0.1f);
    EXPECT_NEAR(node->LocalPosition().x, 40, kClose);

    animator->Play("other");
    animator->SetInteger("aniType", 3);
    // Hiding and showing the node goes back to the first state and clears the parameters, but
    // keeps the speed: 0.1 s * 2 gives x = 20.
    node->SetActive(false);
    node->SetActive(true);
    Run(0.1f);
    EXPECT_NEAR(node->LocalPosition().x, 20, kClose);
    EXPECT_EQ(animator->GetInteger("aniType"), 0);

    animator->Play("missing");
    EXPECT_TRUE(WasLogged("has no animation 'missing'"));
    EXPECT_EQ(animator->ClipLength("other"), 3);
    EXPECT_EQ(animator->ClipLength(""), 1);
}

TEST_F(Clips, WakeWhenAClipStartsAfterPlayingNothing) {
    const Ref<Node> node = Build(R"(
Animator:
  default: none
  states:
    swim: {loop: true, tracks: {x: [0, 100]}}
    jump: {layer: 1, when: up, tracks: {y: 50}})");
    const Ref<Animator> animator = node->Get<Animator>();
    Run(1);
    // A position set by hand shows whether an idle animator writes, since any write of the rest
    // pose would undo it.
    node->SetLocalPosition({7, 3, 0});
    Run(1);
    EXPECT_EQ(node->LocalPosition(), (Vec3{7, 3, 0})) << "nothing plays, so nothing is written";

    animator->Play("swim");
    Run(0.25f);
    EXPECT_NEAR(node->LocalPosition().x, 25, 2);
    animator->SetBool("up", true);
    // The condition has to be noticed on layer 1 within one frame, while swim goes on in the base
    // layer.
    Run(kFrame);
    EXPECT_EQ(node->LocalPosition().y, 50);
}

TEST_F(Clips, AFollowerTakesItsLeadersPose) {
    const std::string rig = R"(
    Animator:
      states:
        swim: {loop: true, length: 0.5, ease: SineInOut, tracks: {angle: [5, -5, 5], tail/scaleX: [1, 0.5, 1]}}
        dart: {loop: true, fade: 0.2, tracks: {tail/angle: {values: [-20, 20, -20], phase: -0.15}}}
    children: {tail: {position: [3, 0]}})";
    // The third rig differs from the others in one number of one track, which is enough for Follow
    // to refuse it below.
    const Ref<Node> school = Build("children:\n  figure:" + rig + "\n  shadow:" + rig +
                                   "\n  other:" + std::regex_replace(rig, std::regex("0.5, 1]"), "0.6, 1]"));
    const Ref<Node> figure = school->At("figure"), shadow = school->At("shadow");
    const Ref<Animator> leader = figure->Get<Animator>(), follower = shadow->Get<Animator>();
    const auto expectSamePose = [&](std::string_view when) {
        EXPECT_EQ(shadow->LocalRotation(), figure->LocalRotation()) << when;
        EXPECT_EQ(shadow->At("tail")->LocalRotation(), figure->At("tail")->LocalRotation()) << when;
        EXPECT_EQ(shadow->At("tail")->LocalScale(), figure->At("tail")->LocalScale()) << when;
    };

    Run(0.1f);
    ASSERT_TRUE(follower->Follow(leader));
    // The follower's own step must not matter. Its pose is compared only after the leader's step,
    // and the two steps differ in size so that independent clocks would show.
    follower->Advance(0.3f);
    leader->Advance(0.05f);
    expectSamePose("after a jump of the leader's");
    // Guards the comparison above, which two untouched rigs would also pass.
    EXPECT_NE(figure->LocalEuler().z, 0);
    // A speed of its own must not pull the follower away from the leader's pose.
    follower->speed = 3;
    Run(0.3f);
    expectSamePose("swimming");
    leader->CrossFade("dart", 0.2f);
    Run(0.1f);
    expectSamePose("in the cross-fade");
    Run(0.2f);
    expectSamePose("after it");
    EXPECT_EQ(figure->LocalEuler(), Vec3()) << "the angle that the first clip left went back to rest";
    EXPECT_EQ(follower->CurrentState().name, "swim") << "it plays nothing itself";

    ExpectError("cannot follow");
    EXPECT_FALSE(school->At("other")->Get<Animator>()->Follow(leader));
    // Refused because the follower already follows this leader, and the two would lead each other
    // in a circle.
    EXPECT_FALSE(leader->Follow(follower));
}

TEST_F(Clips, ALoopPosesFromItsTableAndAnUnseenOneWritesNothing) {
    const Ref<Node> fish = Build(R"(
Animator:
  states:
    swim: {loop: true, length: 1, tracks: {x: [0, 30], tail/angle: {values: [0, 60], phase: 0.5}}}
    stop: {tracks: {x: 50}}
children: {tail: {}})");
    const Ref<Animator> animator = fish->Get<Animator>();
    animator->BakeLoops();
    // 0.25 * 30 = 7.5 falls in frame 7, so x is 7 rather than the 7.5 of an unbaked clip. The tail
    // is read at 7/30 + 0.5 = 0.733 of its track, and 60 * 0.733 = 44.
    animator->Advance(0.25f);
    EXPECT_NEAR(fish->LocalPosition().x, 7, kClose) << "the frame reached, a thirtieth of the loop each";
    EXPECT_NEAR(fish->At("tail")->LocalEuler().z, 44, kClose);

    fish->SetLocalPosition({-5, 0, 0});
    // At 0.26 s the loop is still in frame 7 (7.8); the step after it reaches 0.29 s and frame 8
    // (8.7), which is written.
    animator->Advance(0.01f);
    EXPECT_EQ(fish->LocalPosition().x, -5) << "the same frame is not written again";
    animator->Advance(0.03f);
    EXPECT_NEAR(fish->LocalPosition().x, 8, kClose);

    animator->SetSeen(false);
    animator->Advance(0.4f);
    EXPECT_NEAR(fish->LocalPosition().x, 8, kClose) << "unseen, it keeps its last pose";
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.69f, kClose) << "but not its time";
    animator->SetSeen(false);
    animator->SetSeen(true);
    // Moving the node away makes sure that the pose is really written, even by a step of zero. The
    // time of 0.69 s lies in frame 20.
    fish->SetLocalPosition({-5, 0, 0});
    animator->Advance(0);
    EXPECT_NEAR(fish->LocalPosition().x, 20, kClose) << "seen again, it takes the pose of the moment at once";

    animator->Play("stop");
    animator->Advance(0.1f);
    EXPECT_EQ(fish->LocalPosition().x, 50) << "another clip takes over";
    const Ref<Skeleton> skeleton = Build(
                                       "Skeleton: {default: swim, animations: {swim: {loop: true, tracks: {y: [0, "
                                       "30]}}, turn: {tracks: {y: 50}}}}")
                                       ->Get<Skeleton>();
    skeleton->BakeLoops();
    // The skeleton wraps round: 1.2 s is 0.2 into the second cycle, which is frame 6.
    skeleton->Advance(1.2f);
    EXPECT_NEAR(skeleton->GetNode()->LocalPosition().y, 6, kClose);
    skeleton->AddAnimation(0, "turn", false);
    // The queued clip waits for the cycle to end. This step stops at 1.9 s, and the next one
    // reaches 2.0, where turn takes over.
    skeleton->Advance(0.7f);
    skeleton->Advance(0.1f);
    EXPECT_EQ(skeleton->CurrentAnimation(), "turn") << "a queued clip follows a baked loop";
    EXPECT_EQ(skeleton->GetNode()->LocalPosition().y, 50);
}

// The frames step a baked loop with the others, and its follower with it, while nothing else changes it.
TEST_F(Clips, ABakedLoopLeadsItsFollowerThroughTheFramesUntilItStopsOrChanges) {
    const std::string rig = R"(
    Animator:
      states:
        swim: {loop: true, length: 1, tracks: {x: [0, 30], tail/angle: [0, 60]}}
        stop: {tracks: {x: 50}}
    children: {tail: {}})";
    const Ref<Node> school = Build("children:\n  figure:" + rig + "\n  shadow:" + rig);
    const Ref<Node> figure = school->At("figure"), shadow = school->At("shadow");
    const Ref<Animator> leader = figure->Get<Animator>(), follower = shadow->Get<Animator>();
    ASSERT_TRUE(follower->Follow(leader));
    leader->BakeLoops();
    Run(0.5f);
    // The tolerances are a little more than one table frame, which is 1 in x and 2 degrees in the
    // angle, because the frame steps may land on either side of a boundary.
    EXPECT_NEAR(figure->LocalPosition().x, 15, 1.1f);
    EXPECT_NEAR(figure->At("tail")->LocalEuler().z, 30, 2.1f);
    EXPECT_EQ(shadow->LocalPosition(), figure->LocalPosition());
    EXPECT_EQ(shadow->At("tail")->LocalRotation(), figure->At("tail")->LocalRotation());

    const float paused = figure->LocalPosition().x;
    leader->SetEnabled(false);
    Run(0.5f);
    EXPECT_EQ(figure->LocalPosition().x, paused) << "disabled, it stands still";
    leader->SetEnabled(true);
    leader->speed = 2;
    // 0.1 s at speed 2 is 0.2 of the loop, so x grows by 6. The later run adds another 6 and stays
    // below 30, so the loop does not wrap and spoil the sums.
    Run(0.1f);
    EXPECT_NEAR(figure->LocalPosition().x, paused + 6, 1.1f) << "and it goes on from there, at its speed";
    EXPECT_EQ(shadow->LocalPosition(), figure->LocalPosition());

    DestroyImmediate(shadow);
    Run(0.1f);
    EXPECT_NEAR(figure->LocalPosition().x, paused + 12, 1.1f) << "it swims on without its follower";
    leader->Play("stop");
    Run(kFrame);
    EXPECT_EQ(figure->LocalPosition().x, 50) << "another clip takes over";
    // No expectation follows: the test passes if a frame can run after the leader is gone.
    DestroyImmediate(figure);
    Run(kFrame);
}

TEST_F(Clips, QueueOnASkeletonsTrack) {
    const Ref<Skeleton> skeleton =
        Build("Skeleton: {default: standby, animations: {standby: {}, fire: {length: 0.5}}}")->Get<Skeleton>();
    Run(1.5f);
    skeleton->AddAnimation(0, "fire", false);
    skeleton->AddAnimation(0, "standby", true, 2);
    std::vector<std::string> seen;
    // The samples fall at 1.9, 2.1, 3.9 and 4.1 s. Standby finishes its second cycle at 2.0, where
    // fire starts. The delay of 2 counts from the start of fire, not from its end at 2.5, so
    // standby returns at 4.0, and fire stays current until then.
    for (const float seconds : {0.4f, 0.2f, 1.8f, 0.2f}) {
        Run(seconds);
        seen.push_back(skeleton->CurrentAnimation());
    }
    EXPECT_THAT(seen, ElementsAre("standby", "fire", "fire", "standby"));
    skeleton->ClearTracks();
    EXPECT_EQ(skeleton->CurrentAnimation(), "");
}

TEST_F(Clips, ReportTheirMistakes) {
    // The state text lands on the third line of the scene, which is the line number the first
    // check looks for. These three mistakes are in the notation itself and already stop the build.
    const auto build = [](const std::string& state) { Build("Animator:\n  states:\n    a: " + state); };
    EXPECT_THAT([&] { build("{tracks: {angel: 1}}"); }, ThrowsMessage<std::exception>(HasSubstr(":3: ")));
    EXPECT_THAT([&] { build("{tracks: {x: {0 Wobbly: 1}}}"); }, ThrowsMessage<std::exception>(HasSubstr("Wobbly")));
    EXPECT_THAT([&] { build("{when: a = 1}"); }, ThrowsMessage<std::exception>(HasSubstr("a = 1")));

    // These texts are well formed, but name something that the node or its states lack. They are
    // logged instead of thrown, so the expected error is announced before the build.
    const std::pair<const char*, const char*> logged[] = {{"{tracks: {fin/x: 1}}", "no child 'fin'"},
                                                          {"{tracks: {alpha: 1}}", "no colour"},
                                                          {"{next: b}", "no state 'b'"},
                                                          {"{events: {0: Nobody}}", "method Nobody"}};
    for (const auto& [state, error] : logged) {
        ExpectError(error);
        build(state);
        Run(kFrame);
    }
}

TEST_F(Clips, ShareTheirNotationWithCurves) {
    // Worked values: a bare list spreads over 0 to 1, so 0.75 lies midway between 4 and 2. With
    // keys 1 and 3, time 2 is half way, and QuadIn gives 2 + 4 * 0.25 = 3. Past the last key the
    // value holds at 6. In the loop, 7.25 wraps to 0.25, half way up to 4.
    const std::tuple<std::string, float, float> cases[] = {{"QuadIn", 0.5f, 0.25f},
                                                           {"[0, 4, 2]", 0.75f, 3},
                                                           {"{1: 2, 3 QuadIn: 6}", 2, 3},
                                                           {"{1: 2, 3: 6}", 9, 6},
                                                           {"{values: [0, 4, 0], loop: true}", 7.25f, 2}};
    for (const auto& [notation, time, value] : cases) {
        // The curve is read from a clone, so the test also covers copying the field along with its
        // node.
        const Ref<Node> copy = Build("Listener: {curve: " + notation + "}")->Clone();
        EXPECT_NEAR(copy->Get<Listener>()->curve.Evaluate(time), value, kClose) << notation;
    }
}

}  // namespace
}  // namespace engine
