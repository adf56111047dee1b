/*
 * Exercises bundle loading against real files: tests write packed bundles and a dependency table
 * below the data folder, and the manager then reads them as a game would. Add collects table
 * records in memory, Init writes them out and starts the manager, and Load asks for a bundle and
 * steps the application until the answer can have come. Records therefore have to be added before
 * Init. The last two tests cover the pool of instantiated copies and the binary form of the table.
 */
#include <gmock/gmock.h>

#include "engine/application/application.h"
#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "host/foundation/configs.h"
#include "host/resources/bundles/asset_bundle_manager.h"
#include "host/resources/bundles/asset_paths.h"
#include "host/resources/bundles/game_object_pool.h"
#include "tests/support/expected_errors.h"

namespace Host {
namespace {

using Info = std::shared_ptr<AssetBundleInfo>;

std::string PathOf(const std::string& name) { return AssetPathOf("hall/Test/" + name + ".yaml"); }

class HallBundles : public testing::Test {
protected:
    HallBundles() { Settings::Set("content.package", package.string()); }

    void WriteBundle(const std::filesystem::path& root, const std::string& name, const std::string& yaml) {
        Files::Write(root / Configs::osDir / "AssetBundles" / BundleFileOf(PathOf(name)),
                     std::string(kBundleLeadIn, 'x') + Bundle::Pack({{"hall/Test/" + name + ".yaml", yaml}}));
    }

    // Writes the bundle and appends its record to the text table. A shop that needs frame gives
    // the lines shop, its bundle file, its lower-case path, hash, 3, 1, frame's bundle file and a
    // closing dash. Dependency lines end in CR LF and the others in LF, so the reader has to take
    // both.
    void Add(const std::string& name, const std::string& yaml, const std::vector<std::string>& dependencies = {}) {
        WriteBundle(package, name, yaml);
        table += Format("{0}\n{1}\n{2}\nhash\n3\n{3}\n", name, BundleFileOf(PathOf(name)), ToLower(PathOf(name)),
                        dependencies.size());
        for (const std::string& dependency : dependencies) table += BundleFileOf(PathOf(dependency)) + "\r\n";
        table += "-\n";
    }

    void Init() {
        Files::Write(package / Configs::osDir / "AssetBundles/dep.all", table);
        manager->Init({});
    }

    void Step(int frames) {
        while (frames-- > 0) application.Step(0.1f);
    }

    /// Nothing when the handler is never called.
    std::optional<Info> Load(const std::string& name) {
        // Shared with the callback, so an answer after Load has returned still writes to live
        // memory. An empty optional means no answer; an optional holding a null Info means that
        // the load was answered with a failure.
        auto result = std::make_shared<std::optional<Info>>();
        manager->Load(PathOf(name), {kNoOwner, [result](const Info& info) { *result = info; }});
        Step(10);
        return *result;
    }

    // Declared before manager, so it is built before the manager's node and destroyed after it.
    Application application;
    std::filesystem::path package = Files::DataDir() / "package";
    std::string table = "ABDT\r\n";
    Ref<AssetBundleManager> manager = Node::Create("entry")->Add<AssetBundleManager>();
};

TEST_F(HallBundles, LoadAfterTheirDependenciesAndPreferADownloadedCopy) {
    Add("frame", "tag: packaged");
    Add("shop", "use: frame", {"frame"});
    WriteBundle(Files::DataDir(), "frame", "tag: downloaded");
    EXPECT_EQ(Load("shop"), std::nullopt) << "refused before the table is read";
    Init();
    EXPECT_EQ(Load("shop").value()->Instantiate(true)->Tag(), "downloaded");
    EXPECT_EQ(manager->GetBundleInfo(PathOf("frame"))->refCount, 1);

    manager->RemoveAll();
    EXPECT_EQ(Load("shop"), std::nullopt);
    manager->isDestroyed = false;
    EXPECT_TRUE(Load("shop").value());
}

TEST_F(HallBundles, ABatchReportsEachLoaderThatFinishes) {
    Add("shop", "{}");
    Add("mail", "{}");
    Init();
    std::vector<std::pair<int, int>> reports;
    manager->onProgress = {kNoOwner, [&](const AssetBundleLoadProgress& progress) {
                               reports.emplace_back(progress.complete, progress.total);
                           }};
    // Both requests are made before a frame runs, so they count as one batch with a total of 2.
    manager->Load(PathOf("shop"), {});
    manager->Load(PathOf("mail"), {});
    Step(10);
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
    EXPECT_FALSE(manager->isCurrentLoading());
}

TEST_F(HallBundles, BadDependenciesDoNotHoldUpTheirParent) {
    // Covers a dependency without a record, a cycle between hen and egg in which egg also names
    // itself, and a file of nine bytes. The parents must still load, while torn and unlisted
    // themselves are answered with null.
    Add("orphan", "{}", {"unlisted"});
    Add("hen", "{}", {"egg"});
    Add("egg", "{}", {"hen", "egg"});
    Add("torn", "{}");
    Add("patched", "{}", {"torn"});
    Files::Write(package / Configs::osDir / "AssetBundles" / BundleFileOf(PathOf("torn")), "too short");
    Init();
    ExpectError("cut short");
    ExpectError("Error: ");
    for (const char* name : {"orphan", "hen", "patched"}) EXPECT_TRUE(Load(name).value()) << name;
    for (const char* name : {"torn", "unlisted"}) EXPECT_EQ(Load(name), Info()) << name;
    EXPECT_FALSE(manager->isCurrentLoading());
}

TEST_F(HallBundles, TheSweepTakesOldUnheldBundlesWithTheirDependencies) {
    Add("frame", "{}");
    Add("shop", "{}", {"frame"});
    Add("held", "{}");
    Init();
    manager->PreLoad(PathOf("held"), {});
    Load("shop");
    manager->UnloadUnusedBundle(false);
    EXPECT_TRUE(manager->GetBundleInfo(PathOf("shop"))) << "too young";

    // Sixty frames of 0.1 s add six seconds, enough for shop and frame to pass the age that spared
    // them above.
    Step(60);
    manager->CheckUnusedBundle();
    Step(3);
    EXPECT_FALSE(manager->GetBundleInfo(PathOf("shop")));
    EXPECT_FALSE(manager->GetBundleInfo(PathOf("frame")));
    EXPECT_TRUE(manager->GetBundleInfo(PathOf("held")));
    EXPECT_TRUE(Load("shop").value()->Instantiate(false));
}

TEST_F(HallBundles, ThePoolReusesLiveCopiesOnce) {
    Add("chip", "{}");
    Init();
    GameObjectPool pool(PathOf("chip"));
    std::vector<Ref<Node>> copies;
    for (int i = 0; i < 2; ++i) pool.Get({kNoOwner, [&](const Ref<Node>& copy) { copies.push_back(copy); }});
    Step(5);
    // Copy 1 is freed twice and copy 0 dies while it lies in the pool, so Get has to hand out copy
    // 1. Using at() makes the test fail cleanly if fewer than two copies arrived.
    for (int index : {0, 1, 1}) pool.Free(copies.at(index));
    DestroyImmediate(copies[0]);
    EXPECT_EQ(pool.Get(), copies[1]);
    pool.Clear();
    EXPECT_FALSE(pool.Get());
}

TEST_F(HallBundles, ABinaryTableKeepsTheRecordsBeforeDamage) {
    auto number = [](char value) { return std::string{value, 0, 0, 0}; };
    table = "ABDB" + number(2) + "\1a\1b";
    // Strings carry a length byte, written in octal because a hex escape would swallow a following
    // letter such as a. The first record's leading index 0 picks "a" as its full name, and its
    // final count of 1 and index 1 pick "b" as the dependency.
    table += "\1d" + number(0) + "\5short\1h" + number(2) + number(1) + number(1);
    // This record points at string 7 in a table of two and then breaks off. Reading must still
    // finish and keep the record before it.
    table += "\1d" + number(7);
    Init();
    EXPECT_TRUE(AssetBundleManager::depLoadOver);
    auto record = manager->depInfoReader()->GetAssetBundleInfoByShortName("short");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->fullName, "a");
    EXPECT_THAT(record->dependencies, testing::ElementsAre("b"));
}

}  // namespace
}  // namespace Host
