/*
 * Packs message bodies into frames, takes the client's frames apart, and converts binary records
 * from and to JSON. A frame is four hexadecimal digits giving the length, then the body. Bodies
 * sent are deflated and then scrambled, but those received are only descrambled. `Feed` gathers
 * bytes however they arrive, and `TakeBody` cuts one body off at a time, in a form that
 * `ParseRequest` reads. The layout tables drive both binary directions, so the order and sizes of
 * their fields are the format itself.
 */
#include "standin/wire.h"

#include <bit>
#include <vector>

#include "engine/base/codec.h"

namespace standin {
namespace {

constexpr size_t kHeaderSize = 4;
// The largest length that four hexadecimal digits can hold.
constexpr size_t kMaxBodySize = 0xffff;
constexpr std::string_view kRecordMark = "$fs";

struct Field {
    std::string_view key;
    int size;
    bool isFloat = false;
};

struct Layout {
    char code;
    std::string_view cmd;
    std::vector<Field> fields;
};

constexpr Field Float(std::string_view key) { return {key, 4, true}; }

// These add up to 30 bytes, so a whole request has 34 with its mark and code. The list must stay
// above `kRequestLayouts`, which copies it during static initialisation.
const std::vector<Field> kHitFields = {{"userId", 8},   {"tableId", 8}, {"seatId", 1}, {"bulletId", 1},
                                       {"weaponId", 2}, {"fishId", 2},  Float("dirx"), Float("diry")};

const Layout kRequestLayouts[] = {
    {1,
     "fire_verify",
     {{"userId", 8}, {"tableId", 8}, {"seatId", 1}, {"weaponId", 2}, Float("x"), Float("y"), {"bulletId", 1}}},
    {4, "catch_verify", kHitFields},
    {7, "catch_verify2", kHitFields},
};

const Layout kRecordLayouts[] = {
    {2, "fire_response", {{"bulletId", 1}, {"weaponId", 2}, {"reason", 1}, {"gold", 8}, {"totalGold", 8}}},
    {3, "fire_broadcast", {{"seatId", 1}, {"bulletId", 1}, {"weaponId", 2}, Float("x"), Float("y"), {"gold", 8}}},
    {5,
     "catch_success",
     {{"seatId", 1}, {"bulletId", 1}, {"weaponId", 2}, {"fishId", 2}, Float("dirx"), Float("diry")}},
    {6, "catch_failed", {{"bulletId", 1}, {"fishId", 2}, {"reason", 1}}},
};

const std::vector<Field> kCaughtItemFields = {{"itemId", 2}, {"count", 4}};

// 300 becomes "012c". In `Frame` the limit applies to the compressed size, so a longer text may
// still fit.
std::string Header(size_t value) {
    if (value > kMaxBodySize) throw Error("A body of {0} bytes is too long for a frame", value);
    return Format("{0:x4}", value);
}

void Pack(std::string& bytes, const Json& object, const std::vector<Field>& fields) {
    for (const Field& field : fields) {
        const uint64_t bits =
            field.isFloat ? std::bit_cast<uint32_t>(object.GetFloat(field.key)) : object.GetInt64(field.key);
        // The highest byte goes first: 300 in four bytes is 0, 0, 1, 44. Only the low `size` bytes
        // are written, so 65,537 in two bytes becomes 1.
        for (int byte = field.size - 1; byte >= 0; --byte) bytes += static_cast<char>(bits >> 8 * byte);
    }
}

Json Unpack(std::string_view bytes, const std::vector<Field>& fields) {
    Json object;
    size_t at = 0;
    for (const Field& field : fields) {
        uint64_t bits = 0;
        // The cast to `uint8_t` keeps a byte above 127 from being extended with its sign, which
        // would set the higher bits. `at` throws when the request is too short, and the check
        // after the loop catches one too long.
        for (int byte = 0; byte < field.size; ++byte) bits = bits << 8 | static_cast<uint8_t>(bytes.at(at++));
        object.Set(field.key, field.isFloat ? Json(std::bit_cast<float>(static_cast<uint32_t>(bits))) : Json(bits));
    }
    if (at != bytes.size()) throw Error("A binary request has {0} bytes too many", bytes.size() - at);
    return object;
}

}  // namespace

// Here the four digits carry the seed instead of a length, and no body follows.
std::string Wire::Greeting() const { return Header(seed_); }

std::string Wire::Heartbeat() { return Header(0); }

std::string Wire::Frame(std::string_view body) const {
    const std::string packed = Deflate(body);
    return Header(packed.size()) + Scrambled(packed);
}

std::string Wire::CorruptFrame(std::string_view body) const {
    std::string frame = Frame(body);
    // The header stays intact, so the receiver can still find where the next frame starts.
    frame[kHeaderSize] = static_cast<char>(~frame[kHeaderSize]);
    return frame;
}

// Nothing leaves the inbox until a whole frame is there. "0003ab" gives nothing; once "c0001" is
// fed, the call descrambles "abc" and leaves "0001". A length of 0 gives an empty body, which
// differs from no body.
std::optional<std::string> Wire::TakeBody() {
    if (inbox_.size() < kHeaderSize) return std::nullopt;
    const auto size = Narrow<size_t>(ParseInt64(inbox_.substr(0, kHeaderSize), 16));
    if (inbox_.size() < kHeaderSize + size) return std::nullopt;

    std::string body = inbox_.substr(kHeaderSize, size);
    inbox_.erase(0, kHeaderSize + size);
    return Scrambled(std::move(body));
}

std::string Wire::Scrambled(std::string body) const {
    // Serves both directions. The starting point depends on the length, 120 for a seed of 100 and
    // 20 bytes, so the body must be complete.
    scrambler_.Apply(seed_ + body.size(), body);
    return body;
}

Json ParseRequest(std::string_view body) {
    if (!body.starts_with(kRecordMark)) return Json::Parse(body);

    // Throws when nothing follows the mark.
    const char code = body.at(kRecordMark.size());
    for (const Layout& layout : kRequestLayouts) {
        if (layout.code != code) continue;
        return {{"cmd", layout.cmd}, {"params", Unpack(body.substr(kRecordMark.size() + 1), layout.fields)}};
    }
    throw Error("There is no binary request of type {0}", static_cast<int>(code));
}

std::string PackRecord(const Json& record) {
    const std::string cmd = record.GetString("cmd");
    for (const Layout& layout : kRecordLayouts) {
        if (layout.cmd != cmd) continue;
        std::string bytes = std::string(kRecordMark) + layout.code;
        Pack(bytes, record, layout.fields);
        // The one record of variable length: a byte with the number of items, then 6 bytes for
        // each. Two items add 13 bytes to the 18 before them.
        if (cmd == "catch_success") {
            bytes += static_cast<char>(Narrow<uint8_t>(record["items"].Size()));
            for (const Json& item : record["items"].Items()) Pack(bytes, item, kCaughtItemFields);
        }
        return bytes;
    }
    throw Error("\"{0}\" has no binary form", cmd);
}

}  // namespace standin
