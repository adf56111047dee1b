#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/registry.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Brings resource groups up to date before a screen needs them, and looks after the writable version folder.
class Res {
public:
    using Names = std::vector<std::string>;

    /// One file of the packaged manifest.
    struct FileInfo {
        enum State { FILE_STATE_INIT, FILE_STATE_SYNC, FILE_STATE_READY };

        std::string file, group;
        int64_t size = 0;
        std::string md5;
        std::string path;  ///< Set once the file is ready.
        State state = FILE_STATE_INIT;
        bool modify = false;  ///< Replaced in this run.
        int retry = 0;        ///< Failed fetches.
    };
    using Manifest = std::map<std::string, std::shared_ptr<FileInfo>>;

    static void Describe(Class<Res>& c);

    /// The bytes that it sets out to fetch. With 0, `onFinish(true)` has run already.
    static int64_t SyncGroups(Callback<float> onProgress, Callback<bool> onFinish, const Names& groupNames);
    /// The bytes that the groups still lack.
    static int64_t CheckGroups(const Names& groupNames);
    // The patch flow keeps the packs current, so these two succeed at once.
    static void SyncManifest(Callback<bool> onFinish);
    static int64_t SyncAssetBundle(Callback<float> onProgress, Callback<bool> onFinish, const Names& bundleNames);

    // These throw for a name that would leave the folder.
    static std::string GetPersistentFilePath(const std::string& fileName);
    static std::string GetStreamingAssetsFilePath(const std::string& fileName);

    // Digests are upper-case hexadecimal, and empty after any failure. A writable file's is kept in "<file>.md5".
    static std::string GetFileMD5FromPersistentDataPath(const std::string& fileName);
    static std::string UpdateMD5ForPersistentDataPath(const std::string& fileName);
    static std::string GetFileMD5FromStreamingAssets(const std::string& fileName);

    /// The packaged "manifest.txt", read on first use. Throws when it is malformed.
    static const Manifest& GetAssetManifest();
    static Manifest ParseManifest(std::string_view text);
    static void ResetManifest() { loadManifestFlag = false; }
    /// Deletes the folders of earlier resource versions.
    static void CleanOldResource();

    static inline bool loadManifestFlag = false;
};

}  // namespace Fish
