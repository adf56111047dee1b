/*
 * Drives a real scene by hand, one frame at a time, and checks it mostly through a shared log.
 * Components and routines push words into `trace`, `Step` moves the scene on, and the tests
 * compare the words, in order, with what those frames should have run. The scene and the log are
 * both global, so whatever one test leaves behind is there for the next; the `Lifecycle` fixture
 * and `SceneEnds` empty them. The node tests read poses, paths and renderer counts directly, and
 * compare them with values worked out by hand or by a separate walk of the tree.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include <functional>

#include "engine/base/error.h"
#include "engine/scene/frame.h"
#include "engine/scene/signal.h"
#include "tests/support/expected_errors.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> trace;

// Empties the log as it hands it over, so the next expectation sees only what happened since.
// Without that, a later `ElementsAre` would also meet the words of earlier frames.
std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

// A frame of 0.025 s is a little longer than a fixed step of 0.02 s, and two frames make up the
// 0.05 s that the wait in `Inner` and the schedule test use.
void Step(int frames = 1) {
    while (frames-- > 0) Frame::Step(0.025f);
}

// Logs a word for each hook it overrides. A test may derive from it to replace one hook; that
// hook's word then drops out of the log while the others stay.
struct Traced : Component {
    void OnCreate() override { trace.push_back("create"); }
    void OnEnable() override { trace.push_back("enable"); }
    void OnStart() override { trace.push_back("start"); }
    void OnUpdate() override { trace.push_back("update"); }
    void OnDisable() override { trace.push_back("disable"); }
    void OnDestroy() override { trace.push_back("destroy"); }
};

struct Actor : Component {
    Routine Inner() {
        co_await Seconds(0.05);
        trace.push_back("inner");
    }
    // `held` is taken by value, so the coroutine's frame owns a share of the pointer. The caller
    // can tell from the use count whether an abandoned routine was really freed, and not just left
    // suspended.
    Routine Outer(std::shared_ptr<int> held) {
        trace.push_back("begin");
        co_await Inner();
        co_await NextFrame();
        trace.push_back(ToText(*held));
    }
    // Destroys the node it runs on from inside its own body. The last word is logged only if
    // something resumes the routine after its component is gone.
    Routine DestroySelf() {
        co_await NextFrame();
        DestroyImmediate(GetNode());
        co_await NextFrame();
        trace.push_back("survived");
    }
    void Tick() { trace.push_back("tick"); }
};

/// Leaves an empty scene and trace when it goes, as a program's end would leave them.
struct SceneEnds {
    SceneEnds() = default;
    SceneEnds(const SceneEnds&) = delete;
    ~SceneEnds() {
        Scene::Shutdown();
        trace.clear();
    }
};

// The member is destroyed after the test body has returned, so the scene shuts down once the
// test's local references are gone, and also when an assertion ends the test early.
class Lifecycle : public testing::Test {
    const SceneEnds ends{};
};

// Under an inactive parent not even the create hook runs, however many frames pass. Activation
// runs create and enable at once, without waiting for a frame, while start waits for the next one.
TEST_F(Lifecycle, RunsHooksInOrderAndDefersDestruction) {
    Ref<Node> parent = Node::Create("parent");
    parent->SetActive(false);
    Ref<Traced> traced = Node::Create("child", parent)->Add<Traced>();
    Step();
    EXPECT_THAT(TakeTrace(), IsEmpty());

    parent->SetActive(true);
    EXPECT_THAT(TakeTrace(), ElementsAre("create", "enable"));
    // `Destroy` only marks the node: the reference stays true and the component still gets its
    // start and update in the coming frame before it is disabled and destroyed. Afterwards the
    // reference tests false, and using it throws instead of touching freed memory.
    Destroy(parent);
    EXPECT_TRUE(traced);
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("start", "update", "disable", "destroy"));
    EXPECT_FALSE(traced);
    EXPECT_THROW(traced->GetNode(), Error);
}

TEST_F(Lifecycle, AFrameRunsFixedStepsThenUpdateLateUpdateAndEndOfFramePastAFailingHook) {
    struct Failing : Component {
        void OnUpdate() override { throw Error("broken update"); }
    };
    struct Stepped : Component {
        void OnFixedUpdate() override { trace.push_back("fixed"); }
        void OnUpdate() override { trace.push_back("update"); }
        void OnLateUpdate() override { trace.push_back("late"); }
        void OnEndOfFrame() override { trace.push_back("end"); }
    };
    // The hook fails in each frame, and the error has to be announced beforehand. The other
    // component's hooks must still run, in the same frame and in later ones.
    ExpectError("broken update");
    const Ref<Node> failing = Node::Create("failing"), stepped = Node::Create("stepped");
    failing->Add<Failing>();
    stepped->Add<Stepped>();
    Step();
    std::vector<std::string> frame = TakeTrace();
    // One frame of 0.025 s may hold one or two fixed steps of 0.02 s. Collapsing neighbours that
    // are equal turns fixed, fixed, update into fixed, update, so the check is about order alone.
    frame.erase(std::unique(frame.begin(), frame.end()), frame.end());
    EXPECT_THAT(frame, ElementsAre("fixed", "update", "late", "end"));

    Step(40);  // One second at 0.025 s a frame: fifty fixed steps of 0.02 s.
    // The remainder carried over from the first frame can shift a fixed step into or out of this
    // second, hence the tolerance of one. The end of a frame comes exactly once per frame, so that
    // count is exact.
    EXPECT_NEAR(std::ranges::count(trace, "fixed"), 50, 1);
    EXPECT_EQ(std::ranges::count(trace, "end"), 40);
    for (const Ref<Node>& node : {failing, stepped}) DestroyImmediate(node);
    TakeTrace();
}

TEST_F(Lifecycle, ABaseStepSurvivesAnOverrideAndAFailingHook) {
    struct Base : Component {
        // Registers the clean-up for the destroy hook separately from the virtual function.
        // `Derived` overrides `OnDestroy` without calling its base, and throws as well, yet the
        // step still has to run.
        Base() { Always(Hook::Destroy, &Base::CleanUp); }
        void CleanUp() { trace.push_back("base"); }
    };
    struct Derived : Base {
        void OnDestroy() override { throw Error("broken hook"); }
    };
    ExpectError("broken hook");
    DestroyImmediate(Node::Create("window")->Add<Derived>()->GetNode());
    EXPECT_THAT(trace, ElementsAre("base"));
}

// Destroying the child runs its disable hook, which destroys the root and so reaches the same
// child again while it is already being destroyed. The component must log "destroy" once, not
// twice, and the root must be gone too. There is no "disable" in the log because `Vandal` replaces
// that hook.
TEST_F(Lifecycle, HooksMayDestroyTheirOwnAncestors) {
    struct Vandal : Traced {
        void OnDisable() override { DestroyImmediate(GetNode()->Root()); }
    };
    Ref<Node> root = Node::Create("root"), child = Node::Create("child", root);
    child->Add<Vandal>();
    TakeTrace();
    DestroyImmediate(child);
    Step();
    EXPECT_FALSE(root);
    EXPECT_THAT(trace, ElementsAre("destroy"));
    EXPECT_THAT(Scene::Roots(), IsEmpty());
}

TEST_F(Lifecycle, PersistentNodesLastUntilShutdown) {
    Node::Create("service")->Add<Traced>()->GetNode()->MakePersistent();
    Node::Create("level");
    // Unloading removes the level and spares the persistent node, which only the shutdown
    // destroys.
    Scene::Unload();
    EXPECT_FALSE(Scene::Find("level"));
    EXPECT_TRUE(Scene::Find("service"));
    Scene::Shutdown();
    EXPECT_EQ(trace.back(), "destroy");
}

TEST(Routines, WaitNestAndDieWithTheirComponent) {
    const SceneEnds ends{};
    Ref<Actor> actor = Node::Create("actor")->Add<Actor>();
    auto held = std::make_shared<int>(7);
    RoutineHandle routine = actor->StartRoutine(actor->Outer(held));
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("begin"));
    // The wait of 0.05 s takes two frames and `NextFrame` one more, so the routine ends within
    // three frames of its start. `Outer` goes on only after the nested `Inner` has finished, which
    // puts "inner" before "7". A handle to a finished routine tests false.
    Step(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("inner", "7"));
    EXPECT_FALSE(routine);

    actor->StartRoutine(actor->Outer(held));
    actor->StartRoutine(actor->DestroySelf());
    // Five frames would be enough for `Outer` to finish, but `DestroySelf` removes the node after
    // one. Neither routine is resumed after that, and a use count of 1 shows that the frame
    // holding the copy of `held` was released.
    Step(5);
    EXPECT_THAT(TakeTrace(), ElementsAre("begin"));
    EXPECT_EQ(held.use_count(), 1);
}

TEST(Schedule, RepeatsUntilCancelledOrItsOwnerDies) {
    const SceneEnds ends{};
    Ref<Actor> first = Node::Create("first")->Add<Actor>(), second = Node::Create("second")->Add<Actor>();
    Schedule::Every(0.05, 0, {first, &Actor::Tick});
    Schedule::After(1, {second, &Actor::Tick});
    // The owner dies at 0.5 s, before its call is due at 1 s. The 84 frames of this test cover 2.1
    // s, so the call would show up in the log if it outlived its owner.
    Destroy(second->GetNode(), 0.5f);
    Step(4);
    EXPECT_EQ(TakeTrace().size(), 3u);
    // The callback is built anew here: cancelling goes by owner and method, not by a handle kept
    // from the scheduling.
    Schedule::Cancel({first, &Actor::Tick});
    Step(80);
    EXPECT_THAT(trace, IsEmpty());
}

TEST(Signal, ListenersMayLeaveOrDieDuringDelivery) {
    const SceneEnds ends{};
    auto signal = std::make_unique<Signal<int>>();
    Ref<Actor> removed = Node::Create("removed")->Add<Actor>(), killed = Node::Create("killed")->Add<Actor>();
    // The lambda captures the very variable it initialises, so that it can remove itself. This is
    // sound because it runs only during `Emit`, when `first` is complete and still in scope.
    Callback<int> first{kNoOwner, [&] {
                            signal->Remove(first);
                            signal->Remove({removed, &Actor::Tick});
                            DestroyImmediate(killed->GetNode());
                        }};
    // `removed` is added twice and still ticks once, so an equal listener is not stored again.
    // `Tick` takes no argument although the signal carries an int: the callback drops what the
    // method doesn't want.
    for (const Callback<int>& listener :
         {first, {removed, &Actor::Tick}, {removed, &Actor::Tick}, {killed, &Actor::Tick}})
        signal->Add(listener);
    signal->Emit(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("tick"));  // The snapshot still holds `removed`, once.
    // The first delivery worked from a snapshot, in which the killed listener was passed over
    // since its owner was dead. By the second, the removals have taken effect and nothing is left
    // to call.
    signal->Emit(2);
    EXPECT_THAT(trace, IsEmpty());
}

TEST(Callback, KeepsItsIdentityAndChecksArgumentsWhenMadeDynamic) {
    const SceneEnds ends{};
    Ref<Actor> actor = Node::Create("actor")->Add<Actor>();
    Callback<int> typed{actor, &Actor::Tick};
    EXPECT_EQ(ToDynamic(typed), ToDynamic(Callback<int>{actor, &Actor::Tick}));
    // A double is accepted for an int parameter when it is a whole number, so 3.0 passes and 3.5
    // doesn't. 1 << 40 is whole but outside the range of a 32-bit int, and nil isn't taken for
    // zero.
    ToDynamic(typed)({3.0});
    EXPECT_THAT(trace, ElementsAre("tick"));
    for (const Value& bad : {Value("three"), Value(3.5), Value(int64_t{1} << 40), Value()})
        EXPECT_THROW(ToDynamic(typed)({bad}), Error);
}

TEST(Value, AMismatchSaysWhatItGotEvenOfAValueThatWasMovedFrom) {
    // A moved-from value becomes nil rather than keeping its old type with emptied contents, so
    // the message about it says "nothing" and not an empty text or list.
    Value text = "fish", list = ValueList{1, 2};
    const Value kept = std::move(text), keptList = std::move(list);
    for (const Value* emptied : {&text, &list}) {  // NOLINT(bugprone-use-after-move): what a move leaves is the point
        EXPECT_TRUE(emptied->IsNil());
        EXPECT_THAT([&] { emptied->AsBox(); }, testing::ThrowsMessage<Error>("expected a record, got nothing"));
    }
    EXPECT_THAT([&] { kept.AsList(); }, testing::ThrowsMessage<Error>("expected a list, got \"fish\""));
    EXPECT_THAT([&] { keptList.AsText(); }, testing::ThrowsMessage<Error>("expected a text, got a list of 2"));
    const Ref<Node> gone = Node::Create("gone");
    Value object = Value::OfObject(gone);
    DestroyImmediate(gone);
    EXPECT_THAT([&] { object.AsText(); }, testing::ThrowsMessage<Error>("expected a text, got a destroyed object"));
}

TEST(Node, IsFoundByNamePathAndTagAndFindsComponentsAboveAndBelow) {
    Ref<Node> hall = Node::Create("hall"), room = Node::Create("room", hall), seat = Node::Create("seat", room);
    Ref<Node> hidden = Node::Create("hidden", room);
    seat->SetTag("Player");
    hidden->SetActive(false);
    const Ref<Traced> above = hall->Add<Traced>(), below = hidden->Add<Traced>();
    // A path without a leading slash may start at any depth, as `room` isn't a root; with the
    // slash it starts at a root.
    EXPECT_EQ(Scene::Find("room/seat"), seat);
    EXPECT_EQ(Scene::Find("/hall/room"), room);
    EXPECT_EQ(hall->Find("room/hidden"), hidden) << "a path reaches inactive nodes";
    EXPECT_FALSE(Scene::Find("hidden")) << "the scene sees active nodes only";
    EXPECT_EQ(hall->FindDescendant("seat"), seat);
    EXPECT_EQ(Scene::FindWithTag("Player"), seat);
    EXPECT_EQ(seat->GetInParent<Traced>(), above);
    EXPECT_EQ(room->GetInChildren<Traced>(), nullptr);
    EXPECT_EQ(room->GetInChildren<Traced>(Search::All), below);
    // The search includes the node it starts from: one component sits on `hall` itself and the
    // other on the inactive `hidden`.
    EXPECT_EQ(hall->GetAllInChildren<Traced>(Search::All).size(), 2u);

    hidden->SetAsFirstSibling();
    EXPECT_EQ(room->Child(0), hidden);
    EXPECT_EQ(seat->SiblingIndex(), 1);
    EXPECT_THROW(room->At("nowhere"), Error);
    DestroyImmediate(hall);
    TakeTrace();
}

TEST(Node, AnchorsFollowTheParentsRectangle) {
    // The panel's rectangle is centred on the origin, so 200 by 100 spans -100 to 100 and -50 to
    // 50. The bar's anchors span the top edge, and its offsets move the corners to x -90 and 90
    // and y 30 and 50, giving 180 by 20. At 400 by 300 the same offsets apply to the new edges: x
    // -190 to 190, y 130 to 150.
    Ref<Node> panel = Node::Create("panel"), bar = Node::Create("bar", panel);
    panel->SetSize({200, 100});
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetOffsets({10, -20}, {-10, 0});
    EXPECT_EQ(bar->WorldRect(), (Rect{-90, 30, 180, 20}));
    panel->SetSize({400, 300});
    EXPECT_EQ(bar->WorldRect(), (Rect{-190, 130, 380, 20}));
}

// A change marks only the node that changed: what lies below it must still see the change, whichever was read last.
TEST(Node, AWorldPoseFollowsAChangeAnywhereAboveIt) {
    Ref<Node> root = Node::Create("root"), band = Node::Create("band", root), tip = Node::Create("tip", band),
              other = Node::Create("other", root);
    root->SetSize({100, 100});
    band->SetAnchors({0, 0}, {1, 0});  // As wide as the root.
    band->SetSizeDelta({0, 10});
    tip->SetAnchors({1, 0.5f}, {1, 0.5f});  // At the band's right end.
    EXPECT_EQ(tip->WorldPosition(), (Vec3{50, -50, 0}));

    root->SetLocalPosition({0, 20, 0});
    // Reading `other` first brings part of the tree up to date. The tip, read afterwards, must
    // still notice that the root moved by 20, from -50 to -30.
    other->SetLocalPosition({1, 1, 0});  // A later change elsewhere.
    EXPECT_EQ(other->WorldPosition(), (Vec3{1, 21, 0}));
    EXPECT_EQ(tip->WorldPosition(), (Vec3{50, -30, 0}));
    root->SetSize({200, 100});  // Stretches the band, which carries the tip along.
    EXPECT_EQ(tip->WorldPosition(), (Vec3{100, -30, 0}));
    EXPECT_EQ(band->WorldPosition(), (Vec3{0, -30, 0}));
    // `Keep::Local` keeps the tip's offset from its anchor, not its distance from the old parent,
    // so it lands on `other` at (1, 21).
    tip->SetParent(other, Keep::Local);
    EXPECT_EQ(tip->WorldPosition(), (Vec3{1, 21, 0}));
    DestroyImmediate(root);
}

TEST(Node, ReparentingKeepsTheChosenPose) {
    Ref<Node> parent = Node::Create("parent"), node = Node::Create("node");
    parent->SetLocalPosition({5, 0, 0});
    parent->SetLocalEuler({0, 0, 90});
    parent->SetLocalScale(Vec3::All(2));
    node->SetLocalPosition({1, 0, 0});
    node->SetParent(parent, Keep::World);
    // From the parent at x = 5 the node lies at (-4, 0). Undoing the turn of 90 degrees gives (0,
    // 4), and halving for the scale gives a local position of (0, 2). That is what appears as the
    // world position once the node is detached with its local pose kept.
    EXPECT_LT((node->WorldPosition() - Vec3{1, 0, 0}).Length(), 1e-5f);
    EXPECT_EQ(node->WorldScale(), Vec3::All(1));
    node->SetParent({}, Keep::Local);
    EXPECT_LT((node->WorldPosition() - Vec3{0, 2, 0}).Length(), 1e-5f);
    EXPECT_THROW(node->SetParent(node), Error);
}

struct Drawn : Component {
    Drawn() { AddRole(ComponentRole::Renderer); }
};

struct Group : Component {
    Group() {
        AddRole(ComponentRole::Renderer);
        AddRole(ComponentRole::Canvas);
    }
};

/// Compares each node's counts with those of a walk of its subtree.
void ExpectRenderersCounted(const std::string& step) {
    std::function<std::pair<int, int>(const Node&)> check = [&](const Node& node) {
        std::pair<int, int> within;
        for (const Ref<Component>& component : node.ComponentsView()) {
            if (!component->IsActiveAndEnabled() || !component->HasRole(ComponentRole::Renderer)) continue;
            ++within.first;
            within.second += component->HasRole(ComponentRole::Canvas);
        }
        for (const Ref<Node>& child : node.ChildrenView()) {
            const auto [renderers, canvases] = check(*child);
            within.first += renderers;
            within.second += canvases;
        }
        EXPECT_EQ(node.RenderersWithin(), within.first) << step << ": " << node.Path();
        EXPECT_EQ(node.CanvasesWithin(), within.second) << step << ": " << node.Path();
        return within;
    };
    for (const Ref<Node>& root : Scene::Roots()) check(*root);
}

TEST_F(Lifecycle, NodesCountTheRunningRenderersWithinThemThroughEveryChange) {
    const Ref<Node> root = Node::Create("root"), a = Node::Create("a", root), b = Node::Create("b", a),
                    c = Node::Create("c", root), holder = Node::Create("holder", c),
                    held = Node::Create("held", holder);
    const Ref<Drawn> onB = b->Add<Drawn>();
    a->Add<Group>();
    c->Add<Drawn>();
    held->Add<Group>();
    ExpectRenderersCounted("built");
    EXPECT_EQ(root->RenderersWithin(), 4);

    // The steps build on one another, so their order matters: each starts from the tree the last
    // one left. Reparenting is tried with the branch inactive, where `b` counts again under `c`
    // and stops counting when moved back.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"disabled", [&] { onB->SetEnabled(false); }},
        {"enabled", [&] { onB->SetEnabled(true); }},
        {"deactivated", [&] { a->SetActive(false); }},
        {"moved out of the inactive node", [&] { b->SetParent(c); }},
        {"moved back in", [&] { b->SetParent(a); }},
        {"activated", [&] { a->SetActive(true); }},
        {"made a root", [&] { a->SetParent({}); }},
        {"added on an inactive node", [&] { b->SetActive(false), b->Add<Drawn>(), b->SetActive(true); }},
        {"a component destroyed", [&] { DestroyComponentImmediate(onB); }},
        {"children adopted as roots", [&] { Scene::AdoptChildrenAsRoots(holder); }},
        {"a subtree destroyed", [&] { DestroyImmediate(a); }},
        {"a root destroyed", [&] { DestroyImmediate(held); }},
    };
    for (const auto& [name, step] : steps) {
        step();
        ExpectRenderersCounted(name);
    }
    // Of the four renderers, those on `a` and `b` left with their branch and the one on `held`
    // when it became a root, so only the one on `c` remains.
    EXPECT_EQ(root->RenderersWithin(), 1);
}

}  // namespace
}  // namespace engine
