/*
 * Checks a map's keys and values as they are read and reports a mistake at the member that holds
 * it, or at the map when a key is missing.
 */
#pragma once

#include <algorithm>
#include <initializer_list>

#include "engine/assets/document.h"
#include "engine/base/format.h"

// Strict reading of the audio files' maps.
namespace engine::document_fields {

inline void ExpectKeys(const Document& map, std::initializer_list<std::string_view> known) {
    for (const Document& member : map.Members())
        if (std::ranges::find(known, member.key) == known.end()) member.Fail("unknown key");
}

// Fail must not return, since the second lookup is dereferenced unchecked.
inline const Document& Required(const Document& map, std::string_view key) {
    if (!map.Find(key)) map.Fail(Format("expected '{0}'", key));
    return *map.Find(key);
}

/// `fallback` when the member is not there.
inline float Number(const Document* member, float fallback, float min, float max) {
    // The fallback is returned as it is, without the range check.
    if (!member) return fallback;
    auto number = TryParseFloat(member->text);
    if (!number || *number < min || *number > max) member->Fail(Format("expected a number from {0} to {1}", min, max));
    return *number;
}

}  // namespace engine::document_fields
