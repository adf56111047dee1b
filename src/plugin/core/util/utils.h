#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/wall_clock.h"
#include "engine/scene/component.h"
#include "engine/scene/hook.h"
#include "plugin/core/prelude.h"

namespace engine {
class Graphic;
class Image;
class Material;
class Text;
}  // namespace engine

namespace Fish {

struct ItemRow;

/// The helpers that every feature and the scripts share. Its one instance only runs the wait for midnight.
class Utils : public Component {
public:
    /// Code 0 with the body, or a negative code with what went wrong.
    using HttpCallback = Callback<int, std::string>;
    using UrlParams = std::map<std::string, std::string>;

    static constexpr int kHttpOk = 0;
    static constexpr int kHttpFailed = -1;
    static constexpr int kHttpErrorStatus = -2;

    static void Describe(Class<Utils>& c);
    static Ref<Utils> inst();

    // Numbers and names. A "wan" is ten thousand.
    /// "1,234,567"
    static std::string GetGainNumberString(int64_t number);
    /// In full below `minLength` digits (and below 10,000), else in thousands, millions or billions: "12.34M".
    static std::string MoneyFormat(int64_t money, int minLength);
    /// In thousands, millions or billions from 10000 on: "68K", "1.23M".
    static std::string AbbrWan(int64_t number);
    /// Like AbbrWan from 100000 on.
    static std::string AbbrWanGreatThan10000(int64_t number);
    /// Like AbbrWan.
    static std::string GetGainNumberStringWithWan(int64_t number);
    /// Cuts a name to a width in which an ideograph counts two.
    static std::string CheckUserNameLengthLimit(std::string_view name, int limit);
    /// A text that is no integer gives 0.
    static std::vector<int> StrArr2IntArr(const std::vector<std::string>& texts);
    static std::string DecodeBase64(std::string_view text);
    static std::string GetDeviceName();
    static std::string GetLang();

    // What a player types.
    static bool CheckPhoneNumberFormat(std::string_view text);
    static bool CheckIsNumber(std::string_view text);
    static bool CheckVerificationCodeFormat(std::string_view text);
    static bool CheckPasswordFormat(std::string_view text);
    /// A new password needs both a letter and a digit.
    static bool CheckResetPasswordFormat(std::string_view text);
    static bool CheckIDCard15(std::string_view text);
    static bool CheckIDCard18(std::string_view text);

    // Geometry.
    static Vec2 Clamp(Vec2 point, Vec2 min, Vec2 max);
    static float DistanceSquared(Vec2 a, Vec2 b) { return (a - b).SqrLength(); }
    /// Counter-clockwise.
    static Vec2 Rotate(Vec2 point, Vec2 pivot, float radians);
    /// Where the segments ab and cd cross.
    static std::optional<Vec2> GetIntersectPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
    /// Where a shot from a to b, along the unit vector `direction`, enters a circle whose middle it reaches.
    static std::optional<Vec2> GetIntersectPoint(Vec2 a, Vec2 b, Vec2 direction, Vec2 center, float radius);
    /// Appends `segments` + 1 points of the curve; their depth runs straight from the origin's to the destination's.
    static void GetCubicBezierVertices(Vec3 origin, Vec2 control1, Vec2 control2, Vec3 destination, int segments,
                                       std::vector<Vec3>& vertices);
    /// A rectangle of the canvas as display pixels from the top left corner, for a native web view.
    static Rect GetWebViewFrame(Vec2 lowerLeft, Vec2 upperRight);

    // Nodes and widgets.
    /// Counts from `from` to `dest` in `times` steps, thirty a second.
    static void RollNumber(float delay, const Ref<Text>& text, int64_t from, int64_t dest, int times);
    static void SetGray(const Ref<Graphic>& graphic, bool recursive = false);
    static void SetNormal(const Ref<Graphic>& graphic, bool recursive = false);
    static std::shared_ptr<Material> GetGrayMat();
    /// Fades every graphic of the subtree.
    static void FadeTo(const Ref<Node>& root, float alpha, float seconds);
    /// Keeps the child's local pose and anchors.
    static void SetParent(const Ref<Node>& child, const Ref<Node>& parent);
    static Ref<Node> Duplicate(const Ref<Node>& node);
    /// Unless `all`, the first child stays.
    static void ClearChildren(const Ref<Node>& node, bool all);
    /// Shows the built-in avatar that the address names.
    static void SetHeadSprite(std::string_view url, const Ref<Image>& image);

    // Items and resources.
    /// By the server's reward name; null for an unknown one. The item table answers it (`itemOfRewardName`).
    static std::shared_ptr<const ItemRow> GetItem(std::string_view rewardName);
    /// Set by the tables when they load.
    static inline engine::Hook<std::shared_ptr<const ItemRow>(std::string_view rewardName)> itemOfRewardName{
        "Utils.itemOfRewardName"};
    /// Several kinds of fish share one model.
    static int GetFishResId(int id);
    static std::vector<std::string> GetAllFiles(const std::string& folder);

    // Web requests. A time-out is in seconds, 0 for none. Callbacks run on the main thread, in a later frame.
    static void HttpGet(const std::string& url, int timeout, HttpCallback callback);
    /// Tells an error status (kHttpErrorStatus) from a host that didn't answer.
    static void HttpGet2(const std::string& url, int timeout, HttpCallback callback);
    static void HttpPost(const std::string& url, const std::string& data, int timeout, HttpCallback callback = {});
    static void HttpImg(const Ref<Image>& image, const std::string& url);
    /// Stores the picture as "beauty_share.png" in the data folder.
    static void HttpImgPngToNative(const std::string& url);
    /// With a final slash.
    static std::string AdjustUrl(std::string_view url);

    // Queries for the account service and the game's web service.
    static std::string GetUrlParams(const UrlParams& params);
    /// Signed with the cipher. Throws for a character beyond Latin-1.
    static std::string GetUrlParamsWithDazav(std::string_view signKey, const UrlParams& params);
    /// Signed with the salt.
    static std::string GetUrlParamsWithCode(const UrlParams& params);
    static std::string GetUrlParamsWithoutDazav(const UrlParams& params);
    static std::string DesDazavAndBase64(std::string_view text);
    static std::string EncryptDesEcb(std::string_view text, std::string_view key);
    /// In upper case.
    static std::string GetMd5(std::string_view text);
    /// Made on first use, then kept for the life of the installation.
    static std::string GetDeviceUUID();
    static std::string GenerateDeviceUUID();

    // The server's clock. The server counts in Unix seconds; the results are Unix milliseconds.
    /// The device's clock.
    static int64_t Tick();
    /// A `serverStart` above 0 also begins a new timeline there.
    static void SetServerTime(double serverNow, double serverStart = 0);
    static int64_t GetServerNowTime();
    static int64_t GetServerStartTime();
    /// Seconds on the timeline: at a message's time stamp, or now.
    static double GetServerTimeElapse(double serverNow = 0);
    static DateTime GetServerDateTime();
    /// Fires NEXT_DAY_TRIGGER once, just after the server's next local midnight.
    static void ListenNextDay();

    // Dates and durations.
    static int64_t GetTimeStamp();
    static int64_t GetTimeStampMs();
    static std::string GetTimeStampStr();
    /// In UTC.
    static DateTime GetDateTime(int seconds);
    /// In local time.
    static DateTime GetDateTime(std::string_view seconds);
    /// In local time.
    static DateTime Timestamp2Date(int64_t seconds);
    /// The months and days of a period.
    static std::string Timestamp2Date(int64_t from, int64_t to);
    /// "2019.06.01-2019.06.03"
    static std::string Timestamp2Range(int64_t from, int64_t to);
    /// A period between two times written as "2019-06-01 10:30".
    static std::string FormatDate(std::string_view start, std::string_view end);
    /// "01:01:01"
    static std::string FormatCountdown(int64_t seconds);
    /// "61:01"
    static std::string FormatTime(int seconds);
};

/// Shows or hides a node that a template may leave out; nothing without one.
void SetActive(const Ref<Node>& node, bool active);

}  // namespace Fish
