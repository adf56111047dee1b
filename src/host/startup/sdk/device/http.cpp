#include "host/startup/sdk/device/http.h"

#include "engine/base/text.h"
#include "engine/net/http.h"
#include "engine/scene/registry.h"

namespace Host {
namespace {

/// Form fields as a query body: names and values percent-encoded.
std::string EncodeForm(const Http::Form& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        body += UrlEncode(name) + "=" + UrlEncode(value);
    }
    return body;
}

engine::HttpCallback Answer(Http::Done callback) {
    return {kNoOwner, [callback](const engine::HttpResponse& response) {
                if (response.error.empty())
                    callback(true, response.body);
                else
                    callback(false, response.error);
            }};
}

}  // namespace

void Http::Describe(Class<Http>& c) {
    DescribeSingleton(c).Method("HttpGet", &Http::HttpGet).Method("HttpPost", &Http::HttpPost);
}

void Http::HttpGet(const std::string& url, Done callback, int timeOut) {
    engine::Http::Send({.url = url, .timeout = double(timeOut)}, Answer(std::move(callback)));
}

void Http::HttpPost(const std::string& url, const Form& formData, Done callback, int timeOut) {
    engine::Http::Send({.url = url,
                        .body = EncodeForm(formData),
                        .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                        .timeout = double(timeOut)},
                       Answer(std::move(callback)));
}

}  // namespace Host
