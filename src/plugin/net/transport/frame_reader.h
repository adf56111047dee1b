#pragma once

#include <optional>
#include <span>
#include <string>

#include "plugin/net/transport/net_coder.h"

namespace Fish {

/// Cuts the server's byte stream into its seed, heartbeats and messages, however the bytes arrive.
class FrameReader {
public:
    /// What the last bytes have completed.
    struct Step {
        enum class Kind { Incomplete, BodyAnnounced, Seed, Heartbeat, Message };

        Kind kind;
        /// None for a binary record of an unknown type.
        std::optional<engine::Json> message;
        /// Of the message, inflated.
        size_t bytes = 0;
    };

    explicit FrameReader(const engine::Scrambler& scrambler) : scrambler_(scrambler) {}

    /// Where the next bytes go: what is missing of the current header or body. Never empty.
    std::span<char> Room() { return std::span(recvBuffer_).subspan(recvLen_, recvWanted_ - recvLen_); }
    /// Takes note of `count` bytes written to Room(). Throws on a seed of 0 and on an undecodable body.
    Step Advance(size_t count);

    /// Of the current header or body.
    size_t Received() const { return recvLen_; }
    /// Throws before the seed has come.
    const NetCoder& Coder() const { return coder_.value(); }

private:
    Step OnHeader(uint16_t value);

    engine::Scrambler scrambler_;
    std::optional<NetCoder> coder_;
    std::optional<NetCoder::Intake> intake_;
    /// As long as the longest body so far: a body takes its front, and leaves the room for the next.
    std::string recvBuffer_ = std::string(NetCoder::kHeaderSize, '\0');
    /// The length of the current header or body.
    size_t recvWanted_ = NetCoder::kHeaderSize;
    size_t recvLen_ = 0;
    bool recvHeader_ = true;
};

}  // namespace Fish
