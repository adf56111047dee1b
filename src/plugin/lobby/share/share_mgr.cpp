/*
 * Carries a share from the button to its reward. SendShareInfo asks the server what to share, the
 * platform's success event makes ShareMgr ask for the reward, and the reply refreshes the daily
 * quests and shows the gifts. The reply handlers are free functions and work without the manager,
 * whereas the platform events are heard from the first call of inst() on.
 */
#include "plugin/lobby/share/share_mgr.h"

#include "engine/scene/registry.h"
#include "plugin/core/events/sdk_events.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/messages/share_records.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/net/requests/progress_requests.h"

namespace Fish {
namespace {

// OnShareFailed looks this key up with at(), which throws if it is missing from shareEventType.
constexpr const char* kFriendInvite = "hyyq";
constexpr char kShareInfoReply[] = "get_share_info_get";
constexpr char kShareRewardReply[] = "get_share_info_share_complete_reward";

void OnMsgGetShareInfo() {}

// The daily quests count shares, so they are asked for again whether or not the reward came.
void OnMsgGetShareReward(const MsgGetShareReward& message) {
    NetSender::SendFishMsg("daily_quest", "update");
    // A reply may succeed and still carry no gifts; the reward window opens just for a list with
    // something in it.
    if (message.code == 0 && message.giftItems && !message.giftItems->empty()) {
        GameReward::Inst().ShowReward(*message.giftItems);
    }
}

}  // namespace

void ShareMgr::Describe(Class<ShareMgr>& c) {
    c.StaticProperty("inst", &inst)
        .RuntimeField("curShareFrom", &ShareMgr::curShareFrom)
        .RuntimeField("currentShareType", &ShareMgr::currentShareType)
        .RuntimeField("shareTime", &ShareMgr::shareTime);
}

const std::shared_ptr<ShareMgr>& ShareMgr::inst() {
    static const std::shared_ptr<ShareMgr> manager = [] {
        auto made = std::make_shared<ShareMgr>();
        // The listeners hold a raw pointer, which stays valid because the static shared pointer
        // below keeps the manager until the program ends. Both success events lead to the same
        // handler.
        EventCenter::Listen(Events::MSG_WECHAT_SHARE_SUCCESS, {made.get(), &ShareMgr::OnShareSuccess});
        EventCenter::Listen(Events::MSG_SHARE_SUCCESS_IOS, {made.get(), &ShareMgr::OnShareSuccess});
        EventCenter::Listen(Events::MSG_WECHAT_SHARE_FAILED, {made.get(), &ShareMgr::OnShareFailed});
        return made;
    }();
    return manager;
}

const std::map<std::string, int>& ShareMgr::shareEventType() {
    // The empty key has the value 0, which is also the initial currentShareType.
    static const std::map<std::string, int> types{{"", 0},     {"cj", 1},   {"hfs", 2},    {"hyyq", 3},
                                                  {"jjc", 4},  {"hdfx", 5}, {"hjlw", 6},   {"dtfx", 7},
                                                  {"fxzl", 8}, {"dns", 9},  {"dnsup", 10}, {"xns", 11}};
    return types;
}

void ShareMgr::SendShareInfo(const std::string& from, int bossId, int entityId, int round, int64_t gain) {
    curShareFrom = from;
    NetSender::SendShareInfo(kSharePage, from, bossId, entityId, round, gain);
}

void ShareMgr::OnShareSuccess() { NetSender::SendShareReward(kSharePage); }

void ShareMgr::OnShareFailed() {
    // With currentShareType at 3 ("hyyq") the player is asked to try again; a failure of another
    // type, such as 1, passes silently.
    if (currentShareType == shareEventType().at(kFriendInvite)) MessageBox::Inst()->Show("分享失败,请重试~");
}

void InitShareHandlers() {
    NetCenter::Listen(kShareInfoReply, OnMsgGetShareInfo);
    NetCenter::Listen(kShareRewardReply, OnMsgGetShareReward);
}

}  // namespace Fish
