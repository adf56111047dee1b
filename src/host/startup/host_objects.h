#pragma once

#include <string>

#include "host/foundation/core/singleton.h"

namespace engine {
class Text;
}

namespace Host {

/// The performance monitor's levels, one for each scene.
class ViDAD : public MonoSingleton<ViDAD> {
public:
    static void Describe(Class<ViDAD>& c);

    void Init();
    /// Nothing until `Init` has succeeded.
    void MarkLoadlevel(const std::string& sceneName);

    bool isInit = false;
};

/// Scene-change buttons of the hall's templates.
class ChangeScene : public Component {
public:
    static void Describe(Class<ChangeScene>& c);

    /// Back from a plug-in, keeping the hall's windows.
    void onEnterHall();
    void onEnterFish();
};

/// The quit question that the back key opens.
class ExitConfirmDialog : public Component {
public:
    static constexpr const char* kName = "ExitConfirmDialog";
    static void Describe(Class<ExitConfirmDialog>& c);

    /// Whether the question is on screen: the back key then answers it as "Stay" does.
    static bool IsOpen() { return open_ > 0; }

    void OnCreate() override { ++open_; }
    void OnDestroy() override { --open_; }
    void ExitGame();
    void Close();

private:
    static inline int open_ = 0;
};

/// The main window's line about the channel and client, in debug mode.
class MainUIChannel : public Component {
public:
    static void Describe(Class<MainUIChannel>& c);

    Ref<Text> m_text;

private:
    void OnStart() override;
};

/// The hall scene's own object: opens the main window and follows the chosen graphics level.
class Hall : public Component {
public:
    static void Describe(Class<Hall>& c);

    /// A decimal level from 0 to 2, as text. It is stored whatever it is.
    void SetGraphicQuality(const std::string& level);

    Ref<Node> camera3d;
    /// The anti-aliasing that the highest level turns on.
    Ref<Component> CameraFxAA;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// The store's review prompt of other platforms.
class KernoStoreKitMgr : public MonoSingleton<KernoStoreKitMgr> {
public:
    static void Describe(Class<KernoStoreKitMgr>& c);

    void GoToComment() {}
};

/// What other platforms' bridges report of the device.
struct DeviceInfo {
    std::string DeviceId, DeviceNetwork, DeviceSIM, DeviceModel, DeviceBrand, BILogId;
};

/// The base of other platforms' native bridges.
class IOSSDKBase {};

}  // namespace Host
