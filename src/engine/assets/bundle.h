#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/assets.h"

namespace engine {

/// Content files in one file. Mount it to load from it.
///
/// The format: "FHB1", the number of files, then for each its path and its deflated bytes, both preceded by their
/// length. Numbers are 32-bit little-endian.
class Bundle final : public AssetSource {
public:
    using Contents = std::map<std::string, std::string>;  // Path to bytes.

    static std::string Pack(const Contents& contents);
    /// The bundle starts `offset` bytes into the file. Throws when the file is missing or damaged.
    static std::shared_ptr<Bundle> Open(const std::filesystem::path& file, uint64_t offset = 0);
    explicit Bundle(std::string_view bytes);

    std::vector<std::string> Paths() const override;
    std::string Read(const std::string& path) const override;

private:
    Contents deflated_;
};

}  // namespace engine
