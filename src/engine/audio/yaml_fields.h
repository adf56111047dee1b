#pragma once

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <initializer_list>

#include "engine/base/error.h"

// Strict reading of the audio files' YAML. Only for this folder's .cpp files.
namespace engine::yaml_fields {

[[noreturn]] inline void Fail(const YAML::Node& where, const std::string& message) {
    throw YAML::Exception(where.Mark(), message);
}

inline void ExpectKeys(const YAML::Node& map, std::initializer_list<std::string_view> known) {
    if (!map.IsMap()) Fail(map, "expected 'key: value' entries");
    for (const auto& entry : map)
        if (std::ranges::find(known, entry.first.Scalar()) == known.end())
            Fail(entry.first, Format("unknown key '{0}'", entry.first.Scalar()));
}

/// `fallback` when the node is not there.
inline float Number(const YAML::Node& node, float fallback, float min, float max) {
    if (!node) return fallback;
    auto number = TryParseFloat(node.Scalar());
    if (!number || *number < min || *number > max) Fail(node, Format("expected a number from {0} to {1}", min, max));
    return *number;
}

/// Hands the parsed document to `read`; what goes wrong is thrown with the file and the line.
template <class Read>
auto ReadDocument(const std::string& text, std::string_view path, Read read) {
    try {
        return read(YAML::Load(text));
    } catch (const YAML::Exception& error) {
        throw Error("{0}:{1}: {2}", path, std::max(error.mark.line, 0) + 1, error.msg);
    }
}

}  // namespace engine::yaml_fields
