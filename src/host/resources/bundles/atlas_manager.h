#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/ui/late_atlas.h"
#include "host/foundation/core/singleton.h"

namespace Host {

struct SpriteAtlas;

/// Serves the hall's sprite atlases by tag: the name of their folder below "Atlas".
class AtlasManager : public MonoSingleton<AtlasManager> {
public:
    using AtlasPtr = std::shared_ptr<SpriteAtlas>;

    static void Describe(Class<AtlasManager>& c);

    /// Start-up calls it so that the manager exists early.
    void init() {}
    /// Hands over the atlas, loading it first if need be; null when it cannot be loaded.
    void OnAtlasRequested(const std::string& tag, Callback<AtlasPtr> action);
    /// Loads the atlas and keeps it loaded.
    void PreCachedAtlas(const std::string& tag, Callback<> action);
    /// Null while it is not at hand; that starts loading it.
    AtlasPtr getSpriteAtlas(const std::string& tag);
    void DestroyAll() { atlascache.clear(); }

    /// By the atlas's path; an entry is null when that bundle holds no atlas.
    std::map<std::string, AtlasPtr> atlascache;

private:
    /// The engine's images ask for their atlases while the manager lives.
    void OnCreate() override;
    void OnDisable() override;
    void OnLateRequest(const std::string& tag, const LateAtlasRequests::Answer& answer);
    std::optional<AtlasPtr> AtHand(const std::string& path) const;
};

}  // namespace Host
