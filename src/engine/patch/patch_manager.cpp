/*
 * Turns a manifest into a set of mounted bundles. The manifest found at the start and each one
 * fetched later go through UseManifest, which drops what has changed and mounts what the package
 * or cache holds. Downloaders bring the rest through Store, which ends in the same Mount and its
 * check. All of them share `mounted_`, by which Has decides what is still to be fetched.
 */
#include "engine/patch/patch_manager.h"

#include "engine/assets/bundle.h"
#include "engine/assets/package.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/net/http.h"
#include "engine/patch/patch_downloader.h"

namespace engine {

namespace {

std::filesystem::path SandboxDir() { return Files::DataDir() / "Sandbox"; }

// A damaged manifest counts as a missing one, so the constructor can go on to the package's.
std::optional<PatchManifest> ReadManifest(const std::filesystem::path& folder) {
    std::optional<std::string> text = Files::TryRead(folder / PatchManifest::kFileName);
    try {
        if (text) return PatchManifest::Parse(*text);
    } catch (const std::exception& failure) {
        Modules::Log(Modules::LogLevel::Warning, Format("The manifest in {0} is damaged: {1}", folder, failure.what()));
    }
    return std::nullopt;
}

// The game can run from memory; the price of a full or locked disk is another download next time.
void KeepIfPossible(const std::filesystem::path& file, std::string_view bytes) {
    try {
        Files::Write(file, bytes);
    } catch (const std::exception& failure) {
        Modules::Log(Modules::LogLevel::Warning, failure.what());
    }
}

}  // namespace

PatchManager::PatchManager(Parameters parameters) : parameters_(std::move(parameters)) {
    // Without a host the fetched manifest is passed over, as it may list bundles that could no
    // longer be downloaded.
    std::optional<PatchManifest> manifest =
        parameters_.defaultHostServer.empty() ? std::nullopt : ReadManifest(SandboxDir());
    if (!manifest) manifest = ReadManifest(Package::Dir());
    if (manifest) UseManifest(std::move(*manifest));
}

std::filesystem::path PatchManager::CacheDir() { return SandboxDir() / "CacheFiles"; }

void PatchManager::UpdateManifest(double timeout, Callback<std::string> done) {
    auto onReply = [this, done](const HttpResponse& reply) {
        std::string error = reply.error;
        try {
            if (reply.Ok()) {
                // Parsing comes first: if it throws, the manifest in use and the one on disk stay
                // as they were, and the failure moves the next call to the other host. The
                // clean-up comes last because it goes by the new `manifest_`.
                UseManifest(PatchManifest::Parse(reply.body));
                KeepIfPossible(SandboxDir() / PatchManifest::kFileName, reply.body);
                RemoveUnlistedFiles();
            }
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        if (!error.empty()) ++manifestAttempts_;
        done(error);
    };
    Http::Get(UrlOf(PatchManifest::kFileName, manifestAttempts_), timeout, {this, onReply});
}

void PatchManager::UseManifest(PatchManifest manifest) {
    manifest_ = std::move(manifest);
    // Has to come before the mounting below. Has asks only for the name, so a bundle left mounted
    // with an old hash would keep its new version from being mounted or downloaded.
    std::erase_if(mounted_, [&](const auto& entry) {
        const PatchBundle* listed = manifest_.Find(entry.first);
        bool outdated = !listed || listed->hash != entry.second.hash;
        if (outdated) Assets::Unmount(entry.second.source);
        return outdated;
    });
    for (const PatchBundle& bundle : manifest_.bundles) {
        // Package files go by name and cached ones by hash. When the package's copy is of another
        // version it fails the check in Mount, and the cached one gets its turn; once either is
        // mounted, the other isn't read.
        for (const auto& file : {Package::Dir() / bundle.name, CacheDir() / bundle.hash})
            if (!Has(bundle)) Mount(bundle, Files::TryRead(file).value_or(""));
    }
}

void PatchManager::RemoveUnlistedFiles() const {
    std::error_code noFolder;
    // With the error code, a cache folder that doesn't exist yet gives an empty loop instead of an
    // exception.
    for (const auto& file : std::filesystem::directory_iterator(CacheDir(), noFolder)) {
        if (std::ranges::find(manifest_.bundles, file.path().filename().string(), &PatchBundle::hash) ==
            manifest_.bundles.end())
            Files::Remove(file.path());
    }
}

bool PatchManager::Mount(const PatchBundle& bundle, std::string_view bytes) {
    if (!bundle.Matches(bytes)) return false;
    try {
        // The check above covers the whole file; only then is the offset skipped. With an offset
        // of 32, a file of 1000 bytes leaves 968 for the bundle, while an offset past the end
        // makes substr throw and the mount fail. Encrypted bundles need `reading` to be set.
        auto source =
            std::make_shared<Bundle>(bytes.substr(bundle.encrypted ? parameters_.reading->Offset(bundle) : 0));
        Assets::Mount(source);
        // Recorded only after mounting has succeeded, so Has doesn't answer for a bundle that
        // failed to open.
        mounted_[bundle.name] = {bundle.hash, source};
        return true;
    } catch (const std::exception& failure) {
        Modules::Log(Modules::LogLevel::Error, Format("Bundle {0}: {1}", bundle.name, failure.what()));
        return false;
    }
}

std::unique_ptr<PatchDownloader> PatchManager::CreateDownloader(const std::vector<std::string>& tags, int maxParallel,
                                                                int retries) {
    std::vector<PatchBundle> missing;
    // With no host the list stays empty, and the downloader succeeds on its first step.
    if (!parameters_.defaultHostServer.empty()) missing = manifest_.WithTags(tags);
    std::erase_if(missing, [&](const PatchBundle& bundle) { return Has(bundle); });
    return std::make_unique<PatchDownloader>(this, std::move(missing), maxParallel, retries);
}

bool PatchManager::Has(const PatchBundle& bundle) const { return mounted_.contains(bundle.name); }

std::string PatchManager::UrlOf(std::string_view file, int attempt) const {
    // Attempts 0 and 2 go to the default host, 1 and 3 to the fallback.
    return Format("{0}/{1}", attempt % 2 == 0 ? parameters_.defaultHostServer : parameters_.fallbackHostServer, file);
}

bool PatchManager::Store(const PatchBundle& bundle, const std::string& bytes) {
    if (Has(bundle)) return true;  // Another downloader was quicker.
    // Mounted before it is written, so only bytes that passed the check reach the cache, and a
    // failed write still leaves the bundle usable for this run.
    if (!Mount(bundle, bytes)) return false;
    KeepIfPossible(CacheDir() / bundle.hash, bytes);
    return true;
}

}  // namespace engine
