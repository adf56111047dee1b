#include "plugin/weapons/wings/register_wings.h"

#include "engine/scene/registry.h"
#include "plugin/weapons/wings/player_wing.h"
#include "plugin/weapons/wings/wing.h"
#include "plugin/weapons/wings/wing_tip.h"

namespace Fish {

void RegisterWings() { Register<Wing, WingInfo, WingProperty, WingTip, PlayerWing, PlayerWingAutoLock>(); }

}  // namespace Fish
