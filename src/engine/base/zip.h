#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Reads a ZIP archive. Damage and a wrong password throw.
class ZipReader {
public:
    struct Entry {
        std::string name;
        uint64_t size = 0;
        uint64_t index = 0;
        /// A symbolic link, whose content is where it points.
        bool isLink = false;

        bool IsFolder() const { return name.ends_with('/') || name.ends_with('\\'); }
    };

    static ZipReader Open(const std::filesystem::path& file, const std::string& password = {});
    static ZipReader FromBytes(std::string bytes, const std::string& password = {});

    /// In archive order. The names come from outside: pass them through Files::Confine before they touch the disk.
    const std::vector<Entry>& Entries() const { return entries_; }
    std::string Read(const Entry& entry) const;
    /// Creates the entry's folder, or replaces its file in one step, below `folder`, streaming it within the size that
    /// the archive gives. False, with nothing written, when the name is empty or would not lie inside the folder, and
    /// for a link, which is never unpacked.
    bool Extract(const Entry& entry, const std::filesystem::path& folder) const;

private:
    struct Archive;

    ZipReader(std::shared_ptr<Archive> archive, const std::string& password);
    void Stream(const Entry& entry, const std::function<void(std::string_view)>& consume) const;

    std::shared_ptr<Archive> archive_;
    std::vector<Entry> entries_;
};

/// A file to put into an archive; a name that ends with a slash is a folder.
struct ZipItem {
    std::string name;
    std::string bytes;
};

/// Replaces `file` with an archive of the items, deflated and stamped with the wall clock's time. A password protects
/// them in the format's traditional way.
void WriteZip(const std::filesystem::path& file, const std::vector<ZipItem>& items, const std::string& password = {});

}  // namespace engine
