/*
 * Checks the start of the game and the global object that runs it from frame to frame. StartGame
 * and InitHotScripts work through hooks in GameContext::inst, which the tests replace with lambdas
 * that record their calls. The global object pumps the network and then the events, and also
 * carries the routines of hot modules, so several tests unload the scene to see that this work
 * goes on.
 */
#include "plugin/core/global.h"

#include <gmock/gmock.h>

#include <map>

#include "engine/base/error.h"
#include "engine/patch/modules.h"
#include "engine/scene/scene.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/fps.h"
#include "plugin/core/game_context.h"
#include "plugin/core/message_keys.h"
#include "plugin/net/net_center.h"
#include "tests/support/expected_errors.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

class GlobalObject : public FishStage {
protected:
    // The hot modules that a test made go with it.
    ~GlobalObject() override { Modules::Shutdown(); }
};

TEST_F(GlobalObject, LoadsOnceButRetriesAFailedLoad) {
    std::string steps;
    bool broken = true;
    // Clears the mark of an earlier load, so that StartGame loads the scripts again.
    Global::loadLuaFlag = false;
    GameContext::inst.loadConfig = [&] { steps += "config "; };
    GameContext::inst.loadLua = [&] { steps += broken ? throw Error("no scripts") : "lua "; };
    GameContext::inst.startNetwork = [&] { steps += "net "; };
    // The load throws before anything is recorded, and the network isn't started. The second call
    // loads and starts the network, the third just starts it: "lua net net".
    EXPECT_THROW(Global::StartGame(), Error);
    broken = false;
    Global::StartGame();
    Global::StartGame();
    EXPECT_EQ(steps, "lua net net ");
}

TEST_F(GlobalObject, PumpsTheNetworkBeforeTheEventsAndOutlivesTheScene) {
    std::string steps;
    Scene::Unload();
    GameContext::inst.pumpNetwork = [&] {
        // Posted in the first frame alone, while steps is still empty. A post waits for the second
        // Update after it, so the event is heard in frame two, after that frame's "net". If events
        // were handled before the network, two frames would be too few.
        if (steps.empty()) EventCenter::Post(Events::LOGIN_FINISH);
        steps += "net ";
    };
    const Object ear;  // Ends the listener with the test, whose locals it writes to.
    EventCenter::Listen(Events::LOGIN_FINISH, {&ear, [&] { steps += "event "; }});
    Step(2);
    EXPECT_EQ(steps, "net net event ");

    Step(30);
    EXPECT_EQ(Global::inst()->Get<FPS>()->fps, "40.0/40.0");
}

// The routine has no end of its own, so it shares ownership of the counter, which stays valid even
// if the test's own pointer goes first.
Routine CountFrames(std::shared_ptr<int> frames) {
    for (;;) {
        ++*frames;
        co_await NextFrame();
    }
}

struct Counted : Module {
    void Update() override { ++updates; }
    int updates = 0;
};

TEST_F(GlobalObject, StartsTheHotScriptsOnItsOwnObjectAndLogsWhatTheyReport) {
    int starts = 0;
    bool enteredBefore = true;
    // When the hook says the fish game was entered before, InitHotScripts starts nothing.
    GameContext::inst.againEnterFish = [&] { return enteredBefore; };
    GameContext::inst.startHotScripts = [&] { ++starts; };
    Global::InitHotScripts();
    EXPECT_EQ(starts, 0);

    enteredBefore = false;
    Global::InitHotScripts();
    EXPECT_EQ(starts, 1);
    const Ref<Counted> module = Modules::Create<Counted>();
    // One call updates each living module once.
    Global::UpdateHotScripts();
    EXPECT_EQ(module->updates, 1);

    const auto routineFrames = std::make_shared<int>(0);
    Modules::StartRoutine(CountFrames(routineFrames));
    Scene::Unload();
    Step(3);
    EXPECT_GE(*routineFrames, 3) << "the routines run on the global object, which outlives every scene";

    // Comes before the Exception line, which is logged as an error that the test expects.
    ExpectError("a broken bundle");
    Modules::Log(Modules::LogLevel::Plain, "a plain line");
    Modules::Log(Modules::LogLevel::Warning, "a late host");
    Modules::Log(Modules::LogLevel::Exception, "a broken bundle");
    EXPECT_THAT(LoggedLines(LogLevel::Info), testing::Contains("a plain line"));
    EXPECT_THAT(LoggedLines(LogLevel::Warning), testing::Contains("a late host"));
    try {
        // An unknown level is refused with an Error whose text is the number itself.
        Global::HandlePatchFrameworkLog(4, "a level nobody knows");
        ADD_FAILURE() << "level 4 was taken";
    } catch (const Error& failure) {
        EXPECT_STREQ(failure.what(), "4");
    }
}

// The fish game starts again at each entry from the hall: its handlers listen once however often that is.
TEST_F(GlobalObject, StartingAgainAddsNoListener) {
    const std::vector<std::string> keys = NetCenter::ListenedKeys();
    // Guards the loop below, which would pass without checking anything if no key were listened
    // to.
    ASSERT_THAT(keys, testing::Contains(Messages::game_kr3d_prod_list));
    std::map<std::string, size_t> before;
    for (const std::string& key : keys) before[key] = NetCenter::CountListeners(key);
    Global::StartGame();
    Global::StartGame();
    // The keys are read afresh: one that appeared since then has no entry in before, counts as 0
    // there and fails the comparison.
    for (const std::string& key : NetCenter::ListenedKeys())
        EXPECT_EQ(NetCenter::CountListeners(key), before[key]) << key;
}

}  // namespace
}  // namespace Fish
