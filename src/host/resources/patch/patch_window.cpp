/*
 * Shows the progress of the patch flow and turns its messages and the player's clicks into
 * operations for FsmManager. Initialize has to run first, as it finds the widgets and subscribes
 * to the bus. Some messages are answered at once, failures open a box whose button asks for the
 * retry, and a new application opens the update window. That window is created once, kept in
 * updateObj_ and then only shown or hidden.
 */
#include "host/resources/patch/patch_window.h"

#include "engine/assets/resource_manager.h"
#include "engine/assets/template.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/open_url.h"
#include "engine/patch/message_bus.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Host {

using namespace PatchEventMessageDefine;

namespace {

constexpr float kBytesPerMegabyte = 1048576;
constexpr double kReshowDelay = 0.5;
constexpr int kUpdateWindowTries = 3;

void Ask(EPatchOperation operation) { FsmManager::Instance()->HandleOperation(operation); }

}  // namespace

void HotMessageBoxMgr::ShowMessageBox(const std::string& title, const std::string& content, const Ref<Node>& parent,
                                      Callback<> onClickTry) {
    Ref<Node> box = Assets::Load<const Template>("boot/bootMessageBox")->Instantiate(parent);
    box->At("Frame/Title")->Get<Text>()->text = Text::InPlayersLanguage(title);
    box->At("Frame/Info")->Get<Text>()->text = Text::InPlayersLanguage(content);
    // The box is destroyed before the action runs, so a retry that fails at once opens its new box
    // after this one is done with.
    box->At("Frame/BtnGreen")->Get<Button>()->onClick.Add({box, [box, onClickTry] {
                                                               Destroy(box);
                                                               onClickTry();
                                                           }});
}

void PatchWindow::Initialize() {
    Ref<Node> bootRoot = GetNode()->FindDescendant("bootLoading");
    bootRoot->SetActive(true);
    bootTips_ = bootRoot->At("bootInfo/tips")->Get<Text>();
    bootTips_->text = "";
    bootSlider_ = bootRoot->At("bootSlider")->Get<Slider>();
    // Stays hidden until the flow reports DownloadWebFiles.
    bootSlider_->GetNode()->SetActive(false);

    MessageBus& bus = *Modules::Find<MessageBus>();
    bus.Listen<PatchStatesChange>({this, &PatchWindow::OnStatesChange});
    bus.Listen<FoundNewApp>({this, &PatchWindow::OnFoundNewApp});
    bus.Listen<FoundUpdateFiles>({this, &PatchWindow::OnFoundUpdateFiles});
    bus.Listen<DownloadProgress>({this, &PatchWindow::OnDownloadProgress});
    bus.Listen<HostUpdateFailed>({this, &PatchWindow::OnHostUpdateFailed});
    bus.Listen<ManifestUpdateFailed>({this, &PatchWindow::OnManifestUpdateFailed});
    bus.Listen<WebFileDownloadFailed>({this, &PatchWindow::OnWebFileDownloadFailed});
    bus.Listen<WebFileCheckFailed>({this, &PatchWindow::OnWebFileCheckFailed});
    bus.Listen<PatchDone>({this, &PatchWindow::OnPatchDone});
}

// Each step adds a dot.
void PatchWindow::OnStatesChange(const PatchStatesChange& message) {
    // The text already ends in one dot and the state's value adds more: UpdateHost (0) shows one
    // dot, DownloadWebFiles (5) shows six.
    bootTips_->text =
        Text::InPlayersLanguage("好运正在路上.") + std::string(static_cast<size_t>(message.CurrentStates), '.');
    if (message.CurrentStates == EPatchStates::DownloadWebFiles) bootSlider_->GetNode()->SetActive(true);
}

void PatchWindow::OnFoundNewApp(const FoundNewApp& message) {
    Log::Info("发现了新的APP：{0} URL：{1}", message.ForceInstall ? "True" : "False", message.InstallURL);
    forceUpdate_ = message.ForceInstall;
    installURL_ = message.InstallURL;
    StartRoutine(ShowForceUpdateWindow(false));
}

void PatchWindow::OnFoundUpdateFiles(const FoundUpdateFiles& message) {
    Log::Info("发现了需要更新的文件：{0}个 大小：{1}MB", message.TotalCount,
              static_cast<float>(message.TotalSizeBytes) / kBytesPerMegabyte);
    // The download begins without asking the player. The request runs inside the sender's call,
    // while FsmCreateDownloader is still in OnEnter.
    Ask(EPatchOperation::BeginDownloadWebFiles);
}

void PatchWindow::OnDownloadProgress(const DownloadProgress& message) {
    // A total of zero would divide by zero, so the slider then stays where it is. With 5 of 20
    // bytes loaded it goes to 0.25.
    if (message.TotalDownloadSizeBytes > 0)
        bootSlider_->SetValue(static_cast<float>(message.CurrentDownloadSizeBytes) /
                              static_cast<float>(message.TotalDownloadSizeBytes));
}

void PatchWindow::OnHostUpdateFailed() {
    Log::Error("更新服务器失败，请检查网络状况");
    OfferRetry("网络异常", "请求游戏版本信息失败，请检查网络后重试。", EPatchOperation::TryUpdateHost);
}

void PatchWindow::OnManifestUpdateFailed() {
    Log::Error("请求游戏资源清单失败，请检查网络状态");
    OfferRetry("网络异常", "请求游戏资源清单失败，请检查网络后重试。", EPatchOperation::TryUpdateManifest);
}

void PatchWindow::OnWebFileDownloadFailed(const WebFileDownloadFailed& message) {
    Log::Error("文件下载失败 : {0}", message.Name);
    OfferRetry("网络异常", "游戏内容下载失败，请检查网络后重试。", EPatchOperation::TryDownloadWebFiles);
}

void PatchWindow::OnWebFileCheckFailed(const WebFileCheckFailed& message) {
    Log::Error("文件验证失败 : {0}", message.Name);
    OfferRetry("资源异常", "游戏内容验证失败，请再次尝试。", EPatchOperation::TryDownloadWebFiles);
}

void PatchWindow::OnPatchDone() { Ask(EPatchOperation::StartGame); }

void PatchWindow::OfferRetry(const std::string& title, const std::string& content, EPatchOperation retry) {
    // The operation is captured by value because the click comes long after this call has
    // returned.
    HotMessageBoxMgr::ShowMessageBox(title, content, GetNode(), {this, [retry] { Ask(retry); }});
}

Routine PatchWindow::ShowForceUpdateWindow(bool delayShow) {
    if (delayShow) co_await Seconds(kReshowDelay);
    // Makes one attempt per frame and skips the loop when the window already exists. Two failures
    // each wait for the next frame; the third offers a retry and ends the routine.
    for (int tries = 0; !updateObj_ && !CreateUpdateWindow(); co_await NextFrame()) {
        if (++tries < kUpdateWindowTries) continue;
        // A fresh manifest is what may bring the window's template.
        co_return OfferRetry("资源异常", "游戏内容验证失败，请再次尝试。", EPatchOperation::TryUpdateManifest);
    }
    updateObj_->SetActive(true);
}

bool PatchWindow::CreateUpdateWindow() {
    std::shared_ptr<const Template> source;
    // The pointer stays null when the load fails, and the caller counts that as a failed attempt.
    Guarded("Update window",
            [&] { source = ResourceManager::Load<const Template>("Assets/UI/Prefab/update/update_main"); });
    if (!source) return false;
    updateObj_ = source->Instantiate(GetNode());
    updateObj_->FindDescendant("jump")->Get<Button>()->onClick.Add({this, &PatchWindow::OnClickUpdate});
    Ref<Node> close = updateObj_->FindDescendant("close");
    close->Get<Button>()->onClick.Add({this, &PatchWindow::OnClickClose});
    // Set only when the window is created. Without the button a forced update leaves the player no
    // way to OnClickClose, the one handler that lets the flow go on.
    close->SetActive(!forceUpdate_);
    return true;
}

// The window comes back, so a forced update cannot be got past.
void PatchWindow::OnClickUpdate() {
    // The routine waits half a second before it shows the window, so the hiding below comes first
    // and the window then returns.
    StartRoutine(ShowForceUpdateWindow(true));
    OpenUrl(installURL_);
    updateObj_->SetActive(false);
}

void PatchWindow::OnClickClose() {
    updateObj_->SetActive(false);
    // The flow is waiting in FsmCheckAppUpdate; this sends it on to FsmCreateDownloader, as if no
    // newer application had been found.
    Ask(EPatchOperation::TryDownloadWebFiles);
}

}  // namespace Host
