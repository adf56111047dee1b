/*
 * Drives actions, timers and the components built on them by stepping frames of fixed length, and
 * checks positions, colours and a string of notes after a given number of frames. Actions are
 * queued with RunAction on a node and move only when a frame calls GActionManager::Update, which
 * the fixture connects for the length of a test. The frame in which an action starts does not
 * count towards its time, so most expectations work with one frame fewer than were passed. The
 * timer tests share the same frames but run through Timers.
 */
#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/frame.h"
#include "engine/script/lua_state.h"
#include "engine/ui/graphic.h"
#include "plugin/core/actions/composite_actions.h"
#include "plugin/core/actions/flip_card.h"
#include "plugin/core/actions/frame_animation.h"
#include "plugin/core/actions/g_action_manager.h"
#include "plugin/core/actions/timers.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/assets/content_maps.h"
#include "plugin/core/ui/sorting_node.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stage.h"

namespace Fish {
namespace {

constexpr float kClose = 0.001f;

// Connects the action manager to the frame's update stage and disconnects it in the destructor.
// Were it left connected, the next test would connect it again on top.
class Actions : public StageTest {
protected:
    Actions() {
        RegisterActions();
        Frame::On(Frame::Stage::Update, &GActionManager::Update);
    }
    ~Actions() override { Frame::Off(Frame::Stage::Update, &GActionManager::Update); }

    // The usual step of 0.125 s has an exact binary value, so eight frames add up to exactly one
    // second with no rounding error.
    void Pass(int count = 1, float seconds = 0.125f) {
        for (int i = 0; i < count; ++i) Frame::Step(seconds);
    }
    // An instant action that appends its mark to the notes. The string shows afterwards which of
    // them ran, how often and in what order.
    ActionPtr Note(char mark) {
        return GAction::CallFunc({kNoOwner, [this, mark] { notes += mark; }});
    }

    Ref<Node> node = Node::Create("node");
    std::string notes;
};

TEST_F(Actions, DropTheFrameTheyStartIn) {
    RunAction(node, GAction::Sequence(Note('a'), GAction::MoveTo(1, {8, 0, 0}), Note('b')));
    Pass();
    EXPECT_EQ(node->LocalPosition().x, 0);
    // The move covers 8 units in one second, 1 unit a frame. After the starting frame, seven more
    // bring it to 7; had the first one counted, it would be at 8 already.
    Pass(7);
    EXPECT_NEAR(node->LocalPosition().x, 7, kClose);
    EXPECT_EQ(notes, "a");
    Pass(3);
    EXPECT_EQ(notes, "ab");
}

/// A part that writes down what its sequence asks of it, timed or instant as its base.
template <class Base>
class TracedPart : public Base {
public:
    template <class... BaseArgs>
    TracedPart(char name, std::string& trace, BaseArgs... baseArgs) : Base(baseArgs...), name_(name), trace_(trace) {}
    void StartWithTarget(const Ref<Node>& node) override {
        trace_ += Format("{0}< ", name_);
        Base::StartWithTarget(node);
    }
    void Stop() override {
        trace_ += Format("{0}> ", name_);
        Base::Stop();
    }
    // Only writes down the progress and does not call the base, so the trace shows what the
    // sequence asks for and nothing else.
    void Update(float t) override { trace_ += Format("{0}{1:F4} ", name_, t); }

protected:
    char name_;
    // A reference, so that a part and its clones write into one string, which has to outlive them
    // all.
    std::string& trace_;
};

class Traced : public TracedPart<GActionInterval> {
public:
    Traced(char name, float seconds, std::string& trace) : TracedPart(name, trace, seconds) {}
    ActionPtr Clone() const override { return std::make_shared<Traced>(name_, duration, trace_); }
};

/// The same, taking no time.
class TracedInstant : public TracedPart<GAction> {
public:
    TracedInstant(char name, std::string& trace) : TracedPart(name, trace) {}
    ActionPtr Clone() const override { return std::make_shared<TracedInstant>(name_, trace_); }
};

// A sequence steps as the pairs within pairs that it stands for: each part begins, runs and ends in the same order
// and with the same progress, however far a frame jumps, backwards too.
TEST_F(Actions, SequencesStepAsPairsWithinPairsDo) {
    std::string trace;
    // Builds new parts on each call, because an action carries its own state and the flat and the
    // nested sequence must not share any.
    const auto parts = [&] {
        return std::vector<ActionPtr>{
            std::make_shared<Traced>('a', 0.3f, trace),  std::make_shared<TracedInstant>('b', trace),
            std::make_shared<Traced>('c', 0.5f, trace),  std::make_shared<Traced>('d', 0, trace),
            std::make_shared<TracedInstant>('e', trace), std::make_shared<Traced>('f', 0.2f, trace),
            std::make_shared<TracedInstant>('g', trace)};
    };
    const auto pairs = [&] {
        const std::vector<ActionPtr> all = parts();
        ActionPtr nested = all[0];
        // Nests to the left: a and b become a pair, that pair and c the next one, and so on up to
        // g.
        for (size_t i = 1; i < all.size(); ++i) nested = GActionSequence::CreateWithTwoActions(nested, all[i]);
        return nested;
    };
    // Drives an action by steps of time, or by progress when `byProgress`, and gives what it traced.
    const auto driven = [&](const ActionPtr& action, const std::vector<float>& values, bool byProgress) {
        trace.clear();
        action->StartWithTarget(node);
        for (const float value : values) {
            if (byProgress) {
                action->Update(value);
            } else {
                action->Step(value);
            }
            // The bar marks the end of a step, so two traces agree only if each call falls into
            // the same frame as well.
            trace += "| ";
        }
        action->Stop();
        return trace;
    };
    const auto stepped = [&](const ActionPtr& action, const std::vector<float>& steps) {
        return driven(action, steps, false);
    };
    const auto updated = [&](const ActionPtr& action, const std::vector<float>& progress) {
        return driven(action, progress, true);
    };
    // The parts last 0.3, 0.5, 0 and 0.2 s, one second in all. The rows run past the end in small
    // steps, cross several parts at once, jump over everything, stop right at the border after 0.3
    // s, and break off within the first part.
    const std::vector<std::vector<float>> steps = {
        std::vector<float>(50, 0.025f), {0, 0.4f, 0.4f, 0.4f}, {0, 5}, {0, 0.29f, 0.01f, 0.5f}, {0, 0.1f}};
    for (const std::vector<float>& each : steps) {
        const std::string flat = stepped(GAction::Sequence(parts()), each);
        EXPECT_EQ(flat, stepped(pairs(), each));
        EXPECT_EQ(stepped(GAction::Sequence(parts())->Clone(), each), flat);
    }
    // The progress goes back twice, slightly from 0.5 to 0.45 and far from 0.9 to 0.2, and reaches
    // the end two times in a row.
    const std::vector<float> progress = {0, 0.1f, 0.5f, 0.45f, 0.9f, 0.2f, 1, 1};
    EXPECT_EQ(updated(GAction::Sequence(parts()), progress), updated(pairs(), progress));
    // Comparing the two forms cannot show a mistake that both share, so the order of one full jump
    // is also written out: each part starts, gets its final progress and stops before the next one
    // starts.
    EXPECT_THAT(stepped(GAction::Sequence(parts()), {0, 5}),
                testing::StartsWith("a< a0.0000 | a1.0000 a> b< b1.0000 b> c< c1.0000 c> d< d1.0000 d> e< e1.0000 e> "
                                    "f< f1.0000 f> g< g1.0000 |"));
}

TEST_F(Actions, LeaveOneAPass) {
    RunAction(node, Note('a'));
    RunAction(node, Note('b'));
    Pass(4);
    // Both actions finish in the same pass, but only one of them is taken out. That is b, so a
    // runs once more before it leaves as well.
    EXPECT_EQ(notes, "aba");
}

TEST_F(Actions, StopOnlyOnceStarted) {
    const ActionPtr move = GAction::MoveBy(1, {8, 0});
    RunAction(node, move);
    RunAction(node, GAction::Sequence(GAction::DelayTime(0.5f), Note('x')));
    // No frame has started the actions yet, so this call leaves both in place. Had it stopped
    // them, the node would never reach x = 2.
    StopAllActions(node);
    Pass(3);
    // One starting frame and two of 1 unit each have brought the node to 2, where it must stay.
    StopAction(node, move);
    Pass();
    // The sequence is 0.375 s into its delay of 0.5 s, so stopping it now keeps x out of the
    // notes.
    StopAllActions(node);
    Pass(8);
    EXPECT_NEAR(node->LocalPosition().x, 2, kClose);
    EXPECT_EQ(notes, "");
}

TEST_F(Actions, FailAlone) {
    struct Unstartable : GAction {
        void StartWithTarget(const Ref<Node>&) override { throw Error("no start"); }
    };
    const Ref<Node> doomed = Node::Create("doomed");
    RunAction(doomed, GAction::MoveBy(1, {1, 0}));
    // The node goes before its action has started. The action is then dropped silently: only the
    // two errors below are logged.
    DestroyImmediate(doomed);
    RunAction(node, std::make_shared<Unstartable>());
    // The exception of the first part is logged once and does not end the sequence, which goes on
    // through the delay to its note.
    RunAction(node, GAction::Sequence(GAction::CallFunc([] { throw Error("no step"); }), GAction::DelayTime(0.2f),
                                      Note('a')));
    ExpectError("GActionManager exception: no start");
    ExpectError("GActionManager exception: no step");
    Pass(5);
    EXPECT_EQ(notes, "a");
    EXPECT_EQ(LoggedLines(LogLevel::Error).size(), 2u);
    // These two fail in the call itself and throw to the caller, unlike the errors raised inside a
    // frame.
    EXPECT_THROW(RunAction(doomed, GAction::Show()), Error);
    EXPECT_THROW(GAction::Sequence(std::vector<ActionPtr>()), Error);
}

TEST_F(Actions, MoveTurnAndScale) {
    node->SetLocalEuler({0, 0, 350});
    node->SetLocalScale({1.5f, 1.5f, 1});
    RunAction(node, GAction::MoveBy(1, {8, 0})->Ease(EaseType::QuadIn));
    RunAction(node,
              GAction::Spawn(GAction::MoveBy(1, {0, 4}), GAction::RotateTo(1, 30), GAction::ScaleBy(0.25f, 2, 2, 1))
                  ->Clone());
    const Ref<Node> flier = Node::Create("flier");
    RunAction(flier,
              GAction::Sequence(GAction::BezierTo(1, {}, {0, 8, 0}, {8, 8, 0}, {8, 0, 0}), GAction::RemoveSelf()));
    // Half a second counts. The eased move has gone 0.5 squared of 8, which is 2, and the other
    // move half of 4; the two add up. The turn takes the short way from 350 to 30, 40 degrees, and
    // stands at 370, that is 10. The curve is at its middle, (4, 6).
    Pass(5);
    EXPECT_NEAR((node->LocalPosition() - Vec3{2, 2, 0}).Length(), 0, kClose);
    EXPECT_NEAR(node->LocalEuler().z, 10, kClose);
    EXPECT_EQ(node->LocalScale(), (Vec3{3, 3, 1}));
    EXPECT_EQ(flier->LocalPosition(), (Vec3{4, 6, 0}));
    Pass(4);
    EXPECT_FALSE(flier);
}

TEST_F(Actions, RepeatExactlyAsOftenAsAsked) {
    for (const float seconds : {0.01f, 0.07f, 0.1f, 0.33f}) {
        for (uint32_t times = 0; times < 14; ++times) {
            notes.clear();
            node->SetLocalPosition({});
            RunAction(node, GAction::Repeat(GAction::Sequence(GAction::MoveBy(seconds, {1, 0}), Note('a')), times));
            // The longest case is 13 runs of 0.33 s, 4.29 s in all, and 39 counted frames give
            // 4.875 s. With 0.01 s, many runs fall into a single frame and none may be lost or
            // added.
            Pass(40);
            EXPECT_EQ(notes.size(), times) << seconds;
            EXPECT_NEAR(node->LocalPosition().x, times, kClose) << seconds;
        }
    }
    // An instant action repeated on its own behaves differently from a timed one: it is called one
    // time fewer than asked, so 3 gives two calls, and both 1 and 0 give none.
    for (const auto& [times, calls] : {std::pair{0, ""}, {1, ""}, {3, "aa"}}) {
        notes.clear();
        RunAction(node, GAction::Repeat(Note('a'), times)->Clone());
        Pass(3);
        EXPECT_EQ(notes, calls);
    }
}

// A run that begins inside a frame goes on from where that frame ends, with nothing pulled back.
TEST_F(Actions, RepeatStartsEachRunAsFarInAsItsFrameGoes) {
    // At 2 units a second, each counted frame of 0.2 s adds 0.4. After 0.6 s the first run is over
    // and the second is 0.1 s in, which gives 1.2 rather than a stop at 1.
    RunAction(node, GAction::Repeat(GAction::MoveBy(0.5f, {1, 0}), 3));
    std::vector<float> path;
    for (int i = 0; i < 9; ++i) {
        Pass(1, 0.2f);
        path.push_back(node->LocalPosition().x);
    }
    EXPECT_THAT(path,
                testing::Pointwise(testing::FloatNear(kClose), {0.f, 0.4f, 0.8f, 1.2f, 1.6f, 2.f, 2.4f, 2.8f, 3.f}));
}

TEST_F(Actions, RepeatForeverWithoutLosingTime) {
    RunAction(node, GAction::RepeatForever(GAction::MoveBy(1, {10, 0})));
    // Eleven counted frames make 3.3 s, so the node stands at 33. Dropping the surplus at the end
    // of each run would leave it behind.
    Pass(12, 0.3f);
    EXPECT_NEAR(node->LocalPosition().x, 33, kClose);
}

TEST_F(Actions, ChangeHowASpriteLooks) {
    const Ref<SpriteRenderer> renderer = node->Add<SpriteRenderer>();
    AnimationParam::Frames frames;
    for (int i = 0; i < 4; ++i) frames.push_back(std::make_shared<Sprite>());
    const AnimationParam animation{std::make_shared<AnimationParam::Frames>(frames), 0.25f};
    RunAction(node, GAction::Spawn(std::make_shared<GActionAnimate>(animation), GAction::FlipX(),
                                   GAction::Sequence(GAction::FadeTo(0.5f, 0.2f), GAction::TintTo(0.5f, 1, 0, 0))));
    // A label fades through its UI graphic; a node that shows nothing is left alone.
    const Ref<Graphic> label = Node::Create("label")->Add<Graphic>();
    label->color = {0, 0, 1, 0.5f};
    RunAction(label->GetNode(), GAction::FadeTo(0.5f, 1)->Ease(EaseType::QuadIn));
    RunAction(Node::Create("bare"), GAction::FadeTo(0.5f, 0));
    // A quarter of a second counts. The fade from 1 to 0.2 is half done at 0.6, and the second
    // picture is showing. The label's eased fade has covered a quarter of the way from 0.5 to 1,
    // which is 0.625.
    Pass(3);
    EXPECT_NEAR(renderer->color.a, 0.6f, kClose);
    EXPECT_EQ(renderer->sprite, frames[1]);
    EXPECT_EQ(label->color, (Color{0, 0, 1, 0.625f}));
    Pass(8);
    // The tint ends with an alpha of 1 and so undoes the fade to 0.2 that came before it.
    EXPECT_EQ(renderer->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(renderer->sprite, frames[3]);
    EXPECT_TRUE(renderer->flipX);
}

TEST_F(Actions, LoadTheirFramesOnceByName) {
    for (const std::string name : {"spin01", "spin03", "spin12"})
        Files::Write(Files::DataDir() / "art/fish/atlas_test" / (name + ".svg"), R"(<svg width="8" height="8"></svg>)");
    Assets::MountFolder(Files::DataDir() / "art");
    MountContentMaps();
    Asset::InitAsset();

    // The numbers are padded to two digits, so 3 finds spin03. No file exists for 4, and its place
    // is kept with an empty sprite instead of being closed up.
    const AnimationParam first = FrameManager::GetParam("spin", "atlas_test", "spin", {3, 12, 4}, 0.1f);
    EXPECT_EQ(first.frames->at(0)->name, "spin03");
    EXPECT_EQ(first.frames->at(1)->name, "spin12");
    EXPECT_FALSE(first.frames->at(2));
    // The name spin is already known, so its three stored frames are used and the 9 has no effect.
    // The delay still comes from this call: 3 times 0.5 s.
    EXPECT_EQ(GAction::Animate("spin", "atlas_test", "spin", 9, 0.5f)->duration, 1.5f);
    EXPECT_EQ(FrameManager::GetParam("other", "atlas_test", "spin", 1, 0.1f).frames->at(0)->name, "spin01");
}

TEST_F(Actions, BlendAndFlashWithoutTouchingSharedMaterials) {
    const MaterialPtr shared = std::make_shared<Material>(std::make_shared<Shader>(R"(#pragma name Test
#pragma property float _Alpha 1
#pragma property vec4 _HitColor 1 0 0 1
#pragma property float _HitMultiple 3
#pragma fragment
vec4 Shade() { return tint; }
)"));
    const Ref<MeshRenderer> body = node->Add<MeshRenderer>();
    body->SetMaterial(shared);
    const Ref<SpriteRenderer> fin = Node::Create("fin", node)->Add<SpriteRenderer>();
    RunAction(node, GAction::Repeat(GAction::Spawn(GAction::Flash(), GAction::BlendTo(0.4f, 0)), 2));
    Pass(2, 0.2f);
    // Read only after the actions have started, because by then the body carries a material of its
    // own. Half of the 0.4 s blend has passed, so its alpha is 0.5 while the shared one stays at
    // 1.
    const MaterialPtr own = body->SharedMaterial();
    EXPECT_NEAR(own->GetFloat("_Alpha"), 0.5f, kClose);
    EXPECT_NEAR(fin->color.a, 0.5f, kClose);
    // The flash takes its strength and colour from the material's _HitMultiple and _HitColor, here
    // 3 and red, so the green part is 0.
    EXPECT_NEAR(own->GetFloat("_OverlayMultiple"), 3, kClose);
    EXPECT_NEAR(own->GetColor("_OverlayColor").g, 0, kClose);
    Pass(4, 0.2f);
    EXPECT_EQ(own->GetColor("_OverlayColor"), kWhite);
    EXPECT_EQ(own->GetFloat("_OverlayMultiple"), 0);
    EXPECT_EQ(shared->GetFloat("_Alpha"), 1);
}

TEST_F(Actions, ServeScripts) {
    LuaState lua;
    lua.BindClasses();
    lua.Globals().Set("node", node);
    lua.DoString(R"(GAction.RunAction(node, GAction.Sequence(
        GAction.Spawn(GAction.ScaleTo(1, 5, 5, 1):Ease(EaseType.QuadIn)),
        GAction.CallFunc(function() Timers.inst:CallLater(function(name) node.name = name end, "done") end))))",
                 "test");
    // Four counted frames are half of the scaling, and the easing makes that a quarter of the way
    // from 1 to 5, which is 2.
    Pass(5);
    EXPECT_NEAR(node->LocalScale().x, 2, kClose);
    Pass(7);
    EXPECT_EQ(node->Name(), "done");
}

struct Ticker : Component {
    void Tick() { ++ticks; }
    // Removes its own timer while that timer is calling it, which the list of timers has to bear.
    // The pair of object and method is enough to find it.
    void TickOnce() {
        Tick();
        Timers::inst().Remove({this, &Ticker::TickOnce});
    }

    int ticks = 0;
};

TEST_F(Actions, TimersCountUnscaledTime) {
    struct Case {
        float interval;
        int repeat, ticks;
    };
    FrameClock::SetTimeScale(0);
    // In 20 frames of 0.125 s, a timer fires at most once a frame and carries over only a small rest.
    for (const Case& c : {Case{0.5f, 3, 3}, {0.5f, 0, 5}, {0.05f, -1, 20}, {0.2f, 0, 10}}) {
        const Ref<Ticker> ticker = node->Add<Ticker>();
        Timers::inst().Add(c.interval, c.repeat, {ticker, &Ticker::Tick});
        // One frame starts the timer and 20 count, 2.5 s in all. With 0.2 s it fires on each
        // second frame and drops the rest of 0.05 s, which gives 10 ticks; carrying the rest over
        // would give 12.
        Pass(21);
        EXPECT_EQ(ticker->ticks, c.ticks) << c.interval;
        // A repeat count of 0 or below means without end, so only the timer with a positive count
        // has removed itself.
        EXPECT_EQ(Timers::inst().Exists({ticker, &Ticker::Tick}), c.repeat <= 0);
    }
}

TEST_F(Actions, TimersAreKnownByTheirCallback) {
    Timers& timers = Timers::inst();
    const Ref<Ticker> rearmed = node->Add<Ticker>(), once = node->Add<Ticker>();
    ExpectError("broken");
    timers.AddUpdate([] { throw Error("broken"); });
    timers.AddUpdate({once, &Ticker::TickOnce});
    for (int i = 0; i < 3; ++i) {
        // Adding a callback that is already known starts its wait again instead of adding a second
        // timer. Three rounds of 0.75 s therefore pass without a tick, and two more frames
        // complete the full second.
        timers.Add(1, 0, {rearmed, &Ticker::Tick});
        Pass(6);
    }
    EXPECT_EQ(rearmed->ticks, 0);
    Pass(2);
    EXPECT_EQ(rearmed->ticks, 1);
    EXPECT_EQ(once->ticks, 1);
    // A missing callback is reported in the log with its interval and count, and does not throw.
    timers.Add(2, 5, nullptr);
    EXPECT_TRUE(WasLogged("timer callback is null, 2,5"));
}

TEST_F(Actions, DelayAndRepeatShowTheirNodesLate) {
    const Ref<Node> late = Build("Delay: {delayTime: 2}");
    const Ref<Node> original = Build("Repeat: {RepeatTime: 3, StartDelayTime: 0.5, DestoryTime: 1.6}", node);
    Pass(2);
    EXPECT_FALSE(late->IsActiveSelf() || original->IsActiveSelf());
    std::vector<int> copies;
    for (int i = 0; i < 5; ++i) {
        Pass(i == 0 ? 5 : 8);
        // The original is a child of the node too and is left out. Three copies that live 1.6 s
        // are each seen by two of the checks, which lie a second apart, so the counts add up to
        // six.
        copies.push_back(node->ChildCount() - 1);
    }
    EXPECT_THAT(copies, testing::ElementsAre(1, 2, 2, 1, 0));
    EXPECT_TRUE(late->IsActiveSelf() && original->IsActiveSelf());
}

TEST_F(Actions, ACardChangesItsFaceEdgeOn) {
    const Ref<FlipCard> card = Build("FlipCard: {bg: ., fg: face}\nchildren: {face: {}}")->Get<FlipCard>();
    card->Circle();
    Pass(5);
    EXPECT_FALSE(card->fg->IsActiveSelf());
    Pass(8);
    EXPECT_TRUE(card->fg->IsActiveSelf());
    EXPECT_EQ(card->bg->LocalRotation(), Quat());
    EXPECT_TRUE(SortingNodeManager::needSorting);

    card->FlipToBack();
    Pass(2);
    // Switching the card off ends the turn, and switching it on again does not resume it. It stays
    // at 67.5 degrees, short of the edge at 90, and so still shows its face.
    card->SetEnabled(false);
    card->SetEnabled(true);
    Pass(8);
    EXPECT_TRUE(card->fg->IsActiveSelf());
    EXPECT_NEAR(card->bg->LocalEuler().y, 67.5f, 0.01f);
}

TEST_F(Actions, LeavingAStateCanResetItsParameter) {
    const Ref<Animator> animator =
        Build(
            "Animator: {states: {idle: {}, wave: {when: state == 2, next: idle, behaviours: [AnimatorSetStateZero]}}}")
            ->Get<Animator>();
    // The value brings the animator into wave and stays at 2 while that state plays. The behaviour
    // sets it to 0 only on leaving; otherwise the condition for wave would still hold.
    animator->SetInteger("state", 2);
    Pass(7);
    EXPECT_EQ(animator->GetInteger("state"), 2);
    Pass(2);
    EXPECT_EQ(animator->GetInteger("state"), 0);
}

}  // namespace
}  // namespace Fish
