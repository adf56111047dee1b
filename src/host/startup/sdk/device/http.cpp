/*
 * Sends the hall's GET and POST requests through the engine's HTTP class and turns each response
 * into a success flag with a text. Both methods meet in Send, which reports the outcome to the
 * callback.
 */
#include "host/startup/sdk/device/http.h"

#include "engine/base/text.h"
#include "engine/net/http.h"
#include "engine/scene/registry.h"
#include "host/foundation/configs.h"
#include "host/foundation/core/q_debug.h"

namespace Host {

namespace {

// With no '?', find gives npos and substr returns the whole address.
std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find('?')); }

// The map yields names in sorted order: b=2 and a=1 become "a=1&b=2". Encoding each part keeps an
// '&' or '=' inside a value from splitting it; an empty form gives an empty body.
std::string FormBody(const Http::Form& formData) {
    std::string body;
    for (const auto& [name, value] : formData) {
        if (!body.empty()) body += '&';
        body += UrlEncode(name) + "=" + UrlEncode(value);
    }
    return body;
}

/// Certificates are checked by the engine, and a rejected one arrives as a network error.
void Send(HttpRequest request, Http::Done callback) {
    // Copied first, because the request is moved away in the next statement and the log still
    // needs its address.
    const std::string url = request.url;
    engine::Http::Send(std::move(request), {kNoOwner, [url, callback](const HttpResponse& response) {
                                                if (!response.Ok()) {
                                                    QDebug::LogErrorFormat("Error downling: {0}", response.error);
                                                    return callback(false, response.error);
                                                }
                                                if (QDebug::IsOutputConsole) QDebug::Log(WithoutQuery(url));
                                                callback(true, response.body);
                                            }});
}

}  // namespace

void Http::HttpGet(const std::string& url, Done callback, int timeOut) {
    QDebug::Log("QDebugHTTP: ", WithoutQuery(url));
    Send(HttpRequest::Get(url, timeOut), std::move(callback));
}

void Http::HttpPost(const std::string& url, const Form& formData, Done callback, int timeOut) {
    Send(HttpRequest::Post(url, FormBody(formData), "application/x-www-form-urlencoded", timeOut), std::move(callback));
}

void Http::Describe(Class<Http>& c) {
    DescribeSingleton(c).Method("HttpGet", &Http::HttpGet).Method("HttpPost", &Http::HttpPost);
}

}  // namespace Host
