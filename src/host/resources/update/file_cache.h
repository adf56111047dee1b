#pragma once

#include <string>

namespace Host::EdUtil {

struct MD5Util {
    /// Each byte of the digest in lower-case hexadecimal *without* a leading zero; empty for a missing file.
    static std::string getFileHash(const std::string& path);
};

/// Tells whether a file has changed since its digest was recorded.
class FileCache {
public:
    explicit FileCache(std::string path, std::string md5 = "") : name_(std::move(path)), localmd5_(std::move(md5)) {}

    const std::string& Name() const { return name_; }
    void save() { localmd5_ = getNewMd5(); }
    std::string getNewMd5() const { return MD5Util::getFileHash(name_); }
    const std::string& getLocalMd5() const { return localmd5_; }
    bool isChanged() const { return getNewMd5() != localmd5_; }

private:
    std::string name_, localmd5_;
};

}  // namespace Host::EdUtil
