/*
 * Buffers input in two lists: Post fills one while the other is read, and BeginFrame swaps them,
 * which ends spans taken from ThisFrame earlier.
 */
#include "engine/platform/raw_events.h"

#include <vector>

namespace engine {
namespace {

std::vector<RawEvent> posted;
std::vector<RawEvent> current;

}  // namespace

void RawEvents::Post(RawEvent event) { posted.push_back(std::move(event)); }

std::span<const RawEvent> RawEvents::ThisFrame() { return current; }

void RawEvents::BeginFrame() {
    current.clear();
    current.swap(posted);
}

}  // namespace engine
