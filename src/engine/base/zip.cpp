/*
 * Wraps libzip for reading archives from disk or memory and for writing new ones. Both ways to
 * open a reader end in one constructor, which sets the password and copies the entry table; Read
 * and Extract then pull content through Stream in chunks. Copies of a reader share one Archive and
 * its libzip handle. Writing opens the file, adds the items and leaves the actual packing to
 * zip_close.
 */
#include "engine/base/zip.h"

#include <sys/stat.h>
#include <zip.h>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/wall_clock.h"

namespace engine {

namespace {

constexpr size_t kChunk = 32 * 1024;
constexpr int kDeflateLevel = 6;

using ArchiveHandle = std::unique_ptr<zip_t, decltype(&zip_discard)>;

[[noreturn]] void ThrowOpenError(std::string_view what, int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw Error("{0}: {1}", what, reason);
}

ArchiveHandle OpenFile(const std::filesystem::path& file, int flags) {
    int code = 0;
    ArchiveHandle handle(zip_open(file.c_str(), flags, &code), zip_discard);
    if (!handle) ThrowOpenError(file.native(), code);
    return handle;
}

ArchiveHandle OpenBuffer(std::string_view bytes) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the bytes with the caller, and libzip reads them in place, so they must outlive
    // the handle.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    ArchiveHandle handle(source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr, zip_discard);
    if (handle) return handle;
    // zip_open_from_source takes over the source only when it succeeds, so a failed open must free
    // it here.
    zip_source_free(source);
    ThrowOpenError("archive", zip_error_code_zip(&error));
}

// Returns false on a libzip failure, whose reason WriteZip reads from the archive. A second item
// of the same name is such a failure, since no overwrite flag is given.
bool AddItem(zip_t* archive, const ZipItem& item, const std::string& password) {
    if (item.name.ends_with('/')) return zip_dir_add(archive, item.name.c_str(), ZIP_FL_ENC_UTF_8) >= 0;
    // The item's bytes are not copied and are read only at zip_close, so the items must stay
    // unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, item.bytes.data(), item.bytes.size(), 0);
    zip_int64_t index = zip_file_add(archive, item.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    if (zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kDeflateLevel) != 0) return false;
    // The password check of an encrypted entry is made from the time that the buffer was given, and a reader checks
    // it against the entry's time: the two must agree, so such an entry keeps the system's time.
    if (!password.empty()) return zip_file_set_encryption(archive, index, ZIP_EM_TRAD_PKWARE, password.c_str()) == 0;
    return zip_file_set_mtime(archive, index, WallClock::UnixSeconds(), 0) == 0;
}

}  // namespace

// The bytes are declared before the handle, so that the handle, destroyed first, never outlives
// what it reads.
struct ZipReader::Archive {
    std::string bytes;  // What the handle reads from, for an archive in memory.
    ArchiveHandle handle{nullptr, zip_discard};
};

ZipReader ZipReader::Open(const std::filesystem::path& file, const std::string& password) {
    auto archive = std::make_shared<Archive>();
    archive->handle = OpenFile(file, ZIP_RDONLY);
    return {archive, password};
}

ZipReader ZipReader::FromBytes(std::string bytes, const std::string& password) {
    if (bytes.empty()) ThrowOpenError("archive", ZIP_ER_NOZIP);
    auto archive = std::make_shared<Archive>();
    archive->bytes = std::move(bytes);
    // Opened only after the move: a short string keeps its characters inside the object, so a view
    // of the parameter would point to the wrong place.
    archive->handle = OpenBuffer(archive->bytes);
    return {archive, password};
}

ZipReader::ZipReader(std::shared_ptr<Archive> archive, const std::string& password) : archive_(std::move(archive)) {
    zip_t* handle = archive_->handle.get();
    if (!password.empty()) zip_set_default_password(handle, password.c_str());
    for (zip_int64_t index = 0; index < zip_get_num_entries(handle, 0); ++index) {
        zip_stat_t stat;
        if (zip_stat_index(handle, index, 0, &stat) != 0) throw Error("archive: {0}", zip_strerror(handle));
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        // Unix archivers keep the file mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF, octal
        // 120777, which is a link.
        const bool isLink = zip_file_get_external_attributes(handle, index, 0, &system, &attributes) == 0 &&
                            system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
        entries_.push_back({stat.name, stat.size, stat.index, isLink});
    }
}

void ZipReader::Stream(const Entry& entry, const std::function<void(std::string_view)>& consume) const {
    zip_t* handle = archive_->handle.get();
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(handle, entry.index, 0), zip_fclose);
    if (!file) throw Error("{0}: {1}", entry.name, zip_strerror(handle));
    char chunk[kChunk];
    uint64_t total = 0;
    while (zip_int64_t size = zip_fread(file.get(), chunk, sizeof chunk)) {
        if (size < 0) throw Error("{0}: {1}", entry.name, zip_file_strerror(file.get()));
        // Checked before the chunk is passed on. For an entry of 40000 bytes, chunks of 32768 and
        // 7232 pass, and one byte more throws.
        if ((total += size) > entry.size) throw Error("{0}: longer than the archive says", entry.name);
        consume({chunk, static_cast<size_t>(size)});
    }
}

std::string ZipReader::Read(const Entry& entry) const {
    std::string bytes;
    Stream(entry, [&](std::string_view chunk) { bytes += chunk; });
    return bytes;
}

bool ZipReader::Extract(const Entry& entry, const std::filesystem::path& folder) const {
    auto target = Files::TryConfine(folder, entry.name);
    if (!target || entry.isLink) return false;
    if (entry.IsFolder()) {
        std::filesystem::create_directories(*target);
        return true;
    }
    AtomicFile output(*target);
    Stream(entry, [&](std::string_view chunk) { output.Write(chunk); });
    // An exception from Stream skips this, so a damaged entry does not replace an existing file.
    // An empty entry writes no chunk and still commits.
    output.Commit();
    return true;
}

// The library itself writes under a temporary name and renames on closing.
void WriteZip(const std::filesystem::path& file, const std::vector<ZipItem>& items, const std::string& password) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    ArchiveHandle handle = OpenFile(file, ZIP_CREATE | ZIP_TRUNCATE);
    for (const ZipItem& item : items)
        if (!AddItem(handle.get(), item, password)) throw Error("{0}: {1}", item.name, zip_strerror(handle.get()));
    // On failure the handle still owns the archive: its message can be read, and the deleter then
    // discards it.
    if (zip_close(handle.get()) != 0) throw Error("{0}: {1}", file, zip_strerror(handle.get()));
    std::ignore = handle.release();  // Closing has freed it.
}

}  // namespace engine
