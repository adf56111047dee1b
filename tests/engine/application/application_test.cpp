/*
 * Runs a whole application on posted window events and checks its frame pacing and the order in
 * which a component hears of focus, quitting and destruction.
 */
#include <chrono>

#include "engine/platform/raw_events.h"
#include "tests/support/stage.h"

using namespace engine;

namespace {

/// Notes what it is told, and closes the window in its fifth frame.
struct Witness : Component {
    void OnUpdate() override {
        if (++frames == 5) RawEvents::Post(RawQuit{});
    }
    void OnFocus(bool focused) override { heard->push_back(focused ? "focus" : "blur"); }
    void OnQuit() override { heard->push_back("quit"); }
    void OnDestroy() override { heard->push_back("destroy"); }

    int frames = 0;
    std::vector<std::string>* heard = nullptr;
};

TEST(Application, RunsNoFasterThanItsRateUntilTheWindowCloses) {
    std::vector<std::string> heard;
    {
        Application application;
        const Ref<Witness> witness = Node::Create("witness")->Add<Witness>();
        witness->heard = &heard;
        for (const bool focused : {true, false, true}) RawEvents::Post(RawFocus{focused});
        Application::targetFrameRate = 100;

        const auto start = std::chrono::steady_clock::now();
        application.Run();
        // Six frames at 100 per second have five gaps of 10 ms between them.
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
        // The quit posted during frame 5 is handled in frame 6, which still runs its update.
        EXPECT_EQ(witness->frames, 6);
    }
    // The first focus event brings no change and is not passed on. The list outlives the block
    // because "destroy" arrives while the application is torn down.
    EXPECT_EQ(heard, (std::vector<std::string>{"blur", "focus", "quit", "destroy"}));
}

}  // namespace
