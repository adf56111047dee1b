#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class AudioClip;
struct Font;
class Sprite;
class Value;
}  // namespace engine

namespace Fish {

/// Loads the fish game's assets by bundle and name. A bundle is a folder of content/fish.
///
/// What isn't there gives an empty result; an unknown bundle also gives a warning.
class Asset {
public:
    static void Describe(Class<Asset>& c);

    /// Reads the build map and the template manifest; nothing loads before. Throws when either is missing or broken.
    static void InitAsset();

    /// A new copy of a template. For the bundles "fish…" and "effect…", any folder of that kind may hold it.
    static Ref<Node> LoadPrefab(const Ref<Node>& parent, std::string_view bundleName, std::string_view prefabName);
    /// The copy's `T`, which is added when the template has none.
    template <class T>
    static Ref<T> LoadPrefab(const Ref<Node>& parent, std::string_view bundleName, std::string_view prefabName) {
        const Ref<Node> copy = LoadPrefab(parent, bundleName, prefabName);
        return copy ? copy->GetOrAdd<T>() : nullptr;
    }

    /// Whether the content holds the bundle. Some windows come only with the content of their season.
    static bool HasBundle(std::string_view bundleName);

    static std::shared_ptr<Sprite> LoadSprite(std::string_view atlasName, std::string_view spriteName);
    static std::shared_ptr<Font> LoadFnt(std::string_view fontName, std::string_view folderName);
    static std::shared_ptr<AudioClip> LoadAudio(std::string_view fileName, std::string_view folderName);
    /// A sound bank or the sound event map; nil when there is none.
    static Value LoadFmodObject(std::string_view fileName);
    /// "ct_…" is a table, "cj_…" a JSON file, and any name but those of the folder's own four files a fish track.
    static std::optional<std::string> LoadText(std::string_view fileName, std::string_view folderName);
    /// A file of the configuration folder.
    static std::optional<std::string> LoadByte(std::string_view fileName);

    /// The fish and effect templates that are loaded between these two calls are unloaded by the second.
    static void BeginRecording();
    static void EndRecording();

    /// Refreshes what was built from a bundle whose file has been replaced.
    static void Reload(std::string_view bundleName);
    static void ReloadConfig();

    /// Runs a routine that outlives the scene.
    static RoutineHandle StartCoroutine(Routine routine);
};

}  // namespace Fish
