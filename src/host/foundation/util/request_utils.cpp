/*
 * Fetches pictures and text files over HTTP and keeps pictures by address, in `imageDic_` and as
 * files in the download folder. `SetAsyncImage` looks in memory, then on disk, and only then
 * downloads; requests for an address that is already loading wait in `loadingCache_` and share the
 * one reply. A known placeholder avatar is exchanged for a stock head picture, and
 * `wxUrlReplaceDic_` remembers the exchange. The script table also offers file lookups, a
 * timestamp and layout helpers.
 */
#include "host/foundation/util/request_utils.h"

#include "engine/base/codec.h"
#include "engine/base/crypto.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "engine/base/wall_clock.h"
#include "engine/base/web_gate.h"
#include "engine/net/http.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "host/foundation/core/q_debug.h"
#include "host/foundation/util/util.h"

namespace Host {

namespace {

constexpr int kDefaultHeadCount = 377;
constexpr double kJsonTimeout = 30;

// Bytes that are no picture count as no picture at all, so a damaged file in the download folder
// leads to a new download instead of an error.
std::optional<Bitmap> Decode(std::string_view bytes) {
    try {
        return Bitmap::Decode(bytes);
    } catch (const std::exception& failure) {
        Log::Info(failure.what());
        return std::nullopt;
    }
}

/// Runs `done` with the picture, or with none, unless `owner` has gone by then.
template <class Done>
void FetchPicture(RequestUtils* owner, const std::string& url, Done done) {
    // Holds `done` by value, because the reply may come after this function has returned. A failed
    // request and an undecodable body both reach `done` as an empty picture.
    auto onReply = [done](const HttpResponse& response) {
        if (!response.Ok()) Log::Info(response.error);
        done(response.Ok() ? Decode(response.body) : std::nullopt);
    };
    Http::Send({url}, {owner, onReply});
}

bool IsPlaceholder(const std::string& url, const Bitmap& picture) {
    // The address is tested first, which spares other pictures the encoding and hashing. The
    // digest is that of the PNG encoded here, not of the bytes received, so the setting must match
    // what `EncodePng` produces.
    return Contains(url, Settings::GetString("hall.avatars.host") + "/mmopen") &&
           Md5Hex(picture.EncodePng()) == Settings::GetString("hall.avatars.placeholder_md5");
}

void SetImage(const Ref<Image>& image, const TexturePtr& texture, bool usePngSize) {
    if (!image) return;
    image->sprite = Sprite::FromTexture("downloaded", texture);
    image->preserveAspect = true;
    if (usePngSize) image->SetNativeSize();
}

}  // namespace

void RequestUtils::Describe(Class<RequestUtils>& c) {
    // The scripts also pass an image and a size flag, which this form has no use for.
    auto setAsyncImage1 = +[](RequestUtils& self, std::string url, Value, Value, LoadEnd1 callback) {
        self.SetAsyncImage1(url, callback);
    };
    DescribeSingleton(c)
        .RuntimeProperty(
            "cdnurl", +[](const RequestUtils& self) { return self.cdnurl; },
            +[](RequestUtils& self, const std::string& url) {
                // The fish game's pack is downloaded from here: an address that the web client would refuse is
                // refused at once.
                if (auto refused = WhyUnreachable(url)) throw Error("{0}: {1}", url, *refused);
                self.cdnurl = url;
            })
        .ReadOnlyProperty("DownPath", &RequestUtils::DownPath)
        .Method("GetDwFilePath", &RequestUtils::GetDwFilePath)
        .Method("SetAsyncImage", &RequestUtils::SetAsyncImage)
        .Method("SetAsyncImage1", setAsyncImage1)
        .Method("DownloadImage", &RequestUtils::DownloadImage)
        .Method("DownloadJsonFile", &RequestUtils::DownloadJsonFile)
        .Method("GetConfigStr", &RequestUtils::GetConfigStr)
        .Method("isDownFileExit", &RequestUtils::isDownFileExit)
        .Method("GetTimeStamp", &RequestUtils::GetTimeStamp)
        .Method("ReBuildLayout", &RequestUtils::ReBuildLayout)
        .Method("GetContentSizeFitterPreferredSize", &RequestUtils::GetContentSizeFitterPreferredSize);
}

// The slash is needed because addresses are made by plain joining, as in `ReplacePlaceholder`. A
// script that sets `cdnurl` must supply its own.
void RequestUtils::OnCreate() { cdnurl = Settings::GetString("hall_hosts.cdn") + "/"; }
void RequestUtils::OnStart() { Util::EnsurePath(DownPath()); }

std::string RequestUtils::DownPath() const { return Files::DataDir() / "Res/Download/"; }
// Scripts name the downloads: each is content, never one of the player's own files nor where a link leads out.
std::string RequestUtils::GetDwFilePath(const std::string& filename) const {
    const std::optional<Files::Path> file = Files::TryConfineContent(DownPath(), filename);
    if (!file) throw Error("'{0}' is not a file of the downloads", filename);
    return *file;
}

std::string RequestUtils::FileOf(const std::string& url) const {
    // The checksum is read as signed, so a name can start with a minus: 0xFFFFFFFF becomes "-1".
    // Changing this scheme would leave the pictures already on disk unfound.
    return GetDwFilePath(ToText(static_cast<int32_t>(Crc32(url))));
}

void RequestUtils::SetAsyncImage(const std::string& url, Ref<Image> image, bool bUsePngSize, LoadEnd callback) {
    QDebug::Log("QDebugHTTP: ", url);
    // An empty address is dropped without running the callback.
    if (!url.empty()) Request(url, {image, bUsePngSize, std::move(callback)});
}

void RequestUtils::Request(std::string url, const AsynImage& request) {
    // From here on the replacement address is used throughout, for the cache, the waiting list and
    // the download.
    if (wxUrlReplaceDic_.contains(url)) url = wxUrlReplaceDic_.at(url);
    if (TexturePtr texture = FindCached(url)) {
        SetImage(request.image, texture, request.bUsePngSize);
        // Guarded because `OnPicture` calls this in a loop: one failing callback must not keep the
        // other waiting requests from their picture.
        Guarded("picture callback", [&] { request.callback(texture); });
        return;
    }
    std::vector<AsynImage>& waiting = loadingCache_[url];
    waiting.push_back(request);
    // Only the request that opens the list starts a download. Three requests for one address
    // during loading make one download, and its reply serves all three.
    if (waiting.size() == 1) FetchPicture(this, url, [this, url](const auto& picture) { OnPicture(url, picture); });
}

void RequestUtils::OnPicture(const std::string& url, const std::optional<Bitmap>& picture) {
    // `Request` made this entry before fetching, so it is there to extract. Taking it out before
    // any callback runs lets a later request for the address open a new list. After a failure that
    // means a new download, while those waiting now are dropped without a callback.
    std::vector<AsynImage> waiting = std::move(loadingCache_.extract(url).mapped());
    if (!picture) return;
    if (IsPlaceholder(url, *picture)) return ReplacePlaceholder(url, *picture, waiting);
    // Must come before the loop: `Request` then finds the picture in `imageDic_` and finishes at
    // once instead of downloading it again.
    Keep(url, *picture);
    for (const AsynImage& request : waiting) Request(url, request);
}

void RequestUtils::ReplacePlaceholder(const std::string& url, const Bitmap& placeholder,
                                      const std::vector<AsynImage>& waiting) {
    // Recorded before the loop, so that `Request` turns to the new address. The choice stays the
    // same for this address as long as the entry lives. The placeholder itself is shown in the
    // meantime but never kept in the cache, and the callbacks wait for the replacement.
    wxUrlReplaceDic_[url] = Format("{0}headimg/headimg_{1}.jpg", cdnurl, Random::Range(1, kDefaultHeadCount + 1));
    auto meanwhile = std::make_shared<Texture>(placeholder);
    for (const AsynImage& request : waiting) {
        SetImage(request.image, meanwhile, request.bUsePngSize);
        Request(url, request);
    }
}

void RequestUtils::SetAsyncImage1(const std::string& url, LoadEnd1 callback) {
    QDebug::Log("QDebugHTTP: ", url);
    if (url.empty()) return;
    if (TexturePtr texture = FindCached(url)) return callback(texture, url);
    // Sends a request of its own, without joining a waiting list or exchanging a placeholder. The
    // callback gets the address as well, and does not run when there is no picture.
    FetchPicture(this, url, [this, url, callback](const std::optional<Bitmap>& picture) {
        if (picture) callback(Keep(url, *picture), url);
    });
}

void RequestUtils::DownloadImage(const std::string& url, DownloadEnd downloadEnd) {
    // Neither looks in the cache nor adds to it. Here the callback also hears of a failure, as
    // false with a null texture.
    FetchPicture(this, url, [downloadEnd](const std::optional<Bitmap>& picture) {
        downloadEnd(picture.has_value(), picture ? std::make_shared<Texture>(*picture) : nullptr);
    });
}

TexturePtr RequestUtils::FindCached(const std::string& url) {
    if (auto known = imageDic_.find(url); known != imageDic_.end()) return known->second;
    std::optional<std::string> bytes = Files::TryRead(FileOf(url));
    std::optional<Bitmap> picture = bytes ? Decode(*bytes) : std::nullopt;
    if (!picture) return nullptr;
    // A picture found on disk moves into memory, so the next lookup needs no reading or decoding.
    return imageDic_[url] = std::make_shared<Texture>(std::move(*picture));
}

TexturePtr RequestUtils::Keep(const std::string& url, const Bitmap& picture) {
    try {
        Files::Write(FileOf(url), picture.EncodePng());
    } catch (const std::exception& failure) {
        // A failed write costs only the copy on disk; the picture is still kept in memory and
        // returned.
        Log::Info(failure.what());
    }
    // `try_emplace` leaves a texture that is already there, so when two downloads of one address
    // both finish, their callers share the first texture.
    return imageDic_.try_emplace(url, std::make_shared<Texture>(picture)).first->second;
}

// An answer with an error status is no file of the server's: it is logged like a failed connection, and neither
// saved, where every later call would take it for the file, nor handed to the scripts as the file's text.
void RequestUtils::DownloadJsonFile(const std::string& url, const std::string& downlFileName,
                                    Callback<std::string> downloadEnd, bool forceDownload) {
    // Comes first, so a name that leads out of the downloads throws before anything is read or
    // sent.
    std::string file = GetDwFilePath(downlFileName);
    if (!forceDownload && Util::FileExists(file)) return downloadEnd(Util::GetFileText(file));
    HttpRequest request = HttpRequest::Get(url, kJsonTimeout);
    // Without a callback the reply goes to the file; with one, its text is handed over instead.
    if (!downloadEnd) request.saveTo = file;
    auto onReply = [downloadEnd](const HttpResponse& response) {
        if (response.Ok())
            downloadEnd(response.body);
        else
            Log::Info("webRequest Error:{0}", response.error);
    };
    Http::Send(std::move(request), {this, onReply});
}

std::optional<std::string> RequestUtils::GetConfigStr(const std::string& downlFileName) const {
    // Covers a refused name as well as a missing file, so `GetDwFilePath` below is reached with a
    // name that has already been accepted.
    if (!isDownFileExit(downlFileName)) return std::nullopt;
    return Util::GetFileText(GetDwFilePath(downlFileName));
}

bool RequestUtils::isDownFileExit(const std::string& downFileName) const {
    // Confines the name directly instead of through `GetDwFilePath`, so that a refused name
    // answers false and does not throw.
    auto file = Files::TryConfineContent(DownPath(), downFileName);
    return file && Util::FileExists(*file);
}

int64_t RequestUtils::GetTimeStamp(bool inSeconds) const {
    int64_t millis = WallClock::UnixMillis();
    // Rounds instead of cutting off: 1700 ms gives 2, so the result can be up to half a second
    // ahead of the clock.
    return inSeconds ? RoundToInt64(static_cast<double>(millis) / 1000) : millis;
}

void RequestUtils::ReBuildLayout(const Ref<Node>& trans) const {
    // Rebuilds the direct children one by one, not `trans` itself.
    for (const Ref<Node>& child : trans->Children()) Layout::Rebuild(child);
}

Vec2 RequestUtils::GetContentSizeFitterPreferredSize(const Ref<Node>& rect,
                                                     const Ref<SizeFitter>& contentSizeFitter) const {
    // Lays out the content first, so that the size read next reflects it.
    Layout::Rebuild(rect);
    return contentSizeFitter->PreferredSize();
}

}  // namespace Host
