#pragma once

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Makes its node show up late, once.
class Delay : public Component {
public:
    static void Describe(Class<Delay>& c);

    float delayTime = 1;

private:
    void OnStart() override;
    void DelayFunc();
};

}  // namespace Fish
