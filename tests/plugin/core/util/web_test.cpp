/*
 * Runs the web helpers and the analytics reports against an HTTP server on the local machine.
 * Serve fixes the answer for a path, and CodeOf sends a request and runs the stage until its
 * callback has come. Answers arrive while frames run, so the tests wait for a visible result, or
 * stop the server to bring about a failed connection.
 */
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "engine/platform/device.h"
#include "engine/ui/image.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/player/me.h"
#include "plugin/core/util/utils.h"
#include "standin/standin.h"
#include "tests/support/expected_errors.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

class FishWeb : public FishStage {
protected:
    // The handler keeps its own copy of body, because it runs after this call has returned.
    void Serve(const std::string& path, std::string body) {
        server->web.Intercept(
            path, [body](auto&, auto&) { return standin::WebResponse(200, body); }, standin::WebService::kAlways);
    }

    // The callback writes to a local variable, so this must not return before the answer is in; an
    // error has to reach the callback as well.
    int CodeOf(void (*get)(const std::string&, int, Utils::HttpCallback), const std::string& path) {
        std::optional<int> answer;
        get(base + path, 5, {kNoOwner, [&](int code, const std::string&) { answer = code; }});
        WaitUntil("the answer", [&] { return answer.has_value(); });
        return *answer;
    }

    standin::StandIn server{{}};
    // Declared after server, whose port it reads: members are initialised in the order of their
    // declaration.
    std::string base = Format("http://127.0.0.1:{0}", server->ports.http);
};

TEST_F(FishWeb, OnlyHttpGet2TellsAnErrorStatusFromNoAnswer) {
    Serve("/there", "yes");
    EXPECT_EQ(CodeOf(Utils::HttpGet, "/there"), 0);
    EXPECT_EQ(CodeOf(Utils::HttpGet, "/missing"), -1);
    // An error status gives -2 here and -1 from HttpGet. With the server stopped HttpGet2 gives -1
    // too, so the two functions use that code for different things.
    EXPECT_EQ(CodeOf(Utils::HttpGet2, "/missing"), -2);
    server.Stop();
    EXPECT_EQ(CodeOf(Utils::HttpGet2, "/there"), -1);
}

TEST_F(FishWeb, PicturesReachTheirImageOrFile) {
    Serve("/head.png", Bitmap(6, 4, {255, 0, 0, 255}).EncodePng());
    Serve("/broken.png", "no picture");
    const Ref<Image> image = Build("use: icon")->Get<Image>(), closed = Build("use: icon")->Get<Image>();
    Utils::HttpImg(image, base + "/broken.png");
    Utils::HttpImg(image, base + "/head.png");
    Utils::HttpImg(closed, base + "/head.png");
    // The node goes while its picture may still be on the way, so the late answer has to cope with
    // an image that is gone.
    DestroyImmediate(closed->GetNode());
    Utils::HttpImgPngToNative(base + "/head.png");
    const auto file = Files::DataDir() / "beauty_share.png";
    WaitUntil("both pictures", [&] { return image->sprite && Files::Exists(file); });
    EXPECT_EQ(image->sprite->size, (Vec2{6, 4}));
    EXPECT_EQ(Bitmap::Decode(Files::Read(file)).width, 6);
}

TEST_F(FishWeb, ReportsReachTheCollector) {
    Me::userId = 10001;
    Device::Current().network = Device::Network::Carrier;
    EXPECT_THROW(BI::InitFromConfig(R"({"BIReportUrl": "x"})"), Error);
    BI::InitFromConfig(Json{{"cloudId", 3}, {"BIReportUrl", base + "/collect"}}.Dump());
    // The report already carries a network property of its own, and a second one under that name
    // is refused.
    EXPECT_THROW(BI::ReportBi(BIEvents::GAME_FIRE, {{"network", 1}}), Error);
    BI::ReportBiJustOnce(BIEvents::GRAPHIC_FPS, {{"quality", 2}, {"fps", 1}});
    // The second report of the same event is dropped, which is why one post is expected below.
    BI::ReportBiJustOnce(BIEvents::GRAPHIC_FPS);
    // Sent last, so that its answer shows the server has had time to take the report; the code
    // itself does not matter.
    CodeOf(Utils::HttpGet, "/anything");

    const auto posts = server->web.Received("/collect");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_THAT(posts[0].headers.at("content-type"), testing::StartsWith("multipart/form-data"));
    for (const char* part :
         {R"({"project_id":"10010",)", R"("event":"120220","type":"track","device_id":"","user_id":"10001","lib":{})",
          R"("network":"MOBILE")", R"(","quality":2,"fps":1}})"})
        EXPECT_THAT(posts[0].body, testing::HasSubstr(part));

    // This event goes out under a word, where GRAPHIC_FPS above uses a number, and it carries an
    // extra property.
    const Json attribution = BI::BuildReport(BIEvents::AF_REPORT);
    EXPECT_EQ(attribution.GetString("event"), "af_report");
    EXPECT_TRUE(attribution["properties"].Has("proj_af_device_id"));
}

TEST_F(FishWeb, AReportWithoutANetworkIsBuiltAndItsFailureLogged) {
    Device::Current().network = Device::Network::None;
    const Json report = BI::BuildReport(BIEvents::ENTER_BOOT_SCENE);
    std::vector<std::string> names;
    for (const auto& [name, value] : report["properties"].Members()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"phone_number", "phone_model", "phone_maker", "network", "os_name",
                                               "os_version"}));
    EXPECT_EQ(report["properties"].GetString("network"), "NotReachable");
    // The same state has two spellings: "0" here and "NotReachable" within the report.
    EXPECT_EQ(BI::GetNetType(), "0");

    // Stopped before the report is sent, so the post finds nobody listening and ends with -1 in
    // the log.
    server.Stop();
    BI::InitFromConfig(Json{{"cloudId", 3}, {"BIReportUrl", base + "/collect"}}.Dump());
    BI::ReportBi(BIEvents::ENTER_BOOT_SCENE);
    WaitUntil("the failed post", [] { return WasLogged("bi report send callback:-1,"); });
}

}  // namespace
}  // namespace Fish
