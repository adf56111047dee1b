// fishhall-pack: turns the content folder into the bundles and manifests that the client loads.

#include <cstdio>

#include "engine/assets/package.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log_level.h"
#include "packer.h"

using namespace engine;

namespace {

void Pack(const std::filesystem::path& contentFolder, const packer::Output& output) {
    packer::Contents content, builtin;
    std::shared_ptr<AssetSource> source = Assets::MountFolder(contentFolder);
    for (const std::string& path : source->Paths()) {
        content[path] = source->Read(path);
        if (path.find('/') != path.npos && !path.starts_with("hall/") && !path.starts_with("fish/"))
            builtin[path] = content[path];
    }
    Files::Remove(output.package);
    Files::Remove(output.cdn);
    packer::PackHall(content, output);
    packer::PackFish(content, output);
    // Last, because the build takes this file as the sign that all is packed.
    Files::Write(output.package / Package::kBuiltinBundle, Bundle::Pack(builtin));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: fishhall-pack CONTENT_DIR OUT_DIR\nReplaces OUT_DIR/package and OUT_DIR/cdn.\n", stderr);
        return 2;
    }
    QuietLogUnlessAsked();
    std::filesystem::path out = argv[2];
    return Guarded("fishhall-pack", [&] { Pack(argv[1], {out / "package", out / "cdn"}); }) ? 0 : 1;
}
