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
        WriteInteger(static_cast<uint64_t>(value), sizeof(T));
    }
    template <std::integral T>
    T Read() {
        return static_cast<T>(ReadInteger(sizeof(T)));
    }

private:
    void WriteInteger(uint64_t value, size_t width);
    uint64_t ReadInteger(size_t width);

    std::string bytes_;
    size_t position_ = 0;
    bool isBigEndian_;
    bool canGrow_ = true;
};

}  // namespace Host
