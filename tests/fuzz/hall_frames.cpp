// Whatever bytes the hall server sends, the receive buffer gives frames or throws, and the same however they are cut.
//
// An input's first byte gives the size of the pieces (low seven bits) and says what the rest is (high bit): the stream
// after the seed, or the zlib stream of one body. The latter is framed here, since mutation gets nowhere through the
// scrambler.

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "host/foundation/hall/data_holder.h"

namespace {

const Host::FTCode kCode{{}, 0x0a1b};

std::vector<std::optional<std::string>> Read(std::string_view stream, size_t pieceSize) {
    std::vector<std::optional<std::string>> outcomes;
    Host::DataHolder holder(kCode);
    try {
        for (size_t at = 0; at < stream.size(); at += pieceSize) {
            holder.PushData(stream.substr(at, pieceSize));
            for (; holder.IsFinished(); holder.RemoveFromHead()) outcomes.push_back(holder.RecvData());
        }
    } catch (const std::runtime_error& failure) {
        outcomes.push_back(failure.what());
    }
    return outcomes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > UINT16_MAX) return 0;

    const std::string rest(data + 1, data + size);
    const std::string stream = data[0] & 0x80 ? Host::Serialize(rest, kCode) : rest;
    if (Read(stream, (data[0] & 0x7f) + 1) != Read(stream, stream.size())) std::abort();
    return 0;
}
