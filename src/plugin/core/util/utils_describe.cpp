/*
 * Enters the shared helpers in the class description under the names that scripts call them by.
 * `Describe` is the way in: it hands the same `Class` object to `DescribeOverloads` and
 * `DescribeRequests`, then adds the remaining helpers itself. Helpers with one plain signature go
 * in by address; those that are overloaded, have defaults to fill in or return through a parameter
 * get a small lambda that adapts the call. The strings are what scripts depend on: a C++ function
 * can be renamed freely as long as its string stays.
 */
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/core/util/item_row.h"
#include "plugin/core/util/utils.h"

namespace Fish {
namespace {

/// What reaches the web, as the scripts may use it.
void DescribeRequests(Class<Utils>& c) {
    // None of these names is overloaded, so the bare address is enough to pick the function.
    c.Static("HttpGet", &Utils::HttpGet)
        .Static("HttpGet2", &Utils::HttpGet2)
        .Static("HttpPost", &Utils::HttpPost)
        .Static("HttpImg", &Utils::HttpImg)
        .Static("HttpImgPngToNative", &Utils::HttpImgPngToNative);
}

/// A script calls an overload by its number of arguments, and gets as a result what C++ appends to a list.
void DescribeOverloads(Class<Utils>& c) {
    // The address of an overloaded name is ambiguous, so each form gets its own lambda; the `+`
    // turns it into a plain function pointer. A pointer carries no default arguments either, hence
    // the optional parameters further down: a start left out of `SetServerTime` becomes 0, which
    // keeps the old timeline, and a time left out of `GetServerTimeElapse` becomes 0, which means
    // now.
    c.Static(
         "GetIntersectPoint",
         +[](Vec2 a, Vec2 b, Vec2 from, Vec2 to) { return Utils::GetIntersectPoint(a, b, from, to); })
        .Static(
            "GetIntersectPoint",
            +[](Vec2 a, Vec2 b, Vec2 direction, Vec2 center, float radius) {
                // Five arguments mean a shot at a circle, four mean two segments.
                return Utils::GetIntersectPoint(a, b, direction, center, radius);
            })
        .Static(
            "GetCubicBezierVertices",
            +[](Vec3 origin, Vec2 control1, Vec2 control2, Vec3 destination, int segments) {
                // Starts empty on each call, so the script gets the points of this curve alone: 11
                // for 10 segments.
                std::vector<Vec3> vertices;
                Utils::GetCubicBezierVertices(origin, control1, control2, destination, segments, vertices);
                return vertices;
            })
        .Static(
            "GetDateTime",
            +[](Value seconds) {
                // Both overloads take one argument, so their number can't tell them apart and the
                // kind of the value decides. The choice matters for the result, too: text is read
                // as local time, a number as UTC. Where local time is eight hours ahead, "0" gives
                // 08:00 and 0 gives 00:00.
                return seconds.GetKind() == Value::Kind::Text ? Utils::GetDateTime(seconds.AsText())
                                                              : Utils::GetDateTime(seconds.As<int>());
            })
        .Static(
            "Timestamp2Date", +[](int64_t seconds) { return Utils::Timestamp2Date(seconds); })
        .Static(
            "Timestamp2Date", +[](int64_t from, int64_t to) { return Utils::Timestamp2Date(from, to); })
        .Static(
            "SetServerTime",
            +[](double now, std::optional<double> start) { Utils::SetServerTime(now, start.value_or(0)); })
        .Static(
            "GetServerTimeElapse",
            +[](std::optional<double> now) { return Utils::GetServerTimeElapse(now.value_or(0)); });
}

}  // namespace

// A helper that scripts are to reach needs an entry here or in one of the two functions it calls;
// declaring it in the class is not enough. `inst`, `GetGrayMat` and `EncryptDesEcb` have none and
// stay with C++.
void Utils::Describe(Class<Utils>& c) {
    DescribeOverloads(c);
    DescribeRequests(c);
    // Taken by address, these keep their exact C++ parameters. One that gains an overload no
    // longer compiles here and has to move to `DescribeOverloads`.
    c.Static("GetGainNumberString", &GetGainNumberString)
        .Static("MoneyFormat", &MoneyFormat)
        .Static("AbbrWan", &AbbrWan)
        .Static("AbbrWanGreatThan10000", &AbbrWanGreatThan10000)
        .Static("GetGainNumberStringWithWan", &GetGainNumberStringWithWan)
        .Static("CheckUserNameLengthLimit", &CheckUserNameLengthLimit)
        .Static("StrArr2IntArr", &StrArr2IntArr)
        .Static("DecodeBase64", &DecodeBase64)
        .Static("GetDeviceName", &GetDeviceName)
        .Static("GetLang", &GetLang)
        .Static("CheckPhoneNumberFormat", &CheckPhoneNumberFormat)
        .Static("CheckIsNumber", &CheckIsNumber)
        .Static("CheckVerificationCodeFormat", &CheckVerificationCodeFormat)
        .Static("CheckPasswordFormat", &CheckPasswordFormat)
        .Static("CheckResetPasswordFormat", &CheckResetPasswordFormat)
        .Static("CheckIDCard15", &CheckIDCard15)
        .Static("CheckIDCard18", &CheckIDCard18)
        .Static("Clamp", &Clamp)
        .Static("DistanceSquared", &DistanceSquared)
        .Static("Rotate", &Rotate)
        .Static("GetWebViewFrame", &GetWebViewFrame)
        .Static("RollNumber", &RollNumber)
        .Static("SetGray", &SetGray)
        .Static("SetNormal", &SetNormal)
        .Static("FadeTo", &FadeTo)
        .Static("SetParent", &SetParent)
        .Static("Duplicate", &Duplicate)
        .Static("ClearChildren", &ClearChildren)
        .Static("SetHeadSprite", &SetHeadSprite)
        .Static("GetItem", &GetItem)
        .Static("GetFishResId", &GetFishResId)
        .Static("AdjustUrl", &AdjustUrl)
        .Static("GetUrlParams", &GetUrlParams)
        .Static("GetUrlParamsWithDazav", &GetUrlParamsWithDazav)
        .Static("GetUrlParamsWithCode", &GetUrlParamsWithCode)
        .Static("GetUrlParamsWithoutDazav", &GetUrlParamsWithoutDazav)
        .Static("DesDazavAndBase64", &DesDazavAndBase64)
        .Static("GetMd5", &GetMd5)
        .Static("GetDeviceUUID", &GetDeviceUUID)
        .Static("GenerateDeviceUUID", &GenerateDeviceUUID)
        .Static("Tick", &Tick)
        .Static("GetServerNowTime", &GetServerNowTime)
        .Static("GetServerStartTime", &GetServerStartTime)
        .Static("GetServerDateTime", &GetServerDateTime)
        .Static("ListenNextDay", &ListenNextDay)
        .Static("GetTimeStamp", &GetTimeStamp)
        .Static("GetTimeStampMs", &GetTimeStampMs)
        .Static("GetTimeStampStr", &GetTimeStampStr)
        .Static("Timestamp2Range", &Timestamp2Range)
        .Static("FormatDate", &FormatDate)
        .Static("FormatCountdown", &FormatCountdown)
        .Static("FormatTime", &FormatTime)
        .Static("GetAllFiles", &GetAllFiles);
}

}  // namespace Fish
