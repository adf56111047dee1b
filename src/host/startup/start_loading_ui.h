#pragma once

#include <string>

#include "engine/scene/component.h"
#include "host/foundation/prelude.h"

namespace engine {
class Button;
class Camera;
class Image;
class Text;
class VideoPlayer;
}  // namespace engine

namespace Host {

/// The start-up video, over the whole screen.
class LoadingVideoUI : public Component {
public:
    static constexpr const char* kTemplate = "boot/LoadingVideoUI";
    static void Describe(Class<LoadingVideoUI>& c);

    /// A new one under that node, drawn by its camera.
    static Ref<LoadingVideoUI> Create(const Ref<Node>& uiCamera);
    void SetCamera(const Ref<Camera>& camera);

    Ref<Node> canvas;
    Ref<Node> _mediaPlayer;
    Ref<VideoPlayer> m_mediaPlayer;

private:
    void OnCreate() override;
};

/// The loading screen of the start: follows the hall's hot update through its events, offers a retry when a step
/// has failed, and waits for the host to finish loading.
class StartLoadingUI : public Component {
public:
    static constexpr const char* kTemplate = "boot/StartLoadingUI";
    static void Describe(Class<StartLoadingUI>& c);

    static Ref<StartLoadingUI> Create(const Ref<Node>& uiCamera);
    void SetCamera(const Ref<Camera>& camera);

    /// A decimal percentage.
    void onDownProgress(const std::string& percent);
    /// "percent|phase|speed".
    void onDownProgressFuc(const std::string& data);
    /// Says why the start cannot go on; the only way out is to quit.
    void ShowDeadEnd(const std::string& cause);

    Ref<Node> canvas;
    Ref<Image> img_progress;
    Ref<Text> text_progress;
    Ref<Text> Loading_text;
    Ref<Node> progressbg;
    Ref<Node> ui_PopWindow;
    Ref<Text> url_text;
    Ref<Node> ui_loading;
    Ref<Node> ui_down_node;
    Ref<Node> ui_FreeDiskSpace;
    Ref<Text> lab_text;
    float m_width = 0;
    /// What the retry does.
    std::string downState;
    std::string appUrl;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void onDownServerVersionFail();
    void onEnterHello();
    void onHelloSuccess() { onDownProgress("100"); }
    void onDownEnd();
    void onDownState(const std::string& phase);
    void onLoadingEnd();
    void onAppStore(const std::string& url);
    void onDownUIEvent(const std::string& state);
    void onFreeDiskSpace();
    void onNewVersion(const std::string& url);
    void ShowLoading();
    void ShowPopWindow(const std::string& text);
    void Retry();
    void OnQuitPressed();
    void OnRetry();
    void OnDiskRetry();
    void ClosePopWindow(Callback<> then);

    bool popupClosing_ = false;
};

/// Links to the service agreement and the privacy policy.
class PrivacyContorller : public Component {
public:
    static void Describe(Class<PrivacyContorller>& c);

    Ref<Button> privacyBtn;
    Ref<Button> termsBtn;

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Host
