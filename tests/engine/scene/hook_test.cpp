#include "engine/scene/hook.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "tests/support/expected_errors.h"

using namespace engine;

namespace {

struct Context {
    Hook<int(int)> twice{"HookTest.twice", [](int value) { return value * 2; }};
    Hook<void(const std::string&)> told{"HookTest.told"};
};

std::vector<std::string> UnsetNames() {
    std::vector<std::string> names;
    for (const HookBase::UnsetHook& hook : HookBase::Unset())
        if (hook.name.starts_with("HookTest."))
            names.push_back(hook.name + (hook.waitingFor.empty() ? "" : " for " + hook.waitingFor));
    return names;
}

// An unset hook still answers harmlessly, but says so with its name; the one that is set is no longer listed.
TEST(Hook, AnUnsetHookLogsItsNameAndGivesItsFallback) {
    Context context;
    ExpectError("The hook HookTest.twice was called, but nothing set it");
    ExpectError("The hook HookTest.told was called, but nothing set it");
    EXPECT_EQ(context.twice(4), 8);
    context.told("nobody hears");
    EXPECT_FALSE(context.twice);
    EXPECT_THAT(UnsetNames(), testing::ElementsAre("HookTest.twice", "HookTest.told"));

    context.twice = [](int value) { return value + 1; };
    EXPECT_EQ(context.twice(4), 5);
    EXPECT_TRUE(context.twice.IsSet());
    EXPECT_THAT(UnsetNames(), testing::ElementsAre("HookTest.told"));
    EXPECT_EQ(std::ranges::count(HookBase::Names(), "HookTest.twice"), 1) << "all hooks are named, set or not";
    context.twice = nullptr;
    EXPECT_THAT(UnsetNames(), testing::ElementsAre("HookTest.twice", "HookTest.told"));
}

// A hook that waits for a feature is quiet, and is listed with it.
TEST(Hook, AWaitingHookIsQuietAndListedWithWhatItWaitsFor) {
    Context context;
    context.told.WaitFor("the shop");
    context.told("quiet");
    EXPECT_THAT(LoggedLines(LogLevel::Error), testing::IsEmpty());
    EXPECT_THAT(UnsetNames(), testing::ElementsAre("HookTest.twice", "HookTest.told for the shop"));
}

// A copy of a context (a test's saved one) is not listed, and putting it back restores what was set.
TEST(Hook, ACopyIsNotListedTwiceAndRestoresTheOriginal) {
    Context context;
    const Context saved = context;
    context.twice = [](int) { return 0; };
    EXPECT_THAT(UnsetNames(), testing::ElementsAre("HookTest.told"));
    context = saved;
    EXPECT_FALSE(context.twice);
    EXPECT_THAT(UnsetNames(), testing::ElementsAre("HookTest.twice", "HookTest.told"));
}

// A callback's hook is set, and skipped without an error once the callback's owner has gone.
TEST(Hook, ACallbackIsSkippedOnceItsOwnerHasGone) {
    Context context;
    std::vector<std::string> heard;
    {
        Object owner;
        context.told = {&owner, [&](const std::string& text) { heard.push_back(text); }};
        context.told("one");
    }
    context.told("two");
    EXPECT_TRUE(context.told.IsSet());
    EXPECT_THAT(heard, testing::ElementsAre("one"));
}

}  // namespace
