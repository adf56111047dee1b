#include "host/resources/update/file_cache.h"

#include "engine/base/codec.h"
#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "host/foundation/prelude.h"

namespace Host::EdUtil {

std::string MD5Util::getFileHash(const std::string& path) {
    if (!Files::Exists(path)) {
        Log::Warning("Could not find file {0}", path);
        return "";
    }
    std::string hash;
    for (char byte : Md5OfFile(path)) {
        std::string digits = HexEncode({&byte, 1});
        hash += digits.substr(digits[0] == '0');
    }
    return hash;
}

}  // namespace Host::EdUtil
