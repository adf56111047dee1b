#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/base/text.h"
#include "engine/net/tcp.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "host/foundation/configs.h"
#include "host/foundation/core/q_debug.h"
#include "host/foundation/debug/debug_console.h"
#include "host/foundation/debug/error_panel.h"
#include "host/foundation/register_foundation.h"
#include "host/foundation/util/util.h"
#include "tests/support/expected_errors.h"
#include "tests/support/journey.h"

using namespace Host;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

namespace {

/// The debug overlays on an empty screen, with a camera.
class DebugOverlays : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        RegisterFoundation();
        Template::Parse({"camera.yaml", "camera", "tag: MainCamera\nposition: [0, 0, -10]\nCamera: {}"})->Instantiate();
    }
    void TearDown() override {
        ErrorCatch::UnregisterExceptionHandler();
        DebugConsole::isLog = false;
        Journey::TearDown();
        ShutdownFoundation();
    }

    static bool Shown(const char* path) { return IsShown(path); }
};

struct Wrapped {
    int perLine;
    std::string line;
    int lines;
    std::vector<size_t> breaks;  // In the unbroken line.
};

}  // namespace

TEST(DebugConsole, WrapsLinesAndCountsThem) {
    const std::vector<Wrapped> cases{
        {50, std::string(120, 'x'), 3, {50, 98}},
        {50, std::string(49, 'x'), 1, {}},
        {50, std::string(50, 'x'), 2, {50}},
        {4, "鱼鱼鱼鱼鱼", 2, {4}},
        {50, "", 0, {}},
    };
    for (const Wrapped& wrapped : cases) {
        DebugConsole::perCharCountInLine = wrapped.perLine;
        std::string shown;
        EXPECT_EQ(DebugConsole::CountLine(wrapped.line, shown), wrapped.lines) << wrapped.line;
        std::u32string expected = DecodeUtf8(wrapped.line);
        for (size_t at : std::vector(wrapped.breaks.rbegin(), wrapped.breaks.rend())) expected.insert(at, U"\r\n");
        EXPECT_EQ(shown, EncodeUtf8(expected));
    }
}

TEST(DebugConsole, RecordsOnlyOnceStartedAndColoursByKind) {
    DebugConsole::Clear();
    DebugConsole::perCharCountInLine = 50;
    DebugConsole::isLog = false;
    DebugConsole::LogSwitch();
    DebugConsole::Log("lost", LogType::Log);
    EXPECT_EQ(DebugConsole::lineHeight, 0);
    EXPECT_FALSE(DebugConsole::LogSwitch());

    DebugConsole::isLog = true;
    DebugConsole::Log("aaaaaaaaaa\r\nbbbbbbbbbb", LogType::Warning);
    EXPECT_EQ(DebugConsole::lineHeight, 4);
    DebugConsole::Log("broken", LogType::Error);
    EXPECT_EQ(DebugConsole::lineHeight, 5);
    EXPECT_TRUE(DebugConsole::LogSwitch());
    EXPECT_FALSE(DebugConsole::LogSwitch());
    EXPECT_THAT(DebugConsole::ConsoleLogInfo(),
                testing::MatchesRegex("<color=#FFD700>\\[..:..:..\\] aaaaaaaaaa\r\nbbbbbbbbbb\r\n</color>"
                                      "<color=#FF0000>\\[..:..:..\\] broken\r\n</color>"));
    DebugConsole::isLog = false;
}

struct Caught {
    LogType type;
    std::string line;
    std::string name, reason;
    std::string stack;  // Empty when it is dropped.
};

TEST(ErrorCatch, NamesErrorsAndDropsTheHarmlessOnes) {
    const std::vector<Caught> cases{
        {LogType::Error, "Unhandled Exception: System.IO.IOException: disk full at A.B () at C.D (int x)",
         "IOException", "disk full", "A.B ()\nC.D (int x)\n"},
        {LogType::Exception, "NullReferenceException: Object reference not set", "NullReferenceException",
         "Object reference not set", "Empty"},
        {LogType::Error, "hall socket: connection refused", "KernoError", "hall socket: connection refused", "Empty"},
        {LogType::Assert, "x > 0", "KernoAssert", "x > 0", "Empty"},
        {LogType::Error,
         "Unhandled Exception: LuaScriptException: hall.lua:3: nil value stack traceback: [C]: in ? [lua] main",
         "LuaScriptException", "hall.lua:3: nil value ", "[C]. in ?\n[lua] main\n"},
        {LogType::Warning, "only a warning", "", "", ""},
        {LogType::Log, "only a line", "", "", ""},
        {LogType::Error, "Material doesn't have a texture property '_MainTex' here", "", "", ""},
        {LogType::Error, "Unhandled Exception: System.Exception: boom at Fish.GameView.Update ()", "", "", ""},
        {LogType::Error, "Crash report: unhandled exception", "", "", ""},
    };
    ErrorCatch::RegisterExceptionHandler();
    for (const Caught& caught : cases) {
        std::vector<std::string> reported;
        ErrorCatch::SetCallback([&](const std::string& name, const std::string& reason, const std::string& stack) {
            reported = {name, reason, stack};
        });
        ErrorCatch::OnLogCallback(caught.line, "", caught.type);
        if (caught.stack.empty())
            EXPECT_THAT(reported, IsEmpty()) << caught.line;
        else
            EXPECT_THAT(reported, ElementsAre(caught.name, caught.reason, caught.stack)) << caught.line;
    }
    ErrorCatch::UnregisterExceptionHandler();
    std::vector<std::string> after;
    ErrorCatch::SetCallback([&](const std::string& name, const std::string&, const std::string&) { after = {name}; });
    ErrorCatch::OnLogCallback("too late", "", LogType::Error);
    EXPECT_THAT(after, IsEmpty());
}

TEST(ErrorCatch, CompactsTheStackAndCutsPathsToTheAssets) {
    std::vector<std::string> reported;
    ErrorCatch::RegisterExceptionHandler();
    ErrorCatch::SetCallback([&](const std::string& name, const std::string& reason, const std::string& stack) {
        reported = {name, reason, stack};
    });
    ErrorCatch::ReportException("IOException", "disk full",
                                "  Hall.Save:Write (at C:/game/Assets/Scripts/Save.cs:12)\n\n"
                                "System.Collections.Generic.List.Add\nHall.Save..ctor ()\nHall.Main:Run ()\n");
    EXPECT_THAT(reported, ElementsAre("IOException", "disk full",
                                      "Hall.Save.Write (at /Assets/Scripts/Save.cs:12)\nHall.Main.Run ()\n"));
    ErrorCatch::UnregisterExceptionHandler();
}

// Only the program's general error is named by the uncaught path; more specific kinds are the crash reporter's.
TEST(ErrorCatch, ReportsAnUncaughtErrorByItsTypeAndLeavesOtherKindsAlone) {
    struct Thrown {
        std::exception_ptr exception;
        std::vector<std::string> reported;
    };
    const Thrown cases[] = {
        {std::make_exception_ptr(Error("disk full")), {"Error", "disk full", "Empty"}},
        {std::make_exception_ptr(SocketError(SocketError::Reason::Broken, "gone")), {}},
        {std::make_exception_ptr(std::out_of_range("index 3")), {}},
        {std::make_exception_ptr(42), {}},
        {nullptr, {}},
    };
    AllowError("");
    ErrorCatch::RegisterExceptionHandler();
    for (const Thrown& thrown : cases) {
        std::vector<std::string> reported;
        ErrorCatch::SetCallback([&](const std::string& name, const std::string& reason, const std::string& stack) {
            reported = {name, reason, stack};
        });
        ErrorCatch::OnUncaughtException(thrown.exception);
        EXPECT_EQ(reported, thrown.reported) << &thrown - cases;
    }
    EXPECT_TRUE(WasLogged("ErrorCatch: Failed to report uncaught exception")) << "a type that cannot be told";

    std::vector<std::string> reported;
    ErrorCatch::SetCallback(
        [&](const std::string&, const std::string& reason, const std::string&) { reported = {reason}; });
    ErrorCatch::HandleException(Error("disk full"), "while saving");
    EXPECT_THAT(reported, ElementsAre("disk full\n***while saving"));
    ErrorCatch::UnregisterExceptionHandler();
    ErrorCatch::OnUncaughtException(std::make_exception_ptr(Error("too late")));
    EXPECT_THAT(reported, ElementsAre("disk full\n***while saving"));
}

// Also when a crash reporter has put its own handler in place since.
TEST(ErrorCatchDeathTest, AnErrorThatEndsTheProgramIsReportedFirst) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            ErrorCatch::RegisterExceptionHandler();
            ErrorCatch::SetCallback([](const std::string& name, const std::string& reason, const std::string&) {
                std::fprintf(stderr, "shown: %s %s\n", name.c_str(), reason.c_str());
            });
            std::set_terminate([] {
                std::fputs("the crash reporter ends it\n", stderr);
                std::abort();
            });
            ErrorCatch::KeepUncaughtHandlerFirst();
            std::thread([] { throw Error("disk full"); }).join();
        },
        "shown: Error disk full\n(.|\n)*the crash reporter ends it");
}

TEST_F(DebugOverlays, TheErrorPanelShowsTheFirstErrorUntilClosed) {
    Configs::IsOutputConsole = false;
    ErrorCatchPanelBehaviour::Init();
    EXPECT_FALSE(Scene::FindComponent<ErrorCatchPanelBehaviour>());

    Configs::IsOutputConsole = true;
    ErrorCatchPanelBehaviour::Init();
    Scene::FindComponent<ErrorCatchPanelBehaviour>()->OnClose();  // An earlier run's error is not this one's.
    AllowError("");
    Log::Warning("a warning never shows");
    Step();
    EXPECT_FALSE(IsShown("closeButton"));
    Log::Error("Unhandled Exception: System.IO.IOException: disk full at Hall.Save.Write () at Hall.Main.Run ()");
    Log::Error("a second error waits for the first");
    WaitFor("closeButton");
    EXPECT_EQ(TextOf("errorText"), "IOException  disk full \nHall.Save.Write ()\nHall.Main.Run ()\n");
    Screenshot("error_panel");

    Press("closeButton");
    Step();
    EXPECT_FALSE(IsShown("closeButton"));
    EXPECT_EQ(ErrorCatchPanelBehaviour::errorInfo(), "");
    Log::Error("the next error");
    WaitForText("the next error");

    Util::SetDebugMode(false);
    Step();
    EXPECT_FALSE(IsShown("closeButton"));
    Configs::IsOutputConsole = false;
}

TEST_F(DebugOverlays, TheConsoleOpensScrollsAndClears) {
    Util::SetDebugMode(true);
    EXPECT_TRUE(QDebug::IsOutputConsole);
    EXPECT_TRUE(DebugConsole::isLog);
    QDebug::Init();
    for (int line = 1; line <= 60; ++line) Log::Info("line {0} of the console", line);
    EXPECT_FALSE(IsShown("closeButton"));
    EXPECT_GE(DebugConsole::lineHeight, 60);

    Press("debugButton");
    WaitFor("console/closeButton");
    EXPECT_FALSE(IsShown("debugButton"));
    EXPECT_FALSE(IsShown("gmTiles"));
    Step(2);
    Screenshot("debug_console");
    const Ref<Node> content = Find("console")->FindDescendant("content");
    const float end = content->AnchoredPosition().y;
    EXPECT_GT(end, 0) << "it scrolled to the last line";

    Hold("upButton");
    Step(10);
    FingerUp();
    EXPECT_LT(content->AnchoredPosition().y, end);
    const float held = content->AnchoredPosition().y;
    Log::Info("a new line while paused");
    Step(3);
    EXPECT_EQ(content->AnchoredPosition().y, held) << "holding up paused the scrolling to the end";

    Press("console/closeButton");
    Step();
    EXPECT_TRUE(IsShown("debugButton"));
    PressAt({Screen::Width() * 0.15f, Screen::Height() * 0.067f});  // Over the hidden clear box.
    EXPECT_GT(DebugConsole::lineHeight, 0);
    Press("debugButton");
    Step();
    EXPECT_EQ(DebugConsole::lineHeight, 0) << "the request to clear waited for the console";
    QDebug::Destroy();
    QDebug::IsOutputConsole = false;
}

TEST_F(DebugOverlays, TheTileViewShowsTheScriptsTiles) {
    Util::SetDebugMode(true);
    Util::gmPlayerTiles = R"([0, [11, 12], [21, 22, 23], ["东"]])";
    Press("gmTiles");
    WaitFor("closeGMButton");
    EXPECT_FALSE(IsShown("debugButton"));
    EXPECT_THAT(ShownTexts("tiles"), ElementsAre("Close", "11", "12", "21", "22", "23", "东"));
    Screenshot("debug_tiles");
    Press("closeGMButton");
    Step();
    EXPECT_TRUE(IsShown("debugButton"));
    EXPECT_TRUE(IsShown("gmTiles"));
    Util::gmPlayerTiles.clear();
    QDebug::IsOutputConsole = false;
}
