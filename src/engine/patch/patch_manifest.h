#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// One bundle of a patch manifest.
struct PatchBundle {
    /// Whether `bytes` are this very bundle, by size, CRC and digest.
    bool Matches(std::string_view bytes) const;

    std::string name;
    std::string hash;  // MD5; also its file name on the content host and in the cache.
    uint32_t crc = 0;
    int64_t size = 0;
    bool encrypted = false;  // Its file starts with a lead-in that the game's reading service knows.
    std::vector<std::string> tags;
    std::vector<std::string> dependencies;  // By name.
};

/// The list of bundles that make one version of the content.
struct PatchManifest {
    static constexpr const char* kFileName = "PatchManifest.json";

    /// Throws when it is malformed, or when a name or hash could not be a plain file name.
    static PatchManifest Parse(std::string_view text);
    std::string Dump() const;

    const PatchBundle* Find(std::string_view name) const;
    /// The bundles that carry any of the tags, and all that they depend on.
    std::vector<PatchBundle> WithTags(const std::vector<std::string>& tags) const;

    std::vector<PatchBundle> bundles;
};

}  // namespace engine
