/*
 * Packs files into one string of deflated entries and reads them back. Opening parses the whole
 * bundle into a map but leaves each entry deflated; Read inflates one anew on every call. The Take
 * functions advance the view they are given, so they must be called in the order of the format.
 */
#include "engine/assets/bundle.h"

#include "engine/base/codec.h"
#include "engine/base/error.h"
#include "engine/base/files.h"

namespace engine {

namespace {

constexpr std::string_view kMagic = "FHB1";

void PutNumber(std::string& out, size_t number) {
    auto value = Narrow<uint32_t>(number);
    // Lowest byte first on any machine: 258 is written as 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(value >> shift);
}

void PutSized(std::string& out, std::string_view bytes) {
    PutNumber(out, bytes.size());
    out += bytes;
}

std::string_view Take(std::string_view& rest, size_t count) {
    // Checked before cutting, so a length that runs past the end throws instead of yielding a
    // short piece.
    if (count > rest.size()) throw Error("the bundle is cut short");
    std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

uint32_t TakeNumber(std::string_view& rest) {
    uint32_t value = 0;
    // Going through uint8_t keeps a byte above 127 from being sign-extended over the higher bits.
    for (int shift = 0; shift < 32; shift += 8) value |= uint32_t{static_cast<uint8_t>(Take(rest, 1)[0])} << shift;
    return value;
}

std::string TakeSized(std::string_view& rest) { return std::string(Take(rest, TakeNumber(rest))); }

}  // namespace

std::string Bundle::Pack(const Contents& contents) {
    std::string out(kMagic);
    PutNumber(out, contents.size());
    for (const auto& [path, bytes] : contents) {
        PutSized(out, path);
        PutSized(out, Deflate(bytes));
    }
    return out;
}

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& file, uint64_t offset) {
    std::string bytes = Files::Read(file);
    try {
        std::string_view rest = bytes;
        Take(rest, offset);
        return std::make_shared<Bundle>(rest);
    } catch (const Error& failure) {
        throw Error("{0}: {1}", file, failure.what());
    }
}

Bundle::Bundle(std::string_view bytes) {
    if (Take(bytes, kMagic.size()) != kMagic) throw Error("this is no bundle");
    for (uint32_t count = TakeNumber(bytes); count > 0; --count) {
        // Taken in a statement of its own: in an assignment the right side is evaluated first,
        // which would read the bytes before the path.
        std::string path = TakeSized(bytes);
        deflated_[path] = TakeSized(bytes);
    }
}

std::vector<std::string> Bundle::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : deflated_) paths.push_back(path);
    return paths;
}

std::string Bundle::Read(const std::string& path) const { return Inflate(deflated_.at(path)); }

}  // namespace engine
