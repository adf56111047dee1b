/*
 * Loads texts from the configuration folder and cuts them into '|'-separated records, so that a
 * caller supplies only the step that turns one line's fields into data.
 */
#include "plugin/battle/paths/path_assets.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "plugin/core/assets/asset.h"

namespace Fish {

std::string RequireConfigText(std::string_view name) {
    auto text = Asset::LoadText(name, "config");
    if (!text) throw Error("the configuration has no \"{0}\"", name);
    return std::move(*text);
}

void ReadConfigRecords(std::string_view name, RecordLayout layout,
                       const std::function<void(const std::vector<std::string>& fields)>& read) {
    const auto lines = SplitLines(RequireConfigText(name));
    for (size_t i = layout.headerLines; i < lines.size(); ++i) {
        // The try sits inside the loop, so a bad line costs only itself, while a missing text
        // throws out of the whole call.
        try {
            const auto fields = Split(lines[i], '|');
            if (fields.size() < layout.minFields) throw Error("expected {0} fields", layout.minFields);
            read(fields);
        } catch (const std::exception& error) {
            Log::Warning("{0}, line {1} is skipped: {2}", name, i + 1, error.what());
        }
    }
}

}  // namespace Fish
