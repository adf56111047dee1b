#pragma once

#include <string>

#include "engine/base/json.h"
#include "host/startup/game_manager.h"

namespace Host {

/// The base of the host's states. No state refuses entry, and none steps per frame.
class HostState : public State<GameManager> {
public:
    bool PreEnterCheck(const Value&) override { return true; }
    void OnEnter(const Value&) override {}
    void Update() override {}
    void OnExit(const Value&) override {}
};

/// Asks the hall's scripts to load.
class StateLoading final : public HostState {
public:
    void OnEnter(const Value&) override;
};

/// Tells everyone that loading has ended, with "LOAINGEND".
class StateLoadingEnd final : public HostState {
public:
    void OnEnter(const Value&) override;
};

/// Shows the login window until the hall server knows the player.
class StateLogin final : public HostState {
public:
    void OnEnter(const Value&) override;
    void OnExit(const Value&) override;

    /// The agreement prompt over the loading screen: "version", "service_url" and "policy_url".
    void onShowWindow(const Json& data);

private:
    void OnUserInfo();
    void OnNativeLoginFailed(const std::string& message);
    void OnWebLoginFailed(const std::string& message);
    void OpenLoginView(bool closeWaiting);
    void ShowLoginWindow();
};

/// Changes to the hall's scene.
class StateHall final : public HostState {
public:
    void OnEnter(const Value&) override;
};

}  // namespace Host
