#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "host/foundation/debug/debug_console.h"

namespace engine {
class Text;
}

namespace Host {

/// Turns the errors of the log, and the exceptions that end the program, into a name, a reason and a compact stack,
/// drops those that are known to be harmless or that the fish game raised, and hands the rest to a callback. The log
/// and the end of the program may call it from any thread.
class ErrorCatch {
public:
    using ReportCallback =
        std::function<void(const std::string& name, const std::string& reason, const std::string& stackTrace)>;

    static void RegisterExceptionHandler();
    /// Also forgets the callback.
    static void UnregisterExceptionHandler();
    static void SetCallback(ReportCallback callback);
    /// Puts the uncaught-exception report back in front of a handler that was installed after it.
    static void KeepUncaughtHandlerFirst();

    /// One line of the log. Only errors, asserts and exceptions count.
    static void OnLogCallback(std::string_view condition, std::string_view stackTrace, LogType type);
    /// Parses a log line into name and reason, then reports it. An empty `name` is taken from the line.
    static void HandleException(LogType logLevel, std::string_view name, std::string_view message,
                                std::string stackTrace);
    /// An exception that nothing caught. Only the program's general `Error` counts; its more specific kinds, and those
    /// of the libraries, are left to the crash reporter.
    static void OnUncaughtException(const std::exception_ptr& exception);
    /// Names the exception by its type, and gives its text, and `message` after "***" when there is one.
    static void HandleException(const std::exception& exception, std::string_view message);
    /// Compacts the stack, logs the error and filters it.
    static void ReportException(std::string_view name, std::string_view reason, std::string stackTrace);
    /// The filter before the callback.
    static void ReportExceptionEx(const std::string& name, const std::string& message, const std::string& stackTrace);
};

/// In debug mode, shows the first error of a run over the whole screen, until it is closed. Its boxes react to a
/// touch wherever they are, shown or not.
class ErrorCatchPanelBehaviour final : public Component {
public:
    static void Describe(Class<ErrorCatchPanelBehaviour>& c);

    /// Does nothing outside debug mode.
    static void Init();
    /// Stops catching errors, and hides the panel.
    static void Close();
    /// The error that is shown; empty when there is none.
    static std::string errorInfo();
    static bool showConsole();

    /// Hides the panel and makes room for the next error.
    void OnClose();

    Ref<Node> area, closeButton, upButton, downButton, viewport, content;
    Ref<Text> label;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    HeldScroll scroll_;
    std::string shownError_;
};

}  // namespace Host
