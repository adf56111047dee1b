#pragma once

#include <optional>
#include <string>

#include "engine/script/lua_handles.h"
#include "host/foundation/core/singleton.h"

namespace Host {

/// The host's calls into the hall's scripts: the functions of "Data/GameData.lua", and the host events that go to
/// them. It also greets each new hall connection with "bind_user".
class GameInterface : public Singleton<GameInterface> {
public:
    static void Describe(Class<GameInterface>& c);

    /// Once, after the script state has started.
    void Init();

    void ShareSuccess(const std::string& text);
    /// Then tells the scripts "ShowAntiAddiction".
    void ReceiveAntiAddictionInfo(const std::string& text);
    void ReceiveAntiAddictionCertification(const std::string& text);
    void createTip(const std::string& tip, double time);
    /// A hall message, or a native answer that the scripts read as one.
    void ReceiveDate(const std::string& text);
    void SocketClose();
    void EnterHall();
    void LoginFail(const std::optional<std::string>& text);
    void StartLoadingLua();
    void LoginError(const std::string& content);
    void DispatchEvent(const std::string& eventType, const ValueList& args = {});
    void EnterConnectView();
    void PluginEnterZQ(const std::optional<std::string>& text = {});
    void ClearLuaCacheGObj();
    void onPayFail(const std::string& text) { ReceiveDate(text); }

private:
    void CallScript(const LuaFunction& function, const ValueList& args);
    void BindUser(const std::string&);
    void OnReconnected(const std::string&);
    void OnUserInfo(const std::string&);

    LuaFunction shareSuccess_, antiAddictionInfo_, antiAddictionCertification_, createTips_, receiveDate_, socketClose_,
        enterHall_, loginFail_, startLoadingLua_, loginError_, dispatchEvent_, enterConnectView_, pluginEnterZQ_,
        clearLuaCacheGObj_;
    bool loaded_ = false;
};

}  // namespace Host
