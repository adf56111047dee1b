#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/foundation/prelude.h"

namespace Host {

/// Bytes in memory with one position, read and written as integers of any width: `stream.Write<uint16_t>(7)`.
/// Reading past the end throws, and so does writing past the end of a given buffer.
class DataStream {
public:
    enum class Origin { Begin, Current, End };

    /// Empty; it grows as it is written.
    explicit DataStream(bool isBigEndian) : isBigEndian_(isBigEndian) {}
    /// Over a copy of the bytes, which can be overwritten but not grown.
    DataStream(std::string_view buffer, bool isBigEndian)
        : bytes_(buffer), isBigEndian_(isBigEndian), canGrow_(false) {}
    /// Over `count` bytes of the buffer from `index`; throws when they are not all there.
    DataStream(std::string_view buffer, size_t index, size_t count, bool isBigEndian)
        : DataStream(Slice(buffer, index, count), isBigEndian) {}

    /// Reverses the bytes in place, and hands them back.
    static std::string& FlipBytes(std::string& bytes);

    /// Drops the content; nothing can be read or written afterwards.
    void Close();

    void SetBigEndian(bool isBigEndian) { isBigEndian_ = isBigEndian; }
    bool IsBigEndian() const { return isBigEndian_; }
    int64_t Position() const { return static_cast<int64_t>(position_); }
    int64_t Length() const { return std::ssize(bytes_); }
    /// Returns the new position, which may lie past the end.
    int64_t Seek(int64_t offset, Origin origin = Origin::Begin);
    /// The whole content, whatever the position.
    const std::string& ToByteArray() const { return bytes_; }

    void WriteRaw(std::string_view bytes);
    template <std::integral T>
    void Write(std::type_identity_t<T> value) {
        PutInteger(static_cast<uint64_t>(value), sizeof(T));
    }
    template <std::integral T>
    T Read() {
        return static_cast<T>(ReadInteger(sizeof(T)));
    }
    /// The bytes of an integer, least significant first; in big-endian mode they are written in reverse.
    void WriteInteger(std::string bytes);

    // By name, as the scripts' side of the hall knows them. The Int family is unsigned, like the UInt family.
    void WriteByte(uint8_t value) { Write<uint8_t>(value); }
    void WriteUByte(uint8_t value) { Write<uint8_t>(value); }
    void WriteSByte(int8_t value) { Write<int8_t>(value); }
    void WriteInt16(uint16_t value) { Write<uint16_t>(value); }
    void WriteUInt16(uint16_t value) { Write<uint16_t>(value); }
    void WriteSInt16(int16_t value) { Write<int16_t>(value); }
    void WriteInt32(uint32_t value) { Write<uint32_t>(value); }
    void WriteUInt32(uint32_t value) { Write<uint32_t>(value); }
    void WriteSInt32(int32_t value) { Write<int32_t>(value); }
    void WriteInt64(uint64_t value) { Write<uint64_t>(value); }
    void WriteUInt64(uint64_t value) { Write<uint64_t>(value); }
    void WriteSInt64(int64_t value) { Write<int64_t>(value); }
    uint8_t ReadByte() { return Read<uint8_t>(); }
    uint8_t ReadUByte() { return Read<uint8_t>(); }
    int8_t ReadSByte() { return Read<int8_t>(); }
    uint16_t ReadInt16() { return Read<uint16_t>(); }
    uint16_t ReadUInt16() { return Read<uint16_t>(); }
    int16_t ReadSInt16() { return Read<int16_t>(); }
    uint32_t ReadInt32() { return Read<uint32_t>(); }
    uint32_t ReadUInt32() { return Read<uint32_t>(); }
    int32_t ReadSInt32() { return Read<int32_t>(); }
    uint64_t ReadInt64() { return Read<uint64_t>(); }
    uint64_t ReadUInt64() { return Read<uint64_t>(); }
    int64_t ReadSInt64() { return Read<int64_t>(); }

private:
    static std::string_view Slice(std::string_view buffer, size_t index, size_t count);
    void PutInteger(uint64_t value, size_t width);
    uint64_t ReadInteger(size_t width);

    std::string bytes_;
    size_t position_ = 0;
    bool isBigEndian_;
    bool canGrow_ = true;
    bool closed_ = false;
};

}  // namespace Host
