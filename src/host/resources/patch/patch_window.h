#pragma once

#include <string>

#include "engine/scene/component.h"
#include "host/resources/patch/fsm_manager.h"
#include "host/resources/patch/patch_events.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Host {

/// A box with one button, from the application's own resources, so that it works when patching doesn't.
class HotMessageBoxMgr {
public:
    static void ShowMessageBox(const std::string& title, const std::string& content, const Ref<Node>& parent,
                               Callback<> onClickTry);
};

/// Shows the patch flow's progress, offers a newer application, and offers a retry when a step fails.
class PatchWindow final : public Component {
public:
    static inline Ref<PatchWindow> Instance;

    void Initialize();

private:
    void OnCreate() override { Instance = this; }

    void OnStatesChange(const PatchEventMessageDefine::PatchStatesChange& message);
    void OnFoundNewApp(const PatchEventMessageDefine::FoundNewApp& message);
    void OnFoundUpdateFiles(const PatchEventMessageDefine::FoundUpdateFiles& message);
    void OnDownloadProgress(const PatchEventMessageDefine::DownloadProgress& message);
    void OnHostUpdateFailed();
    void OnManifestUpdateFailed();
    void OnWebFileDownloadFailed(const PatchEventMessageDefine::WebFileDownloadFailed& message);
    void OnWebFileCheckFailed(const PatchEventMessageDefine::WebFileCheckFailed& message);
    void OnPatchDone();
    void OfferRetry(const std::string& title, const std::string& content, EPatchOperation retry);

    Routine ShowForceUpdateWindow(bool delayShow);
    bool CreateUpdateWindow();
    void OnClickUpdate();
    void OnClickClose();

    Ref<Text> bootTips_;
    Ref<Slider> bootSlider_;
    Ref<Node> updateObj_;
    bool forceUpdate_ = false;
    std::string installURL_;
};

}  // namespace Host
