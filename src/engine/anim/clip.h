#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/keyframes.h"
#include "engine/anim/notation.h"

namespace engine {

class Sprite;
template <class T>
class Class;

/// What a track drives.
enum class Animated : uint8_t {
    X,
    Y,
    Z,
    Position,
    Offset,
    Angle,
    Rotation,
    Scale,
    ScaleX,
    ScaleY,
    Size,
    Color,
    Alpha,
    Active,
    Frame,
    Field,
};

/// One property of one node over time.
struct ClipTrack {
    std::string path;  ///< From the playing node; empty for that node itself.
    Animated property = Animated::X;
    std::string field;  ///< "Image.fillAmount", for `Animated::Field`.
    Keyframes keys;
};

/// A clip's `tracks`: {tail/angle: [-8, 8, -8], alpha: {0: 0, 0.2: 1}}.
struct ClipTracks : std::vector<ClipTrack> {
    static ClipTracks Parse(const Value& notation);
};

/// A method that a clip calls on the components of the playing node.
struct ClipEvent {
    float time = 0;
    std::string method;
    ValueList arguments;
};

/// A clip's `events`, in order of time: {0.4: PlaySound(boom), 1: OnDone}.
struct ClipEvents : std::vector<ClipEvent> {
    static ClipEvents Parse(const Value& notation);
};

template <>
struct Convert<ClipTracks> : ConvertsByParsing<ClipTracks> {};
template <>
struct Convert<ClipEvents> : ConvertsByParsing<ClipEvents> {};

/// Keyframed motion over a node tree. It holds no state, so all copies of a template share it.
struct Clip {
    static void Describe(Class<Clip>& c);

    /// `length` when it is given, else the time of the last key or event, else one second.
    float Length() const;

    float length = 0;
    bool loop = false;
    EaseType ease = EaseType::Linear;
    ClipTracks tracks;
    /// By node path ("." for the playing node): sprites that share the clip's length evenly.
    std::map<std::string, std::vector<std::shared_ptr<Sprite>>> frames;
    ClipEvents events;
};

/// Clips by name, in the order they were written.
template <class T>
struct NamedClips : std::vector<std::pair<std::string, std::shared_ptr<const T>>> {
    using key_type = std::string;
    using mapped_type = std::shared_ptr<const T>;

    mapped_type& operator[](const std::string& name) {
        for (auto& entry : *this)
            if (entry.first == name) return entry.second;
        return this->emplace_back(name, nullptr).second;
    }
};

}  // namespace engine
