/*
 * Shows the start of the program: a packaged video, the loading screen that follows the resource
 * update, and the legal links. The loading screen is driven by Notification events, which it
 * subscribes to in OnCreate and drops in OnDestroy; their handlers switch between the download
 * bar, the loading node and the pop-up boxes. A handler that opens a box with a retry usually
 * records the failed step in downState first, and Retry later reads it to choose what to run
 * again. Both boxes act only after they have been hidden.
 */
#include "host/startup/start_loading_ui.h"

#include "engine/application/application.h"
#include "engine/assets/assets.h"
#include "engine/assets/package.h"
#include "engine/assets/template.h"
#include "engine/base/files.h"
#include "engine/base/open_url.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "host/foundation/configs.h"
#include "host/foundation/core/notification.h"
#include "host/foundation/core/q_debug.h"
#include "host/foundation/util/util.h"
#include "host/resources/update/addr_controller.h"
#include "host/resources/update/download_events.h"
#include "host/startup/sdk/sdk_context.h"

namespace Host {

using namespace DownLoadEvent;

namespace {

constexpr const char* kClip = "cgVideo.mp4";
// Progress changes only the bar's width; its height stays at this value.
constexpr float kBarHeight = 10;
constexpr const char* kNetworkFailed = "网络异常,请重试？";
constexpr const char* kLoadFailed = "载入失败，是否重试？";
constexpr const char* kNewVersionNeeded = "需要新版本才能继续，请从此处获取：{0}";

// The node is named after the last part of the template's path: "boot/local_notice" would become
// "local_notice(Clone)".
Ref<Node> Instantiate(const char* templateName, const Ref<Node>& parent) {
    Ref<Node> node = Assets::Load<const Template>(templateName)->Instantiate(parent);
    node->SetName(Split(templateName, '/').back() + "(Clone)");
    return node;
}

// Does nothing when the node is null or carries no Canvas.
void GiveCamera(const Ref<Node>& canvas, const Ref<Camera>& camera) {
    if (Ref<Canvas> drawn = canvas ? canvas->Get<Canvas>() : Ref<Canvas>()) drawn->camera = camera;
}

}  // namespace

// The video.

Ref<LoadingVideoUI> LoadingVideoUI::Create(const Ref<Node>& uiCamera) {
    Ref<LoadingVideoUI> view = Instantiate(kTemplate, uiCamera)->Get<LoadingVideoUI>();
    view->SetCamera(uiCamera->Get<Camera>());
    return view;
}

void LoadingVideoUI::SetCamera(const Ref<Camera>& camera) { GiveCamera(canvas, camera); }

void LoadingVideoUI::OnCreate() {
    m_mediaPlayer = _mediaPlayer->Get<VideoPlayer>();
    // A build without the clip leaves the player unopened, and the view appears without a video.
    if (Files::Exists(Package::Dir() / kClip)) m_mediaPlayer->OpenPackaged(kClip, true);
}

void LoadingVideoUI::Describe(Class<LoadingVideoUI>& c) {
    c.Field("canvas", &LoadingVideoUI::canvas).Field("_mediaPlayer", &LoadingVideoUI::_mediaPlayer);
}

// The loading screen.

Ref<StartLoadingUI> StartLoadingUI::Create(const Ref<Node>& uiCamera) {
    Ref<StartLoadingUI> view = Instantiate(kTemplate, uiCamera)->Get<StartLoadingUI>();
    view->SetCamera(uiCamera->Get<Camera>());
    return view;
}

void StartLoadingUI::SetCamera(const Ref<Camera>& camera) { GiveCamera(canvas, camera); }

void StartLoadingUI::OnCreate() {
    // Each registration passes this object as its owner, which is what lets OnDestroy remove them
    // all with a single call. A handler registered without it would outlast the screen.
    Notification& bus = *Notification::Instance();
    bus.RegisterEvent("DOWNSERVER", {this, &StartLoadingUI::onDownServerVersionFail}, this);
    bus.RegisterEvent(EnterHello, {this, &StartLoadingUI::onEnterHello}, this);
    bus.RegisterEvent(HelloSuccess, {this, &StartLoadingUI::onHelloSuccess}, this);
    bus.RegisterEvent(EventDownProgress, {this, &StartLoadingUI::onDownProgressFuc}, this);
    bus.RegisterEvent(EventDownEnd, {this, &StartLoadingUI::onDownEnd}, this);
    bus.RegisterEvent(EventDownState, {this, &StartLoadingUI::onDownState}, this);
    bus.RegisterEvent("LOAINGEND", {this, &StartLoadingUI::onLoadingEnd}, this);
    bus.RegisterEvent(EventDownAppStore, {this, &StartLoadingUI::onAppStore}, this);
    bus.RegisterEvent(EventDownUIEvent, {this, &StartLoadingUI::onDownUIEvent}, this);
    bus.RegisterEvent(ShowFreeDiskSpace, {this, &StartLoadingUI::onFreeDiskSpace}, this);
    bus.RegisterEvent(EventDownNewVersion, {this, &StartLoadingUI::onNewVersion}, this);

    ui_loading->SetActive(false);
    url_text->text = " ";
    // The login address is shown only when the login file holds one; otherwise the label stays
    // blank.
    if (std::optional<std::string> url = Util::ReadjsonEditor(Configs::getLoginPath(), "url"))
        url_text->text = "loginUrl：" + *url;

    ui_PopWindow->SetActive(false);
    ui_PopWindow->At("ui_node_btns/ui_btn_1")->Get<Button>()->onClick.Add({this, &StartLoadingUI::OnQuitPressed});
    ui_PopWindow->At("ui_node_btns/ui_btn_2")->Get<Button>()->onClick.Add({this, &StartLoadingUI::OnRetry});
    // Looked up here rather than listed in Describe, and needed before any event can open the box,
    // since ShowPopWindow writes to it.
    lab_text = ui_PopWindow->At("ui_lab_des")->Get<Text>();
    // Bound once, so one press is one retry however often the panel has been shown.
    ui_FreeDiskSpace->At("ui_node_btns/ui_btn_finsh")->Get<Button>()->onClick.Add({this, &StartLoadingUI::OnDiskRetry});
    ui_down_node->SetActive(false);
}

// The width of the background is the bar's full length, from which onDownProgress works out each
// step.
void StartLoadingUI::OnStart() { m_width = progressbg->Size().x; }

void StartLoadingUI::OnDestroy() { Notification::Instance()->RemoveAllEvent(this); }

void StartLoadingUI::onDownServerVersionFail() {
    QDebug::Log("onDownServerVersionFail ");
    ShowPopWindow(kNetworkFailed);
}

// Without an update there is nothing to check, so the screen goes straight to loading; otherwise
// the bar starts at 0 under the checking text.
void StartLoadingUI::onEnterHello() {
    QDebug::Log("Configs.isUpdate ======== true1");
    if (!Configs::isUpdate) return ShowLoading();
    ui_down_node->SetActive(true);
    Loading_text->text = Text::InPlayersLanguage("检查资源完整度...(过程不消耗流量)");
    onDownProgress("0");
}

// Takes whole percent as text: "45" on a background 800 wide gives 0.45 * 800 = 360. Text that is
// not a number empties the bar but is still shown as it came.
void StartLoadingUI::onDownProgress(const std::string& percent) {
    text_progress->text = percent + "%";
    const float fraction = TryParseFloat(percent).value_or(0) / 100;
    img_progress->GetNode()->SetSize({fraction * m_width, kBarHeight});
}

// The data has parts divided by '|', of which the first is the percent and the third is shown
// beside it. Padding to three keeps the reads valid when parts are absent: "45" alone shows "45%"
// and blanks. The label is written after onDownProgress because that call sets it to the bare
// percent.
void StartLoadingUI::onDownProgressFuc(const std::string& data) {
    std::vector<std::string> parts = Split(data, '|');
    parts.resize(3);
    onDownProgress(parts[0]);
    text_progress->text = parts[0] + "%   " + parts[2];
    if (Configs::IsOutputConsole) text_progress->text += " " + AddrController::Instance()->dnLenTotal;
}

void StartLoadingUI::onDownEnd() {
    onDownProgress("100");
    ShowLoading();
}

void StartLoadingUI::onDownState(const std::string& phase) {
    ui_down_node->SetActive(true);
    // Any phase other than kDownloading is shown as unpacking.
    Loading_text->text = Text::InPlayersLanguage(phase == kDownloading ? "资源载入中..." : "资源解压中...");
}

void StartLoadingUI::onLoadingEnd() {
    ui_loading->SetActive(false);
    // Listens for the end of loading only once: later events of this name no longer reach this
    // screen.
    Notification::Instance()->RemoveEvent("LOAINGEND", {this, &StartLoadingUI::onLoadingEnd}, this);
}

// Both fields are set before the box opens, since the retry button here means going to the store
// and Retry needs the address.
void StartLoadingUI::onAppStore(const std::string& url) {
    downState = "AppStore";
    appUrl = url;
    ShowPopWindow("当前存在新版本，是否前往App Store?");
}

// The state is kept even when it opens no box. "checkversion" and "hello" report a network
// failure, "down" a failed load.
void StartLoadingUI::onDownUIEvent(const std::string& state) {
    downState = state;
    if (state == "checkversion" || state == "hello") ShowPopWindow(kNetworkFailed);
    if (state == "down") ShowPopWindow(kLoadFailed);
}

// Low disk space has a panel of its own with its own button, so downState is neither set nor read
// for it.
void StartLoadingUI::onFreeDiskSpace() { ui_FreeDiskSpace->SetActive(true); }

void StartLoadingUI::onNewVersion(const std::string& url) {
    ShowDeadEnd(Format(Text::InPlayersLanguage(kNewVersionNeeded), url));
}

void StartLoadingUI::ShowLoading() {
    ui_down_node->SetActive(false);
    ui_loading->SetActive(true);
}

void StartLoadingUI::ShowPopWindow(const std::string& text) {
    QDebug::Log("ShowPopWindow------------ ", text);
    lab_text->text = Text::InPlayersLanguage(text);
    ui_PopWindow->SetActive(true);
    Util::ShowUI(ui_PopWindow);
}

// For an end from which no retry helps. It hides the retry button and centres the quit button, and
// nothing in this class puts them back, so later boxes on this screen would offer only quitting
// too.
void StartLoadingUI::ShowDeadEnd(const std::string& cause) {
    downState = "quit";
    ui_PopWindow->At("ui_node_btns/ui_btn_2")->SetActive(false);
    const Ref<Node> quit = ui_PopWindow->At("ui_node_btns/ui_btn_1");
    // With anchors and pivot at one half and no offset, the button's middle lies on its parent's
    // middle.
    quit->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    quit->SetPivot({0.5f, 0.5f});
    quit->SetAnchoredPosition({0, 0});
    ShowPopWindow(cause);
}

void StartLoadingUI::OnQuitPressed() {
    // Quitting waits until the box has been hidden, as retrying does.
    ClosePopWindow({this, [] { Application::Quit(); }});
}

void StartLoadingUI::OnRetry() { ClosePopWindow({this, &StartLoadingUI::Retry}); }

// A second press while the box closes would repeat what the first does.
void StartLoadingUI::ClosePopWindow(Callback<> then) {
    // The exchange returns the old value: the first press reads false and goes on, a second reads
    // true and stops. The flag is cleared before the follow-up runs, so a box that the follow-up
    // opens again can be closed in turn.
    if (std::exchange(popupClosing_, true)) return;
    Util::HideUI(ui_PopWindow, {this, [this, then] {
                                    popupClosing_ = false;
                                    then();
                                }});
}

// A failed version check has no step of its own to repeat, so its retry runs the discovery, which begins with it.
void StartLoadingUI::Retry() {
    // A state outside these groups, such as "quit", starts nothing, and the press has only closed
    // the box.
    if (downState == "hello" || downState == "checkversion" || downState == "DOWNSERVER")
        AddrController::Instance()->StartHello();
    else if (downState == "down")
        AddrController::Instance()->DTGENSAgain();
    else if (downState == "AppStore")
        SdkContext::inst.hallCommand({{"cmd", "OpenAppStore"}, {"appUrl", appUrl}});
}

void StartLoadingUI::OnDiskRetry() {
    // Repeats the same step as a failed "down", once the panel is hidden.
    Util::HideUI(ui_FreeDiskSpace, {this, [] { AddrController::Instance()->DTGENSAgain(); }});
}

// The entries added with RuntimeField are those that this class fills itself, in its event
// handlers.
void StartLoadingUI::Describe(Class<StartLoadingUI>& c) {
    c.Field("canvas", &StartLoadingUI::canvas)
        .Field("img_progress", &StartLoadingUI::img_progress)
        .Field("text_progress", &StartLoadingUI::text_progress)
        .Field("Loading_text", &StartLoadingUI::Loading_text)
        .Field("progressbg", &StartLoadingUI::progressbg)
        .Field("ui_PopWindow", &StartLoadingUI::ui_PopWindow)
        .Field("url_text", &StartLoadingUI::url_text)
        .Field("ui_loading", &StartLoadingUI::ui_loading)
        .Field("ui_down_node", &StartLoadingUI::ui_down_node)
        .Field("ui_FreeDiskSpace", &StartLoadingUI::ui_FreeDiskSpace)
        .RuntimeField("downState", &StartLoadingUI::downState)
        .RuntimeField("appUrl", &StartLoadingUI::appUrl);
}

// The legal links.

void PrivacyContorller::OnCreate() {
    // Found by path in OnCreate so that OnStart can bind them.
    privacyBtn = GetNode()->At("down/PrivacyBtn")->Get<Button>();
    termsBtn = GetNode()->At("down/TermsBtn")->Get<Button>();
}

void PrivacyContorller::OnStart() {
    // The address is asked for at the press, not when the handler is bound, so the link follows
    // the configuration of that moment.
    termsBtn->onClick.Add({this, [] { OpenUrl(CommonStringCfg::ServiceUrl()); }});
    privacyBtn->onClick.Add({this, [] { OpenUrl(CommonStringCfg::PolicyUrl()); }});
}

void PrivacyContorller::Describe(Class<PrivacyContorller>& c) {
    c.RuntimeField("privacyBtn", &PrivacyContorller::privacyBtn).RuntimeField("termsBtn", &PrivacyContorller::termsBtn);
}

}  // namespace Host
