#pragma once

#include <deque>
#include <map>

#include "engine/base/json.h"
#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class InputField;
}  // namespace engine

namespace Fish {

/// The developers' panel on the table: hides the interface for clean captures, edits how a boss's recorded scene is
/// cut, and loads the server with replay shares.
class SettingTest : public Component {
public:
    static void Describe(Class<SettingTest>& c);

    /// Stays on for the rest of the run.
    static inline bool IsHideGameUI = false;

    void OnClickTestBtn() { beginRobot_ = true; }
    void OnClickHideBtn();
    void OnClickSave();
    void OnClickRead();

    Ref<Node> configWindow;
    Ref<InputField> bossIdInput;

private:
    /// Fires at most once for each advance, and then starts from zero.
    struct Interval {
        float seconds;
        float elapsed = 0;

        bool Advance(float delta);
    };

    void OnUpdate() override;
    /// Nothing, with an error logged, unless the input names a boss that has a recording.
    std::optional<int> RecordedBossId() const;
    Ref<InputField> RoundInput(int round) const;

    bool beginRobot_ = false;
    Interval requestTimer_{30}, sendTimer_{0.1f};
    std::deque<Json> queue_;
};

/// Hides its node from the start once the developers' panel has hidden the interface.
class HideGameUIChecker : public Component {
    void OnStart() override;
};

}  // namespace Fish
