#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/codec.h"
#include "engine/base/json.h"
#include "engine/base/scrambler.h"
#include "plugin/net/transport/verify_frames.h"

namespace Fish {

/// The frames of one connection: four hexadecimal digits of length, then a scrambled body. Bodies from the server
/// are compressed too. A body is JSON text, or a binary record that begins with "$fs" and a type code.
class NetCoder {
public:
    static constexpr size_t kHeaderSize = 4;
    static constexpr size_t kMaxBodySize = 0xffff;
    static constexpr size_t kMaxInflatedSize = 0x10000;

    enum RecordType : uint8_t {
        CMD_FIRE_VERIFY = 1,
        CMD_FIRE_RESPONSE = 2,
        CMD_FIRE_BROADCAST = 3,
        CMD_CATCH_VERIFY = 4,
        CMD_CATCH_SUCCESS = 5,
        CMD_CATCH_FAILED = 6,
        CMD_CATCH_VERIFY2 = 7,
    };

    NetCoder(const engine::Scrambler& scrambler, uint16_t seed) : scrambler_(scrambler), seed_(seed) {}

    uint16_t Seed() const { return seed_; }

    // Whole frames, header included.
    /// Throws when the text is too long for a frame.
    std::string Encode(std::string_view text) const;
    std::string EncodeFireVerify(const Shooter& shooter, const ShotReport& shot) const;
    std::string EncodeCatchVerify(const Shooter& shooter, const HitReport& hit, RecordType cmd) const;

    /// The message in a received body; none for a binary record of an unknown type. Binary records become flat JSON
    /// objects. Throws when the body does not inflate, is no JSON object, or is too short for its record.
    std::optional<engine::Json> Decode(std::string body) const;
    /// The values of the floats that binary records carry, kept since they repeat: a cannon fires from its place, and
    /// a float's value is the double of its shortest decimal, which takes a while to find.
    class FloatValues {
    public:
        const engine::Json& Of(float value);

    private:
        static constexpr int kSlotBits = 6;
        static constexpr uint32_t kSpread = 2654435761;  // Spreads the bits of nearby floats over the slots.

        struct Slot {
            uint32_t bits = 0;
            engine::Json value;  ///< Absent while the slot is empty.
        };
        std::array<Slot, size_t{1} << kSlotBits> slots_;
    };
    /// What a connection keeps from one received body to the next, so that its small frames cost neither an
    /// allocation nor the making of a key stream each. Not for several threads at once.
    struct Intake {
        engine::Inflater inflater;
        engine::KeyStreamCache keys;
        FloatValues floats;
        /// Of the last body, inflated.
        size_t inflatedBytes = 0;
    };
    Intake NewIntake() const { return {{}, engine::KeyStreamCache(scrambler_), {}}; }
    /// The same, descrambling `body` in place, with the connection's own `intake`.
    std::optional<engine::Json> Decode(std::span<char> body, Intake& intake) const;

    static std::string EncodeNumber(uint16_t number);
    /// Letters past "f" count on from 16, and any other character counts 0.
    static uint16_t DecodeNumber(std::string_view header);

private:
    void XorCodeing(std::span<char> body) const;

    engine::Scrambler scrambler_;
    uint16_t seed_;
};

}  // namespace Fish
