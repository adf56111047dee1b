/*
 * Turns a bundle and a name into a loaded asset by looking up the bundle's folder in the build map
 * and joining the name to it. Fish and effect templates go by the manifest instead, which gives a
 * location for the template's name alone. Templates, fonts, clips and sounds found this way are
 * kept alive in file-wide sets, and sprites in a map of atlases; text and bytes are read anew on
 * each call. InitAsset has to run before the lookups, since it fills both maps.
 */
#include "plugin/core/assets/asset.h"

#include <set>

#include "engine/assets/resource_manager.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_event.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/registry.h"
#include "engine/ui/text/font.h"
#include "plugin/core/assets/content_maps.h"
#include "plugin/core/assets/location_map.h"
#include "plugin/core/assets/raw_bundles.h"
#include "plugin/core/audio/event_map.h"
#include "plugin/core/game_context.h"
#include "plugin/core/global.h"

namespace Fish {
namespace {

using Handles = std::set<std::shared_ptr<const void>>;

constexpr std::string_view kConfigBundle = "config";
constexpr std::string_view kScriptBundle = "lua_app";
constexpr std::string_view kSoundBundle = "audio_fmod";
constexpr std::string_view kNoConfigFolder = "Not found config folder name in build map : ";

BuildMap buildMap;
PrefabManifest prefabManifest;
// LoadAtlas hands out pointers to these vectors. They stay valid when other atlases are added,
// because a std::map doesn't move its elements.
std::map<std::string, std::vector<SpritePtr>, std::less<>> atlases;
Handles keptHandles;      // For the whole run.
Handles recordedHandles;  // Until the recording ends.
bool isRecording = false;

/// `missing` is the start of the warning when the map lacks the name.
std::optional<std::string> FolderOf(std::string_view bundle, std::string_view missing) {
    std::optional<std::string> folder = buildMap.TryGetValue(bundle);
    if (!folder) Log::Warning("{0}{1}", missing, bundle);
    return folder;
}

// The handle in the set shares ownership, so the asset lives on after the caller drops its own
// pointer. Holding the same asset twice adds nothing, and a null asset is passed through without
// being stored.
template <class T>
std::shared_ptr<T> Hold(Handles& handles, std::shared_ptr<T> asset) {
    if (asset) handles.insert(asset);
    return asset;
}

// Returns null for an unknown bundle, after FolderOf has warned, and null without a warning from
// here when the folder is known but the load gives nothing.
template <class T>
std::shared_ptr<T> LoadKept(std::string_view bundle, std::string_view missing, std::string_view name) {
    const std::optional<std::string> folder = FolderOf(bundle, missing);
    if (!folder) return nullptr;
    return Hold(keptHandles, ResourceManager::Load<T>(Format("{0}/{1}", *folder, name)));
}

std::shared_ptr<const Template> LoadFishOrEffect(std::string_view name) {
    const std::optional<std::string> location = prefabManifest.TryGetValue(name);
    if (!location) {
        Log::Warning("Not found mapping fish or effect prefab : {0}", name);
        return nullptr;
    }
    // A template that is already in `keptHandles` and is asked for again during a recording lands
    // in both sets, so it outlasts EndRecording.
    return Hold(isRecording ? recordedHandles : keptHandles, ResourceManager::Load<const Template>(*location));
}

// The result brings its own slashes, and LoadText joins the parts without adding any. With the
// folder F, "ct_a" gives F/ct/ct_a, "cj_a" gives F/json/cj_a, "path" gives F/path, and another
// name such as "a" gives F/tracks/a.
std::string_view TextSubFolder(std::string_view fileName) {
    for (std::string_view topLevel : {"fishes", "path", "prefab_atlas", "prefab_bundle"})
        if (fileName == topLevel) return "/";
    if (fileName.starts_with("ct_")) return "/ct/";
    if (fileName.starts_with("cj_")) return "/json/";
    return "/tracks/";
}

/// Null when the atlas doesn't exist.
const std::vector<SpritePtr>* LoadAtlas(std::string_view name) {
    if (const auto loaded = atlases.find(name); loaded != atlases.end()) return &loaded->second;
    const std::optional<std::string> location = FolderOf(name, "Not found atlas name in build map : ");
    if (!location) return nullptr;
    std::vector<SpritePtr> sprites = ResourceManager::LoadSubAssets<Sprite>(*location);
    // An empty result isn't stored, so the next request for this atlas tries to load it again.
    if (sprites.empty()) return nullptr;
    return &atlases.emplace(name, std::move(sprites)).first->second;
}

}  // namespace

void Asset::Describe(Class<Asset>& c) {
    c.Static("InitAsset", &InitAsset)
        .Static(
            "LoadPrefab",
            +[](Ref<Node> parent, std::string bundle, std::string name) { return LoadPrefab(parent, bundle, name); })
        .Static("LoadSprite", &LoadSprite)
        .Static("LoadFnt", &LoadFnt)
        .Static("LoadAudio", &LoadAudio)
        .Static("LoadFmodObject", &LoadFmodObject)
        .Static("LoadText", &LoadText)
        .Static("LoadByte", &LoadByte)
        .Static("BeginRecording", &BeginRecording)
        .Static("EndRecording", &EndRecording)
        .Static("LoadTextAsset", &RawBundles::LoadTextAsset)
        .Static("LoadPrefabAsync", &RawBundles::LoadPrefabAsync)
        .Static("Release", &RawBundles::Release)
        .Static("ReleaseAll", &RawBundles::ReleaseAll)
        .Static("Reload", &Reload)
        .Static("ReloadConfig", &ReloadConfig);
    // Older scripts still call these. Assets load on demand, so there is nothing for them to do.
    for (const char* retired : {"Preload", "LoadBundle", "LoadVideo"})
        c.Static(
            retired, +[] {});
}

// LocationMap reads its files through ResourceManager, so the content locations are registered
// before the two maps are parsed.
void Asset::InitAsset() {
    AddContentLocations();
    buildMap.Parse();
    prefabManifest.Parse();
}

// For a fish or effect bundle the bundle name only selects the manifest lookup. The name needn't
// be in the build map, and the template may come from another such bundle. Other bundles are
// looked up by their exact name.
Ref<Node> Asset::LoadPrefab(const Ref<Node>& parent, std::string_view bundleName, std::string_view prefabName) {
    if (prefabName.empty()) {
        Log::Warning("LoadPrefabNew : prefab name is null or empty. Bundle name : {0}", bundleName);
        return {};
    }
    const auto prefab =
        IsFishOrEffectBundle(bundleName)
            ? LoadFishOrEffect(prefabName)
            : LoadKept<const Template>(bundleName, "Not found general prefab bundle name in build map : ", prefabName);
    // The sets hold the template and not the copy, so each call makes a new node under `parent`
    // from the same template.
    return prefab ? prefab->Instantiate(parent) : nullptr;
}

// Asks the map directly instead of through FolderOf, so a bundle that isn't there causes no
// warning.
bool Asset::HasBundle(std::string_view bundleName) { return buildMap.TryGetValue(bundleName).has_value(); }

// The first request loads all sprites of the atlas, and later ones search the stored list in
// order. If two sprites share a name, the first one wins.
SpritePtr Asset::LoadSprite(std::string_view atlasName, std::string_view spriteName) {
    const std::vector<SpritePtr>* sprites = LoadAtlas(atlasName);
    if (!sprites) return nullptr;
    for (const SpritePtr& sprite : *sprites)
        if (sprite->name == spriteName) return sprite;
    Log::Warning("Not found sprite {0} in altas {1}", spriteName, atlasName);
    return nullptr;
}

FontPtr Asset::LoadFnt(std::string_view fontName, std::string_view folderName) {
    // The fonts that the kit has serve every bundle.
    if (FontPtr shared = Assets::Find<Font>(Format("kit/fnt/{0}", fontName))) return shared;
    // Reached only when the kit lacks the font, so a kit font hides one of the same name in the
    // bundle, and `folderName` isn't even checked then.
    return LoadKept<Font>(folderName,
                          "Not found font folder name in build map : ", Format("{0}.fontsettings", fontName));
}

std::shared_ptr<AudioClip> Asset::LoadAudio(std::string_view fileName, std::string_view folderName) {
    return LoadKept<AudioClip>(folderName, "Not found audio folder name in build map : ", fileName);
}

Value Asset::LoadFmodObject(std::string_view fileName) {
    const std::optional<std::string> folder = FolderOf(kSoundBundle, "Not found fomd folder name in build map : ");
    if (!folder) return {};
    const std::string location = Format("{0}/{1}", *folder, fileName);
    // The name doesn't tell which kind of file it is, so the same location is tried as a bank
    // first and as an event map second.
    if (const auto bank = ResourceManager::Load<SoundBank>(location)) return Hold(keptHandles, bank);
    return Hold(keptHandles, ResourceManager::Load<FmodEventMapScriptable>(location));
}

std::optional<std::string> Asset::LoadText(std::string_view fileName, std::string_view folderName) {
    const std::optional<std::string> folder = FolderOf(folderName, kNoConfigFolder);
    if (!folder) return std::nullopt;
    return ResourceManager::Read(Format("{0}{1}{2}", *folder, TextSubFolder(fileName), fileName));
}

std::optional<std::string> Asset::LoadByte(std::string_view fileName) {
    const std::optional<std::string> folder = FolderOf(kConfigBundle, kNoConfigFolder);
    if (!folder) return std::nullopt;
    return ResourceManager::Read(Format("{0}/{1}", *folder, fileName));
}

void Asset::BeginRecording() {
    // Recordings don't nest: a second begin changes nothing, and the first EndRecording ends the
    // recording however many begins came before it.
    if (std::exchange(isRecording, true)) return;
    if (!recordedHandles.empty()) Log::Warning("Asset cache handles is not empty.");
    recordedHandles.clear();
}

void Asset::EndRecording() {
    if (!std::exchange(isRecording, false)) return;
    // The handles have to go before UnloadUnused, or they would still keep the recorded templates
    // in use. Templates held elsewhere stay loaded.
    recordedHandles.clear();
    ResourceManager::UnloadUnused();
}

void Asset::Reload(std::string_view bundleName) {
    Log::Warning("Reload AssetBundle {0}", bundleName);
    if (RawBundles::Release(std::string(bundleName))) Log::Warning("Reload AssetBundle {0}", bundleName);
    // Only these two bundles trigger a further reload; for other names the work ends with
    // RawBundles::Release.
    if (bundleName == kConfigBundle) ReloadConfig();
    if (bundleName == kScriptBundle) GameContext::inst.reloadLua();
}

void Asset::ReloadConfig() {
    // The remembered tables are dropped first, so that they are gone by the time the game's own
    // reload runs.
    RawBundles::ForgetTables();
    GameContext::inst.reloadConfig();
}

// The routine belongs to the Global instance and not to a node of the current scene.
RoutineHandle Asset::StartCoroutine(Routine routine) { return Global::inst()->StartRoutine(std::move(routine)); }

}  // namespace Fish
