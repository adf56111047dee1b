/*
 * Pins down the plugin's helper functions by example: figures shortened for display, typed input,
 * geometry, signed queries, the server's clock, node reshaping and table positions. Tests on the
 * stage use its frames, nodes or clock, while the plain ones call helpers that need no scene. Some
 * helpers keep what an earlier call set, such as the server time or the seat, so the order of
 * calls within a test matters.
 */
#include "plugin/core/util/utils.h"

#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "engine/base/stored_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/item_rows.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/game_context.h"
#include "plugin/core/ui/position.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

using UtilsOnStage = FishStage;

// MoneyFormat is tried at both ends of the 64-bit range because the minimum has no positive
// counterpart: negating it before formatting would overflow. Both ends are cut after two decimals,
// 9,223,372,036.854... giving .85.
TEST_F(UtilsOnStage, AbbreviateMoney) {
    EXPECT_EQ(Utils::GetGainNumberString(999), "999");
    // A large figure is cut, never rounded up, and never loses more than its last shown place.
    for (const auto& [money, minLength, shown] : std::vector<std::tuple<int64_t, int, std::string>>{
             {123456, 7, "123,456"},
             {12'345'678, 7, "12.34M"},
             {12'345'678'901, 7, "12.34B"},
             {150'000'000, 5, "150M"},
             {999'999'999, 5, "999.99M"},
             {-12'345'678'901, 7, "-12.34B"},
             {-12'345'678, 7, "-12.34M"},
             {9999, 1, "9,999"},
             {std::numeric_limits<int64_t>::min(), 9, "-9,223,372,036.85B"},
             {std::numeric_limits<int64_t>::max(), 9, "9,223,372,036.85B"}})
        EXPECT_EQ(Utils::MoneyFormat(money, minLength), shown) << money;
    // Below 10,000 the figure stays whole. Thousands keep one decimal and millions two, cut and
    // without trailing zeros: 68,590 gives 68.5K, 1,205,000 gives 1.2M, and 999,999 stays 999.9K
    // where rounding would reach 1000K.
    for (const auto& [number, shown] : std::vector<std::pair<int64_t, std::string>>{{9999, "9999"},
                                                                                    {10'000, "10K"},
                                                                                    {68'000, "68K"},
                                                                                    {68'590, "68.5K"},
                                                                                    {999'999, "999.9K"},
                                                                                    {1'000'000, "1M"},
                                                                                    {1'230'000, "1.23M"},
                                                                                    {1'205'000, "1.2M"},
                                                                                    {123'450'000, "123.45M"}})
        EXPECT_EQ(Utils::AbbrWan(number), shown) << number;
    // This variant still shows 99,999 in full, although AbbrWan shortens from 10,000 on.
    EXPECT_EQ(Utils::AbbrWanGreatThan10000(99999), "99999");
    EXPECT_EQ(Utils::AbbrWanGreatThan10000(330'000), "330K");
    EXPECT_EQ(Utils::GetGainNumberStringWithWan(123'450'000), "123.45M");
}

TEST_F(UtilsOnStage, FindItemsByRewardName) {
    EXPECT_EQ(Utils::GetItem("user:chip")->icon, "icon_gold");
    EXPECT_EQ(Utils::GetItem("item:random_crystal")->icon, "icon_crystal");
    EXPECT_EQ(Utils::GetItem("item:13101")->itemId, 3101);
    // An unmatched name gives null, which callers must check, while a malformed number such as 1x
    // throws.
    EXPECT_FALSE(Utils::GetItem("user:coupon"));
    EXPECT_THROW(Utils::GetItem("item:1x"), Error);
}

TEST_F(UtilsOnStage, RollANumberAndFallBackToTheDefaultAvatar) {
    const Ref<Text> label = Build("{use: label, text: start}")->Get<Text>();
    // The step is cut to a whole number, 1002 / 4 = 250, so three steps reach 750 and the fourth
    // sets the exact target instead of adding another 250. The loop below records a text when it
    // differs from the last one.
    Utils::RollNumber(0.1f, label, 0, 1002, 4);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 20; ++frame, Step())
        if (shown.empty() || shown.back() != label->text) shown.push_back(label->text);
    EXPECT_EQ(shown, (std::vector<std::string>{"start", "250", "500", "750", "1,002"}));

    const Ref<Image> head = Build("use: icon")->Get<Image>();
    Utils::SetHeadSprite("https://heads.example/a/unknown.png", head);
    EXPECT_EQ(head->sprite->name, "fish_head_bottle");
}

TEST(Utils, CutNamesByWidth) {
    // A Chinese character counts as two and a Latin letter as one, so seven of the former fill 14.
    // In the next case 13 + 2 would exceed the limit, and the last character is dropped whole.
    EXPECT_EQ(Utils::CheckUserNameLengthLimit("一二三四五六七八", 14), "一二三四五六七");
    EXPECT_EQ(Utils::CheckUserNameLengthLimit("abcdefghijklm鱼", 14), "abcdefghijklm");
    // The fish lies outside the 16-bit range and takes two UTF-16 units, each of which becomes a
    // replacement character.
    EXPECT_EQ(Utils::CheckUserNameLengthLimit("a🐟b", 14), "a\uFFFD\uFFFDb");
}

TEST(Utils, CheckWhatPlayersType) {
    // Each row pairs a checker with a text and its verdict. The whole text has to match, so extra
    // characters before or after a valid number fail it. In the 15-digit form, digits 7 to 12 are
    // a date with a two-digit year: February 29 passes for 00 and fails for 49, so 00 cannot be
    // read as 1900, which was no leap year.
    const struct {
        bool (*check)(std::string_view);
        const char* text;
        bool valid;
    } cases[] = {
        {Utils::CheckPhoneNumberFormat, "13812345678", true},
        {Utils::CheckPhoneNumberFormat, "12812345678", false},
        {Utils::CheckPhoneNumberFormat, "13812345678abc", false},
        {Utils::CheckPhoneNumberFormat, "113812345678", false},
        {Utils::CheckPhoneNumberFormat, "1381234567", false},
        {Utils::CheckPhoneNumberFormat, "", false},
        {Utils::CheckVerificationCodeFormat, "1234567", false},
        {Utils::CheckResetPasswordFormat, "abcdef", false},
        {Utils::CheckResetPasswordFormat, "abcde1", true},
        {Utils::CheckIDCard18, "11010519491231002X", true},
        {Utils::CheckIDCard18, "11010519491231002x", true},
        {Utils::CheckIDCard18, "110105194912310021", false},
        {Utils::CheckIDCard15, "110105491231002", true},
        {Utils::CheckIDCard15, "110105000229002", true},
        {Utils::CheckIDCard15, "110105490229002", false},
        {Utils::CheckIDCard15, "990105491231002", false},
        {Utils::CheckIDCard15, "110105191012310021", false},
    };
    for (const auto& each : cases) EXPECT_EQ(each.check(each.text), each.valid) << each.text;
}

TEST(Utils, SmallHelpers) {
    EXPECT_EQ(Utils::Clamp({5, -5}, {0, 0}, {2, 2}), (Vec2{2, 0}));
    // Relative to the pivot the point is (1, 0); a quarter turn makes it (0, 1), hence {1, 2}.
    const Vec2 turned = Utils::Rotate({2, 1}, {1, 1}, kPi / 2);
    EXPECT_NEAR(turned.x, 1, 1e-6);
    EXPECT_NEAR(turned.y, 2, 1e-6) << "counter-clockwise";
    EXPECT_EQ(Utils::DistanceSquared({1, 1}, {4, 5}), 25);
    // Unreadable text becomes 0 rather than being dropped, so the results keep their positions.
    EXPECT_EQ(Utils::StrArr2IntArr({"3", "x", "-2"}), (std::vector{3, 0, -2}));
    EXPECT_EQ(Utils::GetFishResId(1519), 1502);
    EXPECT_EQ(Utils::GetFishResId(1501), 1501);
    EXPECT_EQ(Utils::AdjustUrl("http://a.example"), "http://a.example/");
    EXPECT_EQ(Utils::AdjustUrl("http://a.example/"), "http://a.example/");
    EXPECT_EQ(Utils::DecodeBase64("ZmlzaA=="), "fish");
    EXPECT_THROW(Utils::DecodeBase64("no base64!"), Error);

    std::vector<Vec3> curve;
    Utils::GetCubicBezierVertices({0, 0, 1}, {0, 1}, {1, 1}, {1, 0, 3}, 2, curve);
    // Two segments give three points. At the middle the weights are 1/8, 3/8, 3/8 and 1/8, so x =
    // 3/8 + 1/8 = 0.5 and y = 3/8 + 3/8 = 0.75; z runs straight between the ends, (1 + 3) / 2 = 2.
    EXPECT_EQ(curve, (std::vector<Vec3>{{0, 0, 1}, {0.5f, 0.75f, 2}, {1, 0, 3}}));
    curve.clear();
    // With no segments there is no step to divide by, and the end point alone comes back.
    Utils::GetCubicBezierVertices({0, 0, 1}, {0, 1}, {1, 1}, {1, 0, 3}, 0, curve);
    EXPECT_EQ(curve, (std::vector<Vec3>{{1, 0, 3}}));
}

// The padding always adds one to eight "0" characters, and no further block.
TEST(Utils, EncipherInWholeBlocks) {
    // A full block still gets padding: 8 characters gain 8 and fill two blocks, while 25 gain 7
    // and fill four, as 24 do.
    for (const auto& [length, blocks] :
         {std::pair(0, 1), std::pair(7, 1), std::pair(8, 2), std::pair(24, 4), std::pair(25, 4)})
        EXPECT_EQ(Utils::EncryptDesEcb(std::string(length, 'a'), "wendrakx").size(), 8u * blocks) << length;
    // ECB enciphers each block by itself. The padded "a" equals the first block of the longer
    // text, whose own padding forms a second block that substr drops.
    EXPECT_EQ(Utils::EncryptDesEcb("a", "wendrakx"), Utils::EncryptDesEcb("a0000000", "wendrakx").substr(0, 8));
    EXPECT_EQ(Utils::EncryptDesEcb("é", "wendrakx").size(), 8u) << "Latin-1, one byte a character";
}

TEST(Utils, IntersectSegmentsAndCircles) {
    EXPECT_EQ(Utils::GetIntersectPoint({0, 0}, {4, 4}, {0, 2}, {2, 0}), (Vec2{1, 1}));
    // The lines would meet at {1, 1}, but the second segment stops at {0.5, 1.5}, short of it.
    EXPECT_FALSE(Utils::GetIntersectPoint({0, 0}, {4, 4}, {0, 2}, {0.5f, 1.5f}));
    EXPECT_FALSE(Utils::GetIntersectPoint({0, 0}, {2, 0}, {0, 1}, {2, 1}));
    // At height 3 a circle of radius 5 is crossed at x = -4 and x = 4, since 3² + 4² = 5²; the
    // crossing at -4 is expected. At height 6 the line passes above the circle.
    EXPECT_EQ(Utils::GetIntersectPoint({-8, 3}, {8, 3}, {1, 0}, {0, 0}, 5), (Vec2{-4, 3}));
    EXPECT_FALSE(Utils::GetIntersectPoint({-8, 6}, {8, 6}, {1, 0}, {0, 0}, 5));
}

// The digests were worked out separately, with command-line tools.
TEST(Utils, SignQueries) {
    Settings::Set("signing",
                  {{"key", "wendrakx"}, {"prefix", "front~"}, {"suffix", "~eighteen-letters!"}, {"salt", "salt"}});
    const Utils::UrlParams params{{"uuid_v4", "é~"}, {"uuid", "two words"}, {"appId", "(1)"}};
    // Names come out in sorted order, unlike the list above. A space becomes +, parentheses stay,
    // and ~ and the two UTF-8 bytes of é are percent-encoded. The signature follows as the last
    // parameter, in capitals from one signer and in small letters from the other.
    const std::string query = "appId=(1)&uuid=two+words&uuid_v4=%C3%A9%7E";
    EXPECT_EQ(Utils::GetUrlParams(params), query + "&code=88C48145F787198AD03E8D9F3B69B1AC");
    EXPECT_EQ(Utils::GetUrlParamsWithDazav("sign", {}), "&sign=2580F2FF8BB70797898B27194724DD73");
    EXPECT_EQ(Utils::GetUrlParamsWithCode(params), query + "&code=489aba3371305d7cbc9ebb3eece39544");
    EXPECT_THROW(Utils::GetUrlParams({{"name", "鱼"}}), Error);

    const std::string device = Utils::GetDeviceUUID();
    EXPECT_EQ(device.size(), 32u);
    EXPECT_EQ(StoredSettings::GetString("device_uuid"), device);
    // The identifier is made once and stored, so a second call must return the same one.
    EXPECT_EQ(Utils::GetDeviceUUID(), device);
}

TEST_F(UtilsOnStage, FollowTheServersClock) {
    WallClock::Freeze(1'600'000'000'000);
    WallClock::SetUtcOffset(8 * kSecondsPerHour);
    Utils::SetServerTime(1'600'000'100, 1'599'999'990);
    // The second call replaces the server's time but, given 0, keeps the earlier starting point.
    // Two seconds later the server is at 1,600,000,002.5, which is 12.5 after 1,599,999,990 and
    // half a second ahead of the local clock.
    Utils::SetServerTime(1'600'000'000.5, 0);
    WallClock::Advance(2);
    EXPECT_EQ(Utils::GetServerNowTime() - Utils::Tick(), 500);
    EXPECT_EQ(Utils::GetServerTimeElapse(), 12.5);
    EXPECT_EQ(Utils::GetServerTimeElapse(1'600'000'020), 30);
    EXPECT_EQ(Utils::GetServerDateTime().ToString(), "2020-09-13 20:26:42");

    // Days are counted with the eight-hour offset: the end falls at 02:00 on the 14th locally,
    // though it is still the 13th in UTC.
    EXPECT_EQ(Utils::Timestamp2Date(1'600'000'000, 1'600'020'000), "09/13-09/14");
    EXPECT_EQ(Utils::Timestamp2Range(1'600'000'000, 1'609'430'400), "2020.09.13-2021.01.01");
    EXPECT_EQ(Utils::FormatDate("2019-06-01 10:30", "2019-12-03 22:00"), "6/1 10:30 - 12/3 22:00");
    EXPECT_THROW(Utils::FormatDate("2019-06-01", "2019-06-03"), Error);
    // Hours run on past a day, 360,061 s being 100 h, 1 min and 1 s. A negative rest shows as
    // zero.
    EXPECT_EQ(Utils::FormatCountdown(360061), "100:01:01");
    EXPECT_EQ(Utils::FormatCountdown(-1), "00:00:00");
    EXPECT_EQ(Utils::FormatTime(3600), "60:00");
}

TEST_F(UtilsOnStage, AnnounceTheNextDayOnce) {
    std::string happened;
    const Object ear;  // Ends the listener with the test, whose locals it writes to.
    EventCenter::Listen(Events::NEXT_DAY_TRIGGER, {&ear, [&] { happened += "event "; }});
    GameContext::inst.requestNewDay = [&] { happened += "request "; };
    Utils::SetServerTime(WallClock::ToUnixSeconds({2024, 3, 9, 23, 59, 50}));
    Utils::ListenNextDay();
    Wait(1);
    // A second call must not add a second announcement. It comes at 23:59:51; the wait below ends
    // about 4.8 s after midnight with nothing announced, and within the next two seconds the event
    // and then the request happen, once each.
    Utils::ListenNextDay();
    Wait(13.8f);
    EXPECT_EQ(happened, "");
    Wait(2);
    EXPECT_EQ(happened, "event request ");
}

TEST_F(UtilsOnStage, ReshapeNodes) {
    const Ref<Node> root = Build(R"(
children:
  left: {anchor: top-left, children: {a: {use: icon}, b: {use: icon, children: {c: {use: icon}}}}}
  right: {anchor: bottom-right, position: [-50, 40]})");
    const Ref<Node> left = root->At("left"), right = root->At("right");
    Utils::SetGray(left->At("b")->Get<Graphic>(), true);
    EXPECT_FALSE(left->At("a")->Get<Graphic>()->IsGray());
    EXPECT_TRUE(left->At("b")->Get<Graphic>()->IsGray());
    EXPECT_TRUE(left->At("b/c")->Get<Graphic>()->IsGray());
    // SetGray reaches the nodes below, but SetNormal restores just the graphic it is given, so b/c
    // stays gray.
    Utils::SetNormal(left->At("b")->Get<Graphic>());
    EXPECT_FALSE(left->At("b")->Get<Graphic>()->IsGray());
    EXPECT_TRUE(left->At("b/c")->Get<Graphic>()->IsGray());

    const Ref<Node> moved = left->At("a");
    const Vec3 place = moved->LocalPosition();
    const Vec2 anchorMin = moved->AnchorMin(), offsetMax = moved->OffsetMax();
    // The layout values are kept relative to the parent, so under a differently anchored parent
    // the node lands elsewhere on the screen.
    Utils::SetParent(moved, right);
    EXPECT_EQ(moved->Parent(), right);
    EXPECT_EQ(moved->LocalPosition(), place);
    EXPECT_EQ(moved->AnchorMin(), anchorMin);
    EXPECT_EQ(moved->OffsetMax(), offsetMax);

    const Ref<Node> copy = Utils::Duplicate(right);
    EXPECT_EQ(copy->Parent(), root);
    EXPECT_EQ(copy->ChildCount(), 1);

    Utils::Duplicate(left->At("b"));
    Utils::Duplicate(left->At("b"));
    // Three children are left here: b and its two copies, as a has moved to right. Passing false
    // spares one child, while true removes that one too.
    Utils::ClearChildren(left, false);
    Step();
    EXPECT_EQ(left->ChildCount(), 1);
    Utils::ClearChildren(left, true);
    Step();
    EXPECT_EQ(left->ChildCount(), 0);
}

TEST_F(UtilsOnStage, ListFilesAndFrameAWebView) {
    const auto folder = Files::DataDir() / "listed";
    for (const char* file : {"a.txt", "a.txt.meta", "inner/b.txt", "inner/deeper/c.txt", "z.txt"})
        Files::Write(folder / file, "x");
    std::vector<std::string> found;
    for (const std::string& path : Utils::GetAllFiles(folder.string()))
        found.push_back(std::filesystem::relative(path, folder).generic_string());
    std::ranges::sort(found.begin(), found.begin() + 2);  // The file system chooses the order within a folder.
    EXPECT_EQ(found, (std::vector<std::string>{"a.txt", "z.txt", "inner/b.txt", "inner/deeper/c.txt"}));

    GameContext::inst.displayMetrics = [] { return Vec2{2272, 1280}; };
    const Vec2 half{Position::uiWidth / 2, Position::uiHeight / 2};
    // The display has two pixels to a UI unit. UI points count upwards from the centre, while the
    // frame counts downwards from the top left, so the lower left quarter starts at y = 640 and
    // the upper right one at y = 0.
    EXPECT_EQ(Utils::GetWebViewFrame(-half, {0, 0}), (Rect{0, 1280 - 640, 1136, 640}));
    EXPECT_EQ(Utils::GetWebViewFrame({0, 0}, half), (Rect{1136, 0, 1136, 640}));
}

TEST_F(UtilsOnStage, PositionTurnsTheTableForTheUpperSeats) {
    EXPECT_EQ(Position::GetPropertyPositionUI(2), (Vec2{477, -275}));
    EXPECT_EQ(Position::GetFirePositionUI(4).y, 280);
    EXPECT_THROW(Position::GetSeatPositionUI(0), Error);
    EXPECT_NEAR(Position::GetCollisionEdgePosView({0, 0}, {1, 0}).x, 5.679f, 1e-4);
    EXPECT_FALSE(Position::CheckInScreenView({0, 3.2f}));

    // From seat 3 the table is seen turned by half: the own seat becomes 1 and seat 2 becomes 4.
    // Percentages change sign, 284 / 1136 = 0.25 giving -0.25, and the way back undoes it.
    Game::seatId = 3;
    EXPECT_EQ(Position::GetRelativeSeat(2), 4);
    EXPECT_EQ(Position::GetRelativeSeat(3), 1);
    EXPECT_NEAR(Position::Value2PercentUI({284, 160}).x, -0.25f, 1e-6);
    EXPECT_EQ(Position::Percent2ValueUI(-0.25f, -0.25f), (Vec2{284, 160}));
}

}  // namespace
}  // namespace Fish
