#pragma once

#include <map>
#include <string>

#include "host/foundation/core/singleton.h"

namespace Host {

/// The hall's web requests. Within this namespace it hides the engine's class: write `engine::Http` for that.
class Http : public MonoSingleton<Http> {
public:
    /// True with the body, or false with what went wrong, an error status included. Runs once, in a later frame.
    using Done = Callback<bool, std::string>;
    using Form = std::map<std::string, std::string>;

    static void Describe(Class<Http>& c);

    // Time-outs are in seconds.
    void HttpGet(const std::string& url, Done callback, int timeOut);
    void HttpPost(const std::string& url, const Form& formData, Done callback, int timeOut);
};

}  // namespace Host
