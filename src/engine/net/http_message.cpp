/*
 * Builds request values for Http::Send and HttpFetch; nothing is sent here.
 */
#include "engine/net/http_message.h"

namespace engine {

HttpRequest HttpRequest::Get(std::string url, double timeout, int64_t mostBytes) {
    return {.url = std::move(url), .timeout = timeout, .mostBytes = mostBytes};
}

// Filled by position, so it relies on the field order url, body, headers, timeout.
HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType, double timeout) {
    return {std::move(url), std::move(body), {{"Content-Type", std::move(contentType)}}, timeout};
}

}  // namespace engine
