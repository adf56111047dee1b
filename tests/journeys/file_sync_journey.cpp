#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "plugin/core/assets/raw_bundles.h"
#include "plugin/core/res/file_sync.h"
#include "tests/journeys/fish_journey.h"
#include "tests/support/expected_errors.h"

using namespace Fish;

namespace {

class FileSync : public FishJourney {
protected:
    bool SyncAll(const Res::Manifest& manifest) {
        std::vector<std::shared_ptr<Res::FileInfo>> files;
        for (const auto& [name, info] : manifest) files.push_back(info);
        // Empty means still running, so a failed batch also ends the wait. The callback writes to
        // this local by reference, so returning before the batch ends would leave it dangling.
        std::optional<bool> succeeded;
        SyncMore::Sync(files, {kNoOwner, [this](float fraction) { progress = fraction; }},
                       {kNoOwner, [&](bool success) { succeeded = success; }});
        WaitUntil("the batch has ended", [&] { return succeeded.has_value(); });
        return *succeeded;
    }

    void Serve(const std::string& file, const std::string& bytes) {
        standIn->web.On("/kr3d/release/1.220n/android/" + file, [bytes](standin::Server&, const standin::WebRequest&) {
            return standin::WebResponse(200, bytes);
        });
    }

    float progress = 0;
};

TEST_F(FileSync, FetchesABatchThroughRetriesAndTheSecondHost) {
    // The group line ends in CRLF and the entries in LF; the group must still compare equal to
    // plain "lobby".
    std::string list = "lobby\r\n";
    for (int i = 0; i < 7; ++i) {
        Serve(Format("file{0}", i), ToText(i));
        list += Format("file{0} 1 {1}\n", i, Md5Hex(ToText(i)));
    }
    standIn->web.Fail("file3", 503, 2);
    Res::Manifest manifest = Res::ParseManifest(list);
    EXPECT_TRUE(SyncAll(manifest));
    EXPECT_TRUE(WasLogged("SYNC SWITCH CDN file3"));
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(manifest.at("file6")->group, "lobby");
    EXPECT_EQ(Files::Read(manifest.at("file6")->path), "6");
    EXPECT_EQ(Res::GetFileMD5FromPersistentDataPath("file6"), ToUpper(Md5Hex("6")));
}

TEST_F(FileSync, KeepsNothingThatIsWrongMissingOrOutsideItsFolder) {
    Files::Write(Res::GetPersistentFilePath("forged"), "old");
    Serve("forged", "new");
    // An MD5 in hex has 32 digits, so "00" matches no content and even the file that is served
    // must be rejected.
    Res::Manifest manifest = Res::ParseManifest("forged 3 00\nmissing 3 00\n../escape 3 00");
    EXPECT_FALSE(SyncAll(manifest));
    for (const auto& [name, info] : manifest) EXPECT_EQ(info->retry, 1) << name;
    EXPECT_EQ(Files::Read(Res::GetPersistentFilePath("forged")), "old");
    // Four requests in total for a name with no reply registered, though its retry field ends at
    // 1.
    EXPECT_EQ(standIn->web.Received("missing").size(), 4u);
    EXPECT_TRUE(standIn->web.Received("escape").empty());
}

TEST_F(FileSync, ARawBundleThatFailedToOpenIsTriedAgain) {
    Ref<Node> copy;
    auto load = [&] {
        RawBundles::LoadPrefabAsync({}, "extra", "update_main",
                                    {kNoOwner, [&](const Ref<Node>& loaded) { copy = loaded; }});
        Step(2);
    };
    load();
    EXPECT_FALSE(copy);
    // The same name must now open, so the earlier failure must not be remembered.
    Files::Write(Res::GetPersistentFilePath("extra"), Files::Read(Res::GetStreamingAssetsFilePath("update")));
    load();
    EXPECT_EQ(copy->Name(), "update_main");
    EXPECT_TRUE(RawBundles::Release("extra"));
    // The one successful load gave one release, leaving nothing for a second.
    EXPECT_FALSE(RawBundles::Release("extra"));
    EXPECT_THAT(RawBundles::LoadTextAsset("cj_public", "config").value(), testing::HasSubstr("cloudId"));

    // A script's bundle name opens nothing outside the two folders.
    AllowError("Load AssetBundle Failed");
    for (const char* refused : {"", "/etc/passwd", "../1.220n/extra", "config/../../package/config"})
        EXPECT_FALSE(RawBundles::LoadTextAsset("cj_public", refused)) << refused;
    EXPECT_TRUE(WasLogged("AssetBundle name is null or empty."));
}

}  // namespace
