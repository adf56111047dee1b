#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

/// The byte scrambler of the game's sockets: an XOR with a generated key stream, and so its own inverse.
struct Scrambler {
    uint32_t multiplier = 1103515245;
    uint32_t increment = 12345;
    /// 1 to 256.
    uint32_t modulus = 251;

    /// From the settings below "`socket`.scrambler"; what they leave out keeps its default.
    static Scrambler FromSettings(std::string_view socket);

    /// One step of the generator. The 15-bit result is both its output and its next state.
    uint32_t Next(uint32_t state) const { return (state * multiplier + increment) >> 16 & 0x7fff; }
    /// Scrambles or descrambles one frame's body. The key is the connection's seed plus the body's length.
    void Apply(uint32_t key, std::span<char> body) const;
};

}  // namespace engine
