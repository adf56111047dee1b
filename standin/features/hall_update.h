#pragma once

#include <cstdint>
#include <string>

namespace standin {

/// The update pack that server discovery offers to a hall that doesn't have it yet. There is none until a test sets
/// `server.State<HallUpdate>()`.
struct HallUpdate {
    static constexpr const char* kPath = "/cdn5/updateserver5/packs/pack_2/hall.zip";
    static constexpr const char* kIdentity = "pack_2";

    std::string pack;
    /// Announced in place of the pack's true digest.
    std::string announcedMd5;
    /// Announced in place of the pack's true size, when not 0.
    int64_t announcedSize = 0;
    /// The hello announces no digest at all.
    bool withoutDigest = false;
    /// Offers a whole new application, at this path of the CDN, in place of any pack.
    std::string application;
};

}  // namespace standin
