/*
 * Turns an event map document into a table of events by sound name, and answers lookups in it.
 * Names from the document go in first, and AddEventsOf then adds a bank's events under names that
 * are still free, so the document's entries win.
 */
#include "plugin/core/audio/event_map.h"

#include "engine/assets/assets.h"
#include "engine/assets/document.h"
#include "engine/audio/sound_event.h"
#include "engine/base/text.h"
#include "engine/scene/registry.h"

namespace Fish {

void EventParam::Describe(Class<EventParam>& c) {
    c.Field("eventName", &EventParam::eventName)
        .Field("paramName", &EventParam::paramName)
        .Field("paramValue", &EventParam::paramValue)
        .Field("isTransition", &EventParam::isTransition);
}

std::string EventParam::Path() const {
    // A name that already contains the prefix stays as it is, so full paths and short names both
    // give a full path.
    return Contains(eventName, SoundEvent::kPrefix) ? eventName : std::string(SoundEvent::kPrefix) + eventName;
}

std::shared_ptr<FmodEventMapScriptable> FmodEventMapScriptable::Parse(const AssetFile& file) {
    const Document document = Document::Parse(file);
    const Document* banks = document.Find("bankNames");
    const Document* sounds = document.Find("sounds");
    if (!banks || !sounds) document.Fail("expected bankNames and sounds");

    auto map = std::make_shared<FmodEventMapScriptable>();
    map->bankNames = banks->As<std::vector<std::string>>();
    // A sound is either a map with the fields of EventParam or plain text, which is the event name
    // alone, with no parameter and no transition.
    for (const Document& sound : sounds->Members())
        map->sounds_.try_emplace(sound.key,
                                 sound.kind == Document::Kind::Map ? sound.As<EventParam>() : EventParam{sound.Text()});
    return map;
}

std::optional<EventParam> FmodEventMapScriptable::GetSoundEventParam(std::string_view soundName) const {
    const auto sound = sounds_.find(soundName);
    if (sound == sounds_.end()) return std::nullopt;
    return sound->second;
}

void FmodEventMapScriptable::AddEventsOf(const SoundBank& bank) {
    // A path that ends in "/guns/Shot" gives "Shot". Without a slash, rfind returns npos, which
    // wraps to 0 when 1 is added, so the whole path becomes the name.
    for (const SoundEvent& event : bank.events)
        sounds_.try_emplace(event.path.substr(event.path.rfind('/') + 1), EventParam{event.path});
}

}  // namespace Fish
