#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plugin/core/prelude.h"

namespace engine {
struct AssetFile;
struct SoundBank;
template <class T>
class Class;
}  // namespace engine

namespace Fish {

/// What a sound's name stands for: an event, and perhaps a value for its parameter.
struct EventParam {
    static void Describe(Class<EventParam>& c);

    /// `eventName` with the prefix that every event path has.
    std::string Path() const;

    std::string eventName;
    std::string paramName;
    float paramValue = 0;
    /// Moves the running event on instead of starting it again.
    bool isTransition = false;
};

/// The game's sound names: an .eventmap file.
class FmodEventMapScriptable {
public:
    static std::shared_ptr<FmodEventMapScriptable> Parse(const AssetFile& file);

    std::optional<EventParam> GetSoundEventParam(std::string_view soundName) const;
    /// Lets each of the bank's events go by the last word of its path, unless that name is taken.
    void AddEventsOf(const SoundBank& bank);

    std::vector<std::string> bankNames;

private:
    std::map<std::string, EventParam, std::less<>> sounds_;
};

}  // namespace Fish
