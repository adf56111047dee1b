#pragma once

#include <string>

#include "engine/base/json.h"
#include "host/foundation/prelude.h"

namespace engine {
template <class T>
class Class;
}

namespace Host {

/// One request to the hall server: {"cmd", "vid", "params"}.
class JsonRequestData {
public:
    static void Describe(Class<JsonRequestData>& c);

    /// Adds the user id and the client id as they are now, and the game id unless the parameters bring their own.
    explicit JsonRequestData(const std::string& cmd, Json paramsData = {});

    std::string GetReqCMDStr() const { return reqJsonData_.Dump(); }
    /// May be repeated.
    void Send() const;

    static JsonRequestData SendMsg(const std::string& cmd, Json paramsData = {});
    /// Throws, sending nothing, when the text is not JSON.
    static JsonRequestData SendMsgStr(const std::string& cmd, const std::string& paramsStr);
    /// Opens the waiting window and starts the native payment.
    static void Buy(const std::string& proPrice, const std::string& proCount, const std::string& proId,
                    const std::string& proName, const std::string& appInfo);

private:
    Json reqJsonData_;
};

}  // namespace Host
