#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "plugin/core/prelude.h"

namespace engine {
template <class T>
class Class;
}

namespace Fish {

/// Asks the server what to share, and for the reward once the messaging platform reports a share.
class ShareMgr : public Object {
public:
    static constexpr const char* kSharePage = "wx_share_3d_activity";

    static void Describe(Class<ShareMgr>& c);
    /// Made on the first share; from then on it hears every share's end.
    static const std::shared_ptr<ShareMgr>& inst();
    static const std::map<std::string, int>& shareEventType();

    /// A share button: "invite" for the share activity, "daily_task" for the daily task.
    void SendShareInfo(const std::string& from, int bossId = 0, int entityId = 0, int round = 0, int64_t gain = 0);

    const std::vector<std::string> shareFrom{"invite", "daily_task", "kill_boss"};
    std::string curShareFrom;
    int currentShareType = 0;
    int shareTime = 0;

private:
    void OnShareSuccess();
    void OnShareFailed();
};

void InitShareHandlers();

}  // namespace Fish
