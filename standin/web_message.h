#pragma once

#include <map>
#include <string>
#include <string_view>

#include "standin/prelude.h"

namespace standin {

/// An HTTP request, as its handler sees it.
struct WebRequest {
    std::string method;
    /// With its leading slash.
    std::string path;
    /// What follows the '?', as it was sent.
    std::string query;
    /// The decoded members of the query and of a form body.
    std::map<std::string, std::string> params;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
    /// Of a multipart form, the contents of its sections.
    std::string body;

    /// Empty when the parameter is missing.
    std::string Param(const std::string& name) const {
        const auto found = params.find(name);
        return found == params.end() ? std::string() : found->second;
    }
};

/// An HTTP response. A handler may simply return its JSON: `return Json{{"code", 0}};`.
struct WebResponse {
    WebResponse(const Json& json) : body(json.Dump()), contentType("application/json") {}
    explicit WebResponse(int status, std::string body = {}, std::string contentType = "application/octet-stream")
        : status(status), body(std::move(body)), contentType(std::move(contentType)) {}

    int status = 200;
    std::string body;
    std::string contentType;
    /// The connection breaks after this many bytes of what would be sent of the body.
    size_t cutOffAfter = std::string::npos;
    /// Seconds of real time to wait before answering.
    double delaySeconds = 0;
};

}  // namespace standin
