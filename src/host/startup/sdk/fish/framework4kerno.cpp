/*
 * Receives messages from the native side and passes them on, to the game's event centre or to the
 * hall. Instance() makes the receiving node on first use; OnJavaMessage picks the addressee by
 * whether the player is in the fish game, and SDKCallback turns a message into an event.
 */
#include "host/startup/sdk/fish/framework4kerno.h"

#include "engine/base/credentials.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "host/startup/sdk/fish/android_interface.h"
#include "host/startup/sdk/hall/common_sdk.h"
#include "host/startup/sdk/native/native_side.h"
#include "host/startup/sdk/sdk_context.h"
#include "plugin/core/events/event_center.h"
#include "plugin/core/player/me.h"

namespace Fish {
namespace {

constexpr const char* kTipPrefix = "evt_oniostipcallback_";

Ref<Framework4Kerno> instance;

/// None, with a warning, for anything but an object with a "cmd".
std::optional<Json> Message(const std::string& msg) {
    std::optional<Json> message = Json::TryParse(msg);
    // The order matters: "cmd" is looked up only once the text is known to be an object.
    if (message && message->IsObject() && (*message)["cmd"].IsString()) return message;
    Log::Warning("A native message without \"cmd\" is dropped");
    return std::nullopt;
}

}  // namespace

void SDKCallback::Describe(Class<SDKCallback>& c) {
    c.Method("OnJavaMessage", &SDKCallback::OnJavaMessage).Method("OnOCMessage", &SDKCallback::OnOCMessage);
}

void SDKCallback::Dispatch(const std::string& msg) {
    // The "cmd" value is the event's name and the whole message its one argument: {"cmd":"pay"}
    // triggers "pay".
    if (const std::optional<Json> message = Message(msg))
        EventCenter::Trigger(message->GetString("cmd"), {Convert<Json>::To(*message)});
}

void Framework4Kerno::Describe(Class<Framework4Kerno>& c) {
    c.StaticProperty("Instance", &Framework4Kerno::Instance)
        .ReadOnlyProperty("sdkInterface", &Framework4Kerno::sdkInterface)
        .Method("OnJavaMessage", &Framework4Kerno::OnJavaMessage)
        .Method("OnOCMessage", &Framework4Kerno::OnOCMessage)
        .Method("OnIOSTipCallBack", &Framework4Kerno::OnIOSTipCallBack);
}

Ref<Framework4Kerno> Framework4Kerno::Instance() {
    if (instance) return instance;
    const Ref<Node> node = Node::Create(Host::Native::kFishReceiver);
    node->MakePersistent();
    instance = node->Add<Framework4Kerno>();
    instance->Init();
    return instance;
}

void Framework4Kerno::Init() { sdkInterface_ = std::make_shared<AndroidInterface>(); }

void Framework4Kerno::OnJavaMessage(const std::string& msg) {
    // Parsed only for the log, where credentials are taken out and text that is not JSON is not
    // quoted. The receivers below get the message as it came.
    const std::optional<Json> logged = Json::TryParse(msg);
    Log::Info("A native message: {0}", logged ? WithoutCredentials(*logged).Dump() : "(not JSON)");
    if (!Host::SdkContext::inst.isInFish()) return Host::CommonSDK::Instance()->OnCallScriptFunction(msg);
    SDKCallback::Dispatch(msg);
}

// With no verifyEvent set, "ok" triggers "evt_oniostipcallback_ok"; a set one takes the prefix's
// place, and the text is still appended.
void Framework4Kerno::OnIOSTipCallBack(const std::string& msg) {
    EventCenter::Trigger((Me::verifyEvent.empty() ? std::string(kTipPrefix) : Me::verifyEvent) + msg);
}

}  // namespace Fish
