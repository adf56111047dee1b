#pragma once

#include <functional>
#include <memory>

#include "standin/web_message.h"

namespace standin {

/// A loopback HTTP port, served by threads of its own. It answers a "Range" from the whole body of a 200 response.
class HttpListener {
public:
    /// Port 0 picks a free one. Throws when the port is taken.
    HttpListener(int port, std::function<WebResponse(const WebRequest&)> answer);
    /// Waits for the requests in hand.
    ~HttpListener();

    int Port() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace standin
