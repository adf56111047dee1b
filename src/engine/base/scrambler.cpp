#include "engine/base/scrambler.h"

#include <cstring>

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

void KeyStreamCache::Apply(uint32_t key, std::span<char> body) {
    if (body.size() > kLongestKept) return scrambler_.Apply(key, body);
    if (slots_.empty()) slots_.resize(kSlots);
    Slot& slot = slots_[key % kSlots];
    if (slot.key != key || slot.stream.size() < body.size()) {
        // A key's stream is what scrambling makes of zeros.
        slot.key = key;
        slot.stream.assign(body.size(), '\0');
        scrambler_.Apply(key, slot.stream);
    }
    // Eight bytes at a time, then the rest.
    const char* stream = slot.stream.data();
    char* bytes = body.data();
    size_t at = 0;
    for (uint64_t word = 0, mask = 0; at + sizeof word <= body.size(); at += sizeof word) {
        std::memcpy(&word, bytes + at, sizeof word);
        std::memcpy(&mask, stream + at, sizeof mask);
        word ^= mask;
        std::memcpy(bytes + at, &word, sizeof word);
    }
    for (; at < body.size(); ++at) bytes[at] = static_cast<char>(bytes[at] ^ stream[at]);
}

}  // namespace engine
