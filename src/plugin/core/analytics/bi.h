#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/prelude.h"

namespace engine {
template <class T>
class Class;
}

namespace Fish {

/// Posts what the player does to the analytics collector. Nothing waits for an answer, and nothing is retried.
///
///     BI::ReportBi(BIEvents::GRAPHIC_FPS, {{"quality", 2}, {"fps", 1}});
class BI {
public:
    static void Describe(Class<BI>& c);

    /// Takes the collector's address from the public configuration's text. Throws when it has no "cloudId".
    static void InitFromConfig(std::string_view json);
    /// Throws when one of the `properties` has the name of a built-in one.
    static void ReportBi(int eventId, const Json& properties = {});
    /// At most once in a run.
    static void ReportBiJustOnce(int eventId, const Json& properties = {});
    /// "0" offline, "1" on a local network, "4" on carrier data.
    static std::string GetNetType();

    /// The object that ReportBi posts.
    static Json BuildReport(int eventId, const Json& properties = {});
};

}  // namespace Fish
