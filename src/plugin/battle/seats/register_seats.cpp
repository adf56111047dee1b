/*
 * Hands the seat components' types to the engine's registry. RegisterSeats names them as template
 * arguments, so a new component here needs its header included and its type added to a call.
 */
#include "plugin/battle/seats/register_seats.h"

#include "engine/scene/registry.h"
#include "plugin/battle/seats/player.h"
#include "plugin/battle/seats/player_battery.h"
#include "plugin/battle/seats/player_change_multiple.h"
#include "plugin/battle/seats/player_info_dock.h"
#include "plugin/battle/seats/player_properties.h"
#include "plugin/battle/seats/player_tips.h"

namespace Fish {

void RegisterSeats() {
    Register<Player, PlayerSingleMode, PlayerBattery, PlayerChangeMultiple>();
    Register<PlayerProperties, PlayerInfoDock, PlayerInfoPanel, PlayerTips>();
}

}  // namespace Fish
