#pragma once

#include <memory>
#include <string>

#include "host/foundation/core/singleton.h"
#include "host/foundation/core/state_machine.h"

namespace Host {

/// The host's game object: the hall's login and hall events, the installed hot update's version, and the state
/// machine of loading, loading end, login and hall, which integer event 0 drives.
class GameManager : public Singleton<GameManager> {
public:
    static void Describe(Class<GameManager>& c);

    // The states, by the number that integer event 0 carries.
    static constexpr int kLoading = 1;
    static constexpr int kLoadingEnd = 2;
    static constexpr int kLogin = 3;
    static constexpr int kHall = 4;

    /// Once, when the hall's bundles are ready. Ends in the loading state.
    void StartUp();
    Ref<StateMachine<GameManager>> StateMachine() const { return _stateMachine.get(); }

    /// Loads the scene in place of the current one. Only a change from the fish game keeps the hall's windows.
    static void ChangeScene(const std::string& name, bool isfromPlugin);

    /// Stored with its trailing blank, as earlier builds did.
    static constexpr const char* _PlayerPrefsUpdateVersion_Key = "_PlayerPrefsUpdateVersion_Key ";
    /// Empty when no hot update has been installed.
    static std::string GetPrefsUpdateVersion();
    /// Stores the "version" of a version record.
    static void _SetPrefsUpdateVersion(const std::string& json);

    /// When the start began, in Unix milliseconds.
    std::string game_running_time = "0";
    /// A downloaded package has gone to the installer.
    bool isApk = false;
    /// The installed hot update's version record.
    std::string UdVersion;
    /// What analytics report: the package's version until the record has been read.
    std::string VersionCode;

private:
    void LoginSuc(const std::string& message);
    void AppSwitchBack(const std::string& message);
    void EnterHall(const std::string& message);
    void onChangeState(int state);
    void initUdVersion();
    void OnUdVersion(const std::string& text);
    void initStateMachine();

    std::unique_ptr<Host::StateMachine<GameManager>> _stateMachine;
};

}  // namespace Host
