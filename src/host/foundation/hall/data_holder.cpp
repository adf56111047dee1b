/*
 * Builds outgoing frames and cuts incoming bytes back into messages. The receiver loops: PushData
 * appends, IsFinished decodes the frame at the head, RecvData gives its message, and
 * RemoveFromHead drops it before the next test.
 */
#include "host/foundation/hall/data_holder.h"

#include <charconv>

#include "engine/base/codec.h"
#include "engine/base/error.h"

namespace Host {

FTCode FTCode::ForSeed(int seed) { return {Scrambler::FromSettings("hall"), seed}; }

// The key depends on the body's length too: seed 10 and 5 bytes give 15. Both sides must therefore
// apply it to a body of the same size.
void FTCode::ftcode(std::string& body) const { scrambler.Apply(static_cast<uint32_t>(seed + body.size()), body); }

std::string Serialize(std::string_view text, const FTCode& code) {
    if (!std::in_range<uint16_t>(text.size())) throw Error("a request of {0} bytes does not fit a frame", text.size());
    std::string body(text);
    code.ftcode(body);
    // A body of 26 bytes gets the header "001a".
    return ToText(body.size(), "x4") + body;
}

int DataHolder::ParseHeader(std::string_view digits) {
    uint16_t value = 0;
    const char* end = digits.data() + digits.size();
    // The end pointer must be reached, so "0x1f" throws: parsing stops at the x.
    if (digits.size() != HEADER_SIZE || std::from_chars(digits.data(), end, value, 16).ptr != end)
        throw Error("a header is not four hexadecimal digits");
    return value;
}

void DataHolder::PushData(std::string_view data) { recvDataCache_ += data; }

bool DataHolder::IsFinished() {
    if (Count() < HEADER_SIZE) return false;
    packLen_ = ParseHeader(std::string_view(recvDataCache_).substr(0, HEADER_SIZE));
    // Header "001a" waits until 30 bytes are there.
    if (Count() < HEADER_SIZE + packLen_) return false;
    // A copy, so the buffer stays scrambled and asking again before RemoveFromHead gives the same
    // answer.
    std::string body = recvDataCache_.substr(HEADER_SIZE, packLen_);
    code_.ftcode(body);
    // Keeps the previous frame's message from showing for an empty or broken one.
    recvData_.reset();
    if (body.empty()) return true;
    try {
        recvData_ = Inflate(body, kMostMessageBytes);
    } catch (const InflateLimitError&) {
        throw Overflow("a message inflates past {0} bytes", kMostMessageBytes);
    } catch (const Error&) {
        // A body that does not inflate still counts as a frame.
    }
    return true;
}

void DataHolder::RemoveFromHead() { recvDataCache_.erase(0, HEADER_SIZE + packLen_); }

void DataHolder::Reset() { recvDataCache_.clear(); }

}  // namespace Host
