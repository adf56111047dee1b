/*
 * Checks small functions used around login: what input is accepted, what a refused or failed login
 * says, how ids and remaining time are read, how a page becomes plain text and how a query is
 * encoded. Many are called with a table of inputs and expected answers. Those that return the
 * game's own wording need the configuration loaded first, which LoginTexts does in its constructor
 * and LeftTime inherits.
 */
#include "plugin/lobby/login/login_rules.h"

#include <gtest/gtest.h>

#include "engine/base/format.h"
#include "host/startup/fish_login/fish_login_chain.h"
#include "host/startup/fish_login/query_text.h"
#include "plugin/config/config.h"
#include "plugin/lobby/certificate/certification.h"
#include "plugin/lobby/login/start_view.h"
#include "tests/plugin/config/config_fixture.h"

namespace Fish {
namespace {

TEST(LoginRules, PhoneCodeAndPassword) {
    // Read together, the rows ask a code for six or more characters with a digit among them:
    // abcde1 passes, 12345 and abcdef do not. A password must also hold something besides digits
    // and end at twenty characters, so 123456 and the row of twenty-one fail.
    const struct {
        const char* text;
        bool phone, code, password;
    } cases[] = {
        {"13800138000", true, true, false},             // eleven digits beginning with 1
        {"1380013800", false, true, false},             // ten digits
        {"13800138000x", true, true, true},             // anything may follow
        {"23800138000", false, true, false},            // begins with 2
        {"123456", false, true, false},                 // six digits pass the code rule
        {"12345", false, false, false},                 // five do not
        {"abcde1", false, true, true},                  // five letters and a digit
        {"abcdef", false, false, false},                // six letters
        {"abcdefghijklmnopqrs1", false, true, true},    // twenty characters
        {"abcdefghijklmnopqrst1", false, true, false},  // twenty-one
        {"密码密码12ab", false, true, true},            // characters count, not bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsPhoneNumber(c.text), c.phone);
        EXPECT_EQ(IsSmsCode(c.text), c.code);
        EXPECT_EQ(IsNewPassword(c.text), c.password);
    }
}

TEST(LoginRules, LoginTypeNames) {
    for (const char* known :
         {"vkAccount", "vkAccount.vcode", "vkAccount.password", "vkGuest", "apple", "weixin", "shanyan"})
        EXPECT_TRUE(IsLoginTypeName(known)) << known;
    for (const char* unknown : {"", "ysdk_qq", "vkAccount.other", "Weixin"})
        EXPECT_FALSE(IsLoginTypeName(unknown)) << unknown;
}

TEST(LoginRules, WhatAFailedLoginSays) {
    // Order matters where a reply has several sources: result.info and errorInfo both win over
    // tips. With none of them the whole reply is shown as compact JSON, and text that is not JSON
    // throws, as the last check expects.
    const struct {
        Value failure;
        const char* shown;
    } cases[] = {
        {Value(R"({"result": {"info": "wrong password"}, "tips": "no"})"), "wrong password"},
        {Value(R"({"error": {"info": "frozen"}})"), "frozen"},
        {Value(R"({"errorInfo": "busy", "tips": "later"})"), "busy"},
        {Value(R"({"tips": "later"})"), "later"},
        {Value(R"({"code": 5})"), R"({"code":5})"},
        {Convert<Json>::To(Json{{"result", {{"info", "as an object"}}}}), "as an object"},
        {Value(static_cast<int64_t>(42)), "42"},
    };
    for (const auto& c : cases) EXPECT_EQ(FailureText(c.failure), c.shown);
    EXPECT_THROW(FailureText(Value("not json")), std::exception);
}

/// The game's texts loaded, as the player reads them.
class LoginTexts : public ConfigFixture {
protected:
    LoginTexts() { Config::Init(); }
};

TEST_F(LoginTexts, WhatARefusedAddressSays) {
    EXPECT_EQ(ConnRefusalText(Json::Parse(R"({"code": 1, "result": {"Exception": "banned"}})")), "banned");
    EXPECT_EQ(ConnRefusalText(Json::Parse(R"({"code": 1, "error": {"info": "full"}})")), "full");
    EXPECT_EQ(ConnRefusalText(Json::Parse(R"({"code": 1, "result": {}})")),
              "The connection failed. Please log in again.");
    EXPECT_EQ(ConnRefusalText(std::nullopt), "The connection failed. Please log in again.");
}

TEST(LoginRules, PhoneNumbersOfLoginReplies) {
    EXPECT_EQ(ParsePhone(Json("13800138000")), 13800138000);
    EXPECT_EQ(ParsePhone(Json("Iphone")), 0);
    EXPECT_EQ(ParsePhone(Json()), 0);
    EXPECT_EQ(ParsePhone(Json(int64_t{13800138000})), 13800138000);
    // Too large for 32 bits, where it would be cut to 705032705, so ids have to be read as 64-bit
    // numbers.
    EXPECT_EQ(ParseId(Json("5000000001")), 5000000001);  // the native side sends ids as text
    EXPECT_EQ(ParseId(Json(int64_t{5000000001})), 5000000001);
}

class LeftTime : public LoginTexts {};

TEST_F(LeftTime, ReadsInDaysHoursMinutesAndSeconds) {
    const auto days = [](int count) { return Format(Config::Str("{0}天"), count); };  // as the string table says
    // From 86400 on, whole days replace the clock and the rest is dropped: 20200819 is 233 days
    // and 69619 seconds. Below a day, 3725 = 3600 + 2 * 60 + 5 reads 01:02:05, while 599 shows no
    // hours unless the second argument asks for them.
    const struct {
        int64_t seconds;
        std::string text;
    } cases[] = {
        {20200819, days(233)}, {86401, days(1)}, {86400, days(1)}, {86399, "23:59:59"},
        {3725, "01:02:05"},    {599, "09:59"},   {0, "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(SetLeftTime(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(SetLeftTime(599, true), "00:09:59");
}

TEST(WebPageText, TakesTheTitleAndTheTextWithoutMarkup) {
    // Entities must be decoded after the tags are removed, or the word kind in its angle brackets
    // would be lost as a tag. The contents of style and script go too, and bold text does not
    // break its line.
    const WebPageText page = WebPageText::Of(
        "<html><head><title> Terms &amp; Rules </title><style>p{}</style></head>"
        "<body><h1>Terms</h1><p>Play <b>fair</b>.</p><script>alert(1)</script><p>Be &lt;kind&gt;</p></body></html>");
    EXPECT_EQ(page.title, "Terms & Rules");
    EXPECT_EQ(page.body, "Terms\nPlay fair.\nBe <kind>");
}

TEST(FishLoginQuery, KeepsBase64AndEncodesWhatWouldChangeTheRequest) {
    EXPECT_EQ(Host::QueryValue("ab+/c=="), "ab+/c==");
    EXPECT_EQ(Host::QueryValue("a&b=c d#e?%"), "a%26b=c%20d%23e%3F%25");
    // Pairs come out in key order although uuid was given first, and the word null is sent as
    // ordinary text.
    EXPECT_EQ(Host::FishLoginChain::SerilizeDict({{"uuid", "x/y=="}, {"appId", "10010"}, {"imei", "null"}}),
              "appId=10010&imei=null&uuid=x/y==");
}

}  // namespace
}  // namespace Fish
