#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

/// Scrambles as a Scrambler does, but keeps the key stream of each short body's key, since a stream depends on its key
/// alone: a socket's key is its seed plus the body's length, and its small frames keep to a few lengths. Not for
/// several threads at once.
class KeyStreamCache {
public:
    static constexpr size_t kLongestKept = 256;

    explicit KeyStreamCache(const Scrambler& scrambler) : scrambler_(scrambler) {}

    void Apply(uint32_t key, std::span<char> body);

private:
    /// A power of two, and room for the keys of one seed.
    static constexpr size_t kSlots = 512;

    struct Slot {
        uint32_t key = 0;
        std::string stream;  ///< As long as the longest body of its key so far.
    };

    Scrambler scrambler_;
    std::vector<Slot> slots_;  ///< By key, modulo their number.
};

}  // namespace engine
