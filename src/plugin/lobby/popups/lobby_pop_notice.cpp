/*
 * Builds a queue of keys, each naming a lobby popup or request, and works it off from the front.
 * Init empties and refills the queue from the player's state, so InitGameData has to run before it
 * for the hall's flags to count. Each ShowNotice call handles the head at most; the next key waits
 * for another call, such as the one Notice makes when it closes. The queue is static, while most
 * of the flags that keep a popup from repeating sit on the shared instance until Release resets
 * them.
 */
#include "plugin/lobby/popups/lobby_pop_notice.h"

#include "engine/base/log.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/player/certificate.h"
#include "plugin/core/player/me.h"
#include "plugin/core/res/res.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/lobby/signin/sign.h"
#include "plugin/messages/game_data_records.h"
#include "plugin/net/requests/pinball_requests.h"
#include "plugin/net/requests/sign_in_requests.h"
#include "plugin/tutorial/gifts/three_day_gift_model.h"

namespace Fish {
namespace {

constexpr int kHallGameId = 9999;
constexpr int kVerifyFirst = 30003;
constexpr int kLimitedMinor = 30004;
constexpr int kLimitedAdult = 30005;

void Add(const char* key) { LobbyPopNotice::pops.emplace_back(key); }

/// The player has played before.
bool Played() { return Me::exp != 0; }

}  // namespace

void LobbyPopNotice::Describe(Class<LobbyPopNotice>& c) {
    c.StaticProperty("inst", &inst)
        .Static("Init", &Init)
        .Static("ShowNotice", &ShowNotice)
        .StaticField("pops", &pops)
        .RuntimeField("isShowVipAddStr", &LobbyPopNotice::isShowVipAddStr)
        .RuntimeField("pushParam", &LobbyPopNotice::pushParam);
}

const std::shared_ptr<LobbyPopNotice>& LobbyPopNotice::inst() {
    static const auto notice = std::make_shared<LobbyPopNotice>();
    return notice;
}

void NoticeFlapData::Describe(Class<NoticeFlapData>& c) {
    c.StaticProperty("inst", &inst)
        .RuntimeField("isInitFlap", &NoticeFlapData::isInitFlap)
        .RuntimeField("needFlapFace", &NoticeFlapData::needFlapFace)
        .RuntimeField("noticeCount", &NoticeFlapData::noticeCount);
}

const std::shared_ptr<NoticeFlapData>& NoticeFlapData::inst() {
    static const auto data = std::make_shared<NoticeFlapData>();
    return data;
}

void LobbyPopNotice::Init() {
    Log::Info(" Init LobbyPopNotice");
    pops.clear();
    LobbyPopNotice& self = *inst();
    // Returning here leaves the flags further down untouched, so an Init after the limit is lifted
    // can still queue the gift and the sign-in.
    if (Certificate::loginLimitCode == kVerifyFirst) return Add("certification");
    if (Certificate::loginLimitCode == kLimitedMinor || Certificate::loginLimitCode == kLimitedAdult) {
        return Add("auth_limit");
    }
    // The pinball first, paid then free: each reply passes on to the next popup when no ball is there to play.
    Add("ballinko_heat_pro");
    Add("ballinko_heat");
    if (!self.isShowVipAddStr.empty()) MessageBox::Inst()->Show(self.isShowVipAddStr);
    if ((Played() && !Certificate::isCertification && isFirstFish) || Certificate::isShowLobbyFirst) {
        Add("certification");
    }
    if (isFirstFish && Played() && self.autoHallNotice) Add("notice");
    const ThreeDayGiftModel& gift = *ThreeDayGiftModel::inst();
    if (gift.canShow && Played() && !gift.isRewardGeted && !self.isThreeDayGiftPoped) {
        Add("3day_gift");
        // Marked when queued, not when shown, so a repeated Init in the same login does not add
        // the gift again. The sign-in below does the same with isPop.
        self.isThreeDayGiftPoped = true;
    }
    if (Sign::canSign && self.isPop && Played()) {
        Add("sign");
        self.isPop = false;
    }
    if (Me::monthMemCanCheckin && Played()) Add("member_reward");
    // Asking uses the offer up, so a true answer has to be queued right here.
    if (self.takeDoleOffer()) Add("dole");
    // Set after the certification test above, so a new player is not asked in this round. The next
    // Init then queues the certification, even if the player still has no experience.
    if (!Played() && !Certificate::isCertification) Certificate::isShowLobbyFirst = true;
    const NoticeFlapData& flap = *NoticeFlapData::inst();
    // Nothing is marked as shown yet; ShowFlapFace does that once the poster's assets have loaded.
    if (flap.FlapUserId != Me::userId && flap.needFlapFace && Played() && self.isFirstFlap) Add("flap_face");
}

void LobbyPopNotice::RemoveHead() {
    if (!pops.empty()) pops.erase(pops.begin());
}

void LobbyPopNotice::ShowNotice() {
    if (pops.empty() || holdingWindows > 0) return;
    // A copy, because RemoveHead destroys the string at the front of the queue.
    const std::string head = pops.front();
    if (head == "ballinko_heat_pro") {
        NetSender::SendBallInkoHeatProInfo(false);
        RemoveHead();
    } else if (head == "sign") {
        NetSender::SignInInfo();  // Its reply opens the calendar.
        RemoveHead();
    } else if (head == "ballinko_heat") {
        NetSender::SendBallInkoHeatInfo();
        RemoveHead();
    } else if (head == "certification") {
        RemoveHead();
        // Ends the request that Init made for a new player, so it does not queue the certification
        // at every later Init.
        Certificate::isShowLobbyFirst = false;
        EventCenter::Trigger(Events::EVT_CERTIFICATION_OPEN, 0);
    } else if (head == "auth_limit") {
        // Stays at the head: the tip comes back whenever a window of the series closes.
        UIPopup::Load("ui_certification", "auth_limit_tip1", false);
    } else if (head == "3day_gift") {
        RemoveHead();
        UIPopup::Load("ui_lobby", "3day_gift");
    } else if (head == "member_reward") {
        if (!Me::monthMemCanCheckin) return;
        RemoveHead();
        UIPopup::Load("ui_shop", "member_reward", false);
    } else if (head == "notice") {
        RemoveHead();
        UIPopup::Load("ui_lobby", "notice", false);
    } else if (head == "dole") {
        RemoveHead();
        UIPopup::Load("ui_dole", "dole_main", true);
    } else if (head == "flap_face") {
        ShowFlapFace();
    } else if (head == "game_personalize_push") {
        // Off the queue first, so that the next window's closing does not run the push again.
        RemoveHead();
        inst()->processNotificationParam(inst()->pushParam);
    }
}

void LobbyPopNotice::ShowFlapFace() {
    const NoticeFlapData& flap = *NoticeFlapData::inst();
    if (flap.FlapUserId == Me::userId || Game::playing || flap.noticeCount == 0) return;
    Res::SyncGroups(
        {}, {[](bool ok) {
            // The queue may have changed during the download, through a new Init or an earlier
            // callback of this kind. Without this second look at the head, RemoveHead could drop
            // some other key.
            if (!ok || pops.empty() || pops.front() != "flap_face") return;
            // Release resets isFirstFlap but not this id. The same player logging in again in this
            // run is therefore not shown the poster, while another player can be.
            NoticeFlapData::inst()->FlapUserId = Me::userId;
            inst()->isFirstFlap = false;
            RemoveHead();
            EventCenter::Trigger(Events::EVT_SHOW_ACTIVITY.name, {Value(), Value()});  // The scripts show the poster.
        }},
        {"activity"});
}

void LobbyPopNotice::InitGameData(const MsgGameData& record) {
    if (record.gameId != kHallGameId) return;
    // Once true, this stays true until Release, whatever later records say; autoHallNotice follows
    // the latest record.
    isFirstFish = isFirstFish || record.gdata.fishFirst != 0;
    inst()->autoHallNotice = record.gdata.autoHallNotice != 0;
}

void LobbyPopNotice::UpdateNotificationParam(const std::string& param) {
    // Stored before ShowNotice, which may run the push at once if the queue was empty. With "sign"
    // waiting, the push goes behind it and this call handles "sign". An empty parameter only
    // clears the old one.
    inst()->pushParam = param;
    if (param.empty()) return;
    Add("game_personalize_push");
    ShowNotice();
}

void LobbyPopNotice::Release() {
    // The queue is not emptied here; the next Init clears it before filling it.
    LobbyPopNotice& self = *inst();
    isFirstFish = false;
    self.isPop = true;
    self.isThreeDayGiftPoped = false;
    self.isFestivalCheckinCanPoped = true;
    self.autoHallNotice = false;
    self.isFirstFlap = true;
    self.isShowVipAddStr.clear();
}

}  // namespace Fish
