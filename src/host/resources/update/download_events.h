#pragma once

/// What the hall's hot update reports on `Notification`.
namespace Host::DownLoadEvent {

inline constexpr char EnterHello[] = "ENTERHELLO";
inline constexpr char HelloSuccess[] = "HelloSuccess";
/// "percent|schedule|speed"
inline constexpr char EventDownProgress[] = "EventDownProgress";
/// The schedule has changed: to `kDownloading`, or to `kUnpacking` once all has arrived.
inline constexpr char EventDownState[] = "EventDownState";
inline constexpr char kDownloading[] = "downLoad";
inline constexpr char kUnpacking[] = "downfinsh";
/// Start-up may go on.
inline constexpr char EventDownEnd[] = "EventDownEnd";
/// A step has failed, and the player should be asked: "hello" or "down".
inline constexpr char EventDownUIEvent[] = "EventDownUIEvent";
inline constexpr char ShowFreeDiskSpace[] = "ShowFreeDiskSpace";
/// A whole new application is needed, which this platform cannot install: where to get it.
inline constexpr char EventDownNewVersion[] = "EventDownNewVersion";

// Only scripts post these.
/// A newer application is in the store, at this address.
inline constexpr char EventDownAppStore[] = "EventDownAppStore";
inline constexpr char HelloFail[] = "HelloFail";
inline constexpr char EventDownFail[] = "EventDownFail";
inline constexpr char EventDownProgress_UI[] = "EventDownProgress_UI";

}  // namespace Host::DownLoadEvent
