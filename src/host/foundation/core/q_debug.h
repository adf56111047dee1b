#pragma once

#include <atomic>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/callback.h"
#include "host/foundation/prelude.h"

namespace Host {

enum class CATEGORY { INFO = 1, NETWORK, LOADER, CONFIG, DATA, SCENE, WARNING, LANG, ERROR = 1024 };

/// The hall's log. Its lines reach the engine's log only while `IsOutputConsole` is on. From `Init` on, everything
/// that the main thread writes to the engine's log is gathered for the daily file "log.txt".
class QDebug {
public:
    static inline std::atomic<bool> IsOutputConsole = false;
    static inline std::atomic<bool> IsOutputFile = true;
    /// The on-screen console; it is handed every line that is gathered.
    static inline Callback<std::string, LogLevel> debugConsole;

    /// On the main thread.
    static bool Init();
    /// Opens the file, afresh when it was begun on another day of the month.
    static void ResetLog();
    /// Appends the gathered lines to the file. It also happens by itself when they have grown large.
    static void FlushLog();
    /// Flushes and closes the file.
    static void Destroy();
    /// The data folder, with a closing slash.
    static std::string GetPersistentPath();
    static bool IsOutputCategory(CATEGORY category);

    /// With `isAsync`, from any thread, and the line reaches the file even while the console is off.
    static void Log(CATEGORY category, std::string_view msg, bool isAsync = false);
    /// Joins the parts and logs them as INFO.
    template <class... Parts>
    static void Log(std::string_view first, const Parts&... rest) {
        Log(CATEGORY::INFO, (std::string(first) + ... + ToText(rest)));
    }
    static void Error(std::string_view msg, bool isAsync = false) { Log(CATEGORY::ERROR, msg, isAsync); }

    // These write only while the console is on.
    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        if constexpr (sizeof...(args) == 0)
            Log(CATEGORY::INFO, format);
        else if (IsOutputConsole)
            engine::Log::Info(format, args...);
    }
    template <class... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        if constexpr (sizeof...(args) == 0)
            Log(CATEGORY::WARNING, format);
        else if (IsOutputConsole)
            engine::Log::Warning(format, args...);
    }
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        if (IsOutputConsole) Error(FormatMessage(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...}));
    }
    static void LogObject(const FormatArg& message);

    static void Assert(bool condition, std::string_view message);
};

}  // namespace Host
