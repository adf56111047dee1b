/*
 * Pins down the text layer through tables of input and expected output: formatting, strict number
 * parsing, UTF-8, splitting, URL escapes, regular expressions and the removal of credentials from
 * what is logged. Malformed input matters as much as good input here: some calls throw, the Try
 * variants give an empty result, and some pass the damage through. The log tests read back the
 * recorded lines, so what they check is the line as written.
 */
#include "engine/base/text.h"

#include <gmock/gmock.h>

#include "engine/base/credentials.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/regex.h"
#include "tests/support/expected_errors.h"

using namespace engine;
using namespace testing;

TEST(Format, ShowsNumbersInEachStyle) {
    // In the first case "{{" gives a brace, "{1}" gives b and "}}" closes it. 1.005 must show as
    // 1.01 although the double lies slightly below it, and -0.01 loses its sign once it rounds to
    // zero. The last case pads by characters: 鱼 takes three bytes but still gets two spaces.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1}{0}{{{1}}}", "a", 'b'), "ba{b}"},
        {Format("{0:D2}:{1:D2}:{2:d3}", 7, 123, -5), "07:123:-005"},
        {Format("{0} {1} {2} {3}", 0.1f, 1.0, 1 / 3.f, 0.1 + 0.2), "0.1 1 0.3333333 0.3"},
        {Format("{0:F1} {1:F2} {2:F0} {3:F1} {4:F1}", 0.25f, 1.005, 99.5, -0.01, 3), "0.3 1.01 100 0.0 3.0"},
        {Format("{0:N0} {1:#,##0}", INT64_MIN, 999), "-9,223,372,036,854,775,808 999"},
        {Format("{0:0.##} {1:0.0#} {2:00} {3:0.000}", 2.5, 2, 7, 0.00049), "2.5 2.0 07 0.000"},
        {Format("{0:P0} {0:0.0%} {1:X2} {1:x4}", 0.256, 171), "26% 25.6% AB 00ab"},
        {Format("[{0,3}][{0,-3}]", "鱼"), "[  鱼][鱼  ]"},
    };
    for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected);
    // In turn: an index past the only argument, an open brace, a lone closing one, an index that
    // is no number, an unknown style and an absurd width.
    for (const char* broken : {"{1}", "{0", "}", "{x}", "{0:Q}", "{0,99999999}"})
        EXPECT_THROW(Format(broken, 1), Error) << broken;
    // A message given without arguments is taken as it is, so raw JSON with braces does not fail
    // as a broken format.
    EXPECT_STREQ(Error("{\"raw\"}").what(), "{\"raw\"}");
}

TEST(Numbers, ParseStrictlyRoundToEvenAndNarrowChecked) {
    EXPECT_EQ(ParseInt(" +42 "), 42);
    // This is 2^53 + 1, which a double cannot hold; parsing by way of one would give ...992.
    EXPECT_EQ(ParseInt64("9007199254740993"), 9007199254740993);
    EXPECT_EQ(ParseFloat("-1.5e1"), -15);
    // 2147483648 is one more than the largest int, and must be refused rather than wrapped.
    for (const char* text : {"", "1.0", "12a", "+-1", "2147483648", "1 2"}) EXPECT_FALSE(TryParseInt(text)) << text;
    for (const char* text : {"1,5", "nan", "inf", "1e999"}) EXPECT_FALSE(TryParseDouble(text)) << text;

    EXPECT_THAT((std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(2.5), RoundToInt(-2.5)}),
                ElementsAre(0, 2, 2, -2));
    // The fraction is dropped before the range is checked, so this still fits as the smallest int.
    EXPECT_EQ(Narrow<int>(-2147483648.9), INT32_MIN);
    EXPECT_THROW(Narrow<int>(int64_t{1} << 31), Error);
    EXPECT_THROW(Narrow<size_t>(-1), Error);
    // 2^63 is one above the largest int64_t. Compared as doubles the two look equal, as that
    // maximum rounds up to 2^63.
    EXPECT_THROW(Narrow<int64_t>(0x1p63), Error);
    EXPECT_THROW(RoundToInt(NAN), Error);
}

TEST(Text, CountsCharactersAndSurvivesBrokenOnes) {
    // Four characters in eleven bytes: 1 + 3 + 3 + 4.
    EXPECT_EQ(TextLength("a捕鱼🐟"), 4);
    EXPECT_EQ(Substring("a捕鱼🐟", 1, 2), "捕鱼");
    EXPECT_EQ(Substring("a捕鱼🐟", 3, 9), "🐟");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé捕🐟")), "aé捕🐟");
    // A sequence cut short, a continuation byte alone, an overlong zero and a surrogate.
    for (const char* broken : {"\xE6\x8D", "\x80", "\xC0\x80", "\xED\xA0\x80"}) EXPECT_FALSE(IsValidUtf8(broken));
}

TEST(Text, SplitsTrimsAndEncodes) {
    // Empty pieces stay by default, even after the last separator; SplitLines below adds none
    // after a final line break.
    EXPECT_THAT(Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Split("a||b||", "||", EmptyPieces::Drop), ElementsAre("a", "b"));
    EXPECT_THAT(SplitLines("a\r\n\nb\n"), ElementsAre("a", "", "b"));
    EXPECT_EQ(Trim(" \ta b\n"), "a b");
    // Matches are taken from the left and do not overlap: the first two letters become b, the
    // third stays.
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(UrlEncode("a b+鱼~"), "a%20b%2B%E9%B1%BC~");
    // Decoding takes a plus for a space, though encoding writes %20, and leaves broken escapes
    // such as %zz as they stand.
    EXPECT_EQ(UrlDecode("a+b%2B%zz%4"), "a b+%zz%4");
}

TEST(Regex, KnowsUnicodeAndGroups) {
    EXPECT_TRUE(Regex(R"(^[\u4e00-\u9fa5]{2}$)").IsMatch("捕鱼"));
    // Group 0 is the whole match. The optional group that took no part holds an empty string, so
    // the later ones keep their numbers.
    EXPECT_THAT(Regex("(a)(x)?(b+)").Find("-abb")->groups, ElementsAre("abb", "a", "", "bb"));
    // "$$" gives a plain dollar sign and "$1" the first group, so 6元 becomes $6.
    EXPECT_EQ(Regex(R"((\d+)元)").Replace("6元或30元", "$$$1"), "$6或$30");
    // The empty match falls between characters, not bytes: three dashes for two characters of
    // three bytes each.
    EXPECT_EQ(Regex("x*").Replace("捕鱼", "-"), "-捕-鱼-");
    EXPECT_TRUE(Regex("b").IsMatch("\xFF b"));
    EXPECT_THROW(Regex("("), Error);
}

TEST(Log, LeavesOutTheMembersThatNameACredentialAtAnyDepth) {
    // Names count whatever their case or prefix, as Sy_Token shows. A string that itself holds
    // JSON is opened, filtered and packed again, here two levels deep, while a credential within
    // plain text is masked and its member stays.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"uid":7,"Sy_Token":"t","trueName":"Someone","list":[{"citizenId":"1","n":2}]})",
         R"({"uid":7,"list":[{"n":2}]})"},
        {R"({"oprInfo":"{\"authorCode\":\"c\",\"x\":\"[{\\\"pwd\\\":1}]\"}"})", R"({"oprInfo":"{\"x\":\"[{}]\"}"})"},
        {R"({"note":"login?pwd=abc","n":"12"})", R"({"note":"login?pwd=***","n":"12"})"},
        {R"(["plain",3,null])", R"(["plain",3,null])"},
    };
    for (auto [message, kept] : cases) EXPECT_EQ(WithoutCredentials(Json::Parse(message)).Dump(), kept) << message;
}

TEST(Log, MasksCredentialsWhereverTheyStand) {
    // An escaped quote does not end a value, and a number is masked without gaining quotes. A
    // query value ends at '&', an unquoted password runs to the end of the line, and a value cut
    // short is masked as well. Empty values stay visible, as they give nothing away.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"userPwd":"a\"b","seat":2,"authorCode": 77})", R"({"userPwd":"***","seat":2,"authorCode": ***})"},
        {R"({"data":"{\"token\":\"a\\\"b\",\"n\":1}"})", R"({"data":"{\"token\":\"***\",\"n\":1}"})"},
        {"https://h/login?id=1&login_token=abc&x=2", "https://h/login?id=1&login_token=***&x=2"},
        {"password: two words", "password: ***"},
        {R"({"token":"cut sho)", R"({"token":"***)"},
        {R"(: {"code":5,"token":""} token=)", R"(: {"code":5,"token":""} token=)"},
    };
    for (auto [line, masked] : cases) EXPECT_EQ(MaskCredentials(line), masked);
    // The credential comes in through an argument, so masking has to follow formatting.
    Log::Info("sent {0}", "pwd=secret");
    EXPECT_TRUE(WasLogged("sent pwd=***"));
}

TEST(Log, GuardedLogsTheFailureAndGoesOn) {
    // Announced before the call, because Guarded logs the failure under its label and then returns
    // false.
    ExpectError("pump: no fish 7");
    EXPECT_FALSE(Guarded("pump", [] { throw Error("no fish {0}", 7); }));
    EXPECT_TRUE(Guarded("pump", [] {}));
}
