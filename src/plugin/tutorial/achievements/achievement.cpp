/*
 * Takes the server's achievement replies into the shared Achievement model and passes them on as
 * events. An info reply replaces the model before its event goes out, so that listeners already
 * read the new lists. Reward and unlock replies leave the model's lists alone and travel in the
 * event itself.
 */
#include "plugin/tutorial/achievements/achievement.h"

#include <algorithm>

#include "plugin/core/events/tutorial_events.h"
#include "plugin/core/message_keys.h"
#include "plugin/net/net_center.h"

namespace Fish {
namespace {

void OnMsgGetAchievementInfo(const MsgAchievementInfo& record) {
    Achievement::inst()->SetInfo(record);
    EventCenter::Trigger(Events::EVT_SHOW_ACHIEVEMENT_MAIN);
}

void OnMsgGetAchievementReward(const MsgAchievementReward& record) {
    // A reply with a non-zero code ends here without an event. An accepted one without rewards
    // sends an empty list, which AchievementMain::OnRewardGot ignores.
    if (record.code != 0) return;
    const auto replacement = record.achieveDetail ? std::make_shared<Achievement::AchieveDetail>(*record.achieveDetail)
                                                  : std::shared_ptr<Achievement::AchieveDetail>();
    EventCenter::Trigger(Events::EVT_GET_ACHIEVEMENT_REWARD, record.rewards.value_or(GiftItems{}), replacement,
                         record.curAchievementId, record.addAchievementPoint);
}

void OnMsgGetAchievementUnlock(std::shared_ptr<MsgAchievementUnlock> record) {
    EventCenter::Trigger(Events::EVT_SHOW_ACHIEVEMENT_UNLOCK, std::move(record));
}

void OnMsgGetAchievementOpen() {
    Achievement::inst()->isShowAchievement = true;
    EventCenter::Trigger(Events::EVT_SHOW_ACHIEVEMENT_OPEN);
}

}  // namespace

int Achievement::GetAchieveMainDataIndex(int mainId) const {
    const auto found = std::ranges::find(achieveMains, mainId, &MsgAchievementInfo::AchieveMain::main_id);
    return found == achieveMains.end() ? kNoMain : static_cast<int>(found - achieveMains.begin());
}

// Points into achieveMains, so the result holds only until the next SetInfo replaces that list.
const MsgAchievementInfo::AchieveMain* Achievement::GetAchieveMainData(int mainId) const {
    const int index = GetAchieveMainDataIndex(mainId);
    return index < 0 ? nullptr : &achieveMains[index];
}

const std::vector<Achievement::AchieveDetail>& Achievement::ShownDetails() const {
    // An unknown sub_id gets this shared empty list, which as a static outlives the call that
    // returns a reference to it.
    static const std::vector<AchieveDetail> none;
    if (sub_id == 0) return mainAchieveDetails;
    const auto found = achieveDetailsDict.find(sub_id);
    return found == achieveDetailsDict.end() ? none : found->second;
}

void Achievement::SetInfo(const MsgAchievementInfo& record) {
    // A list missing from the reply becomes empty instead of keeping its old content. listType and
    // isSubUnfold are left as they are.
    achieveMains = record.achieveMains.value_or(std::vector<MsgAchievementInfo::AchieveMain>{});
    achieveSubs = record.achieveSubs.value_or(std::vector<MsgAchievementInfo::AchieveSub>{});
    mainAchieveDetails = record.mainAchieveDetails.value_or(std::vector<AchieveDetail>{});
    achieveDetailsDict = record.detailsDict.value_or(std::map<int, std::vector<AchieveDetail>>{});
    legend = record.legend;
    main_id = record.main_id;
    sub_id = record.sub_id;
    achievement_id = record.active_achievement_id;
    // AchievementMain compares this count to tell whether a reply has come since a claim.
    ++infoVersion;
}

void InitAchievementHandlers() {
    NetCenter::Listen(Messages::game_get_achievement_info_new, OnMsgGetAchievementInfo);
    NetCenter::Listen(Messages::game_get_achievement_reward, OnMsgGetAchievementReward);
    NetCenter::Listen(Messages::game_get_achievement_unlock, OnMsgGetAchievementUnlock);
    NetCenter::Listen(Messages::game_achievement_open, OnMsgGetAchievementOpen);
}

}  // namespace Fish
