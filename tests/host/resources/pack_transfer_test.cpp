#include "host/resources/update/pack_transfer.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <map>
#include <thread>

#include "engine/base/codec.h"
#include "engine/base/crypto.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/base/zip.h"
#include "engine/scene/frame.h"
#include "tests/support/trickle_server.h"
#include "tests/support/wait.h"

using namespace Host;
using engine::Error;

namespace {

constexpr char kUrl[] = "http://127.0.0.1:1/big.zip";
constexpr size_t kEntryBytes = 128 << 20;
/// What unpacking may add to the memory that the process holds at its peak.
constexpr int64_t kMostKilobytes = 32 << 10;

/// A figure of /proc/self/status, in kilobytes.
int64_t MemoryFigure(std::string_view name) {
    for (const std::string& line : Split(Files::Read("/proc/self/status"), '\n')) {
        if (!line.starts_with(name)) continue;
        const std::string value = Trim(line.substr(name.size() + 1));  // "123 kB"
        return ParseInt64(value.substr(0, value.find(' ')));
    }
    throw Error("no {0} in /proc/self/status", name);
}

/// Runs the transfer to its end, which comes within a minute.
PackTransfer::State Finish(PackTransfer& transfer) {
    for (auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
         transfer.GetState() != PackTransfer::State::Succeeded && transfer.GetState() != PackTransfer::State::Failed &&
         std::chrono::steady_clock::now() < end;) {
        transfer.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return transfer.GetState();
}

/// Every file and folder below `folder`, with the digest of each file.
std::map<std::string, std::string> Snapshot(const Files::Path& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        found[entry.path().lexically_relative(folder).string()] =
            entry.is_directory() ? "folder" : HexEncode(Md5OfFile(entry.path()));
    return found;
}

/// Where the hot update keeps its downloads, inside the data folder.
Files::Path Downloads() { return Files::DataDir() / "VORUZ/zgen"; }

/// Unpacks `items` into the data folder, as a pack that has been downloaded already.
PackTransfer::State Unpack(const std::vector<ZipItem>& items, std::string* problem = nullptr,
                           bool skipStrayEntries = false) {
    const Files::Path downloads = Downloads();
    WriteZip(downloads / "big.zip", items);
    Files::Write(downloads / "big.zip.url", kUrl);
    PackTransfer transfer({.url = kUrl,
                           .downloadFolder = downloads,
                           .unpackInto = Files::DataDir(),
                           .skipStrayEntries = skipStrayEntries});
    const PackTransfer::State state = Finish(transfer);
    if (problem) *problem = transfer.Problem();
    return state;
}

}  // namespace

// Whatever entry spoils a pack, the data folder stays as it was to the byte: entries that would have taken their
// places before it are taken back, replaced files come back and new folders go, and the download leaves nothing.
TEST(PackTransfer, AFailedPackChangesNothing) {
    const Files::Path data = Files::DataDir();
    std::filesystem::create_directories(Downloads());
    for (const auto& [file, bytes] : std::initializer_list<std::pair<const char*, const char*>>{
             {"stored_settings.json", R"({"bgm_volume": 0.5})"},
             {"credentials.json", R"({"LoginToken": "secret"})"},
             {"VORUZ/ok_p.txt", "old"},
             {"VORUZ/cgen/version.json", R"({"md5": "1"})"},
             {"ZQ_Android/blocker", "a file where a pack wants a folder"}})
        Files::Write(data / file, bytes);
    std::filesystem::create_directories(data / "ZQ_Android/AssetBundles");
    const std::vector<ZipItem> sound = {{"AAA/new.txt", "new folder"}, {"VORUZ/ok_p.txt", "new"}};

    struct Case {
        ZipItem last;
        const char* problem;
    };
    for (const Case& spoiler : std::initializer_list<Case>{
             // Named like one of the player's files, it would stand where the program looks for the file.
             {{"stored_settings.json/x.txt", "x"}, "may not be unpacked"},
             {{"credentials.json/a/b.txt", "x"}, "may not be unpacked"},
             {{"url.json/x.txt", "x"}, "may not be unpacked"},
             {{"log.txt/x.txt", "x"}, "may not be unpacked"},
             {{"VORUZ/../../outside.txt", "x"}, "may not be unpacked"},
             // These fail only once the entries before them have taken their places.
             {{"ZQ_Android/blocker/x.txt", "x"}, "Not a directory"},
             {{"ZQ_Android/AssetBundles", "x"}, "would take the place of a folder"}}) {
        SCOPED_TRACE(spoiler.last.name);
        const std::map<std::string, std::string> before = Snapshot(data);
        std::vector<ZipItem> items = sound;
        items.push_back(spoiler.last);
        std::string problem;
        EXPECT_EQ(Unpack(items, &problem), PackTransfer::State::Failed);
        EXPECT_THAT(problem, testing::HasSubstr(spoiler.problem));
        EXPECT_EQ(Snapshot(data), before);
    }
    EXPECT_FALSE(Files::Exists(data / "url.json"));
    EXPECT_FALSE(Files::Exists(data.parent_path() / "outside.txt"));

    // Nor does a download that fails before a byte of it has come.
    const std::map<std::string, std::string> before = Snapshot(data);
    PackTransfer refused({.url = kUrl, .downloadFolder = Downloads(), .unpackInto = data});
    EXPECT_EQ(Finish(refused), PackTransfer::State::Failed);
    EXPECT_EQ(Snapshot(data), before);

    // The same entries in a sound pack take their places.
    std::string problem;
    ASSERT_EQ(Unpack(sound, &problem), PackTransfer::State::Succeeded) << problem;
    EXPECT_EQ(Files::Read(data / "VORUZ/ok_p.txt"), "new");
    EXPECT_EQ(Files::Read(data / "AAA/new.txt"), "new folder");
    EXPECT_FALSE(Files::Exists(Downloads() / "big.zip.replaced"));
}

// A pack that the scripts ask for leaves such an entry out and unpacks the rest.
TEST(PackTransfer, LeavesOutAFolderNamedLikeAPlayersFileWhereStrayEntriesAreSkipped) {
    std::string problem;
    ASSERT_EQ(Unpack({{"content/file.txt", "fish"}, {"url.json/x.txt", "x"}, {"checkversion.json/x.txt", "x"}},
                     &problem, true),
              PackTransfer::State::Succeeded)
        << problem;
    EXPECT_EQ(Files::Read(Files::DataDir() / "content/file.txt"), "fish");
    EXPECT_FALSE(Files::Exists(Files::DataDir() / "url.json"));
    EXPECT_FALSE(Files::Exists(Files::DataDir() / "checkversion.json"));
}

// An entry far larger than what unpacking may take of memory streams to disk, within the size that the archive gives.
TEST(PackTransfer, UnpacksAnEntryWithoutHoldingIt) {
    const Files::Path folder = Files::DataDir() / "pack";
    WriteZip(folder / "big.zip", {{"big.bin", std::string(kEntryBytes, 'x')}});
    Files::Write(folder / "big.zip.url", kUrl);  // Downloaded already.

    std::ofstream("/proc/self/clear_refs") << "5";  // The peak starts again from what is held now.
    const int64_t before = MemoryFigure("VmRSS");
    PackTransfer transfer({.url = kUrl, .downloadFolder = folder, .unpackInto = folder / "unpacked"});
    for (auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
         transfer.GetState() != PackTransfer::State::Succeeded && transfer.GetState() != PackTransfer::State::Failed &&
         std::chrono::steady_clock::now() < end;) {
        transfer.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(transfer.GetState(), PackTransfer::State::Succeeded) << transfer.Problem();
    EXPECT_EQ(std::filesystem::file_size(folder / "unpacked/big.bin"), kEntryBytes);
    EXPECT_LT(MemoryFigure("VmHWM") - before, kMostKilobytes);
}

// Bytes that trickle in keep the request's own stall timer from running out, so the speed is watched on the frame
// clock: below the floor for a whole window the download gives up, without retries of its own, and above it goes on.
TEST(PackTransfer, ADownloadBelowTheSlowestSpeedCountsAsStalled) {
    constexpr int64_t kSize = 100'000;
    constexpr float kStep = 2;
    constexpr int kStepsInAWindow = static_cast<int>(engine::SpeedFloor::kWindowSeconds / kStep);
    struct Case {
        int64_t bytesPerStep;
        PackTransfer::State afterAWindow;
    };
    for (const Case& test : {Case{1, PackTransfer::State::Failed},
                             Case{static_cast<int64_t>(kStep * engine::SpeedFloor::kSlowestBytesPerSecond) + 1,
                                  PackTransfer::State::Transferring}}) {
        SCOPED_TRACE(test.bytesPerStep);
        TrickleServer server(kSize);
        PackTransfer transfer({.url = server.Url(), .downloadFolder = Downloads(), .size = kSize, .retries = 5});
        int64_t sent = 0, arrived = 0;
        for (int step = 0; step < kStepsInAWindow; ++step) {
            server.Send(std::string(test.bytesPerStep, 'x'));
            sent += test.bytesPerStep;
            WaitFor("the bytes", [&] { return (arrived += transfer.TakeReceivedBytes()) == sent; });
            Frame::Step(kStep);
            transfer.Update();
        }
        if (test.afterAWindow == PackTransfer::State::Failed) {
            EXPECT_EQ(Finish(transfer), PackTransfer::State::Failed);
            EXPECT_THAT(transfer.Problem(), testing::HasSubstr("slower than 1024 bytes a second for 30 seconds"));
        } else {
            EXPECT_EQ(transfer.GetState(), PackTransfer::State::Transferring);
            server.Send(std::string(kSize - sent, 'x'));
            EXPECT_EQ(Finish(transfer), PackTransfer::State::Succeeded) << transfer.Problem();
        }
    }
}
