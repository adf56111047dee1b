// The hall's version check, city lookup and server discovery, and its update pack.

#include "standin/features/hall_update.h"

#include "engine/base/crypto.h"
#include "engine/base/text_cipher.h"
#include "standin/server.h"

namespace standin {
namespace {

// Answers a hall's version check, city lookup and hello, and serves the update pack from memory.
// Hello deciphers the client's query, builds a result from HallUpdate's state and sends it back
// under the same cipher. The pack route then hands out the bytes that the hello announced, so both
// must read the same state.
constexpr const char* kUpdateKey = "common/AB_Android_ZQ";

WebResponse CheckVersion(Server&, const WebRequest& request) {
    return Json{{request.Param("clientId"), {{"version", "5.05"}, {"channel", 0}, {"uikg", 1}, {"uikgs", 0}}}};
}

// The query's Base64 is not escaped, so it is taken as sent: decoding would turn its plus signs into blanks.
WebResponse Hello(Server& server, const WebRequest& request) {
    const TextCipher cipher = TextCipher::FromSettings("hall.cipher");
    // With no equals sign, find gives npos, and adding 1 wraps it to 0, so the whole query is
    // decoded.
    const Json hello = Json::Parse(cipher.Decode(request.query.substr(request.query.find('=') + 1)));
    Json result{{"cdn", server.BaseUrl() + "cdn5"},
                {"dazavCode", cipher.Encode(hello.GetString("dazavCode"))},
                {"clientOk", true}};

    const HallUpdate& update = server.State<HallUpdate>();
    if (!update.application.empty()) result.Set("upgradefull", {{"updateUrl", update.application}});
    // The client reports the pack it has under the same key that the offer uses. What is compared
    // is the identity string, not the Md5Hex digest announced below, and an empty pack is never
    // offered.
    if (!update.pack.empty() && hello["pluginsMd5"].GetString(kUpdateKey) != HallUpdate::kIdentity) {
        const int64_t size = update.announcedSize ? update.announcedSize : std::ssize(update.pack);
        result.Set("zipUpdate", {{kUpdateKey, Format("packs/{0}/hall.zip", HallUpdate::kIdentity)}})
            .Set("zipUpdateLen", {{kUpdateKey, size}})
            .Set("zipUpdateLenTotal", size);
        if (!update.withoutDigest)
            result.Set("md5Raw",
                       {{kUpdateKey, update.announcedMd5.empty() ? Md5Hex(update.pack) : update.announcedMd5}});
    }
    return WebResponse(200, cipher.Encode(Json{{"cmd", "hello"}, {"result", result}}.Dump()), "text/plain");
}

const Feature hallUpdate("hall_update", [](Server& server) {
    server.web.On("/tavo/client_control_new_conf", CheckVersion);
    server.web.On("/api/iploc5/search/city", [](Server&, const WebRequest&) -> WebResponse {
        return Json{{"loc", Json::Array({"Loopback", "Port Localhost"})}};
    });
    server.web.On("/api/addr5/hello", Hello);
    server.web.On(HallUpdate::kPath,
                  [](Server& server, const WebRequest&) { return WebResponse(200, server.State<HallUpdate>().pack); });
});

}  // namespace
}  // namespace standin
