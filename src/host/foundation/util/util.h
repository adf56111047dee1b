#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/math.h"
#include "engine/scene/callback.h"
#include "host/foundation/prelude.h"

namespace engine {
struct DateTime;
template <class T>
class Class;
class Component;
class Image;
class Node;
class Sprite;
class Texture;
}  // namespace engine

namespace Host {

/// The helpers that the hall's code and its scripts share.
class Util {
public:
    using loadCallback = Callback<std::string>;

    static void Describe(Class<Util>& c);

    // Folders of the game's content. The scripts may move them, but only within the content folders: a setter
    // refuses, with a warning, anywhere else.
    static std::string LocalFISHABPath();
    static std::string DownFISHABPath();
    /// Where partial downloads are kept.
    static std::string DownTempPath();
    static void SetLocalFISHABPath(const std::string& folder);
    static void SetDownFISHABPath(const std::string& folder);
    static void SetDownTempPath(const std::string& folder);
    static inline double AnimationTimeScaleTest = 1;
    /// Written by the scripts, shown by the debug panel.
    static inline std::string gmPlayerTiles;

    /// The downloaded copy of one of the hall's data files, if there is one. The empty path names their folder.
    static std::optional<std::string> GetDownFile(const std::string& path);
    /// The downloaded copy, or else the "file://" address of the packaged one, for ConfigFileMgr to read.
    static std::string GetBundleFile(const std::string& path);
    static std::string getOriginalPath();

    // An identity arrives at once from a downloaded file (empty when that lacks it), and in a later frame from the
    // packaged one (a single blank when that lacks it or cannot be read).
    /// Of the installed package.
    static void getApkMd5(loadCallback call);
    /// Of the installed hot-update pack.
    static void getABZipMd5(loadCallback call);
    /// The hot update's version record as JSON text; empty until it has been read.
    static std::string getUdVersion();

    /// A top-level member as text; nothing when the member is missing or the file cannot be read as `ReadJsonObject`
    /// reads it.
    static std::optional<std::string> ReadjsonEditor(const std::string& jsonfile, const std::string& key);
    /// The JSON object of a small file that the player may have edited: none when it is missing and, with the reason
    /// logged, when it is larger than `mostBytes`, cannot be read or holds no JSON object.
    static std::optional<Json> ReadJsonObject(const std::string& file, size_t mostBytes = kMostJsonFileBytes);
    static constexpr size_t kMostJsonFileBytes = 64 << 10;
    /// Where the scripts may read a file, and where they may write or delete one: in the game's own folders, and
    /// never one of the player's own files. A refusal is logged as a warning and throws.
    static std::string ScriptReadable(const std::string& file);
    static std::string ScriptWritable(const std::string& file);
    /// Ends the content with a line break.
    static void SaveFile(const std::string& filePath, const std::string& content);
    static std::string GetFileText(const std::string& path);
    static bool FileExists(const std::string& filePath);
    static void FileDelete(const std::string& filePath);
    static bool EnsurePath(const std::string& dirPath);

    // In lower-case hexadecimal.
    static std::string md5(const std::string& bytes);
    static std::string md5file(const std::string& file);

    // Milliseconds since 1970.
    static int64_t GetTime();
    static std::string GetLocalTime();
    static int64_t ConvertDateTimeToLong(const DateTime& localTime);

    // A half rounds to even.
    static int Int(double value);
    static int64_t Long(double value);
    /// To two decimals.
    static float Float(double value);
    /// Below `max`.
    static int Random(int min, int max);
    static float Random(float min, float max);

    // Scene objects.
    /// By a path of names; empty when there is none.
    static Ref<Node> Child(const Ref<Node>& go, const std::string& subnode);
    static void SetChildsActive(const Ref<Node>& target, bool active);
    static void ClearChild(const Ref<Node>& go);
    /// Leaves it at the world's origin, unscaled and unturned.
    static void SetParent(const Ref<Node>& obj, const Ref<Node>& parent);
    /// How many seconds an effect lasts; -1 when it loops.
    static float ParticleSystemLength(const Ref<Node>& transform);
    static void UpdateClip(const Ref<Node>& obj);
    static void ChangeScene(const std::string& scene);
    /// Unloads the bundles that nobody holds.
    static void ClearMemory();

    // Loads by asset path. The handler isn't called when the bundle fails.
    static void LoadInstantGameObject(const std::string& path, Callback<Ref<Node>> handler);
    static void LoadJsonAssetBundle(const std::string& abpath, loadCallback handler);
    /// Its bundle stays loaded from then on.
    static void LoadShaderVariant(const std::string& shadervariantpath, Callback<> handler = {});
    static void PreCachedAtlas(const std::string& tag, Callback<> act);

    // Windows.
    /// Moves a window's edge-anchored parts clear of the screen's notch, and says by how much.
    static int liuhaiScaler(const Ref<Component>& ui);
    /// Pops it up from nothing; it must be active.
    static void ShowUI(const Ref<Node>& transf, Callback<> call = {});
    /// Shrinks it to nothing, then deactivates it.
    static void HideUI(const Ref<Node>& transf, Callback<> call = {});
    static std::shared_ptr<Sprite> getImageWithTexture(const std::shared_ptr<Texture>& tex2d);
    /// The scale at which the texture fits the image; with `usePngSize`, the image's own.
    static Vec2 getImageDesignScale(const Ref<Image>& image, const std::shared_ptr<Texture>& tex2d, bool usePngSize);

    // The platform.
    static bool IsDebug();
    /// On opens the debug console; off closes the error panel.
    static void SetDebugMode(bool mode);
    static std::string GetOrSetSystemCopyBuffer(const std::optional<std::string>& copyString);
    static void OpenURL(const std::string& url);
    static void QuitGame();
    static void GetSchemeStr();
    static void requestPermission(const std::string& permissions);
    static void reportLBS();
    static void OpenAIHelp(const std::string& uname, const std::string& uid, const std::string& vip);
    /// Starts what may run only once the player has accepted the privacy terms.
    static void InitSdksAboutSpecification();
    static std::string GetDeviceModel();
    static std::string GetChannelId();
    static std::string GetPlatform();
    /// Whether this build has that optional module.
    static bool GetModelExists(const std::string& modelName);
    static bool NetAvailable();
    static bool IsWifi();
    static bool IsSupportScreenEff();
    static bool IsSupportHDR();

    /// For the scripts' own use.
    std::string version_data;

private:
    static void DescribeFiles(Class<Util>& c);
    static void DescribeScene(Class<Util>& c);
    static void DescribePlatform(Class<Util>& c);
};

/// The matcher of the search field.
struct PinYinConverter {
    static void Describe(Class<PinYinConverter>& c);

    /// The entries that contain `text`, letter for letter; none for an empty text.
    static std::vector<std::string> Match(const std::vector<std::string>& datalist, const std::string& text);
};

}  // namespace Host
