/*
 * Parses the table of asset bundles, in a text or a binary form, into records found by full or
 * short name. For picks the reader by the first bytes; Read then takes the header and one record
 * after another, spreading the work over frames. The binary reader replaces only the header and
 * record steps and shares the loop, maps and lookups. Analyze comes after Read and links records
 * to their dependencies.
 */
#include "host/resources/bundles/asset_bundle_data.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "host/foundation/core/q_debug.h"

namespace Host {

namespace {

constexpr size_t kMagicSize = 4;
constexpr size_t kTextHeaderSize = 6;  // With its CR LF.

std::string_view Take(std::string_view& rest, size_t count) {
    if (count > rest.size()) throw Error("the table is cut short");
    std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

// At the end of the data this gives an empty line instead of throwing, and the last line needs no
// line feed.
std::string TakeLine(std::string_view& rest) {
    size_t end = rest.find('\n');
    return TrimEnd(Take(rest, end == rest.npos ? rest.size() : end + 1), "\r\n");
}

uint32_t TakeInt32(std::string_view& rest) {
    uint32_t value = 0;
    // Low byte first: 2C 01 00 00 gives 0x2C + 0x01 * 256 = 300. The cast keeps a byte above 0x7F
    // from being sign-extended.
    for (int shift = 0; shift < 32; shift += 8) value |= uint32_t{static_cast<uint8_t>(Take(rest, 1)[0])} << shift;
    return value;
}

/// The length comes first, seven bits to a byte.
std::string TakeString(std::string_view& rest) {
    size_t length = 0;
    // Low bits first, and a set top bit means that another byte follows: AC 02 gives 0x2C + 2 *
    // 128 = 300. Five bytes are the limit.
    for (int shift = 0; shift < 35; shift += 7) {
        auto byte = static_cast<uint8_t>(Take(rest, 1)[0]);
        length |= size_t{byte & 0x7fu} << shift;
        if (byte < 0x80) return std::string(Take(rest, length));
    }
    throw Error("a length has too many bytes");
}

}  // namespace

std::shared_ptr<AssetBundleDataReader> AssetBundleDataReader::For(std::string_view bytes) {
    if (bytes.size() <= kMagicSize || !bytes.starts_with("ABD")) return nullptr;
    if (bytes.starts_with("ABDT")) return std::make_shared<AssetBundleDataReader>();
    return std::make_shared<AssetBundleDataBinaryReader>();
}

// The bytes are taken by value because the coroutine resumes in later frames while `rest` still
// points into them.
Routine AssetBundleDataReader::Read(std::string bytes) {
    std::string_view rest = bytes;
    try {
        if (!ReadHeader(rest)) co_return;
        QDebug::Log("asset bundle init ReadData1112!");
        AssetBundleData record;
        for (int counter = 2; ReadRecord(rest, record); ++counter) {
            // Must precede the exchange, which empties `record`. The first full name given for a
            // short name wins, while a repeated full name replaces the earlier record.
            shortName2FullName_.try_emplace(record.shortName, record.fullName);
            // The reset is needed: ReadRecord appends to `dependencies`, and the binary form knows
            // the end by a `debugName` that is still empty.
            auto stored = std::make_shared<AssetBundleData>(std::exchange(record, {}));
            infoMap_[stored->fullName] = stored;
            if (counter % RecordsPerFrame() == 0) co_await NextFrame();
        }
    } catch (const std::exception& failure) {
        // Records read before the damage stay in the maps.
        Log::Warning("The dependency file is damaged: {0}", failure.what());
    }
    OnEnd();
}

bool AssetBundleDataReader::ReadHeader(std::string_view& rest) {
    if (!Take(rest, kTextHeaderSize).starts_with("ABDT")) return false;
    QDebug::Log("asset bundle init ReadData1111!");
    return true;
}

bool AssetBundleDataReader::ReadRecord(std::string_view& rest, AssetBundleData& record) {
    record.debugName = TakeLine(rest);
    if (record.debugName.empty()) return false;
    record.fullName = TakeLine(rest);
    record.shortName = TakeLine(rest);
    record.hash = TakeLine(rest);
    record.compositeType = static_cast<AssetBundleExportType>(ParseInt(TakeLine(rest)));
    for (int count = ParseInt(TakeLine(rest)); count > 0; --count) {
        // TakeLine would go on giving empty lines here, so a count larger than the data has to be
        // caught separately.
        if (rest.empty()) throw Error("the table is cut short");
        record.dependencies.push_back(TakeLine(rest));
    }
    TakeLine(rest);  // The separator.
    return true;
}

void AssetBundleDataReader::OnEnd() const { QDebug::Log("asset bundle init ReadData1!"); }

bool AssetBundleDataBinaryReader::ReadHeader(std::string_view& rest) {
    if (Take(rest, kMagicSize) != "ABDB") return false;
    for (uint32_t count = TakeInt32(rest); count > 0; --count) names_.push_back(TakeString(rest));
    return true;
}

bool AssetBundleDataBinaryReader::ReadRecord(std::string_view& rest, AssetBundleData& record) {
    if (!rest.empty()) record.debugName = TakeString(rest);
    if (record.debugName.empty()) return false;
    // Full names and dependencies are stored as indexes into the header's names; one out of range
    // makes `at` throw, which ends the reading.
    record.fullName = names_.at(TakeInt32(rest));
    record.shortName = TakeString(rest);
    record.hash = TakeString(rest);
    record.compositeType = static_cast<AssetBundleExportType>(TakeInt32(rest));
    for (uint32_t count = TakeInt32(rest); count > 0; --count)
        record.dependencies.push_back(names_.at(TakeInt32(rest)));
    return true;
}

AssetBundleDataReader::Record AssetBundleDataReader::GetAssetBundleInfo(const std::string& fullName) const {
    auto found = infoMap_.find(fullName);
    return found != infoMap_.end() ? found->second : nullptr;
}

std::string AssetBundleDataReader::GetFullName(const std::string& shortName) const {
    auto found = shortName2FullName_.find(shortName);
    return found != shortName2FullName_.end() ? found->second : "";
}

AssetBundleDataReader::Record AssetBundleDataReader::GetAssetBundleInfoByShortName(const std::string& shortName) const {
    return shortName2FullName_.contains(shortName) ? GetAssetBundleInfo(GetFullName(shortName)) : nullptr;
}

void AssetBundleDataReader::Analyze() {
    for (const auto& [name, record] : infoMap_) {
        // Keeps a second call from adding the links twice. A dependency missing from the map is
        // linked as null and not looked up again, so Read must have finished.
        if (std::exchange(record->isAnalyzed, true)) continue;
        for (const std::string& dependency : record->dependencies)
            record->dependList.push_back(GetAssetBundleInfo(dependency));
    }
}

}  // namespace Host
