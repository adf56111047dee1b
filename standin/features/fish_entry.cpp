// The way from the hall's login into the fish game: the hall's login token, then the social-id login that gives the
// fish game's account.

#include "standin/server.h"

namespace standin {
namespace {

constexpr int kRefused = 1;

/// The social tokens handed out, by the user they speak for.
struct SocialTokens {
    static constexpr const char* kSavedAs = "social_tokens";
    Json Save() const { return {{"users", SaveMap(users)}, {"issued", issued}}; }
    void Load(const Json& saved) {
        LoadMap(saved["users"], users);
        issued = saved.GetInt("issued");
    }

    std::map<std::string, int64_t> users;
    int issued = 0;
};

Json Refusal(std::string info) { return Json{{"result", {{"code", kRefused}, {"info", std::move(info)}}}}; }

/// The members of the query as they were sent: the social-id login sends its Base64 values raw.
std::map<std::string, std::string> RawParams(const std::string& query) {
    std::map<std::string, std::string> params;
    size_t start = 0;
    while (start <= query.size()) {
        const size_t end = std::min(query.find('&', start), query.size());
        const std::string pair = query.substr(start, end - start);
        const size_t equals = pair.find('=');
        if (equals != std::string::npos) params[pair.substr(0, equals)] = pair.substr(equals + 1);
        start = end + 1;
    }
    return params;
}

WebResponse GetLoginToken(Server& server, const WebRequest& request) {
    const Account* account = server.accounts.Find(TryParseInt64(request.Param("user_id")).value_or(0));
    if (!account || account->token != request.Param("token")) return Refusal("登录已失效");
    SocialTokens& tokens = server.State<SocialTokens>();
    const std::string social = Format("social-{0}-{1}", account->userId, ++tokens.issued);
    tokens.users[social] = account->userId;
    return Json{{"result", {{"code", 0}, {"data", {{"token", social}}}}}};
}

WebResponse ProcessSnsId(Server& server, const WebRequest& request) {
    const std::map<std::string, std::string> params = RawParams(request.query);
    const auto param = [&](const std::string& name) {
        const auto found = params.find(name);
        return found == params.end() ? std::string() : found->second;
    };
    const auto found = server.State<SocialTokens>().users.find(param("snsToken"));
    if (found == server.State<SocialTokens>().users.end() || param("snsId").empty() || param("uuid").empty())
        return Refusal("账号验证失败");
    const Account& account = server.accounts.At(found->second);
    return Json{{"result",
                 {{"code", 0},
                  {"userId", account.userId},
                  {"token", account.token},
                  {"authorCode", account.authorCode},
                  {"jwttoken", Format("jwt-{0}", account.userId)},
                  {"userPwd", Format("pwd-{0}", account.userId)},
                  {"mobile", ""}}}};
}

const Feature fishEntry("fish_entry", [](Server& server) {
    server.web.On("/open/v4/user/get_login_token", GetLoginToken);
    server.web.On("/open/v3/user/processSnsId", ProcessSnsId);
});

}  // namespace
}  // namespace standin
