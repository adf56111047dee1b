// The lobby, the account, mail, tasks and sharing.

#include "plugin/net/requests/lobby_requests.h"

#include "engine/base/wall_clock.h"
#include "plugin/core/prelude.h"
#include "plugin/net/request_context.h"
#include "plugin/net/requests/mail_requests.h"
#include "plugin/net/requests/progress_requests.h"
#include "plugin/net/requests/sign_in_requests.h"

namespace Fish {
namespace {

// Used for listing, reading, receiving attachments and deleting everything. DeleteMail alone lets
// its caller name the mailbox.
constexpr int kPlayerMailbox = 1;
// Stands in the place of a message id, so DeleteMail with msgId 0 asks for the whole mailbox to be
// cleared, not for one mail.
constexpr int kAllMails = 0;

}  // namespace

// The message is built first and sent last because both parameters are optional, and each is added
// only when it applies.
void NetSender::QuickStart(int roomId) {
    auto request = WrapFishMsg("game", "quick_start");
    // Zero and negative ids leave the key out, so the server never sees a roomId of 0 from here.
    if (roomId > 0) request.SetParam("roomId", roomId);
    // When the flag is not set the key is absent, rather than sent as 0.
    if (RequestContext::inst.takeRoomUnlockFlag()) request.SetParam("isUnlockNewRoom", 1);
    Send(request);
}

void NetSender::GetMenuList() { SendHallMsg("menu_list", ""); }

void NetSender::GetGameConfig(const std::string& type) {
    SendFishMsg("game", "get_game_config", {{"config_type", type}});
}

void NetSender::GetPushNoticeInfo() { SendFishMsg("game", "personalize_push"); }

void NetSender::GetUserOnlineData() { SendFishMsg("game", "user_online_data"); }

void NetSender::ChangeHead(const std::string& purl) {
    SendHallMsg("user", "setPurl", {{"purl", purl}, {"isUpload", 0}});
}

void NetSender::ChangeSex(int sex) { SendHallMsg("user", "setSex", {{"sex", sex}}); }

void NetSender::FreeSetName() { SendHallMsg("user", "freeSetName"); }

void NetSender::UserSetName(const std::string& text) { SendHallMsg("user", "setName", {{"name", text}}); }

// Sends an empty list, which keeps the modules key in the message without naming a module.
// ReportNotify names exactly one.
void NetSender::UpdateNotify() { SendHallMsg("module_tip", "update", {{"modules", Json::Array()}}); }

void NetSender::ReportNotify(const std::string& name) {
    // Returns silently, so callers may report a name without checking first whether it is due.
    if (!RequestContext::inst.noticeNeedsReport(name)) return;
    SendHallMsg("module_tip", "report", {{"modules", Json::Array({name})}, {"time", WallClock::Now().second}});
}

void NetSender::RequestMailInfo() { SendFishMsg("message", "list", {{"typeid", kPlayerMailbox}}); }

void NetSender::ReadMailInfo(int msgId) {
    SendFishMsg("message", "read", {{"typeid", kPlayerMailbox}, {"msgid", msgId}});
}

void NetSender::ReceiveAttach(int msgId) {
    SendFishMsg("message", "receive", {{"typeid", kPlayerMailbox}, {"msgid", msgId}});
}

void NetSender::DeleteMail(int msgId, int typeId) {
    SendFishMsg("message", "del", {{"typeid", typeId}, {"msgid", msgId}});
}

// Sends typeid 1 and msgid 0. DeleteMail takes the message first and the mailbox second; both are
// ints, so swapping them would compile and delete something else.
void NetSender::DeleteAllMail() { DeleteMail(kAllMails, kPlayerMailbox); }

void NetSender::SignInInfo() { SendFishMsg("month_checkin_fish", "update_new"); }

// Shares its command with SignInInfo but goes out as a hall message, while SignInInfo goes out as
// a fish message.
void NetSender::Sign() { SendHallMsg("month_checkin_fish", "checkin_new"); }

void NetSender::CodeGift(const std::string& codeStr) { SendFishMsg("user", "fishExCode", {{"giftsId", codeStr}}); }

void NetSender::CertificationReward() { SendFishMsg("game", "certificationReward"); }

void NetSender::BindPhoneReward() { SendFishMsg("game", "bindPhoneReward"); }

void NetSender::SendLoginBenefit() { SendFishMsg("fish_benefits", "login"); }

void NetSender::RequestSubsidyLobby() { SendFishMsg("fish_benefits", "get"); }

void NetSender::SyncGuideStep(int missionId, int64_t chip, int64_t diamond) {
    // The balances sit one level down: mission 3 with 500 chips and 20 diamonds gives missionId 3
    // and an asset_info object holding chip 500 and diamond 20.
    SendFishMsg("game", "commit_user_guide_mission",
                {{"missionId", missionId}, {"asset_info", {{"chip", chip}, {"diamond", diamond}}}});
}

void NetSender::ForceGuideFinish(int64_t chip, int64_t diamond) {
    // Here chip and diamond lie at the top level, not inside asset_info as in SyncGuideStep.
    SendFishMsg("game", "new_user_guide_finish", {{"chip", chip}, {"diamond", diamond}});
}

void NetSender::SendGetAchievementInfo(int mainId, int subId, int active_sub_id) {
    SendFishMsg("game", "get_achievement_info_new",
                {{"main_id", mainId}, {"sub_id", subId}, {"active_sub_id", active_sub_id}});
}

void NetSender::SendGetAchievementReward(int64_t achievementId, int mainId) {
    SendFishMsg("game", "get_achievement_reward", {{"achievement_id", achievementId}, {"main_id", mainId}});
}

void NetSender::SendShareInfo(const std::string& tag, const std::string& from, int bossId, int entityId, int round,
                              int64_t gain) {
    // Kept for SendShareReward, which has no source parameter. There is one slot, so starting a
    // second share replaces the source of the first.
    RequestContext::inst.curShareFrom = from;
    SendFishMsg("get_share_info", "get_share_info",
                {{"page", tag},
                 {"shareType", 0},
                 {"isNewShare", 1},
                 {"bossId", bossId},
                 {"from", from},
                 {"entityId", entityId},
                 {"round", round},
                 {"gain", gain}});
}

void NetSender::SendShareReward(const std::string& tag) {
    // The page comes from the caller but the source from the context, so SendShareInfo has to run
    // before this for the two to describe the same share.
    SendFishMsg("get_share_info", "share_complete",
                {{"page", tag}, {"shareType", 0}, {"from", RequestContext::inst.curShareFrom}});
}

}  // namespace Fish
