#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Keeps one pointing hand for each kind of hint that a table's widgets ask for, and shows only the most important.
class FreeGuideHintMgr : public Component {
public:
    /// One kind's hand.
    struct HintWrapper {
        EFreeGuideHintType HintType;
        Ref<Node> Go;
        bool Visible = false;
    };

    static void Describe(Class<FreeGuideHintMgr>& c);

    static void SendShowFreeGuideHintEvent(EFreeGuideHintType type, const Ref<Node>& parent, Vec3 worldPosition,
                                           float scale, float angle);
    static void SendHideFreeGuideHintEvent(EFreeGuideHintType type);

    std::vector<HintWrapper> _hints;
    bool _isDirty = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnShow(int type, Ref<Node> parent, Vec3 worldPosition, float scale, float angle);
    void OnHide(int type);
    HintWrapper* Find(EFreeGuideHintType type);
};

}  // namespace Fish
