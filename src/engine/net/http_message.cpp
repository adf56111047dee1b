#include "engine/net/http_message.h"

#include <arpa/inet.h>

#include "engine/base/text.h"

namespace engine {

HttpRequest HttpRequest::Get(std::string url, double timeout, int64_t mostBytes) {
    return {.url = std::move(url), .timeout = timeout, .mostBytes = mostBytes};
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType, double timeout) {
    return {std::move(url), std::move(body), {{"Content-Type", std::move(contentType)}}, timeout};
}

bool IsLoopbackHost(std::string_view host) {
    std::string name = ToLower(TrimView(host, "[]"));
    in_addr address{};
    if (inet_pton(AF_INET, name.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return name == "localhost" || name == "::1";
}

}  // namespace engine
