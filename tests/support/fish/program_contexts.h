#pragma once

#include "host/foundation/host_context.h"
#include "host/resources/video/video_views.h"
#include "host/startup/sdk/script_context.h"
#include "host/startup/sdk/sdk_context.h"
#include "host/startup/startup_context.h"
#include "plugin/battle/seats/seat_context.h"
#include "plugin/battle/table/battle_context.h"
#include "plugin/config/player_stock.h"
#include "plugin/core/game_context.h"
#include "plugin/core/lobby_context.h"
#include "plugin/effects/effect_context.h"
#include "plugin/handlers/handler_context.h"
#include "plugin/hud/docks/dock_lua.h"
#include "plugin/net/monitor_context.h"
#include "plugin/net/request_context.h"
#include "plugin/wiring/scenes/scene_hooks.h"
#include "scripting/lua_utils.h"
#include "tests/support/restoring.h"

/// The contexts through which the lower layers call the higher ones. Registering the program's classes fills them in;
/// once this goes they are as they were before, so that a later test in the same process does not call into services
/// that ended with this one.
class ProgramContexts {
    const Restoring<Host::HostContext, Host::SdkContext, Host::StartupContext, Host::ScriptContext,
                    Fish::VideoViewsContext>
        host_{Host::HostContext::inst, Host::SdkContext::inst, Host::StartupContext::inst, Host::ScriptContext::inst,
              Fish::VideoViewsContext::inst};
    const Restoring<Fish::GameContext, Fish::MonitorContext, Fish::RequestContext, Fish::BattleContext,
                    Fish::SeatContext, Fish::HandlerContext, Fish::EffectContext, Fish::LobbyContext,
                    Fish::ScriptDockContext, Fish::ScriptHelperContext, Fish::PlayerStock, Fish::SceneHooks>
        fish_{Fish::GameContext::inst,         Fish::MonitorContext::inst,  Fish::RequestContext::inst,
              Fish::BattleContext::inst,       Fish::SeatContext::inst,     Fish::HandlerContext::inst,
              Fish::EffectContext::inst,       *Fish::LobbyContext::Inst(), Fish::ScriptDockContext::inst,
              Fish::ScriptHelperContext::inst, Fish::PlayerStock::inst,     Fish::SceneHooks::inst};
};
