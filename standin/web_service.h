#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "standin/web_message.h"

namespace standin {

class HttpListener;
class Server;

/// The web services and the CDN, and the ways in which a test can make them misbehave. Paths begin with a slash.
class WebService {
public:
    using Handler = std::function<WebResponse(Server&, const WebRequest&)>;
    static constexpr int kAlways = -1;

    explicit WebService(Server& server);
    ~WebService();

    // For features.

    /// Handles GET and POST of that path.
    void On(std::string path, Handler handler);
    /// Answers with standin/data/`dataName`.json.
    void Fixed(std::string path, std::string dataName);
    /// Serves the files of `folder` below `pathPrefix`, with ranges. Folders added later are searched first.
    void Serve(std::string pathPrefix, std::filesystem::path folder);

    // For tests. Each holds for the next `times` requests whose path contains `pathPart`.

    /// Runs `handler` in place of the feature's.
    void Intercept(std::string pathPart, Handler handler, int times = 1);
    /// Answers with an HTTP error.
    void Fail(std::string pathPart, int status = 503, int times = 1);
    /// Breaks the connection after that many bytes of the body.
    void CutOff(std::string pathPart, size_t bytes, int times = 1);
    /// Answers that many seconds of real time late, as the client's web time-outs count real time.
    void Delay(std::string pathPart, double seconds, int times = 1);
    /// Ends all of the above.
    void Restore() { intercepts_.clear(); }

    /// The requests so far whose path contains `pathPart`, in order.
    std::vector<WebRequest> Received(std::string_view pathPart = {}) const;
    void ForgetReceived() {
        received_.clear();
        receivedBodyBytes_ = 0;
    }

private:
    friend class StandIn;

    struct Interception {
        std::string pathPart;
        Handler handler;
        int timesLeft;
    };

    /// Answers the port.
    int Listen(int port);
    /// The caller must not hold the server's lock, which a request may be waiting for.
    void StopListening();

    WebResponse Accept(const WebRequest& request);
    WebResponse Handle(const WebRequest& request) const;
    WebResponse ServeFile(std::string_view path) const;

    Server& server_;
    std::unique_ptr<HttpListener> listener_;
    std::map<std::string, Handler> routes_;
    std::deque<std::pair<std::string, std::filesystem::path>> folders_;
    std::vector<Interception> intercepts_;
    std::deque<WebRequest> received_;
    size_t receivedBodyBytes_ = 0;
};

}  // namespace standin
