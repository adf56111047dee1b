#pragma once

#include <string>

#include "host/startup/sdk/native/native_side.h"

namespace engine {
template <class T>
class Class;
}

namespace Host {

/// The hall's analytics, which the native SDK passes on. Credentials are taken out of every message.
class BILogManager {
public:
    static void Describe(Class<BILogManager>& c);

    /// Reports an event. `obj` is its message, usually JSON text; `nowTime` is Unix milliseconds, by default now.
    static void addBiLog(const std::string& biName, const OptionalText& obj = {}, const std::string& nowTime = {});
    /// Reports `obj` as it is, without the record around it.
    static void SendBiLog(const std::string& biName, const OptionalText& obj = {});
    /// The scripts still report to a collector that this build no longer has.
    static void TDSendBiLog(const std::string& /*biName*/, const OptionalText& /*obj*/) {}

    /// Answered by NativeEvents::kCertification and kAntiAddictionInfo.
    static void Certification(const std::string& citizenId, const std::string& citizenName);
};

}  // namespace Host
