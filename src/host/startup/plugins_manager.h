#pragma once

#include <memory>
#include <string>

#include "host/foundation/core/singleton.h"

namespace Host {

class PreDownLobby;

/// The host events of the fish game's pack download.
namespace PluginEvent {
/// With the fraction written with two decimals.
inline constexpr const char* EventDownProcess = "EventDownProcess";
inline constexpr const char* EventDownFinished = "EventDownFinished";
inline constexpr const char* EventDownFailed = "EventDownFailed";
}  // namespace PluginEvent

/// The hall's door to its plug-ins, by name. Only "Fish" is known; other names are ignored.
class PluginsManager : public MonoSingleton<PluginsManager> {
public:
    static constexpr const char* kFish = "Fish";
    static void Describe(Class<PluginsManager>& c);

    void EnterPlugin(const std::string& name);
    /// Whether the plug-in's pack is in place for this content version.
    bool CheckPlugin(const std::string& name);
    /// Fetches the pack when it is not in place.
    void DnPlugins(const std::string& name);
    void ExitPlugin(const std::string& name);

    /// Asks the hall's scripts to ready the hall, and keeps what to run once they have.
    void initHallAtlas(Callback<> action);
    /// The scripts have readied the hall. The action stays, and runs again on the next call.
    void initHallEnd();

    /// What the fish game's login starts from: {"result": {...}} of the hall's login.
    std::string loginData;

private:
    Callback<> m_action;
};

/// The fish game as the hall's plug-in: the way in, the way back, and its pack.
class PluginsFish : public MonoSingleton<PluginsFish> {
public:
    static void Describe(Class<PluginsFish>& c);
    PluginsFish();
    ~PluginsFish() override;

    void EnterFish();
    void ExistFish();
    /// Its login chain, from the hall's login to the fish socket.
    void InitFish();

    // The pack.
    void DreDownFish();
    bool CheckFish();
    void DnFish();
    /// Called by name after the return to the hall.
    void CheckUnusedBundle();

    bool isInFish = false;
    /// The version check found this build newer than the published one: it is under review.
    bool isAudit = false;
    /// Set on the first return; later entries skip the launcher.
    bool againEnterFish = false;
    /// The hall has asked once whether the plug-in is ready, and so shows the download.
    bool isShowDownUI = false;
    std::unique_ptr<PreDownLobby> preload;

private:
    /// False when the player is inside already.
    bool EnterFishScene();
    void loadFishScene();
    void EnterZQ();
    void OnHallReady();
    static void _clearGraphicRaycaster();
    static void _resertGraphicRaycaster();
    Routine _clearAssets();
    Routine CheckUnusedLater();
    Routine aysnReleaseUnusedBundle();
};

/// A plug-in with no game of its own, which only returns to the hall.
class PluginsBase {
public:
    static void EnterZQ();
};

}  // namespace Host
