/*
 * Gathers the hall's small scene components and singletons, most of which pass a button, a script
 * call or a scene event on to StartupContext. They meet on the way into the hall: onEnterHall
 * prepares the connection, atlas and audio and calls GameManager::ChangeScene, which marks the new
 * level through ViDAD. In the hall scene, Hall then sets up the windows and opens the main one.
 */
#include "host/startup/host_objects.h"

#include "engine/application/application.h"
#include "engine/assets/scenes.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "host/foundation/configs.h"
#include "host/foundation/core/notification.h"
#include "host/foundation/hall/socket_connect.h"
#include "host/resources/bundles/asset_bundle_manager.h"
#include "host/resources/render/quality.h"
#include "host/startup/game_manager.h"
#include "host/startup/plugins_manager.h"
#include "host/startup/startup_context.h"

namespace Host {

namespace {
constexpr const char* kMonitorContext = "IMT_AEVIOU";
}

void ViDAD::Init() {
    // A negative result leaves isInit false, so that later marks are dropped quietly instead of
    // reaching a monitor that did not start.
    if (StartupContext::inst.startPerformanceMonitor(kMonitorContext) < 0) return;
    isInit = true;
    StartupContext::inst.markPerformanceLevel("Start");
    // Four decimals are always written: a bundleVersion of 1.5 is tagged as "1.5000".
    StartupContext::inst.tagPerformanceVersion(Format("{0:F4}", Configs::bundleVersion));
}

void ViDAD::MarkLoadlevel(const std::string& sceneName) {
    if (isInit) StartupContext::inst.markPerformanceLevel(sceneName);
}

void ViDAD::Describe(Class<ViDAD>& c) {
    DescribeSingleton(c)
        .RuntimeField("isInit", &ViDAD::isInit)
        .Method("Init", &ViDAD::Init)
        .Method("MarkLoadlevel", &ViDAD::MarkLoadlevel);
}

void ChangeScene::onEnterHall() {
    SocketConnect::Instance()->reConnect();
    if (AssetBundleManager::Instance) AssetBundleManager::Instance->isDestroyed = false;
    // The scene is loaded from the callback, so it does not open before its atlas is ready. The
    // callback has no owner and therefore does not depend on this button's lifetime.
    PluginsManager::Instance()->initHallAtlas({kNoOwner, [] {
                                                   StartupContext::inst.initAudio();
                                                   GameManager::ChangeScene("Hall", true);
                                               }});
}

void ChangeScene::onEnterFish() {
    // Loads directly and not through GameManager::ChangeScene, so windows and background audio are
    // left alone and the level has to be marked here.
    Scenes::Load("boot");
    ViDAD::Instance()->MarkLoadlevel("boot");
}

void ChangeScene::Describe(Class<ChangeScene>& c) {
    c.Method("onEnterHall", &ChangeScene::onEnterHall).Method("onEnterFish", &ChangeScene::onEnterFish);
}

void ExitConfirmDialog::ExitGame() { Application::Quit(); }

// The window is looked up by kName, so that has to stay the name it was opened under.
void ExitConfirmDialog::Close() { StartupContext::inst.destroyWindow(kName); }

void ExitConfirmDialog::Describe(Class<ExitConfirmDialog>& c) {
    c.Method("ExitGame", &ExitConfirmDialog::ExitGame).Method("Close", &ExitConfirmDialog::Close);
}

void MainUIChannel::OnStart() {
    m_text->text = Configs::IsOutputConsole
                       ? Format("{0}  {1}  {2}", Configs::channel, Configs::clientId(), Configs::intClientId)
                       : " ";
}

void MainUIChannel::Describe(Class<MainUIChannel>& c) { c.Field("m_text", &MainUIChannel::m_text); }

void Hall::OnCreate() {
    // Registered with this object as owner, which is what lets OnDestroy remove it by owner alone.
    Notification::Instance()->RegisterEvent(Quality::kChangeEvent, {this, &Hall::SetGraphicQuality}, this);
    // The window system has to be set up before the main window can be opened.
    StartupContext::inst.initWindows();
    StartupContext::inst.openWindow("MainUI", {}, {});
    StartupContext::inst.keepTouchRipple();
}

// Without this the bus would keep a handler for a Hall that no longer exists.
void Hall::OnDestroy() { Notification::Instance()->RemoveAllEvent(this); }

void Hall::SetGraphicQuality(const std::string& level) { Quality::Apply(level, CameraFxAA); }

void Hall::Describe(Class<Hall>& c) {
    c.OptionalField("camera3d", &Hall::camera3d)
        .OptionalField("CameraFxAA", &Hall::CameraFxAA)
        .Method("SetGraphicQuality", &Hall::SetGraphicQuality);
}

void KernoStoreKitMgr::Describe(Class<KernoStoreKitMgr>& c) {
    DescribeSingleton(c).Method("GoToComment", &KernoStoreKitMgr::GoToComment);
}

}  // namespace Host
