#include "engine/assets/package.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/base/zip.h"
#include "host/foundation/configs.h"
#include "host/foundation/core/notification.h"
#include "host/foundation/host_context.h"
#include "host/resources/bundles/asset_bundle_manager.h"
#include "host/resources/bundles/asset_paths.h"
#include "host/resources/update/addr_controller.h"
#include "host/resources/update/down_zip.h"
#include "host/resources/update/download_events.h"
#include "standin/features/hall_update.h"
#include "tests/journeys/fish_journey.h"
#include "tests/support/expected_errors.h"

using namespace Host;
using standin::HallUpdate;
using testing::Contains;

namespace {

std::string Zip(const std::vector<ZipItem>& items) {
    const Files::Path file = Files::DataDir().parent_path() / "made.zip";
    WriteZip(file, items);
    return Files::Read(file);
}

/// The archive with its entry `name` made a symbolic link to what the entry holds, as a Unix archiver writes one.
std::string WithLink(std::string zip, std::string_view name) {
    for (size_t at = zip.find("PK\1\2"); at != std::string::npos; at = zip.find("PK\1\2", at + 4)) {
        const size_t nameLength = static_cast<uint8_t>(zip[at + 28]) | static_cast<uint8_t>(zip[at + 29]) << 8;
        if (std::string_view(zip).substr(at + 46, nameLength) != name) continue;
        zip[at + 5] = 3;                                          // Made on Unix,
        zip.replace(at + 38, 4, std::string("\0\0\xff\xa1", 4));  // with the mode of a link.
        return zip;
    }
    throw Error("no entry {0}", name);
}

/// An archive whose one entry of zeros, a megabyte long, is listed `copies` times over under names of its own: it is
/// small, and unpacks to that many megabytes.
std::string Bomb(int copies) {
    const std::string zip = Zip({{"bomb/00000", std::string(1 << 20, '\0')}});
    const size_t central = zip.find("PK\1\2"), end = zip.find("PK\5\6");
    const std::string record = zip.substr(central, end - central);
    std::string listing;
    for (int copy = 0; copy < copies; ++copy) {
        std::string renamed = record;
        renamed.replace(46 + 5, 5, Format("{0:D5}", copy));
        listing += renamed;
    }
    std::string tail = zip.substr(end);
    const auto put = [&](size_t at, uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) tail[at + i] = static_cast<char>(value >> (8 * i));
    };
    put(8, copies, 2);
    put(10, copies, 2);
    put(12, listing.size(), 4);
    return zip.substr(0, central) + listing + tail;
}

class HotUpdateJourney : public FishJourney {
protected:
    const std::string banner = AssetPathOf("hall/Test/banner.yaml");

    void SetUp() override {
        FishJourney::SetUp();
        HostContext::inst.freeDiskMegabytes = [this] { return freeMegabytes; };
        for (std::string name : {DownLoadEvent::EventDownEnd, DownLoadEvent::EventDownUIEvent,
                                 DownLoadEvent::EventDownProgress, DownLoadEvent::ShowFreeDiskSpace})
            Notification::Instance()->RegisterEvent(
                name, {&listener, [this, name](const std::string& argument) { events.push_back(name + argument); }},
                &listener);
        AddrController::Instance()->initConfig(Configs::gameId, Configs::clientId(), {Configs::loginUrl()});
    }

    /// A pack with one new bundle, and the table that lists it.
    std::vector<ZipItem> NewBundle() const {
        return {{"ZQ_Android/AssetBundles/" + BundleFileOf(banner),
                 std::string(kBundleLeadIn, ' ') + Bundle::Pack({{"hall/Test/banner.yaml", "tag: updated"}})},
                {"ZQ_Android/AssetBundles/dep.all",
                 Format("ABDT\r\nbanner\n{0}\n{1}\nhash\n2\n0\n", BundleFileOf(banner), ToLower(banner))}};
    }

    void Begin() {
        AddrController::Instance()->Begin({&listener, [this] { events.push_back("skipped"); }});
    }

    void WaitForEvent(const std::string& event) {
        WaitUntil(event, [&] { return std::erase(events, event) > 0; });
    }

    Object listener;
    std::vector<std::string> events;
    int64_t freeMegabytes = 1000;
};

}  // namespace

JOURNEY(HotUpdateJourney, HotUpdate) {
    const std::string pack = standIn->State<HallUpdate>().pack = Zip(NewBundle());
    standIn->web.CutOff("hall.zip", pack.size() / 2);
    Begin();
    WaitForEvent("EventDownEnd");

    const std::vector<standin::WebRequest> downloads = standIn->web.Received("hall.zip");
    ASSERT_EQ(downloads.size(), 2u);
    EXPECT_EQ(downloads[1].headers.at("range"), Format("bytes={0}-", pack.size() / 2));
    EXPECT_THAT(events, Contains(testing::ContainsRegex("^EventDownProgress(49|50)\\|downLoad\\|")));

    Ref<AssetBundleManager> bundles = Node::Create("entry")->Add<AssetBundleManager>();
    bundles->Init({});
    Ref<Node> copy;
    bundles->Load(banner,
                  {&listener, [&](const std::shared_ptr<AssetBundleInfo>& info) { copy = info->Instantiate(true); }});
    WaitUntil("the new bundle is loaded", [&] { return bool(copy); });
    EXPECT_EQ(copy->Tag(), "updated");

    Begin();  // As at the next start: the record says that the pack is installed.
    WaitForEvent("EventDownEnd");
    EXPECT_EQ(standIn->web.Received("hall.zip").size(), 2u);
}

TEST_F(HotUpdateJourney, ABadPackChangesNothingAndOffersARetry) {
    std::vector<ZipItem> escaping = NewBundle(), linking = NewBundle(), overriding = NewBundle();
    escaping.push_back({"../outside.txt", "gotcha"});
    overriding.push_back({"url.json", R"({"isdebug": "1", "url": "https://elsewhere.example/"})"});
    linking.push_back({"ZQ_Android/AssetBundles/passwords", "/etc/passwd"});
    std::string good = Zip(NewBundle()), damaged = good;
    damaged[good.find("PK\1\2") - 20] ^= 0x55;  // Inside the last entry, so the first one is sound.

    for (const HallUpdate& bad :
         {HallUpdate{"no zip"}, HallUpdate{damaged}, HallUpdate{Zip(escaping)}, HallUpdate{good, std::string(32, '0')},
          HallUpdate{WithLink(Zip(linking), "ZQ_Android/AssetBundles/passwords")}, HallUpdate{good, "", 0, true},
          HallUpdate{Zip(overriding)}, HallUpdate{Bomb(600)}}) {
        standIn->State<HallUpdate>() = bad;
        Begin();
        WaitForEvent("EventDownUIEventdown");
        EXPECT_FALSE(WasLogged("HTTP status")) << "the pack itself must be what failed";
        EXPECT_FALSE(Files::Exists(Files::DataDir() / "ZQ_Android"));
        EXPECT_FALSE(Files::Exists(Files::DataDir() / "../outside.txt"));
        EXPECT_FALSE(Files::Exists(Configs::getLoginPath()));
        EXPECT_FALSE(Files::Exists(Configs::version_path()));
        EXPECT_TRUE(std::filesystem::is_empty(Files::DataDir() / "VORUZ/zgen")) << "nothing of the download stays";
    }
    EXPECT_TRUE(WasLogged("the pack unpacks to more than the 525336576 bytes it may"));
    standIn->State<HallUpdate>() = {good};
    AddrController::Instance()->StartHello();
    WaitForEvent("EventDownEnd");
    EXPECT_TRUE(Files::Exists(Configs::version_path()));
    EXPECT_TRUE(Files::Exists(Files::DataDir() / "VORUZ/dgen"));
}

// However much more the server sends, no more than it announced is taken.
TEST_F(HotUpdateJourney, ADownloadStopsAtItsAnnouncedSize) {
    std::string noise(1 << 20, '\0');
    for (uint32_t state = 1; char& byte : noise) byte = static_cast<char>((state = state * 1664525 + 1013904223) >> 24);
    standIn->State<HallUpdate>() = {Zip({{"noise.bin", noise}}), "", 1000};
    Begin();
    WaitForEvent("EventDownUIEventdown");
    EXPECT_TRUE(WasLogged("larger than the 1000 bytes it may have"));
    const Files::Path partial = Files::DataDir() / "VORUZ/zgen/hall.zip.temp";
    EXPECT_LE(Files::Exists(partial) ? std::filesystem::file_size(partial) : 0, 1000u);
    EXPECT_FALSE(Files::Exists(Files::DataDir() / "noise.bin"));
}

// A pack announced larger than the disk that the update may take is refused before any of it is asked for.
TEST_F(HotUpdateJourney, ADownloadAnnouncedOverItsBudgetIsNeverAskedFor) {
    standIn->State<HallUpdate>() = {Zip(NewBundle()), std::string(32, '0'), 2097152000};
    Begin();
    WaitForEvent("EventDownUIEventdown");
    EXPECT_TRUE(WasLogged("the download announces 2097152000 bytes, more than the 525336576 it may have"));
    EXPECT_EQ(standIn->web.Received("hall.zip").size(), 0u) << "nothing of the pack was asked for";
    const Files::Path downloads = Files::DataDir() / "VORUZ/zgen";
    EXPECT_TRUE(!Files::Exists(downloads) || std::filesystem::is_empty(downloads));
}

TEST_F(HotUpdateJourney, EachFailureWaitsForThePlayerAndTheSavedCheckServesOffline) {
    standIn->web.Fail("client_control");
    Begin();
    WaitForEvent("skipped");

    standIn->web.Intercept(
        "hello", [](standin::Server&, const standin::WebRequest&) { return standin::WebResponse(200, "an impostor"); });
    Begin();
    WaitForEvent("EventDownUIEventhello");

    // What goes wrong while a good reply is handled ends the greeting too, saying why.
    Object breaker;
    Notification::Instance()->RegisterEvent(DownLoadEvent::HelloSuccess,
                                            {&breaker, [] { throw Error("the reply's handling broke"); }}, &breaker);
    ExpectError("HelloErrorCallBackTryFail:the reply's handling broke");
    Begin();
    WaitForEvent("EventDownUIEventhello");
    Notification::Instance()->RemoveAllEvent(&breaker);

    standIn->State<HallUpdate>().pack = Zip(NewBundle());
    standIn->web.Fail("client_control");
    freeMegabytes = 500;
    Begin();
    WaitForEvent("ShowFreeDiskSpace");

    freeMegabytes = 501;
    standIn->web.Fail("hall.zip", 503, 6 + 5);  // The second download has a whole allowance of its own.
    AddrController::Instance()->DTGENSAgain();
    WaitForEvent("EventDownUIEventdown");
    EXPECT_THAT(LoggedLines(LogLevel::Warning), Contains("下载出错：--------------------------------------------"))
        << "the download that gives up says so";
    AddrController::Instance()->DTGENSAgain();
    WaitForEvent("EventDownEnd");
}

TEST_F(HotUpdateJourney, ThreadsRestartAPartialFileThatCannotBeResumed) {
    const std::string pack = Zip({{"inside/file.txt", "fish"}, {"../outside.txt", "gotcha"}}),
                      url = TrimEnd(standIn->BaseUrl(), "/") + HallUpdate::kPath;
    standIn->State<HallUpdate>().pack = pack;
    const Files::Path temp = Files::DataDir() / "Temp", target = Files::DataDir() / "unpacked";
    const std::pair<std::string, std::string> leftovers[] = {{url, pack + "longer than the file"},
                                                             {url + "/of/another/hall.zip", "junk"}};
    for (const auto& [source, partial] : leftovers) {
        Files::Write(temp / "hall.zip.url", source);
        Files::Write(temp / "hall.zip.temp", partial);
        Downloader::DownZip::Sync({url, target}, {}, {&listener, [this](const std::string& name, bool success) {
                                                          events.push_back(name + ToText(success));
                                                      }});
        WaitForEvent("hall.ziptrue");
        EXPECT_EQ(Files::Read(target / "inside/file.txt"), "fish");
        EXPECT_FALSE(Files::Exists(Files::DataDir() / "outside.txt"));
        Files::Remove(target);
    }
}

// The packs that the scripts ask for are unpacked into the data folder itself: they write only where content lives,
// leaving the player's own files as they were, and none unpacks to more than the disk that the fish pack asks for.
TEST_F(HotUpdateJourney, APackWritesOnlyContentAndNoMoreThanTheDiskItMayHave) {
    const std::string url = TrimEnd(standIn->BaseUrl(), "/") + HallUpdate::kPath;
    const Files::Path settings = Files::DataDir() / "stored_settings.json";
    const std::optional<std::string> settingsBefore = Files::TryRead(settings);
    const auto unpack = [&] {
        Downloader::DownZip::Sync(
            {url, Files::DataDir()}, {},
            {&listener, [this](const std::string& name, bool success) { events.push_back(name + ToText(success)); }});
    };
    standIn->State<HallUpdate>().pack = Zip({{"content/file.txt", "fish"},
                                             {"url.json", R"({"isdebug": "1", "url": "https://elsewhere.example/"})"},
                                             {"stored_settings.json", "{}"}});
    unpack();
    WaitForEvent("hall.ziptrue");
    EXPECT_EQ(Files::Read(Files::DataDir() / "content/file.txt"), "fish");
    EXPECT_FALSE(Files::Exists(Configs::getLoginPath()));
    EXPECT_EQ(Files::TryRead(settings), settingsBefore);

    standIn->State<HallUpdate>().pack = Bomb(Downloader::kMostPackMegabytes + 1);
    unpack();
    WaitForEvent("hall.zipfalse");
    EXPECT_FALSE(Files::Exists(Files::DataDir() / "bomb"));
}

// Asked again while a download runs, as a retry pressed twice asks, the update starts no second download of its pack.
TEST_F(HotUpdateJourney, OneDownloadAtATime) {
    standIn->State<HallUpdate>().pack = Zip(NewBundle());
    standIn->web.Fail("hall.zip", 503, 6);  // The first download gives up, and the player is asked.
    Begin();
    WaitForEvent("EventDownUIEventdown");
    const size_t asked = standIn->web.Received("hall.zip").size();
    AddrController::Instance()->DTGENSAgain();
    AddrController::Instance()->DTGENSAgain();
    AddrController::Instance()->StartHello();
    WaitForEvent("EventDownEnd");
    Wait(1);
    EXPECT_EQ(standIn->web.Received("hall.zip").size(), asked + 1);
    EXPECT_THAT(events, testing::Not(Contains("EventDownEnd")));
    EXPECT_THAT(events, testing::Not(Contains("EventDownUIEventdown")));
    EXPECT_FALSE(WasLogged("cannot move"));
}

// Nothing on the desktop could install a whole new application: rather than wait on nothing, the start says where
// the new version is and offers only to quit.
TEST_F(HotUpdateJourney, AWholeApplicationOfferedSaysSo) {
    standIn->State<HallUpdate>().application = "apps/fishhall_5.06.apk";
    StartClient();
    WaitForText("A new version of the game is needed", 30);
    EXPECT_THAT(TextOf("ui_PopWindow/ui_lab_des"),
                testing::EndsWith(TrimEnd(standIn->BaseUrl(), "/") + "/cdn5/updateserver5/apps/fishhall_5.06.apk"));
    EXPECT_FALSE(IsShown("ui_PopWindow/ui_node_btns/ui_btn_2"));
    Wait(1);
    Screenshot("hot_update_new_version");
    EXPECT_TRUE(standIn->web.Received("fishhall_5.06.apk").empty());
    Press("ui_PopWindow/ui_node_btns/ui_btn_1");
    WaitUntil("the program quits", [] { return Application::IsQuitting(); });
}
