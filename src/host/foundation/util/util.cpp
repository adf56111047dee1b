#include "host/foundation/util/util.h"

#include <filesystem>

#include "engine/assets/package.h"
#include "engine/base/crypto.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/base/wall_clock.h"
#include "engine/scene/registry.h"
#include "host/foundation/config_file_mgr.h"
#include "host/foundation/configs.h"
#include "host/foundation/hall/ft_des.h"
#include "host/foundation/host_context.h"
#include "host/foundation/util/file_utils.h"

namespace Host {

namespace {

constexpr const char* kUnknownIdentity = " ";

// Start-up waits for `call`, so a damaged file counts as one without the member.
std::string IdentityIn(const std::string& file, const std::string& member) {
    std::optional<std::string> identity;
    Guarded(file, [&] { identity = Util::ReadjsonEditor(file, member); });
    return identity.value_or("");
}

void ReadIdentity(const std::string& member, const Util::loadCallback& call) {
    if (auto downloaded = Util::GetDownFile(Configs::LocalABVersion)) return call(IdentityIn(*downloaded, member));
    auto onRead = [member, call](const std::string& text) {
        Json identity = Json::TryParse(text).value_or(Json())[member];
        // A packaged record without the identity is a fault of the build. It is logged, and start-up goes on as it
        // does when the record cannot be read, rather than waiting for an answer that never comes.
        if (!identity.HasValue()) Log::Error("当前热更开启，本地AB文件md5为空");
        call(identity.AsString(kUnknownIdentity));
    };
    ConfigFileMgr::Instance()->getLoadCfg(Util::GetBundleFile(Configs::LocalABVersion), {kNoOwner, onRead},
                                          {kNoOwner, [call] { call(kUnknownIdentity); }});
}

Value RandomForScripts(const Value& min, const Value& max) {
    bool whole = min.GetKind() == Value::Kind::Integer && max.GetKind() == Value::Kind::Integer;
    if (whole) return Util::Random(min.As<int>(), max.As<int>());
    return Util::Random(min.As<float>(), max.As<float>());
}

/// Refuses what a script asks for, in the log as well as to the script.
[[noreturn]] void Refuse(const std::string& what) {
    Log::Warning("A script was refused: {0}", what);
    throw Error("{0}", what);
}

std::optional<std::string> movedLocalFishAB, movedDownFishAB, movedDownTemp;

/// A folder that the scripts may use in the data folder, or one of the packaged content.
std::optional<std::string> ContentFolder(const std::string& folder, bool packagedToo) {
    if (const std::optional<Files::Path> path = Files::TryScriptFolder(folder)) return path->string();
    const Files::Path given(folder), package = Package::Dir();
    if (!packagedToo || !given.is_absolute()) return std::nullopt;
    const auto path = Files::TryConfine(package, given.lexically_normal().lexically_relative(package).string());
    return path ? std::optional(path->string()) : std::nullopt;
}

/// A file of the downloaded data: content below its folder, which no name, nor a link, leads out of, so that no
/// script learns what lies elsewhere. The empty name is the folder itself.
std::optional<Files::Path> DownloadedFile(const std::string& path) {
    const Files::Path folder = Files::DataDir() / Configs::osDir;
    return path.empty() ? Files::TryScriptFolder(folder.string()) : Files::TryConfineContent(folder, path);
}

const std::string& DownloadedByScript(const std::string& path) {
    if (!DownloadedFile(path)) Refuse(Format("{0}: not a file of the downloaded data", path));
    return path;
}

void Move(std::optional<std::string>& moved, const std::string& folder, bool packagedToo) {
    const std::optional<std::string> path = ContentFolder(folder, packagedToo);
    if (!path) Refuse(Format("{0} is not among the game's content folders", folder));
    moved = *path;
}

}  // namespace

void Util::Describe(Class<Util>& c) {
    DescribeFiles(c);
    DescribeScene(c);
    DescribePlatform(c);
    c.Static(
        "New", +[] { return Util(); });
    c.RuntimeField("version_data", &Util::version_data)
        .StaticField("AnimationTimeScaleTest", &AnimationTimeScaleTest)
        .StaticField("gmPlayerTiles", &gmPlayerTiles)
        .Static("GetTime", &GetTime)
        .Static("GetLocalTime", &GetLocalTime)
        .Static("Int", &Int)
        .Static("Long", &Long)
        .Static("Float", &Float)
        .Static("Random", &RandomForScripts);
    c.Static(
        "ConvertDateTimeToLong", +[](std::string time) { return ConvertDateTimeToLong(DateTime::Parse(time)); });
}

// What a script names passes the scripts' rules here; the host's own code calls the helpers themselves.
void Util::DescribeFiles(Class<Util>& c) {
    c.StaticProperty("LocalFISHABPath", &LocalFISHABPath, &SetLocalFISHABPath)
        .StaticProperty("DownFISHABPath", &DownFISHABPath, &SetDownFISHABPath)
        .StaticProperty("DownTempPath", &DownTempPath, &SetDownTempPath);
    c.Static(
         "GetDownFile", +[](const std::string& path) { return GetDownFile(DownloadedByScript(path)); })
        .Static(
            "GetBundleFile", +[](const std::string& path) { return GetBundleFile(DownloadedByScript(path)); })
        .Static("getOriginalPath", &getOriginalPath)
        .Static("getApkMd5", &getApkMd5)
        .Static("getABZipMd5", &getABZipMd5)
        .Static("getUdVersion", &getUdVersion)
        .Static(
            "ReadjsonEditor",
            +[](const std::string& file, const std::string& key) { return ReadjsonEditor(ScriptReadable(file), key); })
        .Static(
            "SaveFile",
            +[](const std::string& file, const std::string& content) { SaveFile(ScriptWritable(file), content); })
        .Static(
            "GetFileText", +[](const std::string& file) { return GetFileText(ScriptReadable(file)); })
        .Static(
            "FileExists", +[](const std::string& file) { return FileExists(ScriptReadable(file)); })
        .Static(
            "FileDelete", +[](const std::string& file) { FileDelete(ScriptWritable(file)); })
        .Static(
            "EnsurePath",
            +[](const std::string& folder) {
                const std::optional<Files::Path> path = Files::TryScriptFolder(folder);
                if (!path) Refuse(Format("{0}: not a folder that the scripts may make", folder));
                return EnsurePath(path->string());
            })
        .Static("md5", &md5)
        .Static("GetMD5WithString", &md5)
        .Static(
            "md5file", +[](const std::string& file) { return md5file(ScriptReadable(file)); });
}

std::string Util::LocalFISHABPath() { return movedLocalFishAB.value_or(Package::Dir() / "FISH_AB"); }
std::string Util::DownFISHABPath() { return movedDownFishAB.value_or(Files::DataDir() / "FISH_AB"); }
std::string Util::DownTempPath() { return movedDownTemp.value_or(Files::DataDir() / "Temp"); }

// The packaged folder is only read from; the others are written to and removed.
void Util::SetLocalFISHABPath(const std::string& folder) { Move(movedLocalFishAB, folder, true); }
void Util::SetDownFISHABPath(const std::string& folder) { Move(movedDownFishAB, folder, false); }
void Util::SetDownTempPath(const std::string& folder) { Move(movedDownTemp, folder, false); }

std::string Util::ScriptReadable(const std::string& file) {
    const std::optional<Files::Path> path = Files::TryScriptPath(file, false);
    if (!path) Refuse(Format("{0}: not a file that the scripts may read", file));
    return path->string();
}

std::string Util::ScriptWritable(const std::string& file) {
    const std::optional<Files::Path> path = Files::TryScriptPath(file, true);
    if (!path) Refuse(Format("{0}: not a place where the scripts may write", file));
    return path->string();
}

std::optional<std::string> Util::GetDownFile(const std::string& path) {
    const std::optional<Files::Path> file = DownloadedFile(path);
    const bool exists = file && (path.empty() ? FileUtils::PathExists(*file) : FileExists(*file));
    return exists ? std::optional(file->string()) : std::nullopt;
}

std::string Util::GetBundleFile(const std::string& path) {
    return GetDownFile(path).value_or(getOriginalPath() + "/" + path);
}

std::string Util::getOriginalPath() { return "file://" + Configs::originalPath(); }

void Util::getApkMd5(loadCallback call) { ReadIdentity("apk_uuid", call); }

void Util::getABZipMd5(loadCallback call) {
    if (FileExists(Configs::version_path()))
        call(IdentityIn(Configs::version_path(), Configs::updateKey));
    else
        ReadIdentity("md5", call);
}

std::string Util::getUdVersion() { return HostContext::inst.udVersion(); }

std::optional<std::string> Util::ReadjsonEditor(const std::string& jsonfile, const std::string& key) {
    const std::optional<Json> object = ReadJsonObject(jsonfile);
    const Json& value = object ? (*object)[key] : Json();
    return value.HasValue() ? std::optional(value.AsString()) : std::nullopt;
}

// Read up to the limit, so that no file, however large or endless, is held whole.
std::optional<Json> Util::ReadJsonObject(const std::string& file, size_t mostBytes) {
    if (!FileExists(file)) return std::nullopt;
    const std::optional<std::string> text = Files::TryRead(file, mostBytes + 1);  // What is no regular file says so.
    if (!text) {
        if (std::filesystem::is_regular_file(file)) Log::Warning("{0} cannot be read; it is ignored", file);
        return std::nullopt;
    }
    if (text->size() > mostBytes) {
        Log::Warning("{0} is larger than {1} bytes; it is ignored", file, mostBytes);
        return std::nullopt;
    }
    std::optional<Json> object;
    try {
        object = Json::TryParse(WithoutByteOrderMark(*text));
    } catch (const std::exception&) {
    }
    if (object && object->IsObject()) return object;
    Log::Warning("{0} is not a JSON object; it is ignored", file);
    return std::nullopt;
}

void Util::SaveFile(const std::string& filePath, const std::string& content) { Files::Write(filePath, content + "\n"); }
std::string Util::GetFileText(const std::string& path) { return std::string(WithoutByteOrderMark(Files::Read(path))); }
bool Util::FileExists(const std::string& filePath) {
    return Files::Exists(filePath) && !FileUtils::PathExists(filePath);
}

void Util::FileDelete(const std::string& filePath) {
    if (FileExists(filePath)) std::filesystem::remove(filePath);
}

bool Util::EnsurePath(const std::string& dirPath) { return FileUtils::EnsurePath(dirPath); }

std::string Util::md5(const std::string& bytes) { return Md5Hex(bytes); }

std::string Util::md5file(const std::string& file) {
    try {
        return MD5::ComputeHashStringFromFile(file);
    } catch (const std::exception& failure) {
        throw Error("md5file() fail, error:{0}", failure.what());
    }
}

int64_t Util::GetTime() { return WallClock::UnixMillis(); }
std::string Util::GetLocalTime() { return ToText(GetTime()); }
int64_t Util::ConvertDateTimeToLong(const DateTime& localTime) {
    return localTime.Millis() - WallClock::ToLocal(0).Millis();
}

int Util::Int(double value) { return RoundToInt(value); }
int64_t Util::Long(double value) { return RoundToInt64(value); }
float Util::Float(double value) { return static_cast<float>(RoundHalfEven(static_cast<float>(value), 2)); }
int Util::Random(int min, int max) { return engine::Random::Range(min, max); }
float Util::Random(float min, float max) { return engine::Random::Range(min, max); }

}  // namespace Host
