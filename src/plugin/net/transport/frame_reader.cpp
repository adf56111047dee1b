/*
 * Turns chunks of any size into steps: Advance counts what was written to the buffer and acts once
 * the current header or body is complete. Completed headers go to OnHeader, which takes the first
 * as the seed and later ones as heartbeats or body lengths.
 */
#include "plugin/net/transport/frame_reader.h"

#include "engine/base/error.h"

namespace Fish {

using namespace engine;

FrameReader::Step FrameReader::Advance(size_t count) {
    recvLen_ += count;
    // After the seed, a header "012c" that arrives as "01" and "2c" is Incomplete once, then
    // announces a body of 300 bytes.
    if (recvLen_ < recvWanted_) return {Step::Kind::Incomplete};

    recvLen_ = 0;
    if (recvHeader_) return OnHeader(NetCoder::DecodeNumber(recvBuffer_));

    // A body that does not decode leaves the reader waiting for a header too.
    const std::span<char> body = std::span(recvBuffer_).first(recvWanted_);
    recvHeader_ = true;
    recvWanted_ = NetCoder::kHeaderSize;
    std::optional<Json> message = coder_->Decode(body, *intake_);
    return {Step::Kind::Message, std::move(message), intake_->inflatedBytes};
}

FrameReader::Step FrameReader::OnHeader(uint16_t value) {
    if (!coder_) {
        if (value == 0) throw Error("The server sent a seed of 0");
        coder_.emplace(scrambler_, value);
        intake_.emplace(coder_->NewIntake());
        return {Step::Kind::Seed};
    }
    if (value == 0) return {Step::Kind::Heartbeat};

    recvHeader_ = false;
    recvWanted_ = value;
    if (recvBuffer_.size() < value) recvBuffer_.resize(value);
    return {Step::Kind::BodyAnnounced};
}

}  // namespace Fish
