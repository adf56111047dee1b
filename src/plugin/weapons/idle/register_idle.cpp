/*
 * Enters the idle count of the table in the engine's component registry.
 */
#include "plugin/weapons/idle/register_idle.h"

#include "engine/scene/registry.h"
#include "plugin/weapons/idle/game_auto_quit.h"

namespace Fish {

void RegisterIdle() { Register<GameAutoQuit>(); }

}  // namespace Fish
