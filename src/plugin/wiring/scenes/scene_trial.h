#pragma once

#include <string>

#include "engine/base/json.h"
#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

class Loading;

/// The script of the trial start: signs in as a guest, connects to the game's socket and goes on to the lobby.
class SceneTrial : public Component {
public:
    static void Describe(Class<SceneTrial>& c);

    Ref<Loading> loading;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    Routine Begin();

    void OnLoginSuccess(const Json& result);
    void OnGetConn(int code, const std::string& text);
    void OnConnectFailed();
    void OnLoginFinish();
};

}  // namespace Fish
