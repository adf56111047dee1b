/*
 * Checks the resource manifest's parser, the digests kept for files, the removal of old version
 * folders and the sync calls that have nothing to fetch. The file tests work on real files below
 * the stage's data folder, so they write what they need first and then look at what is left on
 * disk.
 */
#include "plugin/core/res/res.h"

#include <gmock/gmock.h>

#include "engine/base/crypto.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "plugin/core/global.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

using ResFiles = FishStage;

TEST(ResManifest, GroupsFollowTheirHeaders) {
    // A line with a single word opens a group, and the entries after it belong to that group until
    // the next header. Entries before the first header have an empty group. Windows line ends,
    // blank lines and a fourth field do no harm.
    const Res::Manifest manifest =
        Res::ParseManifest("loose 5 ee\r\nlobby\r\na 1 AA\nb 2 bb extra\n  \ngame\nc 300 cc\n");
    ASSERT_EQ(manifest.size(), 4u);
    EXPECT_EQ(manifest.at("loose")->group, "");
    EXPECT_EQ(manifest.at("a")->group, "lobby");
    EXPECT_EQ(manifest.at("b")->md5, "bb");
    EXPECT_EQ(manifest.at("c")->group, "game");
    EXPECT_EQ(manifest.at("c")->size, 300);
    EXPECT_EQ(manifest.at("c")->state, Res::FileInfo::FILE_STATE_INIT);
    EXPECT_EQ(Res::ParseManifest("video 5000000000 aa").at("video")->size, 5'000'000'000) << "sizes past 2 GiB";

    // In turn: a missing digest, a size that is no number, a name given twice, a doubled space,
    // and a size too large for 64 bits.
    for (const char* broken : {"a 1", "a x aa", "a 1 aa\na 2 bb", "a  1 aa", "a 99999999999999999999 aa"})
        EXPECT_THROW(Res::ParseManifest(broken), Error) << broken;
}

TEST_F(ResFiles, DigestsOfWritableFilesAreKeptBesideThem) {
    Files::Write(Res::GetPersistentFilePath("lua/app.zip"), "abc");
    const std::string digest = ToUpper(Md5Hex("abc"));
    EXPECT_EQ(Res::GetFileMD5FromPersistentDataPath("lua/app.zip"), digest);
    EXPECT_EQ(Files::Read(Res::GetPersistentFilePath("lua/app.zip.md5")), digest);

    Files::Write(Res::GetPersistentFilePath("lua/app.zip"), "changed");
    EXPECT_EQ(Res::GetFileMD5FromPersistentDataPath("lua/app.zip"), digest) << "the side file is trusted";
    // Only the update reads the contents again; the getter above still answers with the digest of
    // abc.
    EXPECT_EQ(Res::UpdateMD5ForPersistentDataPath("lua/app.zip"), ToUpper(Md5Hex("changed")));

    EXPECT_EQ(Res::UpdateMD5ForPersistentDataPath("missing"), "");
    EXPECT_EQ(Res::GetFileMD5FromStreamingAssets("missing"), "");
    // An empty path, an absolute one and two that climb out of the folder. The path function
    // throws, while the digest functions answer with an empty text, as they do for a missing file.
    for (const char* refused : {"", "/etc/passwd", "../1.11/x", "lua/../../x"}) {
        EXPECT_THROW(Res::GetPersistentFilePath(refused), Error) << refused;
        EXPECT_EQ(Res::GetFileMD5FromPersistentDataPath(refused), "") << refused;
        EXPECT_EQ(Res::UpdateMD5ForPersistentDataPath(refused), "") << refused;
    }
}

// A version that names one of the player's own files, a place elsewhere or a link is no folder of old resources.
TEST_F(ResFiles, TheOldVersionsFoldersGoAndTheCurrentOneStays) {
    const Files::Path data = Files::DataDir(), elsewhere = data.parent_path() / "elsewhere";
    Files::Write(elsewhere / "f", "x");
    std::filesystem::create_directory_symlink(elsewhere, data / "1.0");
    for (const std::string_view file : PlayerFiles::kAll) Files::Write(data / file, "mine");
    Global::cdnVer = "1.132";
    // The list mixes the current version, two real old folders, the link 1.0 and two paths that
    // lead out of a version's folder. 1.10 exists on disk but is left out, to show that unlisted
    // folders stay.
    Global::oldVersions = {"1.132", "1.12c", "1.11", "1.0", "../elsewhere", "1.11/../log.txt"};
    Global::oldVersions.insert(Global::oldVersions.end(), PlayerFiles::kAll.begin(), PlayerFiles::kAll.end());
    for (const char* version : {"1.132", "1.12c", "1.11", "1.10"}) Files::Write(data / version / "f", "x");
    Res::CleanOldResource();
    EXPECT_TRUE(Files::Exists(data / "1.132/f"));
    EXPECT_FALSE(Files::Exists(data / "1.12c"));
    EXPECT_FALSE(Files::Exists(data / "1.11"));
    EXPECT_TRUE(Files::Exists(data / "1.10/f")) << "only the listed versions";
    EXPECT_TRUE(Files::Exists(data / "1.0") && Files::Exists(elsewhere / "f"));
    for (const std::string_view file : PlayerFiles::kAll) EXPECT_EQ(Files::TryRead(data / file), "mine") << file;
}

TEST_F(ResFiles, WhatThePatchFlowKeepsCurrentSucceedsAtOnce) {
    std::vector<std::string> calls;
    Res::SyncManifest({kNoOwner, [&](bool ok) { calls.push_back(Format("manifest {0}", ok)); }});
    EXPECT_EQ(Res::SyncAssetBundle({}, {kNoOwner, [&](bool ok) { calls.push_back(Format("bundles {0}", ok)); }},
                                   {"ui_update"}),
              0);
    EXPECT_EQ(Res::SyncGroups({}, {kNoOwner, [&](bool ok) { calls.push_back(Format("groups {0}", ok)); }}, {"idle"}),
              0);
    // No frame passes between the calls and this check, so each callback must have run before its
    // call returned.
    EXPECT_THAT(calls, testing::ElementsAre("manifest true", "bundles true", "groups true"));
    EXPECT_EQ(Res::CheckGroups({"idle"}), 0);
}

}  // namespace
}  // namespace Fish
