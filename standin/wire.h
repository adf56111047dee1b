#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/scrambler.h"
#include "standin/prelude.h"

// The servers' side of the wire format. It shares no framing code with the client, so that each checks the other.
namespace standin {

/// The framing of one connection to the hall socket or the fish socket.
class Wire {
public:
    Wire(const Scrambler& scrambler, uint16_t seed) : scrambler_(scrambler), seed_(seed) {}

    uint16_t Seed() const { return seed_; }
    /// What the server sends first.
    std::string Greeting() const;
    static std::string Heartbeat();
    /// Compresses and scrambles a body. Throws when no header can announce it.
    std::string Frame(std::string_view body) const;
    /// A frame of the right length whose body cannot be inflated.
    std::string CorruptFrame(std::string_view body) const;

    void Feed(std::string_view bytes) { inbox_ += bytes; }
    /// The next complete body from the client, descrambled. Throws on a broken header.
    std::optional<std::string> TakeBody();

private:
    std::string Scrambled(std::string body) const;

    Scrambler scrambler_;
    uint16_t seed_;
    std::string inbox_;
};

/// A request as JSON. The binary ones become "fire_verify", "catch_verify" and "catch_verify2", with their fields
/// under "params".
Json ParseRequest(std::string_view body);

/// The binary form of a "fire_response", "fire_broadcast", "catch_success" or "catch_failed", given as the flat
/// object that the client makes of it. Missing fields are 0.
std::string PackRecord(const Json& record);

}  // namespace standin
