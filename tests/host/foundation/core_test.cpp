#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/base/wall_clock.h"
#include "engine/scene/frame.h"
#include "engine/script/lua_state.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "host/foundation/configs.h"
#include "host/foundation/core/event_mgr.h"
#include "host/foundation/core/notification.h"
#include "host/foundation/core/pools.h"
#include "host/foundation/core/state_machine.h"
#include "host/foundation/core/stop_watch.h"
#include "host/foundation/core/timer.h"
#include "host/foundation/host_context.h"
#include "host/foundation/register_foundation.h"
#include "tests/support/expected_errors.h"
#include "tests/support/restoring.h"
#include "tests/support/stage.h"

using namespace Host;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

namespace Host::Sample {
class Service : public MonoSingleton<Service> {};
}  // namespace Host::Sample

namespace {

class HostCore : public StageTest {
protected:
    HostCore() { RegisterFoundation(); }
    ~HostCore() override { ShutdownFoundation(); }

    /// A handler that notes its name and what it is given.
    template <class... Arg>
    Callback<Arg...> Note(std::string name) {
        return {kNoOwner, [this, name](const Arg&... arg) { heard.push_back((name + ... + ToText(arg))); }};
    }

    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    /// The steps of 0.4 s, counted from 1, in which something was heard.
    std::vector<int> StepsHeard(int steps) {
        std::vector<int> loud;
        for (int step = 1; step <= steps; ++step) {
            Frame::Step(0.4f);
            if (!TakeHeard().empty()) loud.push_back(step);
        }
        return loud;
    }

    std::vector<std::string> heard;
};

/// A state that writes down its steps.
struct NotedState : State<Object> {
    NotedState(std::string name, std::vector<std::string>& steps) : name(std::move(name)), steps(steps) {}

    bool PreEnterCheck(const Value&) override { return accepts; }
    void Update() override { steps.push_back("update " + name); }
    void OnExit(const Value&) override { steps.push_back("exit " + name); }
    void OnEnter(const Value&) override {
        steps.push_back("enter " + name);
        if (movesOnTo) fsm->ChangeState(movesOnTo);
    }

    std::string name;
    std::vector<std::string>& steps;
    bool accepts = true;
    int movesOnTo = 0;
};

}  // namespace

TEST_F(HostCore, AMonoSingletonIsFoundOrMadeAndSurvivesScenes) {
    Ref<Sample::Service> placed = Node::Create("placed")->Add<Sample::Service>();
    EXPECT_EQ(Sample::Service::Instance(), placed);
    EXPECT_FALSE(Sample::Service::TF());
    placed->Destory();
    Run(kFrame);

    Ref<Sample::Service> made = Sample::Service::Instance();
    Scene::Unload();
    EXPECT_EQ(made->GetNode()->Name(), "Host.Sample.Service_(singleton)");
    EXPECT_EQ(Sample::Service::TF(), made->GetNode());
}

TEST_F(HostCore, APoolNeverHandsOneElementToTwoUsers) {
    QDebug::IsOutputConsole = true;
    ExpectError("already released to pool");
    auto first = ListPool<int>::Get(), second = ListPool<int>::Get();
    first->push_back(1);
    for (const auto& list : {first, second, first}) ListPool<int>::Release(list);
    EXPECT_EQ(ListPool<int>::Get(), second);
    EXPECT_EQ(ListPool<int>::Get(), first);
    EXPECT_NE(ListPool<int>::Get(), first);
    EXPECT_THAT(*first, IsEmpty());
}

namespace Host::Sample {
struct Plain : Singleton<Plain> {};
struct Record {
    int value = 0;
};
}  // namespace Host::Sample

TEST_F(HostCore, SingletonsAndRecordPoolsKeepTheirOwnRules) {
    Ref<Sample::Plain> first = Sample::Plain::Instance();
    EXPECT_EQ(Sample::Plain::Instance(), first);
    first->Destory();
    EXPECT_NE(Sample::Plain::Instance(), first);

    StObjectPool<Sample::Record>::Clear();
    auto record = StObjectPool<Sample::Record>::Get();
    record->value = 7;
    Sample::Record* kept = record.get();
    StObjectPool<Sample::Record>::Free(nullptr);
    StObjectPool<Sample::Record>::Free(std::move(record));
    auto again = StObjectPool<Sample::Record>::Get();
    EXPECT_EQ(again.get(), kept);
    EXPECT_EQ(again->value, 7) << "whoever frees a record cleans it";
    EXPECT_NE(StObjectPool<Sample::Record>::Get().get(), kept);

    EXPECT_EQ(ReorderableArray<int>(5).Count(), 0);
    ThreadSafeList<int> list;
    EXPECT_FALSE(list.Contains(1));
    list.Add(1);  // The read above left the lock free.
    EXPECT_EQ(list.Count(), 1);
}

TEST(HostListThreads, WritersAndReadersShareAList) {
    ThreadSafeList<int> list;
    {
        std::jthread writer([&] {
            for (int i = 0; i < 500; ++i) list.Insert(0, i);
        });
        while (!list.Contains(499)) EXPECT_TRUE(std::ranges::is_sorted(list.GetEnumerator(), std::greater()));
    }
    EXPECT_TRUE(list.Remove(499));
    EXPECT_EQ(list.Get(0), 498);
    EXPECT_THROW(list.RemoveAt(list.Count()), Error);
}

TEST_F(HostCore, StatesChangeInOrderAndANestedChangeCompletesFirst) {
    QDebug::IsOutputConsole = true;
    Object owner;
    StateMachine<Object> machine(&owner);
    std::vector<std::shared_ptr<NotedState>> states;
    for (const char* name : {"1", "2", "3"})
        machine.RegistState(states.emplace_back(std::make_shared<NotedState>(name, heard)), ParseInt(name));
    machine.stateChangeEvent.Add({kNoOwner, [&](const auto& entered, const auto&, const auto&) {
                                      heard.push_back("now " + static_cast<NotedState&>(*entered).name);
                                  }});
    machine.stateEvent.Add(Note<int>("event "));
    EXPECT_FALSE(machine.IsInState(1));
    machine.ChangeState(1);
    states[1]->movesOnTo = 3;
    machine.ChangeState(2);
    EXPECT_THAT(TakeHeard(),
                ElementsAre("enter 1", "now 1", "exit 1", "enter 2", "exit 2", "enter 3", "now 3", "now 3"));

    ExpectError("Try to change to unregisted state [9]");
    ExpectError("] Failed");
    states[0]->accepts = false;
    machine.ChangeState(9);
    machine.ChangeState(1);
    machine.FrameUpdate();
    states[0]->DispatchEvent(5);
    machine.ResetState();
    machine.ResetState();
    EXPECT_THAT(TakeHeard(), ElementsAre("update 3", "event 5", "exit 3"));
}

TEST_F(HostCore, AStateMayFollowItselfAndTheMachineCanGoBack) {
    Object owner;
    StateMachine<Object> machine(&owner);
    auto one = std::make_shared<NotedState>("1", heard), two = std::make_shared<NotedState>("2", heard);
    machine.RegistState(one, 1);
    machine.RegistState(two, 2);
    int changes = 0;
    machine.stateChangeEvent.Add({kNoOwner, [&](const auto& entered, const auto& left, const auto&) {
                                      ++changes;
                                      heard.push_back(Format("{0} from {1}", entered ? "some" : "none",
                                                             left ? static_cast<NotedState&>(*left).name : "none"));
                                  }});
    machine.ChangeState(1);
    machine.ChangeState(1);
    EXPECT_EQ(machine.PreviouState(), one);
    EXPECT_TRUE(machine.IsInState(1));
    EXPECT_TRUE(machine.IsInState(2)) << "both states are of one class";
    machine.ChangeState(2);
    machine.revertToPreviouState();
    EXPECT_EQ(machine.CurrentState(), one);
    EXPECT_THAT(TakeHeard(), ElementsAre("enter 1", "some from none", "exit 1", "enter 1", "some from 1", "exit 1",
                                         "enter 2", "some from 1", "exit 2", "enter 1", "some from 2"));
    machine.ResetState();
    EXPECT_EQ(changes, 4) << "resetting tells nobody";
    EXPECT_FALSE(machine.IsInState(1));

    // The replaced state still reaches the machine's listeners.
    machine.stateEvent.Add(Note<int>("event "));
    machine.RegistState(std::make_shared<NotedState>("3", heard), 1);
    one->DispatchEvent(4);
    EXPECT_THAT(TakeHeard(), ElementsAre("exit 1", "event 4"));
}

TEST_F(HostCore, ANumberReachesEveryNumberHandlerAndAnObjectOnlyOne) {
    Ref<EventMgr> bus = EventMgr::Instance();
    auto none = Note<>("none");
    bus->Register(1, none);
    bus->Register(1, Note<double>("double "));
    bus->Register(1, Note<int>("int "));
    bus->SendEvent(1, -2.9);
    bus->SendEvent(1, 7);
    bus->SendEvent(1, Value(3));
    bus->SendEvent(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("double -2.9", "int -2", "int 7", "double 7", "int 3", "none"));
    EXPECT_THROW(bus->SendEvent(1, Value("text")), Error);

    bus->Unregister(1, none);  // The last of its group takes the others along.
    bus->SendEvent(1, 7);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(HostCore, TimerEventsRepeatUntilUsedUpOrUnregistered) {
    Ref<EventMgr> bus = EventMgr::Instance();
    auto handler = Note<int>("");
    bus->Register(1, handler);
    bus->SendTimerEvent(1, 5, 1.f, 3);
    EXPECT_THAT(StepsHeard(13), ElementsAre(3, 6, 9));

    bus->SendTimerHandlerEvent(1, Note<double>(""), 2, 0.f, EventMgr::kEndless);
    EXPECT_THAT(StepsHeard(2), ElementsAre(1, 2));
    bus->Unregister(1, handler);
    EXPECT_THAT(StepsHeard(2), IsEmpty());

    bus->SendTimerHandlerEvent(
        2, [] { EventMgr::Instance()->Cleanup(); }, 0.f, EventMgr::kEndless);
    bus->SendTimerHandlerEvent(2, Note<>("dropped"), 0.f, 1);
    EXPECT_THAT(StepsHeard(2), IsEmpty());
}

TEST_F(HostCore, NotificationsGoWithTheirOwners) {
    Ref<Notification> bus = Notification::Instance();
    Object a, b, stranger;
    auto shared = Note<std::string>("shared ");
    bus->RegisterEvent("tide", Note<std::string>("ownerless "), {});
    bus->RegisterEvent("tide", {&a, [&] { bus->RemoveAllEvent(&a); }}, &a);
    bus->RegisterEvent("tide", shared, &a);
    bus->RegisterEvent("tide", shared, &b);
    bus->TriggerEvent("tide", "1");
    bus->TriggerEvent("tide", "2");
    bus->RemoveEvent("tide", shared, &stranger);
    bus->TriggerEvent("tide", "3");
    EXPECT_THAT(heard, ElementsAre("shared 1", "shared 1", "shared 2"));
}

TEST_F(HostCore, ScriptsReachTheFoundation) {
    const Restoring reported{Configs::strClientId};
    HostContext::inst.userId = [] { return 0; };  // Nobody has logged in.
    LuaState lua;
    lua.BindClasses();
    ValueList results = lua.DoString(R"(
        local heard, window, other = "", {}, {}
        local bus = Notification.Instance
        bus:RegisterEvent("tide", function(text) heard = heard .. "w" .. text end, window)
        bus:RegisterEvent("tide", function(text) heard = heard .. "o" .. text end, other)
        bus:TriggerEvent("tide", "1")
        bus:RemoveAllEvent(window)
        bus:TriggerEvent("tide", "2")
        Configs.strClientId = "reported"
        DataStorage.SaveBool(DataStorage.AGREELOGIN, true)
        assert(DataStorage.GetBool("AGREELOGIN", false) and Util.Random(1, 1) == 1 and Configs.VERSION == "2.7")
        assert(Util.GetModelExists("playMV") and Util.isABMode() and not Util.IsRec() and Util.GetPlatform() == "android")
        assert(#PinYinConverter.Match({"goldfish", "Fish"}, "fish") == 1 and Util.JudgmentModel() == 0)
        return heard, JsonRequestData.New("buy", {gameId = 5}):GetReqCMDStr()
    )",
                                     "test");
    EXPECT_EQ(results.at(0).AsText(), "w1o1o2");
    EXPECT_EQ(results.at(1).AsText(),
              R"({"cmd":"buy","vid":"2.7","params":{"gameId":5,"userId":0,"clientId":"reported"}})");
}

TEST_F(HostCore, TimersCountTheirFiringsAndWaitsCanBeCancelled) {
    TimerCallBack note = ToDynamic(Note<>("fired"));
    Timer::AddTimer(1, false, 2, "twice", note);
    EXPECT_THAT(StepsHeard(10), ElementsAre(3, 6));
    EXPECT_THROW(Timer::GetTimer("twice"), Error);

    for (int i = 0; i < 2; ++i) Timer::CallBackOfIntervalTimer(1, {.timerName = "window"}, note);
    Timer::DelayCallBack(1.5f, {kNoOwner, [] { Timer::DestroyTimer("window", true); }});
    EXPECT_THAT(StepsHeard(10), ElementsAre(3, 4));

    RoutineHandle cancelled = WaitTimeManager::WaitTime(0.3f, Note<>("cancelled"));
    WaitTimeManager::WaitTime(0.7f, Note<>("kept"));
    WaitTimeManager::CancelWait(cancelled);
    Scene::Unload();
    EXPECT_THAT(StepsHeard(4), ElementsAre(2));
}

TEST_F(HostCore, TheLogFileIsWrittenOnFlushWhenLargeAndAtExit) {
    const auto file = Files::DataDir() / "log.txt";
    Files::Write(file, "earlier today\n");
    WallClock::Freeze(*Files::CreationTime(file) * 1000);
    std::string time = WallClock::Now().ToString("[HH:mm:ss.fff]");
    QDebug::Init();
    QDebug::Log("lost while the console is off");
    QDebug::Log(static_cast<CATEGORY>(9), "token=abc", true);
    QDebug::IsOutputConsole = true;
    QDebug::Log("fish ", 7);
    EXPECT_EQ(Files::Read(file), "earlier today\n");
    QDebug::FlushLog();
    EXPECT_EQ(Files::Read(file), Format("earlier today\n[INFO]{0}fish 7\n{0}[9]token=***\n\n", time));

    QDebug::IsOutputConsole = false;
    for (int i = 0; i < 30; ++i) QDebug::Log(CATEGORY::DATA, std::string(10000, '~'), true);
    EXPECT_GT(Files::Read(file).size(), 100000u);
    Log::Info("last words");
    QDebug::Destroy();
    EXPECT_THAT(Files::Read(file), HasSubstr("last words\n"));

    WallClock::Advance(2 * kSecondsPerDay);
    QDebug::Init();
    EXPECT_EQ(Files::Read(file), "");
}

TEST_F(HostCore, TheStopWatchShowsItsOuterSections) {
    RealTime::Freeze();
    Ref<StopWatchManager> watch = StopWatchManager::Instance();
    for (int run = 0; run < 2; ++run) {
        watch->Start("load");
        watch->Start("inner");
        RealTime::Advance(0.25);
        watch->Stop();
    }
    Ref<Node> view = StopWatchView::Instance()->GetNode();
    view->FindDescendant("show")->Get<Button>()->onClick.Emit();
    Run(kFrame);
    Shoot("stop_watch");
    EXPECT_EQ(view->FindDescendant("area")->GetInChildren<Text>()->text, "\nload  ==>  num=2,time=500");
}
