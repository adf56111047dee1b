/*
 * Checks EventCenter, a static bus on which a listener is an owner object plus something to call.
 * Trigger calls the listeners at once, while Post queues an event, from any thread, for a later
 * Update. Script functions added by ListenCS form a separate list and receive the event's name and
 * its values. The listeners write to one shared string, so each expected text shows who was called
 * and in what order.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/base/error.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/gift_events.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/global.h"
#include "tests/support/expected_errors.h"

namespace Fish {
namespace {

using Events::EVT_READ_MAIL;

std::string heard;

// Deriving from Object lets an Ear own a listener: once it is destroyed, the bus no longer calls
// it.
struct Ear : Object {
    explicit Ear(char name) : name(name) {}
    void Hear(int id) { heard += Format("{0}{1} ", name, id); }
    void Fail() { throw Error("deaf"); }

    char name;
};

// Records how many values came, not what they were, so "read_mail:1" means one argument.
void HearAsScript(const std::string& name, const ValueList& args) { heard += Format("{0}:{1} ", name, args.size()); }

/// The bus and its switch outlive a test, so each test leaves them as it found them, however it ends.
struct CleanBus {
    CleanBus() { heard.clear(); }
    ~CleanBus() {
        // Runs in tests that added no script function too, so ignoring an unknown one must do no
        // harm.
        EventCenter::IgnoreCS("read_mail", &HearAsScript);
        Global::enableHandleEventException = true;
    }
};

TEST(EventCenter, CallsEachLivingListenerOnceInTheOrderOfItsLastListen) {
    const CleanBus clean;
    Ear a('a'), b('b'), c('c');
    auto gone = std::make_unique<Ear>('x');
    // a listens first and last; the second time moves it to the end instead of adding it twice,
    // which gives b, c, a. The Ear x is destroyed before the trigger and stays silent.
    for (Ear* ear : {&a, &b, gone.get(), &c, &a}) EventCenter::Listen(EVT_READ_MAIL, {ear, &Ear::Hear});
    gone.reset();
    EventCenter::Trigger(EVT_READ_MAIL, 1);
    EventCenter::Ignore(EVT_READ_MAIL, {&c, &Ear::Hear});
    // A listener is matched by object and method together: b listens with Hear, so this removes
    // nothing.
    EventCenter::Ignore(EVT_READ_MAIL, {&b, &Ear::Fail});
    EventCenter::Trigger("read_mail", {2});
    EXPECT_EQ(heard, "b1 c1 a1 b2 a2 ");
}

TEST(EventCenter, AFailingListenerEndsTheOwnListButNotTheScripts) {
    const CleanBus clean;
    Ear a('a'), b('b'), c('c');
    EventCenter::Listen(EVT_READ_MAIL, {&a, &Ear::Hear});
    EventCenter::Listen(EVT_READ_MAIL, {&b, &Ear::Fail});
    EventCenter::Listen(EVT_READ_MAIL, {&c, &Ear::Hear});
    EventCenter::ListenCS("read_mail", &HearAsScript);

    // While the switch is on, the error is logged. It keeps c from hearing the event, but the
    // script still does: "a1 read_mail:1".
    ExpectError("Crash report: read_mail: deaf");
    EventCenter::Trigger(EVT_READ_MAIL, 1);
    Global::enableHandleEventException = false;
    // With the switch off the error leaves Trigger, so neither c nor the script is reached and
    // just "a2" is added.
    EXPECT_THROW(EventCenter::Trigger(EVT_READ_MAIL, 2), Error);

    ExpectError("EventCenter exception: deaf");
    // In Update the failure is logged even with the switch off, and it ends the handling of its
    // own event alone: 4 still reaches a after 3 has failed.
    EventCenter::Post(EVT_READ_MAIL, 3);
    EventCenter::Post(EVT_READ_MAIL, 4);
    EventCenter::Update();
    EventCenter::Update();
    EXPECT_EQ(heard, "a1 read_mail:1 a2 a3 a4 ");
}

TEST(EventCenter, TwoNamesForOneEventMeetButABlankStillCounts) {
    const CleanBus clean;
    Ear quality('q');
    EventCenter::Listen(Events::SET_GRAPHIC_QUALITY, {&quality, &Ear::Hear});
    // Both constants stand for one event name, so the listener of the other constant hears this.
    EventCenter::Trigger(Events::SET_FPS_LEVEL, 2);

    const Object ear;
    // Names are compared without trimming: the constant's name has a blank that this one lacks, so
    // "trimmed" is not heard.
    EventCenter::Listen("hatch_show_book_tip", {&ear, [] { heard += "trimmed "; }});
    EventCenter::Listen(Events::HATCH_SHOW_BOOK_TIP, {&ear, [] { heard += "tip "; }});
    EventCenter::Trigger(Events::HATCH_SHOW_BOOK_TIP, 1, Vec3());
    EXPECT_EQ(heard, "q2 tip ");
}

TEST(EventCenter, ATriggerWalksTheListenersItBeganWithAndScriptsAloneAreHeard) {
    const CleanBus clean;
    Ear a('a'), b('b'), c('c');
    auto changer = std::make_unique<Object>();
    // Changes the list in the middle of a trigger. The first trigger still reaches b and not yet
    // c; the second reaches c and no longer b.
    EventCenter::Listen(EVT_READ_MAIL, {changer.get(), [&] {
                                            heard += "change ";
                                            EventCenter::Ignore(EVT_READ_MAIL, {&b, &Ear::Hear});
                                            EventCenter::Listen(EVT_READ_MAIL, {&c, &Ear::Hear});
                                        }});
    EventCenter::Listen(EVT_READ_MAIL, {&a, &Ear::Hear});
    EventCenter::Listen(EVT_READ_MAIL, {&b, &Ear::Hear});
    EventCenter::Trigger(EVT_READ_MAIL, 1);
    EXPECT_EQ(heard, "change a1 b1 ");
    heard.clear();
    EventCenter::Trigger(EVT_READ_MAIL, 2);
    EXPECT_EQ(heard, "change a2 c2 ");

    heard.clear();
    for (Ear* ear : {&a, &c}) EventCenter::Ignore(EVT_READ_MAIL, {ear, &Ear::Hear});
    changer.reset();
    // With its owners gone or ignored the event has no listener, and triggering it does nothing.
    EventCenter::Trigger(EVT_READ_MAIL, 3);
    EventCenter::ListenCS("read_mail", &HearAsScript);
    EventCenter::Trigger(EVT_READ_MAIL, 4);
    EXPECT_EQ(heard, "read_mail:1 ");
}

TEST(EventCenter, PostsFromThreadsArriveOnceInOrderAndNeverInTheirOwnFrame) {
    constexpr int kCount = 2000;
    const CleanBus clean;
    std::vector<int> received;
    const Ear owner('r');  // Ends the listener with the test, which owns what it writes to.
    EventCenter::Listen(EVT_READ_MAIL, {&owner, [&](int id) { received.push_back(id); }});
    EventCenter::Post(EVT_READ_MAIL, 0);
    // The first Update after a Post doesn't deliver it; the second one does.
    EventCenter::Update();
    EXPECT_TRUE(received.empty());

    std::thread poster([] {
        for (int id = 1; id < kCount; ++id) EventCenter::Post(EVT_READ_MAIL, id);
    });
    // Updates run here while the other thread is still posting, so queueing and delivery overlap.
    for (int frame = 0; frame < 100; ++frame) EventCenter::Update();
    poster.join();
    // Once the poster has finished, two updates are needed to bring out the last posts. The result
    // must be 0 to 1999 in order, with none lost or doubled.
    EventCenter::Update();
    EventCenter::Update();
    std::vector<int> expected(kCount);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(received, expected);
}

}  // namespace
}  // namespace Fish
