/*
 * Registers the wing component classes of the battle table, the seats and the tips in one call.
 */
#include "plugin/weapons/wings/register_wings.h"

#include "engine/scene/registry.h"
#include "plugin/battle/seats/player_wing.h"
#include "plugin/battle/table/wing.h"
#include "plugin/weapons/wings/wing_tip.h"

namespace Fish {

void RegisterWings() { Register<Wing, WingInfo, WingProperty, WingTip, PlayerWing, PlayerWingAutoLock>(); }

}  // namespace Fish
