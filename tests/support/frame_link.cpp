/*
 * Shares two frame counters between two processes through one small mapped file, each side raising
 * its own and reading the other's. Access is atomic, as both processes touch the same memory at
 * once.
 */
#include "tests/support/frame_link.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "engine/base/error.h"

using namespace engine;

namespace {

constexpr size_t kSize = 2 * sizeof(int64_t);
constexpr auto kPoll = std::chrono::microseconds(500);

}  // namespace

FrameLink::FrameLink(const Files::Path& file, Side side, std::function<bool()> otherIsThere)
    : mine_(side == Side::First ? 0 : 1), otherIsThere_(std::move(otherIsThere)) {
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    void* mapped = MAP_FAILED;
    // Only the first side sizes the file; in a new file the added bytes are zero, so both counts
    // start at 0.
    if (descriptor >= 0 && (side == Side::Second || ftruncate(descriptor, kSize) == 0))
        mapped = mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
    // The mapping stays valid after its descriptor is closed.
    if (descriptor >= 0) close(descriptor);
    if (mapped == MAP_FAILED) throw Error("cannot share the frame counts through {0}", file);
    counts_ = static_cast<int64_t*>(mapped);
}

FrameLink::~FrameLink() { munmap(counts_, kSize); }

void FrameLink::BeforeFrame() {
    const int64_t mine = std::atomic_ref(counts_[mine_]).fetch_add(1) + 1;
    // With the other at 10, frame 50 goes ahead and frame 51 waits. Both sides can never wait for
    // each other, as each would have to be ahead.
    while (mine > std::atomic_ref(counts_[1 - mine_]).load() + kLead && otherIsThere_())
        std::this_thread::sleep_for(kPoll);
}

int64_t FrameLink::Frames(Side side) const { return std::atomic_ref(counts_[side == Side::First ? 0 : 1]).load(); }
