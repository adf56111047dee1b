/*
 * Times two ways of decoding the same captured stream and keeps the fastest round of each. The
 * typed way feeds the raw bytes through the client's own frame reader and record conversion. The
 * bare way gets bodies that were split and descrambled beforehand, outside its timing, so that it
 * pays only for inflating and parsing.
 */
#include "tools/bench/decoding.h"

#include <nlohmann/json.hpp>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "engine/base/scrambler.h"
#include "plugin/messages/msg_base.h"
#include "plugin/net/net_center.h"
#include "plugin/net/transport/frame_reader.h"

namespace {

using Clock = std::chrono::steady_clock;

const engine::Scrambler& FishScrambler() {
    static const engine::Scrambler scrambler = engine::Scrambler::FromSettings("fish");
    return scrambler;
}

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// The client's whole way: framing, descrambling, inflating, parsing or unpacking, the dispatch key and the record.
double DecodeTyped(const std::string& stream, int& messages, int& records) {
    const Clock::time_point start = Clock::now();
    Fish::FrameReader reader(FishScrambler());
    // Starts over in each round, so the counts describe one pass over the stream and not the sum
    // of all rounds.
    messages = records = 0;
    for (size_t at = 0; at < stream.size();) {
        const std::span<char> room = reader.Room();
        // The reader decides how much it takes at a time, and the last piece may be shorter than
        // its room.
        const size_t count = std::min(room.size(), stream.size() - at);
        std::memcpy(room.data(), stream.data() + at, count);
        at += count;
        const Fish::FrameReader::Step step = reader.Advance(count);
        // Steps that complete no message are not counted.
        if (step.kind != Fish::FrameReader::Step::Kind::Message || !step.message) continue;
        ++messages;
        records += Fish::MsgBase::Convert(Fish::NetCenter::GetCmdAction(*step.message), *step.message) != nullptr;
    }
    return Since(start);
}

/// The bodies of the stream's messages, descrambled but still compressed.
std::vector<std::string> Bodies(const std::string& stream) {
    constexpr size_t kHeader = Fish::NetCoder::kHeaderSize;
    std::vector<std::string> bodies;
    uint16_t seed = 0;
    for (size_t at = 0; at + kHeader <= stream.size();) {
        const uint16_t length = Fish::NetCoder::DecodeNumber(std::string_view(stream).substr(at, kHeader));
        at += kHeader;
        // The first number in the stream is the seed and has no body after it. Zero stands for a
        // seed not yet read.
        if (seed == 0) {
            seed = length;
            continue;
        }
        if (length == 0 || at + length > stream.size()) continue;  // A heartbeat, or the cut end.
        std::string body = stream.substr(at, length);
        at += length;
        // The key depends on the body's length as well as the seed: seed 1000 and a body of 200
        // bytes give 1200.
        FishScrambler().Apply(static_cast<uint32_t>(seed + body.size()), body);
        bodies.push_back(std::move(body));
    }
    return bodies;
}

/// Only zlib and the JSON library. A binary record is inflated, and has nothing to parse.
double DecodeBare(const std::vector<std::string>& bodies, size_t& checksum) {
    // Allocated once and before the clock starts, so that its cost stays out of the result.
    std::vector<Bytef> inflated(Fish::NetCoder::kMaxInflatedSize);
    const Clock::time_point start = Clock::now();
    for (const std::string& body : bodies) {
        // Set again for each body, because uncompress takes the buffer's capacity here and
        // overwrites it with the inflated size.
        uLongf size = inflated.size();
        if (uncompress(inflated.data(), &size, reinterpret_cast<const Bytef*>(body.data()), body.size()) != Z_OK)
            continue;
        const char* text = reinterpret_cast<const char*>(inflated.data());
        // An opening brace tells a JSON object from a binary record. Adding up the member counts
        // gives the parsing a result that is used.
        if (size > 0 && text[0] == '{') checksum += nlohmann::ordered_json::parse(text, text + size).size();
    }
    return Since(start);
}

}  // namespace

DecodeTimes CompareDecoding(const std::string& stream, int rounds) {
    // Starting values that any real round undercuts; with no rounds they are returned as they are.
    DecodeTimes times{.typedSeconds = 1e9, .bareSeconds = 1e9};
    const std::vector<std::string> bodies = Bodies(stream);
    size_t checksum = 0;
    for (int round = 0; round < rounds; ++round) {
        times.typedSeconds = std::min(times.typedSeconds, DecodeTyped(stream, times.messages, times.records));
        times.bareSeconds = std::min(times.bareSeconds, DecodeBare(bodies, checksum));
    }
    // Each round adds the same count again, so 3 rounds over 40 members give 120, and dividing
    // brings back 40. The lower bound of 1 avoids dividing by zero when there were no rounds.
    times.bareMembers = checksum / static_cast<size_t>(std::max(rounds, 1));
    return times;
}
