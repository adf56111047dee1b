#pragma once

#include <map>
#include <set>
#include <string>

#include "plugin/sdk/sdk_interface.h"

namespace Fish {

/// A device that allows notices and notes what the game schedules and cancels on it.
class NoticeSdk : public SDKInterface {
public:
    int IsAllowedNotification() override { return 1; }
    void PushLocalNotification(int alarmId, int64_t delay, Str, Str, Str, Str param) override {
        pushed[alarmId] = delay;
        params[alarmId] = param;
    }
    void CancelLocalNotification(int alarmId) override { cancelled.insert(alarmId); }

    std::map<int, int64_t> pushed;
    std::map<int, std::string> params;
    std::set<int> cancelled;
};

}  // namespace Fish
