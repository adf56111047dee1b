#pragma once

#include <string>

#include "engine/scene/component.h"
#include "host/foundation/prelude.h"

namespace Host {

class GameManager;
class StartLoadingUI;
class LoadingVideoUI;

/// The entry object of the first scene: carries the start from the video through the client id, the hot update and
/// the start-up routine to the host's state machine, and then keeps the touch ripple and the back key.
class Main : public Component {
public:
    static void Describe(Class<Main>& c);

    static inline Ref<Main> Instance;

    /// The native side has reported the client id.
    void onStart(const std::string& text);
    void applicationSets();
    /// Throws away hot-update data that another package made.
    void removeDownZip();
    void onUpdate();
    void onDownEnd(const std::string& text);
    void onLoading();
    void onEnterLogin(const std::string& text);
    void ExitGame();

    /// The first scene's UI camera, under which the start-up views go.
    Ref<Node> ui_camera;
    Ref<GameManager> _gameManager;
    /// The node that steps the Lua state.
    Ref<Node> looper;
    bool isAbInitOk = false;
    Ref<LoadingVideoUI> loadingVideoUIObj;
    Ref<StartLoadingUI> loadingUIGObj;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFocus(bool focused) override;

    void ReadDebugOverrides();
    Routine Init();
    void OnBundlesReady();
    /// Shows why the start cannot go on.
    void DeadEnd(const std::string& cause);
    Routine QuitSoon();

    bool started_ = false, loading_ = false;
};

}  // namespace Host
