#include "plugin/net/transport/net_coder.h"

#include <bit>

#include "engine/base/codec.h"
#include "engine/base/error.h"
#include "engine/base/text.h"

namespace Fish {

using namespace engine;

namespace {

constexpr std::string_view kRecordMark = "$fs";

/// Builds a binary record, big-endian.
class RecordWriter {
public:
    explicit RecordWriter(NetCoder::RecordType type) : bytes_(kRecordMark) { Byte(type); }

    RecordWriter& Byte(int value) { return Put(value, 1); }
    RecordWriter& Ushort(int value) { return Put(value, 2); }
    RecordWriter& Long(int64_t value) { return Put(value, 8); }
    RecordWriter& Float(float value) { return Put(std::bit_cast<uint32_t>(value), 4); }
    RecordWriter& From(const Shooter& shooter) {
        return Long(shooter.userId).Long(shooter.tableId).Byte(shooter.seatId);
    }

    const std::string& Bytes() const { return bytes_; }

private:
    RecordWriter& Put(uint64_t bits, int size) {
        while (size-- > 0) bytes_ += static_cast<char>(bits >> 8 * size);
        return *this;
    }

    std::string bytes_;
};

/// Reads a binary record, big-endian. Reading past its end throws.
class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : rest_(bytes) {}

    int Byte() { return static_cast<int>(Take(1)); }
    int Ushort() { return static_cast<int>(Take(2)); }
    int32_t Int() { return static_cast<int32_t>(Take(4)); }
    int64_t Long() { return static_cast<int64_t>(Take(8)); }
    float Float() { return std::bit_cast<float>(Int()); }

private:
    uint64_t Take(size_t size) {
        if (rest_.size() < size) throw Error("A binary record ends too early");
        uint64_t bits = 0;
        for (char byte : rest_.substr(0, size)) bits = bits << 8 | static_cast<uint8_t>(byte);
        rest_.remove_prefix(size);
        return bits;
    }

    std::string_view rest_;
};

/// The members of one kind of record: its command, made once since copies of a JSON text share it, and the names of
/// the rest in the order of the wire. A record copies them and fills in the values, which costs less than making each
/// name anew.
class RecordShape {
public:
    /// A shape without a command is for a record's parts.
    RecordShape(const char* command, std::initializer_list<const char*> names) {
        if (command) members_.emplace_back("cmd", Json(command));
        first_ = members_.size();
        for (const char* name : names) members_.emplace_back(name, Json());
    }

    /// The values go with the names in order. The members of a braced list are evaluated in order, which is the order
    /// on the wire.
    Json Fill(std::initializer_list<Json> values) const {
        if (values.size() != members_.size() - first_)
            throw Error("A record of {0} members got {1}", members_.size() - first_, values.size());
        std::vector<Json::Member> members = members_;
        const Json* value = values.begin();
        for (auto member = members.begin() + static_cast<ptrdiff_t>(first_); member != members.end(); ++member)
            member->value = *value++;
        return Json::Object(std::move(members));
    }

private:
    std::vector<Json::Member> members_;
    size_t first_ = 0;  ///< The first member to fill in.
};

// Made before any record comes, so that reading one has no first time to check for.
const RecordShape kFireResponse("fire_response", {"bulletId", "weaponId", "reason", "gold", "totalGold"});
const RecordShape kFireBroadcast("fire_broadcast", {"seatId", "bulletId", "weaponId", "x", "y", "gold"});
const RecordShape kCatchSuccess("catch_success", {"seatId", "bulletId", "weaponId", "fishId", "dirx", "diry", "items"});
const RecordShape kCatchFailed("catch_failed", {"bulletId", "fishId", "reason"});
const RecordShape kItem(nullptr, {"itemId", "count"});

Json DecodeItems(RecordReader& in) {
    const int count = in.Byte();
    std::vector<Json> items;
    items.reserve(static_cast<size_t>(count));
    for (int left = count; left > 0; --left) items.push_back(kItem.Fill({in.Ushort(), in.Int()}));
    return Json::Array(std::move(items));
}

/// Kept out of line, so that the code that decodes JSON text stays together.
[[gnu::noinline]] std::optional<Json> DecodeRecord(RecordReader in, NetCoder::FloatValues& floats) {
    switch (in.Byte()) {
        case NetCoder::CMD_FIRE_RESPONSE:
            return kFireResponse.Fill({in.Byte(), in.Ushort(), in.Byte(), in.Long(), in.Long()});
        case NetCoder::CMD_FIRE_BROADCAST:
            return kFireBroadcast.Fill(
                {in.Byte(), in.Byte(), in.Ushort(), floats.Of(in.Float()), floats.Of(in.Float()), in.Long()});
        case NetCoder::CMD_CATCH_SUCCESS:
            return kCatchSuccess.Fill({in.Byte(), in.Byte(), in.Ushort(), in.Ushort(), floats.Of(in.Float()),
                                       floats.Of(in.Float()), DecodeItems(in)});
        case NetCoder::CMD_CATCH_FAILED: return kCatchFailed.Fill({in.Byte(), in.Ushort(), in.Byte()});
        default: return std::nullopt;
    }
}

int Ascii2Int(char digit) {
    if (IsDigit(digit)) return digit - '0';
    if (IsLetter(digit)) return digit - (digit >= 'a' ? 'a' : 'A') + 10;
    return 0;
}

}  // namespace

std::string NetCoder::Encode(std::string_view text) const {
    if (text.size() > kMaxBodySize) throw Error("A request of {0} bytes is too long for a frame", text.size());
    std::string body(text);
    XorCodeing(body);
    return EncodeNumber(static_cast<uint16_t>(body.size())) + body;
}

std::string NetCoder::EncodeFireVerify(const Shooter& shooter, const ShotReport& shot) const {
    RecordWriter record(CMD_FIRE_VERIFY);
    record.From(shooter).Ushort(shot.weaponId).Float(shot.x).Float(shot.y).Byte(shot.bulletId);
    return Encode(record.Bytes());
}

std::string NetCoder::EncodeCatchVerify(const Shooter& shooter, const HitReport& hit, RecordType cmd) const {
    RecordWriter record(cmd);
    record.From(shooter).Byte(hit.bulletId).Ushort(hit.weaponId).Ushort(hit.fishId).Float(hit.dirx).Float(hit.diry);
    return Encode(record.Bytes());
}

std::optional<Json> NetCoder::Decode(std::string body) const {
    Intake intake = NewIntake();
    return Decode(body, intake);
}

std::optional<Json> NetCoder::Decode(std::span<char> body, Intake& intake) const {
    intake.keys.Apply(static_cast<uint32_t>(seed_ + body.size()), body);
    const std::string_view content =
        intake.inflater.Inflate(std::string_view(body.data(), body.size()), kMaxInflatedSize);
    intake.inflatedBytes = content.size();
    if (content.starts_with(kRecordMark))
        return DecodeRecord(RecordReader(content.substr(kRecordMark.size())), intake.floats);

    Json message = Json::Parse(content);
    if (!message.IsObject()) throw Error("A message is no JSON object");
    return message;
}

std::string NetCoder::EncodeNumber(uint16_t number) { return Format("{0:x4}", number); }

uint16_t NetCoder::DecodeNumber(std::string_view header) {
    int number = 0;
    for (char digit : header.substr(0, kHeaderSize)) number = number * 16 + Ascii2Int(digit);
    return static_cast<uint16_t>(number);
}

const Json& NetCoder::FloatValues::Of(float value) {
    const auto bits = std::bit_cast<uint32_t>(value);
    Slot& slot = slots_[bits * kSpread >> (32 - kSlotBits)];
    if (!slot.value.IsDouble() || slot.bits != bits) slot = {bits, Json(value)};
    return slot.value;
}

void NetCoder::XorCodeing(std::span<char> body) const {
    scrambler_.Apply(static_cast<uint32_t>(seed_ + body.size()), body);
}

}  // namespace Fish
