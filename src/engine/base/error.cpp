/*
 * Holds what error.h's templates call when they fail: logging for Guarded, throwing for Narrow.
 */
#include "engine/base/error.h"

#include "engine/base/log.h"

namespace engine {

void LogFailure(std::string_view what, const std::exception& failure) { Log::Error("{0}: {1}", what, failure.what()); }

void ThrowOutOfRange(const FormatArg& value) { throw Error("{0} is out of range", value); }

}  // namespace engine
