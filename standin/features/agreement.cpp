// The agreement-version file of the fish login and the legal pages it points to.

#include "standin/features/agreement.h"

namespace standin {
namespace {

// Serves a small JSON file with the agreement's version and three links, and the plain HTML pages
// those links lead to. The path constants are used both to register the pages and to build the
// links, so the two cannot drift apart. The version and the failing switch come from the server's
// Agreement state, which is read anew at each request.
constexpr int kUnavailable = 503;

constexpr const char* kProtocolPath = "/kr3d/web/protocol.html";
constexpr const char* kPrivacyPath = "/kr3d/web/privacy.html";
constexpr const char* kChildPrivacyPath = "/agreement/vk/vk_18_policy.html";

WebResponse Page(const std::string& title, const std::string& body) {
    return WebResponse(200,
                       Format("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>{0}</title></head>"
                              "<body><p>{1}</p></body></html>",
                              title, body),
                       "text/html; charset=utf-8");
}

WebResponse VersionFile(Server& server, const WebRequest&) {
    const Agreement& agreement = server.State<Agreement>();
    if (agreement.failing) return WebResponse(kUnavailable, "unavailable", "text/plain");
    const std::string base = server.BaseUrl();
    // The paths start with a slash for the routes, and substr(1) drops it for the links:
    // "/kr3d/web/protocol.html" is appended as "kr3d/web/protocol.html". The base address
    // therefore has to end with a slash.
    return Json{{"version", agreement.version},
                {"service_url", base + std::string(kProtocolPath).substr(1)},
                {"policy_url", base + std::string(kPrivacyPath).substr(1)},
                {"child_policy_url", base + std::string(kChildPrivacyPath).substr(1)}};
}

const Feature agreement("agreement", [](Server& server) {
    server.web.On("/agreement/vk/byVersion.json", VersionFile);
    server.web.On(kProtocolPath, [](Server&, const WebRequest&) {
        return Page("User Agreement", "By playing Fish Hall you accept these terms of use.");
    });
    server.web.On(kPrivacyPath, [](Server&, const WebRequest&) {
        return Page("Privacy Policy", "We keep your account, your progress and your purchases, and nothing more.");
    });
    server.web.On(kChildPrivacyPath, [](Server&, const WebRequest&) {
        return Page("Children's Privacy Policy", "Players under 18 play with limits on time and payment.");
    });
});

}  // namespace
}  // namespace standin
