/*
 * Runs the lobby screen: it fills the labels from the player's data, opens windows for the
 * buttons, and starts the greeting popups. OnEnable subscribes to change events and OnStart draws
 * the first values and sends the requests, after which each event redraws just its own part.
 * EVT_NOTICE_INIT leads to StartPopups, which either starts the popup series or plays the start
 * video first and lets EndStartVideo start it. The left menu has one switch, OnBtnMenu, which the
 * back key and presses outside the button reach through CloseMenu.
 */
#include "plugin/lobby/lobby/lobby_ui.h"

#include "engine/base/format.h"
#include "engine/base/stored_settings.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text/rich_text.h"
#include "plugin/activities/gifts/lucky_wheel/activity_lucky_wheel_model.h"
#include "plugin/battle/table/weapon.h"
#include "plugin/config/config.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/gift_events.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/events/sdk_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/hall.h"
#include "plugin/core/input/back_key.h"
#include "plugin/core/lobby_context.h"
#include "plugin/core/player/me.h"
#include "plugin/core/res/res.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/login/auth_limit.h"
#include "plugin/lobby/menu/lobby_menu.h"
#include "plugin/lobby/notices/game_red_dot.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/lobby/signin/sign.h"
#include "plugin/net/net_monitor.h"
#include "plugin/net/requests/arena_requests.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/net/requests/lobby_requests.h"
#include "plugin/net/requests/sign_in_requests.h"
#include "plugin/weapons/fire/logic.h"

namespace Fish {
namespace {

constexpr int kBalanceDigits = 9;
/// The cannon that opens the forge.
constexpr int kForgeWeapon = 2136;
constexpr float kForgeTipSeconds = 3;
// The start video's popup grows out of a tenth of its size, and shrinks back into it.
constexpr float kVideoSmall = 0.1f, kVideoDelay = 0.3f, kVideoGrowSeconds = 0.2f;
constexpr const char* kVideoFrames[] = {"mask", "anchor/side/img_bg"};

/// What of `name` the label can show on one line, its tags as letters: all of it where it fits at the smallest size
/// that the label shrinks to, else as much as fits followed by an ellipsis.
std::string FittingName(Text& label, const std::string& name) {
    // The preferred width is compared at full font size, so the label's width is scaled up by how
    // far the text may shrink. A label 200 wide with font size 30 and minimum 20 has room for 300:
    // a name measuring 290 stays whole, as it shrinks to about 193.
    const float room = label.GetNode()->Size().x * label.fontSize / label.minFontSize;
    label.text = EscapeRichText(name);
    // Each pass shows one character fewer than `kept`: a name of 10 characters is first tried with
    // 9 and an ellipsis. The last pass leaves the ellipsis alone, and an empty name skips the
    // loop.
    for (int kept = TextLength(name); kept > 0 && label.PreferredWidth() > room; --kept) {
        std::string shown = Substring(name, 0, kept - 1);
        while (!shown.empty() && shown.back() == ' ') shown.pop_back();
        // Escaping comes after the cut, so a cut cannot fall inside an escape sequence. Trailing
        // spaces are gone by then, which keeps the ellipsis against the last letter.
        label.text = EscapeRichText(shown) + "\u2026";
    }
    return label.text;
}

void ShowFrames(const Ref<Node>& popup, bool shown) {
    for (const char* frame : kVideoFrames)
        if (const Ref<Node> part = popup->Find(frame)) part->SetActive(shown);
}

void ShowPopups() {
    LobbyPopNotice::Init();
    LobbyPopNotice::ShowNotice();
}

// Once per video name and install.
/// The start video's popup while it plays.
Ref<Node>& StartVideo() {
    // Static, so the reference outlives any one LobbyUI, and a screen created later still finds
    // the video that is playing.
    static Ref<Node> popup;
    return popup;
}

bool StartVideoDue() {
    // The video's name is itself the settings key: a stored 1 stops that video, while a new name
    // reads 0 and plays. Players with no experience yet do not get it.
    return Sign::showStartVideo && StoredSettings::GetInt(Sign::showVideoName) == 0 && Me::exp != 0;
}

void EndStartVideo(const Ref<Node>& popup) {
    // The popup existed when the video began, so this covers one that is gone by its end. The
    // series must still start, since StartPopups left that to this function.
    if (!popup) return ShowPopups();
    RunAction(popup, GAction::Sequence(GAction::ScaleTo(kVideoGrowSeconds, kVideoSmall, kVideoSmall, 1),
                                       GAction::CallFunc({kNoOwner,
                                                          [] {
                                                              // Runs after the shrinking and before the popup
                                                              // removes itself. The video counts as seen only from
                                                              // here, so one cut short earlier is due again next
                                                              // time.
                                                              ShowPopups();
                                                              StoredSettings::SetInt(Sign::showVideoName, 1);
                                                              StoredSettings::Flush();
                                                          }}),
                                       GAction::RemoveSelf()));
}

}  // namespace

// The optional parts that are used below are tested for null first, while those added with Field
// are used without a test. Turning a Field into an OptionalField therefore calls for a test at
// each use.
void LobbyUI::Describe(Class<LobbyUI>& c) {
    c.Field("head", &LobbyUI::head)
        .Field("textName", &LobbyUI::textName)
        .Field("textVIP", &LobbyUI::textVIP)
        .Field("textGold", &LobbyUI::textGold)
        .Field("textConch", &LobbyUI::textConch)
        .Field("menu", &LobbyUI::menu)
        .OptionalField("menuButton", &LobbyUI::menuButton)
        .OptionalField("luckyWheelTitle", &LobbyUI::luckyWheelTitle)
        .OptionalField("forgeTip", &LobbyUI::forgeTip)
        .OptionalField("noticeMail", &LobbyUI::noticeMail)
        .OptionalField("noticeCheckIn", &LobbyUI::noticeCheckIn)
        .Field("noticeMenu", &LobbyUI::noticeMenu)
        .OptionalField("noticeActivity", &LobbyUI::noticeActivity)
        .RuntimeField("isShowMenu", &LobbyUI::isShowMenu)
        .StaticField("hasPrepareVideo", &hasPrepareVideo)
        .Method("OnBtnQuickStart", &LobbyUI::OnBtnQuickStart)
        .Method("OnBtnBack", &LobbyUI::OnBtnBack)
        .Method("OnBtnHead", &LobbyUI::OnBtnHead)
        .Method("OnBtnPack", &LobbyUI::OnBtnPack)
        .Method("OnBtnMedal", &LobbyUI::OnBtnMedal)
        .Method("OnBtnMemberWeek", &LobbyUI::OnBtnMemberWeek)
        .Method("OnBtnShare", &LobbyUI::OnBtnShare)
        .Method("OnBtnGun", &LobbyUI::OnBtnGun)
        .Method("OnBtnGold", &LobbyUI::OnBtnGold)
        .Method("OnBtnLuckyWheel", &LobbyUI::OnBtnLuckyWheel)
        .Method("OnBtnConch", &LobbyUI::OnBtnConch)
        .Method("OnBtnMenu", &LobbyUI::OnBtnMenu)
        .Method("OnBtnAuthentication", &LobbyUI::OnBtnAuthentication)
        .Static("GotoLogin", &GotoLogin);
}

void LobbyUI::OnEnable() {
    // Asked for on every enable, whereas the requests in OnStart go out once in the component's
    // life.
    NetSender::SendMsgMatchList();
    EventCenter::Listen(Events::EVT_USER_CHG_PURL, {this, &LobbyUI::ShowHead});
    EventCenter::Listen(Events::EVT_GOLD_INFO_CHG, {this, &LobbyUI::ShowGold});
    EventCenter::Listen(Events::EVT_CONCH_INFO_CHG, {this, &LobbyUI::ShowConch});
    EventCenter::Listen(Events::EVT_POPUP_MAIL_VIEW, {this, &LobbyUI::OpenMail});
    EventCenter::Listen(Events::MSG_LOGOUT, {this, &LobbyUI::OnLogout});
    EventCenter::Listen(Events::EVT_USER_CHG_NAME, {this, &LobbyUI::ShowName});
    EventCenter::Listen(Events::EVT_RECR_USER_INFO, {this, &LobbyUI::ShowVip});
    EventCenter::Listen(Events::EVT_LOBBY_MENU_LIST, {this, &LobbyUI::OnMenuList});
    EventCenter::Listen(Events::EVT_NOTICE_INIT, {this, &LobbyUI::StartPopups});
    EventCenter::Listen(Events::DEVICE_ORIENTATION, {this, &LobbyUI::PlaceMenu});
    EventCenter::Listen(Events::LUCKY_WHEEL_STATE_CHG, {this, &LobbyUI::OnEventLuckyWheelStateChange});
    // Orientation changes are not heard while the screen is disabled, so the menu is placed afresh
    // here.
    PlaceMenu();
}

// Mirrors OnEnable: each event added there needs its Ignore here with the same handler, or a
// disabled screen would go on being called.
void LobbyUI::OnDisable() {
    LobbyPopNotice::inst()->isShowVipAddStr.clear();
    EventCenter::Ignore(Events::EVT_USER_CHG_PURL, {this, &LobbyUI::ShowHead});
    EventCenter::Ignore(Events::EVT_GOLD_INFO_CHG, {this, &LobbyUI::ShowGold});
    EventCenter::Ignore(Events::EVT_CONCH_INFO_CHG, {this, &LobbyUI::ShowConch});
    EventCenter::Ignore(Events::EVT_POPUP_MAIL_VIEW, {this, &LobbyUI::OpenMail});
    EventCenter::Ignore(Events::MSG_LOGOUT, {this, &LobbyUI::OnLogout});
    EventCenter::Ignore(Events::EVT_USER_CHG_NAME, {this, &LobbyUI::ShowName});
    EventCenter::Ignore(Events::EVT_RECR_USER_INFO, {this, &LobbyUI::ShowVip});
    EventCenter::Ignore(Events::EVT_LOBBY_MENU_LIST, {this, &LobbyUI::OnMenuList});
    EventCenter::Ignore(Events::EVT_NOTICE_INIT, {this, &LobbyUI::StartPopups});
    EventCenter::Ignore(Events::DEVICE_ORIENTATION, {this, &LobbyUI::PlaceMenu});
    EventCenter::Ignore(Events::LUCKY_WHEEL_STATE_CHG, {this, &LobbyUI::OnEventLuckyWheelStateChange});
}

void LobbyUI::OpenMail() { UIPopup::Load("ui_lobby", "mail", false); }

void LobbyUI::OnStart() {
    // The labels are drawn directly because the events report only later changes.
    ShowName();
    ShowVip();
    ShowGold();
    ShowConch();
    NetSender::SendLoginBenefit();
    NoticeFlapData::inst()->isInitFlap = true;
    ShowHead();
    Weapon& weapon = *Weapon::Inst();
    // The tip shows while the forge cannon is equipped, or once on request through
    // isShowForgeGuide. The flag is cleared only when there is a tip to show, so a layout without
    // one leaves the request standing.
    if (forgeTip && (Me::weaponId == kForgeWeapon || weapon.isShowForgeGuide)) {
        weapon.isShowForgeGuide = false;
        // The tip is removed for good after 3 seconds, not hidden; a later showing needs a newly
        // created screen.
        RunAction(forgeTip->GetNode(),
                  GAction::Sequence(GAction::Show(), GAction::DelayTime(kForgeTipSeconds), GAction::RemoveSelf()));
    }
    NetSender::UpdateNotify();
    NetSender::GetMenuList();
    noticeMenu->SetDotName("lobby_menu");
    if (noticeActivity) noticeActivity->SetDotName("activity_fish");
    NetSender::SendFishMsg("game", "kr3d_prod_list");
    // The wheel's event may have come before this screen was listening, so its present state is
    // read once.
    OnEventLuckyWheelStateChange();
}

void LobbyUI::OnEventLuckyWheelStateChange() {
    if (luckyWheelTitle) luckyWheelTitle->SetActive(ActivityLuckyWheelModel::isActivityOpen);
}

// A start video that plays holds the series back until it ends.
void LobbyUI::OnFocus(bool focused) {
    // Coming back to the program starts the series again, unless the video is on.
    if (focused && !StartVideo()) ShowPopups();
}

void LobbyUI::ShowName() { textName->text = FittingName(*textName, Me::name); }
void LobbyUI::ShowVip() { textVIP->text = Format("{0}", Me::vipLevel); }
void LobbyUI::ShowGold() { textGold->text = Utils::MoneyFormat(HandlerPlayerProperty::inst()->gold, kBalanceDigits); }
void LobbyUI::ShowConch() {
    textConch->text = Utils::MoneyFormat(HandlerPlayerProperty::inst()->conch, kBalanceDigits);
}
void LobbyUI::ShowHead() { Utils::SetHeadSprite(Me::headUrl, head); }
void LobbyUI::OnMenuList() { menu->InitList(); }

// A start video that is due plays before the series of popups.
void LobbyUI::StartPopups() {
    // Each way out without a video, not due or its popup failing to load, still starts the series.
    if (!StartVideoDue()) return ShowPopups();
    const Ref<Node> popup = UIPopup::Load("ui_lobby", "play_movie_popup", false);
    if (!popup) return ShowPopups();
    popup->SetLocalScale({kVideoSmall, kVideoSmall, 1});
    // The frame parts stay hidden while the popup is tiny and appear after the 0.3 second delay,
    // just before it grows. With 0.2 seconds of growth it reaches full size after about 0.5
    // seconds.
    ShowFrames(popup, false);
    hasPrepareVideo = true;
    StartVideo() = popup;
    // The callback holds the popup and not this screen, so the end of the video does not depend on
    // the screen still existing.
    LobbyContext::Inst()->playStartVideo(popup, [popup] { EndStartVideo(popup); });
    RunAction(popup, GAction::Sequence(GAction::DelayTime(kVideoDelay),
                                       GAction::CallFunc({kNoOwner, [popup] { ShowFrames(popup, true); }}),
                                       GAction::ScaleTo(kVideoGrowSeconds, 1, 1, 1)));
}

void LobbyUI::OnLogout() {
    Me::ForceLogout();
    GotoLogin();
}

// Shifts the menu right by the space kept free at the screen's left edge, which can change when
// the device is turned.
void LobbyUI::PlaceMenu() { menu->GetNode()->SetAnchoredPosition({UI::leftSpace, 0}); }

void LobbyUI::OnBtnQuickStart() { Logic::EnterRoom(0, true); }

void LobbyUI::OnBtnBack() {
    // Leaving waits for the player's confirmation, but the resource cleaning on the next line does
    // not: it follows the Show call directly.
    MessageBox::Inst()->Show({kNoOwner, [] { GotoLogin(); }}, {}, Config::Str("您确定要退出捕鱼吗"));
    Res::CleanOldResource();
}

void LobbyUI::GotoLogin() {
    // The connection is closed before control goes back to the hall. Logging out and the confirmed
    // back button both leave this way.
    NetMonitor::Inst()->Close();
    LobbyContext::Inst()->exitPlugin();
}

void LobbyUI::OnBtnHead() { UIPopup::Load("ui_lobby", "user_info", false); }

void LobbyUI::OnBtnPack() {
    UIPopup::Load("ui_bag", "bag_main", false);
    NetSender::SendHallMsg("item", "list");
    BI::ReportBi(BIEvents::CLICK_LOBBY_UI_BAGGAGE);
}

void LobbyUI::OnBtnMedal() {
    UIPopup::Load("ui_huanqu_shop", "huanqu_shop", false);
    BI::ReportBi(BIEvents::CLICK_LOBBY_UI_MEDAL);
}

void LobbyUI::OnBtnMemberWeek() { UIPopup::Load("ui_lobby", "member_week", false); }
// Sharing goes through the phone's messaging app, which the desktop lacks: the button says so, as Help does where no
// support site can be opened.
void LobbyUI::OnBtnShare() { MessageBox::Inst()->Show(Config::Str("string_activity_share_unavailable")); }

void LobbyUI::OnBtnGun() {
    if (!Hall::is_new_cannon) {
        UIPopup::Load("ui_lobby", "gun", true);
        return;
    }
    // Both choices are character pointers; the conversion makes the event carry a std::string
    // instead.
    EventCenter::Trigger(Events::EVT_SHOW_EQUIPMENT, std::string(Config::crystalEnough() ? "forge" : "cannon"));
    Config::BiCanUP(BIEvents::CANNONUP_OPEN_MAIN_VIEW, "proj_reason", 0);
}

void LobbyUI::OnBtnGold() {
    LobbyContext::Inst()->showShop("gift", true);
    // Gold and conch report the same event and differ only in proj_state, 1 here and 2 for conch,
    // so the two values must stay distinct.
    BI::ReportBi(BIEvents::POP_SHOP_LOBBY, {{"proj_state", 1}});
}

void LobbyUI::OnBtnLuckyWheel() { LobbyContext::Inst()->showShop("chip", true); }

void LobbyUI::OnBtnConch() {
    LobbyContext::Inst()->showShop("conch", true);
    BI::ReportBi(BIEvents::POP_SHOP_LOBBY, {{"proj_state", 2}});
}

void LobbyUI::OnBtnMenu() {
    // The flag flips first, and everything after it follows the new value. The back key is
    // registered on opening and released on folding, so the two calls stay paired as long as the
    // menu changes only through here.
    isShowMenu = !isShowMenu;
    menu->ShowMenu(isShowMenu);
    if (isShowMenu) {
        // The dot on the button is hidden while the menu is open and returns to its default state
        // on folding.
        noticeMenu->SetDotVisible(false);
        BackKey::RegisterBackKey({this, &LobbyUI::CloseMenu});
    } else {
        noticeMenu->SetDotVisibleDefault();
        BackKey::DelBackKey({this, &LobbyUI::CloseMenu});
    }
    EventCenter::Trigger(Events::EVT_SHOW_LOBBY_LEFT_MENU, isShowMenu);
}

// The back key folds an open menu away, as its button does.
void LobbyUI::CloseMenu() {
    foldMenu_ = false;
    // The test makes a repeated call harmless: OnBtnMenu is a toggle and would open a folded menu
    // again.
    if (isShowMenu) OnBtnMenu();
}

// A press anywhere else folds the open menu, after what lay under the press, a button of the menu too, has had it.
void LobbyUI::OnUpdate() {
    if (!isShowMenu) {
        foldMenu_ = false;
        return;
    }
    if (Input::PointerWentDown()) {
        const Ref<Node> button = menuButton;
        // A press on the menu's own button is left to that button. Folding here as well would let
        // its click toggle the menu open again. Without a menuButton, every press counts as
        // outside.
        const bool onButton =
            button && button->LocalRect().Contains(Canvas::ScreenToLocal(button, Input::PointerPosition()));
        if (!onButton) foldMenu_ = true;
    } else if (foldMenu_ && !Input::PointerHeld()) {
        CloseMenu();
    }
}

// Asked for here, the check may also be put off: its close button stays. Opened by a limit, it stays until the player
// is verified.
void LobbyUI::OnBtnAuthentication() {
    const Ref<Node> window = UIPopup::Load("ui_login", "authentication", false);
    // The window may fail to load or may lack the component; in both cases the close button is
    // left alone.
    if (const Ref<Authentication> check = window ? window->Get<Authentication>() : nullptr)
        check->closeBtn->SetActive(true);
}

}  // namespace Fish
