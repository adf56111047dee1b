/*
 * Parses a single value, a list or a map into keys in order of time, and looks values up between
 * them. The caller's reader turns what was written into a `Vec4`, so the parsing is the same for
 * numbers and vectors. Both lookups need at least one key, and `Parse` throws rather than return
 * none.
 */
#include "engine/anim/keyframes.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/scene/value.h"

namespace engine {
namespace {

void AddSpreadKeys(Keyframes& frames, const ValueList& values, Keyframes::Reader read) {
    frames.spread = true;
    // Counting at least two values puts a lone one at time 0 instead of dividing 0 by 0; three
    // values lie at 0, 0.5 and 1.
    const float steps = std::max<size_t>(values.size(), 2) - 1;
    for (size_t i = 0; i < values.size(); ++i) frames.keys.push_back({i / steps, read(values[i])});
}

/// The label is a time, with or without an ease after it: "0.3 BackOut".
Keyframes::Key ParseKey(std::string_view label, Vec4 value) {
    const size_t blank = label.find(' ');
    const std::optional<float> time = TryParseFloat(label.substr(0, blank));
    // A label that is none of the known words ends up here, so a misspelt one is reported too.
    if (!time || *time < 0) throw Error("expected a time, 'values', 'ease', 'phase' or 'loop', not '{0}'", label);
    if (blank == label.npos) return {*time, value};
    return {*time, value, Value(std::string(label.substr(blank + 1))).As<EaseType>()};
}

void AddLabelledKeys(Keyframes& frames, const ValueMap& entries, Keyframes::Reader read) {
    std::optional<EaseType> ease;
    size_t timedKeys = 0;
    for (const auto& [key, value] : entries) {
        const std::string label = key.AsText();
        if (label == "values") {
            AddSpreadKeys(frames, value.AsList(), read);
        } else if (label == "ease") {
            // Kept until all entries are read, since keys that come before it in the map need it
            // as well.
            ease = value.As<EaseType>();
        } else if (label == "phase") {
            frames.phase = value.As<float>();
        } else if (label == "loop") {
            frames.loop = value.AsBool();
        } else {
            frames.keys.push_back(ParseKey(label, read(value)));
            ++timedKeys;
        }
    }
    if (frames.spread && timedKeys > 0) throw Error("expected either 'values' or timed keys, not both");
    for (Keyframes::Key& key : frames.keys)
        if (!key.ease) key.ease = ease;
    // The lookups search by halves and rely on this order. Keys with equal times stay in the order
    // they were read, which makes a jump: the value runs up to the first and goes on from the
    // last.
    std::ranges::stable_sort(frames.keys, {}, &Keyframes::Key::time);
}

}  // namespace

Vec4 Lerp(Vec4 a, Vec4 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t), Lerp(a.w, b.w, t)};
}

Keyframes Keyframes::Parse(const Value& notation, Reader read) {
    Keyframes frames;
    switch (notation.GetKind()) {
        case Value::Kind::List: AddSpreadKeys(frames, notation.AsList(), read); break;
        case Value::Kind::Map: AddLabelledKeys(frames, notation.AsMap(), read); break;
        default: frames.keys.push_back({0, read(notation)});
    }
    if (frames.keys.empty()) throw Error("expected at least one key");
    return frames;
}

Vec4 Keyframes::ReadNumber(const Value& value) {
    return {value.GetKind() == Value::Kind::Bool ? static_cast<float>(value.AsBool()) : value.As<float>()};
}

Vec4 Keyframes::At(float time, EaseType ease) const {
    // Finds the first key later than `time`. A time right on a key therefore counts from that key,
    // and the span to the next one is never 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& last = next[-1];
    const float progress = EaseManager::Evaluate(next->ease.value_or(ease), time - last.time, next->time - last.time);
    return Lerp(last.value, next->value, progress);
}

Vec4 Keyframes::StepAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return next == keys.begin() ? next->value : next[-1].value;
}

}  // namespace engine
