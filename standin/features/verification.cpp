// The real-name state of the account service: the identity check and the identity submission.

#include "standin/features/verification.h"

#include "engine/base/wall_clock.h"

namespace standin {
namespace {

constexpr int kRefused = 1;
constexpr int kAdultAge = 18;
constexpr int kMinorsLimit = 30004;
constexpr int kPlayTimeUsedUp = 30003;
constexpr int kLongIdLength = 18;
constexpr size_t kBirthDateAt = 6;

Json Refusal(std::string info) { return Json{{"result", {{"code", kRefused}, {"info", std::move(info)}}}}; }

/// The account that a web request speaks for; null unless it carries that account's token.
Account* Caller(Server& server, const WebRequest& request) {
    Account* account = server.accounts.Find(TryParseInt64(request.Param("userId")).value_or(0));
    return account && account->token == request.Param("token") ? account : nullptr;
}

/// The age on the server's clock of one born on the identity number's date; none for a malformed number.
std::optional<int> AgeOf(const std::string& idNumber, double unixNow) {
    if (idNumber.size() != kLongIdLength) return std::nullopt;
    const std::optional<int> year = TryParseInt(idNumber.substr(kBirthDateAt, 4));
    const std::optional<int> month = TryParseInt(idNumber.substr(kBirthDateAt + 4, 2));
    const std::optional<int> day = TryParseInt(idNumber.substr(kBirthDateAt + 6, 2));
    if (!year || !month || !day) return std::nullopt;
    const DateTime today = DateTime::FromSeconds(static_cast<int64_t>(unixNow));
    int age = today.year - *year;
    if (today.month < *month || (today.month == *month && today.day < *day)) --age;
    return age;
}

Json Record(const Verification& state) {
    return Json{{"verified", state.verified},
                {"is_adult", state.verified && state.age >= kAdultAge},
                {"age", state.age},
                {"remaining_time", state.remainingTime},
                {"nextCheckTime", Verification::kCheckPeriod},
                {"login_limited_code", state.loginLimitedCode}};
}

WebResponse GetCertificationInfo(Server& server, const WebRequest& request) {
    Account* account = Caller(server, request);
    if (!account) return Refusal("登录已失效");
    Verification& state = account->State<Verification>();
    if (!state.verified && state.remainingTime <= 0) state.loginLimitedCode = kPlayTimeUsedUp;
    return Json{{"result", {{"code", 0}, {"result", Record(state)}, {"bxb", state.bxb}}}};
}

// The client has checked the number's form; the service checks the name and works out the age.
WebResponse DoCertification(Server& server, const WebRequest& request) {
    Account* account = Caller(server, request);
    if (!account) return Refusal("登录已失效");
    const std::optional<int> age = AgeOf(request.Param("idcard"), server.clock.Now());
    if (!age || request.Param("name").empty() || request.Param("jwttoken").empty()) return Refusal("认证信息有误");
    Verification& state = account->State<Verification>();
    state.verified = true;
    state.age = *age;
    state.name = request.Param("name");
    state.idNumber = request.Param("idcard");
    state.loginLimitedCode = *age < kAdultAge ? kMinorsLimit : 0;
    return Json{{"result", {{"code", 0}}}};
}

const Feature verification("verification", [](Server& server) {
    server.web.On("/nodrel/user/getCertificationInfo", GetCertificationInfo);
    server.web.On("/nodrel/user/doCertification", DoCertification);
});

}  // namespace
}  // namespace standin
