/*
 * Keeps a byte string and one position that reads and writes share. Writes of every width end in
 * `WriteRaw`, which checks, grows and advances; reads go through `ReadInteger`.
 */
#include "host/foundation/util/data_stream.h"

#include <algorithm>

#include "engine/base/error.h"

namespace Host {

// The offset must fit a signed 32-bit integer and the result an unsigned one. With 10 bytes, -4
// from `End` gives 6.
int64_t DataStream::Seek(int64_t offset, Origin origin) {
    int64_t base = origin == Origin::Begin ? 0 : origin == Origin::Current ? Position() : Length();
    position_ = Narrow<uint32_t>(base + Narrow<int32_t>(offset));
    return Position();
}

std::string_view DataStream::Slice(std::string_view buffer, size_t index, size_t count) {
    // Subtracting, once `index` is known to fit, avoids the sum `index + count`, which could wrap
    // around.
    if (index > buffer.size() || count > buffer.size() - index)
        throw Error("{0} bytes from {1} lie past the buffer", count, index);
    return buffer.substr(index, count);
}

std::string& DataStream::FlipBytes(std::string& bytes) {
    std::ranges::reverse(bytes);
    return bytes;
}

void DataStream::Close() {
    closed_ = true;
    bytes_.clear();
    position_ = 0;
}

void DataStream::WriteInteger(std::string bytes) {
    if (isBigEndian_) FlipBytes(bytes);
    WriteRaw(bytes);
}

void DataStream::WriteRaw(std::string_view bytes) {
    if (closed_) throw Error("the stream is closed");
    size_t end = position_ + bytes.size();
    if (end > bytes_.size() && !canGrow_) throw Error("the stream's buffer cannot grow");
    // Fills a gap left by seeking past the end with zeros: 2 bytes, position 5 and one byte
    // written make 6.
    bytes_.resize(std::max(end, bytes_.size()));
    bytes_.replace(position_, bytes.size(), bytes);
    position_ = end;
}

void DataStream::PutInteger(uint64_t value, size_t width) {
    std::string bytes;
    for (; bytes.size() < width; value >>= 8) bytes += static_cast<char>(value);
    WriteInteger(std::move(bytes));
}

uint64_t DataStream::ReadInteger(size_t width) {
    if (closed_) throw Error("the stream is closed");
    if (position_ + width > bytes_.size()) throw Error("the stream has ended");
    std::string bytes = bytes_.substr(position_, width);
    position_ += width;
    // The loop below takes the most significant byte first.
    if (!isBigEndian_) std::ranges::reverse(bytes);
    uint64_t value = 0;
    for (char byte : bytes) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

}  // namespace Host
