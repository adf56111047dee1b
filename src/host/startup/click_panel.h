#pragma once

#include "host/resources/ui/ui_base.h"

namespace Host {

/// The ripple where a finger comes down. It passes the touch on, and closes itself once the ripple has spread.
class ClickPanel : public UIBase {
public:
    static constexpr const char* kName = "ClickPanel";
    static void Describe(Class<ClickPanel>& c);

    /// The screen point, as [x, y, z].
    void SetParam(const Value& objs) override;

    Ref<Node> ripple;
};

}  // namespace Host
