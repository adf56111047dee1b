#pragma once

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// A cannon that is shown outside the battle.
class WeaponBase : public Component {
public:
    static void Describe(Class<WeaponBase>& c);

    int cannonId = 0;

private:
    void OnStart() override;
};

}  // namespace Fish
