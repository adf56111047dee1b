#include "plugin/net/transport/frame_reader.h"

#include "engine/base/error.h"

namespace Fish {

using namespace engine;

FrameReader::Step FrameReader::Advance(size_t count) {
    recvLen_ += count;
    if (recvLen_ < recvBuffer_.size()) return {Step::Kind::Incomplete};

    recvLen_ = 0;
    if (recvHeader_) return OnHeader(NetCoder::DecodeNumber(recvBuffer_));

    recvHeader_ = true;
    // The buffer keeps its room for the next body; a body that does not decode leaves it waiting for a header too.
    Step step{Step::Kind::Message};
    try {
        step.message = coder_->Decode(recvBuffer_, *intake_);
    } catch (...) {
        recvBuffer_.resize(NetCoder::kHeaderSize);
        throw;
    }
    recvBuffer_.resize(NetCoder::kHeaderSize);
    return step;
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
    recvBuffer_.resize(value);
    return {Step::Kind::BodyAnnounced};
}

}  // namespace Fish
