/*
 * Puts the host's vibration behind a switch that init loads from storage. Until init runs or a
 * script sets it, the switch stays at its default of on, whatever is stored.
 */
#include "host/resources/video/vibrate_manager.h"

#include "engine/scene/registry.h"
#include "host/foundation/host_context.h"
#include "host/foundation/util/data_storage.h"

namespace Host {

void VibrateManager::Describe(Class<VibrateManager>& c) {
    DescribeSingleton(c)
        .RuntimeField("IsOpenVibrate", &VibrateManager::IsOpenVibrate)
        .Method("init", &VibrateManager::init)
        .Method("DoVibrate", &VibrateManager::DoVibrate);
}

void VibrateManager::init() { IsOpenVibrate = DataStorage::GetZhenDong(); }

void VibrateManager::DoVibrate() const {
    if (IsOpenVibrate) HostContext::inst.vibrate();
}

}  // namespace Host
