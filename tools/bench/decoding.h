#pragma once

#include <string>

/// How long the server's messages take to decode: as the client does it, from wire bytes to typed records, and
/// barely, with only the inflating and the JSON parsing of the same bodies.
struct DecodeTimes {
    double typedSeconds = 0;
    double bareSeconds = 0;
    int messages = 0;
    /// Messages for which the client has a record class.
    int records = 0;
    /// Top-level members of the JSON messages that the bare way parsed: a check that it did parse them.
    size_t bareMembers = 0;
};

/// `stream` is what the server sent on one connection, from its seed on. Each way runs `rounds` times; the fastest
/// round counts.
DecodeTimes CompareDecoding(const std::string& stream, int rounds);
