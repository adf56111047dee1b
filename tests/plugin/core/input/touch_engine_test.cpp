/*
 * Plays simulated fingers over a 600 by 400 surface and checks which listeners hear a touch, in
 * what order and until when. Listeners made by AddListener write to one shared log, their name
 * followed by + for a begin, ~ for a move and - for an end. Swipe plays one whole touch and hands
 * that log over emptied, so a test compares a single string. Two further tests cover the ripple
 * beside the surface and the order of the back key's callbacks.
 */
#include "plugin/core/input/touch_engine.h"

#include "engine/render/particle_system.h"
#include "engine/ui/pointer.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/input/back_key.h"
#include "plugin/core/ui/ui_popup.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

class TableTouches : public FishStage {
protected:
    void Boot() override {
        FishStage::Boot();
        surface = Build("{size: [600, 400], TouchEngine: {}}");
    }

    std::shared_ptr<TouchListener> AddListener(std::string name) {
        const auto listener = std::make_shared<TouchListener>();
        const auto note = [this, name](const char* what) { heard += name + what; };
        // The comma operator makes the handler answer true after noting the touch. The answer
        // matters: when a later handler of b answers false, b hears neither the move nor the end.
        listener->onTouchBegin.Add(surface, [note](Vec2) { return note("+ "), true; });
        listener->onTouchMove.Add({surface, [note] { note("~ "); }});
        listener->onTouchEnd.Add({surface, [note] { note("- "); }});
        listener->onClick.Add({surface, [this](Vec2 point) { clicks.push_back(point); }});
        TouchEngine::Add(listener);
        return listener;
    }

    std::string Swipe() {
        FingerDown({568, 320});
        FingerTo({600, 320});
        FingerUp();
        return std::exchange(heard, {});
    }

    Ref<Node> surface;
    std::string heard;
    std::vector<Vec2> clicks;
};

TEST_F(TableTouches, GoToTheNewestListenerFirstUntilOneSwallows) {
    const auto a = AddListener("a"), b = AddListener("b");
    // The newer b hears the begin and the move before a, but the finger's release reaches a first.
    EXPECT_EQ(Swipe(), "b+ a+ b~ a~ a- b- ");
    b->swallow = true;
    EXPECT_EQ(Swipe(), "b+ b~ b- ");

    clicks.clear();
    // The click point is measured from the surface's centre at (568, 320): 668 - 568 = 100 and 300
    // - 320 = -20. Both listeners record it, hence two equal points.
    PressAt({668, 300});
    EXPECT_EQ(clicks, std::vector<Vec2>(2, {100, -20})) << "nobody swallows a click";
    heard.clear();

    b->enable = false;
    EXPECT_EQ(Swipe(), "a+ a~ a- ");
    TouchEngine::Remove(a);
    Step();
    EXPECT_EQ(Swipe(), "");
}

TEST_F(TableTouches, AListenerAddedDuringAPressDisturbsNobody) {
    const auto a = AddListener("a"), b = AddListener("b");
    b->onTouchBegin.Add(surface, [this](Vec2) { return AddListener("c"), false; });
    EXPECT_EQ(Swipe(), "b+ a+ a~ a- ");
}

TEST_F(TableTouches, AReleaseThatNeverCameIsMadeUpInTheNextFrame) {
    const auto a = AddListener("a"), b = AddListener("b");
    std::vector<Vec2> ends;
    b->onTouchEnd.Add({surface, [&](Vec2 point) { ends.push_back(point); }});
    // The finger goes down and the surface hears it, but no release reaches it: the finger is already up.
    surface->Get<TouchEngine>()->OnPointerDown({.position = {568, 320}});
    EXPECT_EQ(std::exchange(heard, {}), "b+ a+ ");
    Step();
    EXPECT_EQ(std::exchange(heard, {}), "b- a- ");
    EXPECT_EQ(ends, std::vector<Vec2>{Vec2()});
    Step();
    EXPECT_EQ(heard, "");
}

TEST_F(TableTouches, ARemovedListenerHearsTheEndOfItsTouch) {
    const auto a = AddListener("a"), b = AddListener("b");
    FingerDown({568, 320});
    TouchEngine::Remove(a);
    TouchEngine::Remove(b);
    TouchEngine::Add(b);
    FingerUp();
    EXPECT_EQ(std::exchange(heard, {}), "b+ a+ a- b- ");
    EXPECT_EQ(Swipe(), "b+ b~ b- ") << "b was added again before it left, and stays once";
}

TEST_F(TableTouches, RippleOnlyBesideTheTable) {
    int releases = 0;
    const Object ear;  // Ends the listener with the test, whose locals it writes to.
    EventCenter::Listen(Events::EVT_TOUCH_UP, {&ear, [&] { ++releases; }});
    const Ref<ParticleSystem> ripple = UIPopup::Load("ui_base", "touch_effect")->GetInChildren<ParticleSystem>();
    Step();
    PressAt({568, 320});
    EXPECT_FALSE(ripple->IsAlive());
    // The surface spans x from 268 to 868, so this press lies left of it, and the ripple stands at
    // 100 - 568 = -468.
    PressAt({100, 500});
    EXPECT_TRUE(ripple->IsAlive());
    EXPECT_NEAR(ripple->GetNode()->LocalPosition().x, -468, 0.01f);
    EXPECT_EQ(releases, 2);
    Wait(0.1f);
    Screenshot("touch_effect");
}

TEST_F(TableTouches, TheBackKeySkipsOwnersThatHaveGone) {
    const Ref<Node> gone = Build("{}");
    const Callback<> lower{surface, [this] { heard += "lower "; }}, upper{surface, [this] { heard += "upper "; }};
    // Registering lower again does not lift it above upper: the first press passes over the
    // destroyed owner and runs upper, the second runs lower.
    for (const Callback<>& callback : {lower, upper, lower, Callback<>(gone, [] { FAIL(); })})
        BackKey::RegisterBackKey(callback);
    DestroyImmediate(gone);
    Back();
    BackKey::DelBackKey(upper);
    Back();
    EXPECT_EQ(heard, "upper lower ");
}

}  // namespace
}  // namespace Fish
