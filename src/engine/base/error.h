#pragma once

#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/base/format.h"

namespace engine {

/// What bad input throws: `throw Error("no {0} in {1}", name, file)`. A pattern without arguments stands as it is.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(std::string_view pattern, const Args&... args)
        : std::runtime_error(FormatMessage(pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...})) {}
};

/// Logs "`what`: reason" as an error.
void LogFailure(std::string_view what, const std::exception& failure);

/// Runs one step of a pump: a failure is logged and the pump goes on. False when the step threw.
template <class Step>
bool Guarded(std::string_view what, Step&& step) {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const std::exception& failure) {
        LogFailure(what, failure);
        return false;
    }
}

[[noreturn]] void ThrowOutOfRange(const FormatArg& value);

/// Converts to an integer type, dropping any fraction; throws when the value does not fit.
template <std::integral To, class From>
requires std::is_arithmetic_v<From>
constexpr To Narrow(From value) {
    if constexpr (std::is_floating_point_v<From>) {
        constexpr auto kLowest = static_cast<long double>(std::numeric_limits<To>::min());
        constexpr auto kHighest = static_cast<long double>(std::numeric_limits<To>::max());
        if (!(value > kLowest - 1 && value < kHighest + 1)) ThrowOutOfRange(value);
    } else if (!std::in_range<To>(value)) {
        ThrowOutOfRange(value);
    }
    return static_cast<To>(value);
}

}  // namespace engine
