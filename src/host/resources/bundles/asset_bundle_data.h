#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "host/foundation/prelude.h"

namespace Host {

enum class AssetBundleExportType { Asset = 1, Root = 2, RootAsset = 3, Standalone = 4 };

/// One bundle of the dependency file.
struct AssetBundleData {
    std::string debugName;
    std::string fullName;   ///< The bundle's file name.
    std::string shortName;  ///< The asset path that it was built from, in lower case.
    std::string hash;
    AssetBundleExportType compositeType = AssetBundleExportType::Asset;
    std::vector<std::string> dependencies;

    bool isAnalyzed = false;
    std::vector<std::weak_ptr<AssetBundleData>> dependList;  ///< Filled by `Analyze`; empty for an unknown name.
};

/// The table of the dependency file "dep.all", read from its text form.
class AssetBundleDataReader {
public:
    using Record = std::shared_ptr<AssetBundleData>;

    /// The reader for the form that `bytes` are in; null when they are no dependency file.
    static std::shared_ptr<AssetBundleDataReader> For(std::string_view bytes);
    virtual ~AssetBundleDataReader() = default;

    /// Reads in slices, one a frame. Damage ends the table; the records before it stay.
    Routine Read(std::string bytes);

    Record GetAssetBundleInfo(const std::string& fullName) const;
    /// Empty when the short name is unknown.
    std::string GetFullName(const std::string& shortName) const;
    Record GetAssetBundleInfoByShortName(const std::string& shortName) const;
    void Analyze();

private:
    // These consume `rest`, and throw on damage.
    /// False when the bytes are not of this form.
    virtual bool ReadHeader(std::string_view& rest);
    /// False at the table's end.
    virtual bool ReadRecord(std::string_view& rest, AssetBundleData& record);
    virtual int RecordsPerFrame() const { return 2000; }
    virtual void OnEnd() const;

    std::map<std::string, Record> infoMap_;
    std::map<std::string, std::string> shortName2FullName_;
};

/// The same table, read from the binary form.
class AssetBundleDataBinaryReader final : public AssetBundleDataReader {
    bool ReadHeader(std::string_view& rest) override;
    bool ReadRecord(std::string_view& rest, AssetBundleData& record) override;
    int RecordsPerFrame() const override { return 20; }
    void OnEnd() const override {}

    std::vector<std::string> names_;
};

}  // namespace Host
