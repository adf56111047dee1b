#pragma once

#include <exception>
#include <string_view>

namespace engine {

/// Where failures go that the program survives but its makers should hear of. Reports are errors in the log.
class CrashReporter {
public:
    /// Also reports the exception that ends the program, if one does.
    static void Start(std::string_view applicationId);
    static void Report(std::string_view message, const std::exception& failure);
    static void Report(std::string_view message);
};

}  // namespace engine
