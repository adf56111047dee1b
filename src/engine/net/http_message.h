#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The most that the body of an answer may hold, by what is asked for. A larger one fails the request, before any of
/// its body where the server announces its length; a copy of the answer that is kept is read back with the same limit.
namespace HttpLimit {
/// A version check, a location, a server's greeting: a few kilobytes.
inline constexpr int64_t kSmall = 64 << 10;
/// What a web service answers, a picture, a table: the default.
inline constexpr int64_t kAnswer = 8 << 20;
/// A film, or a file whose size nothing has announced.
inline constexpr int64_t kLarge = 256 << 20;
}  // namespace HttpLimit

/// What to ask a web server. HTTPS is verified. The request and each redirect that it follows go only where
/// `MayReach` lets them.
struct HttpRequest {
    std::string url;
    /// With a body the request is a POST, otherwise a GET.
    std::optional<std::string> body;
    std::map<std::string, std::string> headers;
    /// Seconds for the whole exchange; 0 means no limit.
    double timeout = 0;
    /// Seconds that may pass without a byte arriving, connecting included; 0 means no limit.
    double stallTimeout = 0;
    /// Above 0, asks for the bytes from there on. A server may ignore that: only status 206 starts there.
    int64_t rangeStart = 0;
    /// Where the body of a successful answer goes, in place of `HttpResponse::body`. A failure leaves the file as it
    /// was.
    std::filesystem::path saveTo;
    /// Of the body, whether it is held, saved or handed on; see HttpLimit.
    int64_t mostBytes = HttpLimit::kAnswer;

    static HttpRequest Get(std::string url, double timeout = 0, int64_t mostBytes = HttpLimit::kAnswer);
    static HttpRequest Post(std::string url, std::string body, std::string contentType, double timeout = 0);
};

/// How a request ended.
struct HttpResponse {
    static constexpr int kPartialContent = 206;
    static constexpr int kFirstErrorStatus = 400;
    static constexpr int kRangeNotSatisfiable = 416;

    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Names in lower case.
    std::map<std::string, std::string> headers;
    /// What the server announced; -1 when it did not.
    int64_t contentLength = -1;
    /// What went wrong, an error status included; empty on success.
    std::string error;
    bool timedOut = false;

    bool Ok() const { return error.empty(); }
    /// The server answered with an error status.
    bool IsHttpError() const { return status >= kFirstErrorStatus; }
    /// No connection, a time-out, an answer cut short, a refused address and the like.
    bool IsNetworkError() const { return !Ok() && !IsHttpError(); }
};

}  // namespace engine
