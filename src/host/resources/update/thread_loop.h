#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "host/foundation/prelude.h"

namespace Host {

/// Hands a download's reports from its thread to the main thread, and tells the hall's scripts of its end.
class ThreadLoop final : public Component {
public:
    /// Starts the loop unless it runs. Main thread only: call it before starting the work. It ends with the work.
    static void Start();

    // From any thread.
    /// One report is delivered a frame, and only if it is higher than the last.
    static void QueueOnProgress(Callback<float> callback, float progress);
    static void OnFinished(Callback<std::vector<std::string>> callback, std::vector<std::string> parameters);
    static void OnDownFailed(Callback<> callback);

private:
    void OnUpdate() override;

    float progress_ = 0;
    bool isStartLoading_ = false;
};

}  // namespace Host
