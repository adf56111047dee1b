/*
 * Sends web requests and turns downloaded pictures into sprites or a PNG file. The GET and POST
 * functions go through Send, which reduces a response to a code and a text: the body on success,
 * the error otherwise. The picture functions go through DownloadPicture, which fetches and
 * decodes, and differ only in what they do with the bitmap. A picture that fails to arrive or
 * decode is logged and its callback is not run.
 */
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/net/http.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "plugin/core/util/utils.h"

namespace Fish {
namespace {

void Send(HttpRequest request, int errorStatusCode, Utils::HttpCallback callback) {
    // The lambda copies the callback and the code because it may run after Send has returned.
    Http::Send(std::move(request), {kNoOwner, [=](const HttpResponse& response) {
                                        if (response.Ok())
                                            callback(Utils::kHttpOk, response.body);
                                        else
                                            callback(response.IsHttpError() ? errorStatusCode : Utils::kHttpFailed,
                                                     response.error);
                                    }});
}

/// `use` runs only for a picture that arrived whole.
void DownloadPicture(const std::string& url, Callback<Bitmap> use) {
    if (url.empty()) return Log::Warning("url is empty or null");
    const auto decode = [use](int code, const std::string& body) {
        // On failure the body holds the error text, so it can be logged as it is.
        if (code != Utils::kHttpOk) return Log::Warning(body);
        Bitmap picture;
        try {
            picture = Bitmap::Decode(body);
        } catch (const std::exception& failure) {
            return Log::Warning(failure.what());
        }
        // Stays outside the try block, so an exception from use is not mistaken for a broken
        // picture.
        use(picture);
    };
    Utils::HttpGet(url, 0, {kNoOwner, decode});
}

}  // namespace

void Utils::HttpGet(const std::string& url, int timeout, HttpCallback callback) {
    // An HTTP error status and a failed connection both arrive as kHttpFailed here; HttpGet2 tells
    // them apart.
    Send(HttpRequest::Get(url, timeout), kHttpFailed, std::move(callback));
}

void Utils::HttpGet2(const std::string& url, int timeout, HttpCallback callback) {
    Send(HttpRequest::Get(url, timeout), kHttpErrorStatus, std::move(callback));
}

// The collector takes a multipart form of one nameless section.
void Utils::HttpPost(const std::string& url, const std::string& data, int timeout, HttpCallback callback) {
    // The same boundary must stand in the form and in the content type, or the receiver cannot
    // find the section.
    const std::string boundary = Random::Uuid();
    const std::string form = Format(
        "--{0}\r\nContent-Disposition: form-data\r\nContent-Type: text/plain; encoding=utf-8\r\n\r\n{1}\r\n--{0}--\r\n",
        boundary, data);
    Send(HttpRequest::Post(url, form, "multipart/form-data; boundary=" + boundary, timeout), kHttpFailed,
         std::move(callback));
}

void Utils::HttpImg(const Ref<Image>& image, const std::string& url) {
    DownloadPicture(url, {image, [image, url](const Bitmap& picture) {
                              const SpritePtr sprite = Sprite::FromTexture(url, std::make_shared<Texture>(picture));
                              sprite->pivot = {0, 0};
                              image->sprite = sprite;
                          }});
}

void Utils::HttpImgPngToNative(const std::string& url) {
    DownloadPicture(url, [](const Bitmap& picture) {
        // The picture is encoded again, so the file is a PNG whatever format was downloaded.
        Files::Write(Files::DataDir() / PlayerFiles::kSharePicture, picture.EncodePng());
    });
}

// An empty URL becomes "/".
std::string Utils::AdjustUrl(std::string_view url) { return std::string(url).append(url.ends_with('/') ? "" : "/"); }

}  // namespace Fish
