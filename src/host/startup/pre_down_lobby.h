#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "host/foundation/prelude.h"
#include "host/resources/update/down_zip.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Host {

/// Fetches the fish game's pack of the current content version while the player is in the hall, and the zip that
/// the hall's scripts ask for.
class PreDownLobby : public Object {
public:
    static constexpr int64_t kFreeMegabytesNeeded = Downloader::kMostPackMegabytes;

    /// Whether the pack must still be fetched. A new content version throws the old pack's traces away.
    bool IsFirstIn();
    void PreloadPlugin();
    bool IsLoadingEnd() const { return !isLoading; }
    /// Whether the scripts' zip is in place; starts fetching it when not. `path` is not used.
    bool CheckZipIsDown(const std::string& path, const std::string& zip_path);

    static std::string PackUrl();

    // Class-wide, as the scripts see them.
    static inline bool isLoadedPlugin = false;
    static inline bool isLoading = false;
    static inline bool ZipIsLoading = false;
    int64_t m_startTime = 0;

private:
    void beginCheck();
    void OnProgress(const std::string& fileName, float fraction);
    void OnFinish(const std::string& fileName, bool success);
};

/// The hall's view of the pack download: a percentage and a ring.
class UIDowning : public Component {
public:
    static void Describe(Class<UIDowning>& c);

    void OnProcess(const std::string& fraction);
    void OnFinished();
    void OnFailed();

    Ref<Text> ui_percent;
    Ref<Image> ui_image;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Host
