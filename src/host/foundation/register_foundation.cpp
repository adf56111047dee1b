/*
 * Ties the foundation into the engine: RegisterFoundation registers its types, routes debug lines
 * to the console and hooks the timers into the frame's update stage, and ShutdownFoundation takes
 * down the timers and the shared instances.
 */
#include "host/foundation/register_foundation.h"

#include "engine/scene/frame.h"
#include "engine/scene/registry.h"
#include "host/foundation/configs.h"
#include "host/foundation/core/event_mgr.h"
#include "host/foundation/core/notification.h"
#include "host/foundation/core/q_debug.h"
#include "host/foundation/core/stop_watch.h"
#include "host/foundation/core/timer.h"
#include "host/foundation/debug/debug_console.h"
#include "host/foundation/debug/error_panel.h"
#include "host/foundation/debug/test_shoupai.h"
#include "host/foundation/hall/json_request_data.h"
#include "host/foundation/util/battery_display.h"
#include "host/foundation/util/data_storage.h"
#include "host/foundation/util/request_utils.h"
#include "host/foundation/util/screen_shot.h"
#include "host/foundation/util/util.h"

namespace Host {

namespace {

// Timers run before the event manager's update in each call.
void StepTimers() {
    Timer::Update();
    EventMgr::Instance()->Update();
}

}  // namespace

void RegisterFoundation() {
    Register<Configs, ZeRodurur, CommonStringCfg>();
    Register<Notification, StopWatchView, JsonRequestData, DataStorage, RequestUtils, Util, PinYinConverter>();
    using ShotType = ScreenShotComponet::screenShotType;
    // Names and values are paired by hand, so a new ShotType value is registered only if it is
    // added here too.
    RegisterEnum<ShotType>({{"Sys2", ShotType::Sys2}, {"Normal", ShotType::Normal}, {"Camera", ShotType::Camera}});
    Register<DebugPanelBehaviour, ErrorCatchPanelBehaviour, test_shoupai, ScreenShotComponet, ScenesScaler,
             BatteryDisplay>();
    QDebug::debugConsole = {kNoOwner,
                            [](const std::string& line, LogLevel level) { DebugConsole::Log(line, LogTypeOf(level)); }};
    Frame::On(Frame::Stage::Update, &StepTimers);
}

void ShutdownFoundation() {
    // Timers go first and QDebug last, so the steps in between still run with QDebug in place.
    Timer::DestroyAllTimer();
    EventMgr::Destroy();
    Notification::SetInstance(nullptr);
    QDebug::Destroy();
}

}  // namespace Host
