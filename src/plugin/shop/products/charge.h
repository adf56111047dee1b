#pragma once

#include "plugin/core/ui/window_base.h"

namespace Fish {

/// A charge window that needs nothing beyond what every window does.
class Charge : public WindowBase {
public:
    static void Describe(Class<Charge>& c) { c.Base<WindowBase>(); }
};

}  // namespace Fish
