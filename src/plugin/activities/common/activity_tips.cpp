/*
 * Shows explanatory bubbles for pressed icons and fills a few small activity widgets: a sizing
 * text, a rank and a share button. The pointer components send ACTIVITY_TIPS_SHOW and
 * ACTIVITY_TIPS_HIDE and know nothing of the bubbles, which listen while they are enabled. The
 * show event's values are read by position: place, title, description, auto-hide, then optionally
 * the icon's name and a flag to keep the bubble's depth. ActivityTips handles both the short and
 * the long form, while ActivityClickTips needs at least five values. Sender and readers must
 * therefore change together.
 */
#include "plugin/activities/common/activity_tips.h"

#include <algorithm>

#include "engine/base/settings.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/config/config.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/util/utils.h"
#include "plugin/lobby/share/share_mgr.h"
#include "plugin/net/requests/lobby_requests.h"
#include "plugin/net/requests/progress_requests.h"

namespace Fish {
namespace {

constexpr float kBubblePadding = 80;
constexpr float kTextPadding = 20;
constexpr const char* kSharePicture = "/kr3d/web/share/fish_share.jpg";

/// Keeps `value` in [low, high]; the upper bound wins when the range is empty.
float Clamp(float value, float low, float high) { return std::min(std::max(value, low), high); }

// A missing or nil value gives the fallback, which lets one reader serve both the four-value and
// the six-value form of the event.
template <class T>
T ArgAt(const ValueList& args, size_t index, T fallback = {}) {
    return index < args.size() && !args[index].IsNil() ? args[index].As<T>() : fallback;
}

}  // namespace

void ActivityTipsPointer::Describe(Class<ActivityTipsPointer>& c) {
    c.OptionalField("title", &ActivityTipsPointer::title)
        .OptionalField("desc", &ActivityTipsPointer::desc)
        .OptionalField("autoHide", &ActivityTipsPointer::autoHide);
}

void ActivityTipsPointer::OnPointerDown(const PointerEvent&) {
    EventCenter::Trigger(Events::ACTIVITY_TIPS_SHOW, GetNode()->WorldPosition(), title, desc, autoHide);
}

void ActivityTipsPointer::OnPointerUp(const PointerEvent&) {
    // Without autoHide the release is ignored, and the bubble stays until ActivityTips::OnUpdate
    // sees the next press.
    if (autoHide) EventCenter::Trigger(Events::ACTIVITY_TIPS_HIDE);
}

void ActivityMagicTipsPointer::Describe(Class<ActivityMagicTipsPointer>& c) {
    c.OptionalField("title", &ActivityMagicTipsPointer::title).OptionalField("desc", &ActivityMagicTipsPointer::desc);
}

void ActivityMagicTipsPointer::OnPointerDown(const PointerEvent&) {
    const Ref<Node> parent = GetNode()->Parent();
    // The fifth value identifies the icon by its parent's name, so icons whose parents share a
    // name count as the same one to ActivityClickTips. The sixth asks it to keep its own depth.
    EventCenter::Trigger(Events::ACTIVITY_TIPS_SHOW.name,
                         {engine::detail::GeometryToValue(GetNode()->WorldPosition()), Value(title), Value(desc),
                          Value(true), Value(parent ? parent->Name() : std::string()), Value(true)});
}

// Closes the plain bubble. ActivityClickTips ignores it, because the fourth value sent on the
// press was true.
void ActivityMagicTipsPointer::OnPointerUp(const PointerEvent&) { EventCenter::Trigger(Events::ACTIVITY_TIPS_HIDE); }

void ActivityTips::Describe(Class<ActivityTips>& c) {
    c.Field("bg", &ActivityTips::bg)
        .Field("title", &ActivityTips::title)
        .Field("desc", &ActivityTips::desc)
        .RuntimeField("autoHide", &ActivityTips::autoHide);
}

void ActivityTips::OnEnable() {
    // Listens by name with the raw value list, since the number of values differs between senders.
    // OnDisable must name the same object and method to undo this.
    EventCenter::Listen(Events::ACTIVITY_TIPS_SHOW.name, DynamicCallback{this, &ActivityTips::OnShow});
    EventCenter::Listen(Events::ACTIVITY_TIPS_HIDE, {this, &ActivityTips::OnHide});
}

void ActivityTips::OnDisable() {
    EventCenter::Ignore(Events::ACTIVITY_TIPS_SHOW.name, DynamicCallback{this, &ActivityTips::OnShow});
    EventCenter::Ignore(Events::ACTIVITY_TIPS_HIDE, {this, &ActivityTips::OnHide});
}

void ActivityTips::OnShow(const ValueList& args) {
    if (!bg) return;
    Vec3 where;
    if (!args.empty()) engine::detail::ReadGeometry(args[0], where);
    const Ref<Node> bubble = bg->GetNode();
    // Takes x and y from the icon but keeps the bubble's own z, so its depth does not change.
    bubble->SetWorldPosition({where.x, where.y, bubble->WorldPosition().z});
    if (title) title->text = ArgAt<std::string>(args, 1);
    if (desc) desc->text = ArgAt<std::string>(args, 2);
    autoHide = ArgAt<bool>(args, 3, true);
    // Measured after the text is set, since the height follows from it: a description 120 high
    // gives a bubble of 200.
    const float height = (desc ? desc->PreferredHeight() : 0) + kBubblePadding;
    bubble->SetSize({bubble->Size().x, height});
    const Vec2 size = bubble->Size();
    const Vec2 at = bubble->AnchoredPosition();
    // Keeps the bubble on the screen, and so has to come after the resize. Sideways half the width
    // is allowed for, upwards and downwards the full height. With half extents of 640 by 360, a
    // bubble of 400 by 200 stays within -440 to 440 and -160 to 160.
    bubble->SetAnchoredPosition({Clamp(at.x, size.x / 2 - Position::halfUIWidth, Position::halfUIWidth - size.x / 2),
                                 Clamp(at.y, size.y - Position::halfUIHeight, Position::halfUIHeight - size.y)});
    // An auto-hiding bubble appears now; the other kind is switched off here and switched on by
    // OnUpdate.
    bubble->SetActive(autoHide);
}

void ActivityTips::OnHide() {
    if (bg) bg->GetNode()->SetActive(false);
}

void ActivityTips::OnUpdate() {
    // The work below is for bubbles that close on a press. The auto-hiding ones are left to the
    // hide event.
    if (autoHide || !bg) return;
    const Ref<Node> bubble = bg->GetNode();
    if (!bubble->IsActiveSelf()) {
        bubble->SetActive(true);  // A frame late, so that the press that opened it does not close it.
        return;
    }
    if (Input::PointerWentDown()) {
        // Returns to the idle state; otherwise the next update would find the bubble inactive and
        // open it again.
        autoHide = true;
        bubble->SetActive(false);
    }
}

void ActivityClickTips::Describe(Class<ActivityClickTips>& c) {
    c.Field("view", &ActivityClickTips::view)
        .Field("title", &ActivityClickTips::title)
        .Field("desc", &ActivityClickTips::desc)
        .RuntimeField("lastClickObjName", &ActivityClickTips::lastClickObjName)
        .RuntimeField("isClickClose", &ActivityClickTips::isClickClose);
}

void ActivityClickTips::OnEnable() {
    EventCenter::Listen(Events::ACTIVITY_TIPS_SHOW.name, DynamicCallback{this, &ActivityClickTips::OnShow});
    EventCenter::Listen(Events::ACTIVITY_TIPS_HIDE, {this, &ActivityClickTips::OnHide});
}

void ActivityClickTips::OnDisable() {
    EventCenter::Ignore(Events::ACTIVITY_TIPS_SHOW.name, DynamicCallback{this, &ActivityClickTips::OnShow});
    EventCenter::Ignore(Events::ACTIVITY_TIPS_HIDE, {this, &ActivityClickTips::OnHide});
}

void ActivityClickTips::OnShow(const ValueList& args) {
    // The plain icons do not name themselves, so this bubble cannot remember them: it leaves them to the plain one.
    if (args.size() < 5) return;
    StartRoutine(ShowAtEndOfFrame(args));
}

// The values are taken by copy because the routine goes on after the event call has returned.
// Waiting for the end of the frame lets OnUpdate react to the same press first, so it does not
// close the view opened here.
Routine ActivityClickTips::ShowAtEndOfFrame(ValueList args) {
    co_await EndOfFrame();
    if (!view) co_return;
    const std::string name = ArgAt<std::string>(args, 4);
    // A second press on the same icon closes the view instead of opening it. Pressing "a" shows it
    // and stores "a"; pressing "a" again hides it and stores "-1", meaning none, so a third press
    // shows it again.
    if (name == lastClickObjName) {
        view->SetActive(false);
        lastClickObjName = "-1";
        co_return;
    }
    view->SetActive(true);
    lastClickObjName = name;
    Vec3 where;
    engine::detail::ReadGeometry(args[0], where);
    // With the flag set the view keeps its own z; without it the icon's z is used as well.
    if (ArgAt<bool>(args, 5)) where.z = view->WorldPosition().z;
    view->SetWorldPosition(where);
    if (title) title->text = ArgAt<std::string>(args, 1);
    if (desc) desc->text = ArgAt<std::string>(args, 2);
    isClickClose = ArgAt<bool>(args, 3);
}

void ActivityClickTips::OnHide() {
    // A view that closes on a press outlives the release of the icon; OnUpdate closes it instead.
    if (view && !isClickClose) view->SetActive(false);
}

void ActivityClickTips::OnUpdate() {
    if (view && isClickClose && Input::PointerWentDown()) view->SetActive(false);
}

void ActivityText::Describe(Class<ActivityText>& c) {
    c.Field("content", &ActivityText::content)
        .Field("desc", &ActivityText::desc)
        .Method("SetText", &ActivityText::SetText);
}

void ActivityText::SetText(const std::string& text) {
    if (!desc) return;
    desc->text = text;
    // Measured after the new text is in place: a text 100 high gives 120, which leaves 20 units to
    // spare.
    if (content) content->SetOffsets({0, 0}, {0, desc->PreferredHeight() + kTextPadding});
}

void ActivityRank::Describe(Class<ActivityRank>& c) {
    c.Field("imgMedal", &ActivityRank::imgMedal)
        .Field("txtRank", &ActivityRank::txtRank)
        .OptionalField("outRank", &ActivityRank::outRank)
        .Method("SetRank", &ActivityRank::SetRank);
}

void ActivityRank::SetRank(int rank) {
    // Ranks 1 to 3 show a medal, -1 means unranked and shows `outRank`, and anything else shows
    // its number. Rank 2 loads "common_medal_2" from index 1, and rank 7 shows the text "7".
    const bool medal = rank >= 1 && rank <= 3;
    if (imgMedal) {
        imgMedal->GetNode()->SetActive(medal);
        static constexpr const char* kMedals[] = {"common_medal_1", "common_medal_2", "common_medal_3"};
        // The array is indexed only for a medal rank, which keeps rank - 1 between 0 and 2.
        if (medal) imgMedal->sprite = Asset::LoadSprite("atlas_common", kMedals[rank - 1]);
    }
    if (txtRank) {
        txtRank->GetNode()->SetActive(rank != -1 && !medal);
        txtRank->text = std::to_string(rank);
    }
    if (outRank) outRank->SetActive(rank == -1);
}

void ActivityShare::Describe(Class<ActivityShare>& c) { c.Method("OnBtnShare", &ActivityShare::OnBtnShare); }

void ActivityShare::OnCreate() {
    // The configured picture wins; without one, the address is built from the first content host
    // and the default path.
    Utils::HttpImgPngToNative(
        Settings::GetString("activity.share_picture", Settings::GetString("fish_hosts.cdn1") + kSharePicture));
}

// The share itself is the phone's messaging app's, which a desktop does not have: the player is told so rather than
// left pressing a button that seems to do nothing.
void ActivityShare::OnBtnShare() {
    const std::vector<std::string>& from = ShareMgr::inst()->shareFrom;
    if (from.empty()) return;  // No source to send.
    // Only the first source is reported. With none, the method has already returned and the player
    // sees no message.
    NetSender::SendShareInfo(ShareMgr::kSharePage, from.front(), 0, 0, 0, 0);
    NetSender::ReportNotify(ShareMgr::kSharePage);
    MessageTip::Inst()->Show(Config::Str("string_activity_share_unavailable"));
}

void RegisterActivityTips() {
    Register<ActivityTipsPointer, ActivityMagicTipsPointer, ActivityTips, ActivityClickTips, ActivityText, ActivityRank,
             ActivityShare>();
}

}  // namespace Fish
