/*
 * Reads a list of track names, then one text of records for each name, into a map of shared wave
 * lists that lookups hand out. A reload replaces the pointers and not the lists, so a caller still
 * holding an old list can finish with it.
 */
#include "plugin/battle/paths/track.h"

#include <map>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "plugin/battle/paths/path_assets.h"
#include "plugin/core/prelude.h"

namespace Fish {
namespace {

using Waves = std::vector<Track::Wave>;

constexpr std::string_view kTrackList = "0";

std::map<std::string, std::shared_ptr<const Waves>, std::less<>> waves;

Waves ReadTrack(std::string_view name) {
    Waves track;
    ReadConfigRecords(name, {.headerLines = 1, .minFields = 4}, [&](const auto& fields) {
        track.push_back({ParseInt(fields[0]), ParseFloat(fields[1]), ParseFloat(fields[2]), ParseInt(fields[3])});
    });
    return track;
}

}  // namespace

void Track::Init() {
    // Read before the clear, so that a throw here leaves the old map whole.
    const auto names = SplitLines(RequireConfigText(kTrackList));
    waves.clear();
    for (const auto& name : names) {
        if (IsBlank(name)) continue;
        Guarded("Track", [&] { waves.insert_or_assign(name, std::make_shared<Waves>(ReadTrack(name))); });
    }
}

std::shared_ptr<const Waves> Track::GetWaves(std::string_view trackName) {
    const auto found = waves.find(trackName);
    return found == waves.end() ? nullptr : found->second;
}

}  // namespace Fish
