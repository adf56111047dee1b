/*
 * Keeps waiting notices as one JSON object in the stored settings, keyed by alarm id, and turns
 * those that fall due into banners over the game. Scheduling or resuming hooks a check into the
 * frame's update; the check runs at most once a second, shows what is due, writes back what still
 * waits, and unhooks itself once it finds the store empty. A press on a banner records its
 * parameter and sends it to the scene receiver as a text message.
 */
#include "host/startup/sdk/native/desktop_notices.h"

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/base/log.h"
#include "engine/base/stored_settings.h"
#include "engine/base/wall_clock.h"
#include "engine/scene/frame.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "host/startup/sdk/native/native_side.h"

namespace Host {
namespace {

constexpr double kBannerSeconds = 8;
constexpr double kCheckSeconds = 1;

std::string& OpenedParamText() {
    static std::string param;
    return param;
}

// Missing, unreadable or non-object text counts as no notices, so callers can add to, remove from
// or walk the result without checking it.
Json Load() {
    const std::optional<Json> stored = Json::TryParse(StoredSettings::GetString(DesktopNotices::kStoredAs, "{}"));
    return stored && stored->IsObject() ? *stored : Json::Object();
}

void Store(const Json& notices) {
    StoredSettings::SetString(DesktopNotices::kStoredAs, notices.Dump());
    StoredSettings::Flush();
}

double& LastCheck() {
    static double last = -kCheckSeconds;
    return last;
}

// The holder owns the whole banner, so destroying it, on the press or after kBannerSeconds,
// removes everything at once. The handler captures the parameter by value because the notice it
// came from is gone by then.
void ShowBanner(const Json& notice) {
    const Ref<Node> holder = Node::Create("Local Notice");
    holder->MakePersistent();
    const Ref<Node> banner = Assets::Load<const Template>("boot/local_notice")->Instantiate(holder);
    const Ref<Node> frame = banner->At("notice");
    frame->At("title")->Get<Text>()->text = notice.GetString("title");
    frame->At("content")->Get<Text>()->text = notice.GetString("content");
    const std::string param = notice.GetString("param");
    frame->Get<Button>()->onClick.Add({holder, [holder, param] {
                                           Destroy(holder);
                                           DesktopNotices::Open(param);
                                       }});
    Destroy(holder, static_cast<float>(kBannerSeconds));
}

}  // namespace

void DesktopNotices::Schedule(int alarmId, int64_t delayMillis, const std::string& title, const std::string& content,
                              const std::string& param) {
    Json notices = Load();
    // The due time is stored as an absolute moment, so it stays right across a restart: at
    // 1,000,000 ms with a delay of 5,000 the entry holds 1,005,000.
    notices.Set(
        std::to_string(alarmId),
        {{"due", WallClock::UnixMillis() + delayMillis}, {"title", title}, {"content", content}, {"param", param}});
    Store(notices);
    Resume();
}

void DesktopNotices::Resume() {
    // Winds the throttle back, so that the next update checks at once instead of up to a second
    // later.
    LastCheck() = -kCheckSeconds;
    Frame::On(Frame::Stage::Update, &DesktopNotices::ShowDue);
}

void DesktopNotices::Cancel(int alarmId) {
    Json notices = Load();
    // The frame hook is left alone here; if this was the last notice, the next check finds the
    // store empty and unhooks itself.
    if (notices.Remove(std::to_string(alarmId))) Store(notices);
}

std::string DesktopNotices::OpenedParam() { return OpenedParamText(); }

Json DesktopNotices::Pending() { return Load(); }

void DesktopNotices::ShowDue() {
    if (RealTime::Seconds() - LastCheck() < kCheckSeconds) return;
    LastCheck() = RealTime::Seconds();
    const Json notices = Load();
    if (notices.Size() == 0) return Frame::Off(Frame::Stage::Update, &DesktopNotices::ShowDue);
    const int64_t now = WallClock::UnixMillis();
    Json waiting = Json::Object();
    bool fell = false;
    for (const auto& [id, notice] : notices.Members()) {
        // A notice whose due time equals the present moment already counts as due.
        if (notice.GetInt64("due") > now) {
            waiting.Set(id, notice);
            continue;
        }
        fell = true;
        ShowBanner(notice);
    }
    // Written only when something was shown, which spares a flush to the settings on each idle
    // check.
    if (fell) Store(waiting);
}

void DesktopNotices::Open(const std::string& param) {
    // Kept before the delivery, so OpenedParam already answers with it while the receiver handles
    // the message, and also when there is no receiver.
    OpenedParamText() = param;
    const std::string text = Json{{"cmd", "notification_param_update"}, {"param", param}}.Dump();
    if (!NativeSide::Deliver(Native::kFishReceiver, "OnJavaMessage", text))
        Log::Warning("No one receives the notice {0}", param);
}

}  // namespace Host
