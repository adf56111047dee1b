/*
 * Finds sprite atlases by turning a tag into an asset path and looking first in atlascache, then
 * among the bundles that the bundle manager already holds. What is in neither place is loaded
 * through the bundle manager, and the answer arrives in a callback. Requests from the engine's
 * images take the same route through OnLateRequest. Only PreCachedAtlas fills the cache; the other
 * lookups leave it as it is.
 */
#include "host/resources/bundles/atlas_manager.h"

#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "host/resources/bundles/asset_bundle_info.h"
#include "host/resources/bundles/asset_bundle_manager.h"

namespace Host {

namespace {

/// The tag goes in as it is: the bundle manager finds the bundle by the path.
std::string PathOf(const std::string& tag) { return "Assets/DirazoZO/ABRes/Atlas/" + tag + ".spriteatlas"; }

// A missing bundle and a bundle without an atlas both come out as null.
AtlasManager::AtlasPtr AtlasOf(const std::shared_ptr<AssetBundleInfo>& bundle) {
    return bundle ? bundle->MainObjectAs<SpriteAtlas>() : nullptr;
}

}  // namespace

// The optional tells whether the search is over, the pointer inside it what was found. A null
// atlas in a filled optional means that the path is settled and no load follows; nullopt sends the
// caller on to load.
std::optional<AtlasManager::AtlasPtr> AtlasManager::AtHand(const std::string& path) const {
    if (auto cached = atlascache.find(path); cached != atlascache.end()) return cached->second;
    if (!AssetBundleManager::Instance) return std::nullopt;
    if (std::shared_ptr<AssetBundleInfo> held = AssetBundleManager::Instance->GetBundleInfo(path)) return AtlasOf(held);
    return std::nullopt;
}

void AtlasManager::OnCreate() { LateAtlasRequests::Subscribe({this, &AtlasManager::OnLateRequest}); }

void AtlasManager::OnDisable() { LateAtlasRequests::Unsubscribe({this, &AtlasManager::OnLateRequest}); }

void AtlasManager::OnLateRequest(const std::string& tag, const LateAtlasRequests::Answer& answer) {
    OnAtlasRequested(tag, {kNoOwner, [answer](const AtlasPtr& atlas) {
                               if (!atlas) return answer(nullptr);
                               // The inner lambda holds the shared pointer, so the atlas lives as
                               // long as the engine keeps this lookup.
                               answer(std::make_shared<const LateAtlas>(
                                   LateAtlas{[atlas](const std::string& name) { return atlas->GetSprite(name); }}));
                           }});
}

void AtlasManager::OnAtlasRequested(const std::string& tag, Callback<AtlasPtr> action) {
    const std::string path = PathOf(tag);
    if (std::optional<AtlasPtr> atlas = AtHand(path)) return action(*atlas);
    if (!AssetBundleManager::Instance) return;
    AssetBundleManager::Instance->Load(
        path, 0, {this, [action](const std::shared_ptr<AssetBundleInfo>& bundle) { action(AtlasOf(bundle)); }});
}

void AtlasManager::PreCachedAtlas(const std::string& tag, Callback<> action) {
    if (!AssetBundleManager::Instance) return;
    const std::string path = PathOf(tag);
    AssetBundleManager::Instance->Load(path, 0,
                                       {this, [this, path, action](const std::shared_ptr<AssetBundleInfo>& bundle) {
                                            // A failed load stores null as well. AtHand then
                                            // answers null from the cache, without another load,
                                            // until DestroyAll or a new PreCachedAtlas for the
                                            // same tag.
                                            atlascache[path] = AtlasOf(bundle);
                                            if (bundle) bundle->Retain();
                                            action();
                                        }});
}

AtlasManager::AtlasPtr AtlasManager::getSpriteAtlas(const std::string& tag) {
    const std::string path = PathOf(tag);
    if (std::optional<AtlasPtr> atlas = AtHand(path)) return *atlas;
    // The result is not cached here. A later call gets the atlas through GetBundleInfo, provided
    // the bundle manager holds the bundle by then.
    if (AssetBundleManager::Instance)
        AssetBundleManager::Instance->Load(path, 0, {this, [path](const std::shared_ptr<AssetBundleInfo>& bundle) {
                                                         if (!bundle)
                                                             Log::Error("SpriteAtlas load ab error  {0}", path);
                                                     }});
    return nullptr;
}

void AtlasManager::Describe(Class<AtlasManager>& c) {
    DescribeSingleton(c)
        .Method("init", &AtlasManager::init)
        .Method("PreCachedAtlas", &AtlasManager::PreCachedAtlas)
        .Method("getSpriteAtlas", &AtlasManager::getSpriteAtlas)
        .Method("DestroyAll", &AtlasManager::DestroyAll);
}

}  // namespace Host
