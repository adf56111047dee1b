#include "engine/base/scrambler.h"

#include "engine/base/error.h"
#include "engine/base/settings.h"

namespace engine {

Scrambler Scrambler::FromSettings(std::string_view socket) {
    const auto read = [socket](std::string_view name, uint32_t fallback) {
        return Narrow<uint32_t>(Settings::GetInt64(Format("{0}.scrambler.{1}", socket, name), fallback));
    };
    const Scrambler usual;
    const Scrambler scrambler{read("multiplier", usual.multiplier), read("increment", usual.increment),
                              read("modulus", usual.modulus)};
    if (scrambler.modulus < 1 || scrambler.modulus > 256) {
        throw Error("The setting {0}.scrambler.modulus is {1}; expected 1 to 256", socket, scrambler.modulus);
    }
    return scrambler;
}

void Scrambler::Apply(uint32_t key, std::span<char> body) const {
    // The key stream's remainders by a multiplication, not a division a byte: with the 15-bit outputs of Next and a
    // modulus of at most 256, floor(k * m / 2^32) is exactly k / modulus (the rounding error of m times k stays
    // below 2^32).
    const uint64_t reciprocal = (uint64_t{1} << 32) / modulus + 1;
    for (char& byte : body) {
        key = Next(key);
        const auto quotient = static_cast<uint32_t>(key * reciprocal >> 32);
        byte = static_cast<char>(byte ^ (key - quotient * modulus));
    }
}

}  // namespace engine
