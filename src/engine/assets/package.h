#pragma once

#include <filesystem>

namespace engine {

/// The installed application's read-only files, as the packer has written them.
class Package {
public:
    static constexpr const char* kBuiltinBundle = "builtin.bundle";

    /// The setting "content.package", or else the folder "package" beside the program's.
    static std::filesystem::path Dir();
    /// Mounts the application's own resources: what it needs before, or without, any update.
    static void MountBuiltin();
};

}  // namespace engine
