#pragma once

#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "host/foundation/debug/held_scroll.h"

namespace engine {
class Text;
}

namespace Host {

/// The kinds of log line, as the debug overlays colour and filter them.
enum class LogType { Error, Assert, Warning, Log, Exception };
LogType LogTypeOf(LogLevel level);
std::string_view NameOf(LogType type);

/// The log as the on-screen console shows it: time-stamped lines, wrapped to the screen and coloured by kind. It
/// records only once it has been started, and grows until it is cleared. Main thread only.
class DebugConsole {
public:
    /// Starts recording and puts the console's overlay on the screen, once.
    static void Init();
    static void Clear();
    static void Log(std::string_view message, LogType type);
    /// Breaks a line into display lines of `perCharCountInLine` characters, and counts them; 0 for the empty text.
    static int CountLine(std::string_view s, std::string& os);
    /// Whether a line came in since the last time it was asked.
    static bool LogSwitch();
    /// Rich text.
    static const std::string& ConsoleLogInfo() { return consoleLogInfo_; }

    static inline bool isLog = false;
    /// The display lines recorded since the last Clear.
    static inline int lineHeight = 0;
    static inline int perCharCountInLine = 50;

private:
    static inline std::string consoleLogInfo_;
    static inline bool openLogSwitch_ = false;
};

/// The console's overlay: a box in the corner opens the log over the whole screen, another one a view of the debug
/// tiles. Its boxes react to a touch wherever they are, shown or not; a request that cannot act yet waits until it can.
class DebugPanelBehaviour final : public Component {
public:
    static void Describe(Class<DebugPanelBehaviour>& c);

    bool showConsole = false, showGMTiles = false;
    /// One of the two views is open, so the boxes that open them are hidden.
    bool hideAll = false;
    // Requests that touches leave for the next pass.
    bool isDebug = false, isGM = false, isClose = false, isClear = false;
    bool isPauseAutoScroll = false, autoScrollToEnd = true;

    Ref<Node> debugButton, gmTiles, closeGMButton, console, tiles, closeButton, clearButton, upButton, downButton;
    Ref<Node> viewport, content;
    Ref<Text> logText;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void ReadTouches();
    void DrawTiles();
    void DrawConsole();
    void ShowTiles();

    HeldScroll scroll_;
    std::string shownTiles_;
    /// Of the console text that the label shows; the text only grows until it is cleared.
    size_t shownLength_ = 0;
};

}  // namespace Host
