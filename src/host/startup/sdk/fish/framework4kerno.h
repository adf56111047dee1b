#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "plugin/sdk/sdk_interface.h"

namespace Fish {

/// Turns native messages into the fish game's events: each is named by its "cmd" and carries the whole object.
class SDKCallback : public Component {
public:
    static void Describe(Class<SDKCallback>& c);

    void OnJavaMessage(const std::string& msg) { Dispatch(msg); }
    void OnOCMessage(const std::string& msg) { Dispatch(msg); }

    /// Anything but an object with a "cmd" is dropped with a warning.
    static void Dispatch(const std::string& msg);
};

/// Holds the platform's bridge, and is where the native side sends its messages. It lives for the whole run.
class Framework4Kerno : public Component {
public:
    static void Describe(Class<Framework4Kerno>& c);
    static Ref<Framework4Kerno> Instance();

    const std::shared_ptr<SDKInterface>& sdkInterface() const { return sdkInterface_; }

    /// While the player is in the hall, the message is the hall's.
    void OnJavaMessage(const std::string& msg);
    void OnOCMessage(const std::string& msg) { SDKCallback::Dispatch(msg); }
    /// The answer to a native dialog.
    void OnIOSTipCallBack(const std::string& msg);

private:
    void Init();

    std::shared_ptr<SDKInterface> sdkInterface_;
};

}  // namespace Fish
