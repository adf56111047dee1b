/*
 * Registers the ten component types of the corsair activity with the scene registry in a single
 * call; a component added to the activity needs its place in this list too.
 */
#include "engine/scene/registry.h"
#include "plugin/activities/events/rarevuv/game_rarevuv_data.h"
#include "plugin/activities/events/rarevuv/rarevuv_hunting_game.h"
#include "plugin/activities/events/rarevuv/rarevuv_main.h"
#include "plugin/activities/events/rarevuv/rarevuv_table.h"
#include "plugin/activities/events/rarevuv/rarevuv_windows.h"

namespace Fish {

void RegisterRarevuv() {
    Register<RarevuvCompass, RarevuvReward, RarevuvMain, RarevuvHuntingGame, RarevuvLevel, RarevuvLevelItem,
             RarevuvDailyReward, RarevuvUI, RarevuvItem, RarevuvStartPanel>();
}

}  // namespace Fish
