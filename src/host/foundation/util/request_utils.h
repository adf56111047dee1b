#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/foundation/core/singleton.h"

namespace engine {
struct Bitmap;
class Image;
class SizeFitter;
class Texture;
}  // namespace engine

namespace Host {

/// Downloads pictures (avatars above all) and JSON files for the hall's scripts, and keeps them: pictures in memory
/// and on disk, JSON files on disk. Nothing expires.
class RequestUtils : public MonoSingleton<RequestUtils> {
public:
    using LoadEnd = Callback<std::shared_ptr<Texture>>;
    using LoadEnd1 = Callback<std::shared_ptr<Texture>, std::string>;
    using DownloadEnd = Callback<bool, std::shared_ptr<Texture>>;

    static void Describe(Class<RequestUtils>& c);

    /// The download folder, with a closing slash.
    std::string DownPath() const;
    /// Throws when the name leads out of the download folder.
    std::string GetDwFilePath(const std::string& filename) const;

    /// Shows the picture in `image`. Requests for one address share a download. The messaging platform's placeholder
    /// avatar is replaced by one of our own. After a failure nothing is set or called, and a later request tries again.
    void SetAsyncImage(const std::string& url, Ref<Image> image, bool bUsePngSize, LoadEnd callback = {});
    /// Only hands over the texture and its address, and takes a placeholder as it is.
    void SetAsyncImage1(const std::string& url, LoadEnd1 callback);
    /// Neither reads nor fills the caches.
    void DownloadImage(const std::string& url, DownloadEnd downloadEnd);

    /// Answers at once from the file, unless it is missing or the download is forced. A download goes to
    /// `downloadEnd` if there is one, and otherwise into the file. A failure is only logged.
    void DownloadJsonFile(const std::string& url, const std::string& downlFileName, Callback<std::string> downloadEnd,
                          bool forceDownload = false);
    std::optional<std::string> GetConfigStr(const std::string& downlFileName) const;
    bool isDownFileExit(const std::string& downFileName) const;

    /// Since 1970, to the nearest second or millisecond.
    int64_t GetTimeStamp(bool inSeconds) const;
    /// Lays out each direct child now.
    void ReBuildLayout(const Ref<Node>& trans) const;
    Vec2 GetContentSizeFitterPreferredSize(const Ref<Node>& rect, const Ref<SizeFitter>& contentSizeFitter) const;

    /// The hall's content delivery network, with a closing slash.
    std::string cdnurl;

private:
    /// A request that waits for its picture.
    struct AsynImage {
        Ref<Image> image;
        bool bUsePngSize;
        LoadEnd callback;
    };

    void OnCreate() override;
    void OnStart() override;

    void Request(std::string url, const AsynImage& request);
    void OnPicture(const std::string& url, const std::optional<Bitmap>& picture);
    void ReplacePlaceholder(const std::string& url, const Bitmap& placeholder, const std::vector<AsynImage>& waiting);
    std::shared_ptr<Texture> FindCached(const std::string& url);
    std::shared_ptr<Texture> Keep(const std::string& url, const Bitmap& picture);
    std::string FileOf(const std::string& url) const;

    std::map<std::string, std::shared_ptr<Texture>> imageDic_;
    std::map<std::string, std::string> wxUrlReplaceDic_;  // From an avatar that was the placeholder to ours.
    std::map<std::string, std::vector<AsynImage>> loadingCache_;
};

}  // namespace Host
