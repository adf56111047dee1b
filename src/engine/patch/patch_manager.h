#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "engine/patch/modules.h"
#include "engine/patch/patch_manifest.h"

namespace engine {

class AssetSource;
class PatchDownloader;

/// Tells how the file of a bundle that is marked as encrypted is opened.
class BundleReadingService {
public:
    virtual ~BundleReadingService() = default;
    virtual uint64_t Offset(const PatchBundle& bundle) const = 0;
};

/// Knows the current manifest and which of its bundles are on this device, in the package or in the cache, and keeps
/// those mounted. Only a file that matches the manifest is ever mounted.
class PatchManager final : public Module {
public:
    struct Parameters {
        /// Folder URLs without a closing slash. With none, it works offline, from what the package holds.
        std::string defaultHostServer, fallbackHostServer;
        std::shared_ptr<const BundleReadingService> reading;
    };

    /// Starts from the manifest that was fetched last, or else from the package's.
    explicit PatchManager(Parameters parameters);

    /// Where downloaded bundles lie, named by their hashes.
    static std::filesystem::path CacheDir();

    /// `done` gets the error, or an empty text. Each failure switches to the other host for the next call.
    void UpdateManifest(double timeout, Callback<std::string> done);
    /// A downloader, not yet started, of what the tags still lack.
    std::unique_ptr<PatchDownloader> CreateDownloader(const std::vector<std::string>& tags, int maxParallel,
                                                      int retries);

    // For the downloaders.
    bool Has(const PatchBundle& bundle) const;
    /// Odd attempts go to the fallback host.
    std::string UrlOf(std::string_view file, int attempt) const;
    /// Keeps and mounts a download. False when it is not what the manifest describes.
    bool Store(const PatchBundle& bundle, const std::string& bytes);

private:
    struct Mounted {
        std::string hash;
        std::shared_ptr<AssetSource> source;
    };

    void UseManifest(PatchManifest manifest);
    bool Mount(const PatchBundle& bundle, std::string_view bytes);
    void RemoveUnlistedFiles() const;

    Parameters parameters_;
    PatchManifest manifest_;
    std::map<std::string, Mounted> mounted_;  // By name.
    int manifestAttempts_ = 0;
};

}  // namespace engine
