#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/error.h"
#include "engine/base/scrambler.h"
#include "host/foundation/prelude.h"

// The hall socket's wire format. The server opens with the connection's seed, in four hexadecimal digits. After that
// both sides send frames: the body's length in four hexadecimal digits, then the scrambled body. The server's bodies
// are zlib streams; the client's are plain text.
namespace Host {

/// The scrambling of one connection. It is its own inverse.
struct FTCode {
    /// With the hall's constants from the settings.
    static FTCode ForSeed(int seed);

    void ftcode(std::string& body) const;

    Scrambler scrambler;
    int seed = 0;
};

/// One request text as a frame. Throws when no header can announce its length.
std::string Serialize(std::string_view text, const FTCode& code);

/// The receive buffer of one connection, which cuts its bytes into frames.
class DataHolder {
public:
    static constexpr size_t HEADER_SIZE = 4;
    /// The most that one of the server's messages may inflate to: far more than the hall ever sends.
    static constexpr size_t kMostMessageBytes = 1 << 20;

    /// A frame that would inflate past `kMostMessageBytes`, or more than a connection takes.
    struct Overflow : Error {
        using Error::Error;
    };

    /// The value of a seed or a header. Throws unless it is four hexadecimal digits.
    static int ParseHeader(std::string_view digits);

    explicit DataHolder(const FTCode& code) : code_(code) {}

    void PushData(std::string_view data);
    /// Whether a whole frame stands at the head. Throws, consuming nothing, when its header is malformed, and
    /// `Overflow` when its body inflates too far.
    bool IsFinished();
    /// The message of the frame that IsFinished has found. None for an empty frame or one that does not inflate.
    const std::optional<std::string>& RecvData() const { return recvData_; }
    /// Only after IsFinished has answered true.
    void RemoveFromHead();
    void Reset();
    size_t Count() const { return recvDataCache_.size(); }

private:
    FTCode code_;
    std::string recvDataCache_;
    size_t packLen_ = 0;
    std::optional<std::string> recvData_;
};

}  // namespace Host
