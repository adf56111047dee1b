#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/scene/object.h"
#include "host/foundation/prelude.h"

namespace Host {

/// Whatever lies beyond the program on this device: the native SDK, the platform's services and native libraries.
/// All of it is reached by name, and it answers at once or later with a message. Main thread only.
class NativeSide : public Object {
public:
    /// May be called on any thread.
    using TextCallback = std::function<void(const std::string&)>;

    /// The desktop's, unless another has been put in its place.
    static NativeSide& Current();
    static void Use(std::unique_ptr<NativeSide> side);

    /// Calls a method of the scene object of that name. False when there is no such receiver.
    static bool Deliver(std::string_view receiver, std::string_view method, const std::string& text);

    /// The absent value where the method has no result.
    virtual Json Call(std::string_view target, std::string_view method, const std::vector<Json>& arguments) = 0;
    /// Calls a method whose one argument is a callback.
    virtual void Subscribe(std::string_view target, std::string_view method, TextCallback callback) = 0;
};

/// A native class, service or library.
struct NativeHandle {
    template <class... Arguments>
    Json Call(std::string_view method, const Arguments&... arguments) const {
        return NativeSide::Current().Call(name, method, std::vector<Json>{Json(arguments)...});
    }

    std::string_view name;
};

namespace Native {

inline constexpr NativeHandle frameworkHelper{"com.velko.main.FrameworkHelper"};
inline constexpr NativeHandle sdkManager{"com.velko.libs.sdk.SDKManager"};
/// The engine's player class, and the application's main activity that it names.
inline constexpr NativeHandle player{"com.velko.main.GamePlayer"};
inline constexpr NativeHandle activity{"currentActivity"};
inline constexpr NativeHandle battery{"batterymanager"};
inline constexpr NativeHandle location{"location"};
inline constexpr NativeHandle support{"support"};
inline constexpr NativeHandle desktopLibrary{"DeVidi"};

// The scene objects that messages are addressed to.
inline constexpr const char* kFishReceiver = "Framework4Kerno";
inline constexpr const char* kHallReceiver = "VkSDKListener";

}  // namespace Native

using OptionalText = std::optional<std::string>;

/// For a member that a command leaves out when there is no value.
inline Json OrAbsent(const OptionalText& text) { return text ? Json(*text) : Json(); }

/// Compact JSON with every character beyond printable ASCII escaped.
std::string DumpAscii(const Json& json);

}  // namespace Host
