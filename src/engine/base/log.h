#pragma once

#include <functional>

#include "engine/base/format.h"

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// The program's log; any thread may write. A pattern without arguments is logged as it stands, and every line has
/// its credentials masked.
class Log {
public:
    using Listener = std::function<void(LogLevel level, const std::string& message)>;

    template <class... Args>
    static void Debug(std::string_view pattern, const Args&... args) {
        Write(LogLevel::Debug, pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
    }
    template <class... Args>
    static void Info(std::string_view pattern, const Args&... args) {
        Write(LogLevel::Info, pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
    }
    template <class... Args>
    static void Warning(std::string_view pattern, const Args&... args) {
        Write(LogLevel::Warning, pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
    }
    template <class... Args>
    static void Error(std::string_view pattern, const Args&... args) {
        Write(LogLevel::Error, pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
    }
    static void Write(LogLevel level, std::string_view pattern, std::span<const FormatArg> args = {});

    /// Lines below this level (at first Info) stay off the terminal. Listeners get every line.
    static void SetTerminalLevel(LogLevel level);

    /// Listeners run one at a time, on the thread that logged. What they log themselves reaches only the terminal.
    static int AddListener(Listener listener);
    /// Once this returns, the listener is not running on any other thread.
    static void RemoveListener(int id);
};

/// Hides the values of passwords, tokens and the like in JSON (also when quoted inside JSON), queries and
/// `name: value` prose.
std::string MaskCredentials(std::string_view text);
/// Whether a member or parameter of that name holds a password, a token or the like.
bool NamesCredential(std::string_view name);

}  // namespace engine
