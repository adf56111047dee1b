#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/startup/sdk/native/native_side.h"

/// A native side that notes every call and answers from a table, for tests of the bridges.
class RecordingNativeSide : public Host::NativeSide {
public:
    struct Call {
        std::string target, method;
        std::vector<engine::Json> arguments;
    };

    /// Installs a fresh one and returns it; the next test gets the desktop's again.
    static RecordingNativeSide& Install();

    engine::Json Call(std::string_view target, std::string_view method,
                      const std::vector<engine::Json>& arguments) override;
    void Subscribe(std::string_view target, std::string_view method, TextCallback callback) override;

    /// The commands sent through "callSDKFunction", parsed.
    std::vector<engine::Json> Commands() const;
    /// Those named `cmd`.
    std::vector<engine::Json> Commands(const std::string& cmd) const;

    std::vector<struct Call> calls;
    /// What a method answers, by its name.
    std::map<std::string, engine::Json> answers;
    std::map<std::string, TextCallback> subscribers;
};
