/*
 * Locates the installed package's folder, letting a setting override the default, and mounts the
 * built-in bundle from it.
 */
#include "engine/assets/package.h"

#include "engine/assets/bundle.h"
#include "engine/base/files.h"
#include "engine/base/settings.h"

namespace engine {

std::filesystem::path Package::Dir() {
    return Settings::GetString("content.package", (Files::ProgramDir().parent_path() / "package").string());
}

void Package::MountBuiltin() { Assets::Mount(Bundle::Open(Dir() / kBuiltinBundle)); }

}  // namespace engine
