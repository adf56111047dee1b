/*
 * Turns the written notation of a clip into the data that players sample. `ClipTracks::Parse`
 * hands each map entry to `ParseTrack`, which picks the reader for its key values by property
 * name. `ClipEvents::Parse` turns calls written as text into events and sorts them by time, an
 * order that `Clip::Length` depends on.
 */
#include "engine/anim/clip.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/render/sprite.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

Vec4 ReadVector(const Value& value) {
    const Vec3 v = value.As<Vec3>();
    return {v.x, v.y, v.z};
}

/// One number scales evenly, and two leave the depth alone.
Vec4 ReadScale(const Value& value) {
    // So 2 becomes {2, 2, 2}, and [2, 3] becomes {2, 3, 1}.
    if (value.GetKind() != Value::Kind::List) {
        const float scale = value.As<float>();
        return {scale, scale, scale};
    }
    Vec4 scale = ReadVector(value);
    if (value.AsList().size() == 2) scale.z = 1;
    return scale;
}

Vec4 ReadColor(const Value& value) {
    const Color c = value.As<Color>();
    return {c.r, c.g, c.b, c.a};
}

struct PropertyNotation {
    std::string_view name;
    Animated property;
    Keyframes::Reader read = &Keyframes::ReadNumber;
};

// `Frame` and `Field` are absent: the first is driven by a clip's `frames`, the second is what
// `ParseTrack` falls back to.
constexpr PropertyNotation kProperties[] = {
    {"x", Animated::X},
    {"y", Animated::Y},
    {"z", Animated::Z},
    {"position", Animated::Position, &ReadVector},
    {"offset", Animated::Offset, &ReadVector},
    {"angle", Animated::Angle},
    {"rotation", Animated::Rotation, &ReadVector},
    {"scale", Animated::Scale, &ReadScale},
    {"scaleX", Animated::ScaleX},
    {"scaleY", Animated::ScaleY},
    {"size", Animated::Size, &ReadVector},
    {"color", Animated::Color, &ReadColor},
    {"alpha", Animated::Alpha},
    {"active", Animated::Active},
};

ClipTrack ParseTrack(const std::string& target, const Value& keys) {
    // Splitting at the last slash lets the path itself hold slashes: "body/tail/angle" gives the
    // path "body/tail" and the name "angle".
    const size_t slash = target.rfind('/');
    const std::string path = slash == target.npos ? "" : target.substr(0, slash);
    const std::string name = slash == target.npos ? target : target.substr(slash + 1);
    for (const PropertyNotation& known : kProperties)
        if (known.name == name) return {path, known.property, "", Keyframes::Parse(keys, known.read)};
    if (name.find('.') == name.npos) throw Error("'{0}' is no animated property and no Class.field", name);
    return {path, Animated::Field, name, Keyframes::Parse(keys, &Keyframes::ReadNumber)};
}

Value ParseArgument(const std::string& text) {
    // Integers are tried first, since "3" would also parse as a double. What fits no type, such as
    // "boom", stays text.
    if (const std::optional<int64_t> integer = TryParseInt64(text)) return *integer;
    if (const std::optional<double> number = TryParseDouble(text)) return *number;
    if (const std::optional<bool> flag = TryParseBool(text)) return *flag;
    return text;
}

ClipEvent ParseEvent(float time, const std::string& call) {
    const size_t open = call.find('(');
    if (open == call.npos) return {time, call};
    if (!call.ends_with(')')) throw Error("expected Method or Method(argument), not '{0}'", call);
    ClipEvent event{time, call.substr(0, open)};
    // For "PlaySound(boom)", `open` is 9 and the size 15, which leaves 4 characters. They form one
    // argument, even with commas inside; empty parentheses give none.
    const std::string argument = call.substr(open + 1, call.size() - open - 2);
    if (!argument.empty()) event.arguments.push_back(ParseArgument(argument));
    return event;
}

}  // namespace

ClipTracks ClipTracks::Parse(const Value& notation) {
    ClipTracks tracks;
    for (const auto& [target, keys] : notation.AsMap()) {
        try {
            tracks.push_back(ParseTrack(target.AsText(), keys));
        } catch (const std::exception& mistake) {
            // One bad track fails the whole parse; the rethrow adds which one it was.
            throw Error("track '{0}': {1}", target.AsText(), mistake.what());
        }
    }
    return tracks;
}

ClipEvents ClipEvents::Parse(const Value& notation) {
    ClipEvents events;
    for (const auto& [time, calls] : notation.AsMap()) {
        for (const Value& call : calls.GetKind() == Value::Kind::List ? calls.AsList() : ValueList(1, calls))
            events.push_back(ParseEvent(ParseFloat(time.AsText()), call.AsText()));
    }
    // Stable, so that calls listed under one time fire in their written order.
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
    return events;
}

void Clip::Describe(Class<Clip>& c) {
    c.Field("length", &Clip::length)
        .Field("loop", &Clip::loop)
        .Field("ease", &Clip::ease)
        .Field("tracks", &Clip::tracks)
        .Field("frames", &Clip::frames)
        .Field("events", &Clip::events);
}

float Clip::Length() const {
    if (length > 0) return length;
    float last = events.empty() ? 0 : events.back().time;
    // Spread keys are timed in fractions of the clip's length, not in seconds, so they cannot help
    // determine it.
    for (const ClipTrack& track : tracks)
        if (!track.keys.spread) last = std::max(last, track.keys.LastTime());
    // Players divide by the length, so it must not be zero. A clip of `frames` alone also lasts
    // one second unless `length` is given.
    return last > 0 ? last : 1;
}

}  // namespace engine
