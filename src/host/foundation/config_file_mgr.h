#pragma once

#include <string>

#include "host/foundation/core/singleton.h"

namespace Host {

/// Reads small configuration texts.
class ConfigFileMgr : public MonoSingleton<ConfigFileMgr> {
public:
    using loadCallback = Callback<std::string>;

    /// `path` is a file, a "file://" address or a web address. In a later frame `call` gets its text, or else
    /// `errorCall` gets "1".
    void getLoadCfg(const std::string& path, loadCallback call, loadCallback errorCall = {});
    /// Reads the bytes as UTF-8.
    static std::string DecryptCfg(std::string_view bytes);

private:
    static Routine Load(std::string path, loadCallback call, loadCallback errorCall);
};

}  // namespace Host
