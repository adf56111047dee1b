#pragma once

#include <cstdint>
#include <string>

#include "engine/base/json.h"

namespace Host {

/// The desktop's local notices: kept by alarm id in the stored settings, so that they outlive the game, and shown
/// over the game as a banner when they fall due. A press on the banner tells the game which notice it was, as a
/// tap on the phone's notice does.
class DesktopNotices {
public:
    /// `delayMillis` from now.
    static void Schedule(int alarmId, int64_t delayMillis, const std::string& title, const std::string& content,
                         const std::string& param);
    static void Cancel(int alarmId);
    /// The parameter of the last notice that was pressed.
    static std::string OpenedParam();
    /// The notices that are waiting, by alarm id: {"due" in Unix milliseconds, "title", "content", "param"}.
    static engine::Json Pending();
    /// Watches the stored notices again, after a start: those that fell due while the game was closed show at once.
    static void Resume();
    /// Shows the notices that are due. The frame does it by itself once one is scheduled.
    static void ShowDue();
    /// Presses the banner of a notice: the game hears "notification_param_update" with its parameter.
    static void Open(const std::string& param);

    static constexpr const char* kStoredAs = "desktop_local_notices";
};

}  // namespace Host
