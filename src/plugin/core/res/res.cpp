/*
 * Gives scripts static access to resource groups, file paths and MD5 digests. Group requests go on
 * to PatchDownloaderMgr. Paths in the writable folder are built by VersionFile, which ties them to
 * Global::cdnVer, so the digests kept there belong to one version. Digests of packaged files come
 * from a manifest that is parsed once and then shared.
 */
#include "plugin/core/res/res.h"

#include "engine/assets/package.h"
#include "engine/base/codec.h"
#include "engine/base/crypto.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "plugin/core/global.h"
#include "plugin/core/res/patch_downloader_mgr.h"

namespace Fish {

namespace {

constexpr char kDigestSuffix[] = ".md5";

/// A file of the current resource version, which scripts name too: content below the version's folder only.
Files::Path VersionFile(const std::string& fileName) {
    const std::optional<Files::Path> folder = Files::TryScriptFolder(Global::cdnVer);
    // A refused version and a refused file name both leave this empty and end in the same Error.
    const std::optional<Files::Path> file = folder ? Files::TryConfineContent(*folder, fileName) : std::nullopt;
    if (!file) throw Error("'{0}' is not a file of resource version {1}", fileName, Global::cdnVer);
    return *file;
}

}  // namespace

void Res::Describe(Class<Res>& c) {
    // Scripts pass CheckGroups a file list before the group names; the lambda accepts it as a
    // plain Value and drops it.
    c.Static("SyncGroups", &SyncGroups)
        .Static(
            "CheckGroups", +[](const Value& /*fileList*/, const Names& groupNames) { return CheckGroups(groupNames); })
        .Static("SyncManifest", &SyncManifest)
        .Static("SyncAssetBundle", &SyncAssetBundle)
        .Static("ResetManifest", &ResetManifest)
        .Static("GetPersistentFilePath", &GetPersistentFilePath)
        .Static("GetStreamingAssetsFilePath", &GetStreamingAssetsFilePath)
        .Static("GetFileMD5FromPersistentDataPath", &GetFileMD5FromPersistentDataPath)
        .Static("UpdateMD5ForPersistentDataPath", &UpdateMD5ForPersistentDataPath)
        .Static("GetFileMD5FromStreamingAssets", &GetFileMD5FromStreamingAssets)
        .Static("CleanOldResource", &CleanOldResource);
}

int64_t Res::SyncGroups(Callback<float> onProgress, Callback<bool> onFinish, const Names& groupNames) {
    return PatchDownloaderMgr::BeginPatchDownload(groupNames, std::move(onProgress), std::move(onFinish));
}

int64_t Res::CheckGroups(const Names& groupNames) { return PatchDownloaderMgr::GetPatchDownloadTotalSize(groupNames); }

void Res::SyncManifest(Callback<bool> onFinish) { onFinish(true); }

int64_t Res::SyncAssetBundle(Callback<float>, Callback<bool> onFinish, const Names&) {
    onFinish(true);
    return 0;
}

std::string Res::GetPersistentFilePath(const std::string& fileName) { return VersionFile(fileName); }

std::string Res::GetStreamingAssetsFilePath(const std::string& fileName) {
    return Files::Confine(Package::Dir(), fileName);
}

std::string Res::GetFileMD5FromPersistentDataPath(const std::string& fileName) {
    try {
        // A stored digest is returned as it stands, without a look at the file itself, so code
        // that rewrites the file must call UpdateMD5ForPersistentDataPath afterwards. With no
        // stored digest, control falls through to that same method, which computes and stores one.
        if (auto digest = Files::TryRead(VersionFile(fileName + kDigestSuffix))) return *digest;
    } catch (const std::exception&) {
        return "";
    }
    return UpdateMD5ForPersistentDataPath(fileName);
}

std::string Res::UpdateMD5ForPersistentDataPath(const std::string& fileName) {
    try {
        const std::string digest = ToUpper(HexEncode(Md5OfFile(VersionFile(fileName))));
        // The digest of "a.bin" goes to "a.bin.md5" in the same version folder. An exception here
        // also gives an empty result, although the digest has been computed by then.
        Files::Write(VersionFile(fileName + kDigestSuffix), digest);
        return digest;
    } catch (const std::exception&) {
        return "";
    }
}

std::string Res::GetFileMD5FromStreamingAssets(const std::string& fileName) {
    auto entry = GetAssetManifest().find(fileName);
    // A name that the manifest lacks gives an empty string; the lookup needs the exact spelling
    // used there.
    return entry != GetAssetManifest().end() ? entry->second->md5 : "";
}

const Res::Manifest& Res::GetAssetManifest() {
    // The static local is filled by the first call, and later calls return the same map. If
    // parsing throws, it stays uninitialised and the next call tries again. A file that can't be
    // read counts as empty text and gives an empty manifest.
    static const Manifest assetManifest =
        ParseManifest(Files::TryRead(GetStreamingAssetsFilePath("manifest.txt")).value_or(""));
    return assetManifest;
}

// A line of one field names the group of the lines "file size md5" that follow it.
Res::Manifest Res::ParseManifest(std::string_view text) {
    Manifest manifest;
    std::string group;
    // Carriage returns go first; otherwise a file with Windows line ends would leave one at the
    // end of each digest and group name.
    for (const std::string& line : Split(Replace(text, "\r", ""), '\n')) {
        if (IsBlank(line)) continue;
        std::vector<std::string> fields = Split(line, ' ');
        if (fields.size() == 1) {
            // After the line "lobby", the line "a.png 120 9F" is stored under "a.png" with group
            // "lobby", size 120 and digest "9F". Files listed before the first group line get an
            // empty group.
            group = line;
            continue;
        }
        // A file may be listed once only, so no entry silently replaces another. Two fields are
        // too few; those past the third are ignored.
        if (fields.size() < 3 || manifest.contains(fields[0])) throw Error("manifest.txt: bad line \"{0}\"", line);
        manifest[fields[0]] = std::make_shared<FileInfo>(FileInfo{fields[0], group, ParseInt64(fields[1]), fields[2]});
    }
    return manifest;
}

// A version names a folder of content in the data folder: never one of the player's own files, nor a place that a
// link leads to.
void Res::CleanOldResource() {
    for (const std::string& version : Global::oldVersions) {
        // The version in use is kept even when it is listed among the old ones.
        if (version == Global::cdnVer) continue;
        const std::optional<Files::Path> folder = Files::TryScriptFolder(version);
        // A refused name or a failed removal is logged and the loop goes on, so one bad entry
        // doesn't keep the others from being cleaned.
        if (!folder)
            Log::Warning("{0} is not a folder of old resources: nothing is removed", version);
        else if (!Files::Remove(*folder))
            Log::Info("clean old resources eception {0}", version);
    }
}

}  // namespace Fish
