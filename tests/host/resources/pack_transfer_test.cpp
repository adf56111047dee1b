#include "host/resources/update/pack_transfer.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/base/zip.h"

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

}  // namespace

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
