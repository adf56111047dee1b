// Whatever bytes the server sends, the frame reader gives messages or throws, and does the same however they are cut.
//
// An input's first byte gives the size of the pieces (low seven bits) and says what the rest is (high bit): the raw
// stream, or the content of one body. The latter is packed here, since mutation never gets past a zlib checksum.

#include <cstdlib>

#include "engine/base/codec.h"
#include "plugin/net/transport/frame_reader.h"

namespace {

using Fish::FrameReader;

const engine::Scrambler kScrambler;

std::string StreamAround(std::string_view content) {
    const Fish::NetCoder coder(kScrambler, 0x0a1b);
    return Fish::NetCoder::EncodeNumber(coder.Seed()) + coder.Encode(engine::Deflate(content));
}

std::vector<std::string> Read(std::string_view stream, size_t pieceSize) {
    std::vector<std::string> outcomes;
    FrameReader reader(kScrambler);
    try {
        while (!stream.empty()) {
            const size_t count = stream.copy(reader.Room().data(), std::min(pieceSize, reader.Room().size()));
            stream.remove_prefix(count);
            const FrameReader::Step step = reader.Advance(count);
            if (step.kind == FrameReader::Step::Kind::Incomplete) continue;
            if (step.message && !step.message->IsObject()) std::abort();
            outcomes.push_back(step.message ? step.message->Dump() : std::to_string(static_cast<int>(step.kind)));
        }
    } catch (const std::runtime_error& failure) {
        outcomes.push_back(failure.what());
    }
    return outcomes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kLongestInput = 60000;  // Still fits a frame when it does not compress.
    if (size == 0 || size > kLongestInput) return 0;

    const std::string rest(data + 1, data + size);
    const std::string stream = data[0] & 0x80 ? StreamAround(rest) : rest;
    if (Read(stream, (data[0] & 0x7f) + 1) != Read(stream, stream.size())) std::abort();
    return 0;
}
