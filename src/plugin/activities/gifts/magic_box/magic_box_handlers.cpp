/*
 * Stores each magic box reply in AllMagicData and then raises the event that the button and the
 * window listen for. The record must be stored first, because the listeners read it from there and
 * get nothing with the event.
 */
#include "engine/base/log.h"
#include "plugin/activities/gifts/magic_box/all_magic_data.h"
#include "plugin/core/events/gift_events.h"
#include "plugin/core/message_keys.h"
#include "plugin/handlers/handler.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/gift_requests.h"

namespace Fish {
namespace {

void ChangeIsClickOpenBtn() { Handler::inst()->isClickOpenBtn = true; }

void OnMsgMagicQuestUpdate(std::shared_ptr<const MsgMagicBoxInfo> record) {
    AllMagicData::inst()->msgMagicBoxInfo = record;
    // A closed box raises both events, the finish before the redraw.
    if (!record->isOpen) EventCenter::Trigger(Events::MAGIC_FINISH);
    EventCenter::Trigger(Events::MAGIC_BASE_INFO);
    // Reading the flag also clears it, so one press asks for one prize list, and the state
    // requests of the countdown do not reopen the window.
    if (std::exchange(Handler::inst()->isClickOpenBtn, false)) NetSender::RequestMagicRewardList();
}

// A prize list before any state of the box is asked for again, with the state first.
void OnMsgMagicRewardInfoQuest(std::shared_ptr<const MsgMagicRewardList> record) {
    if (!AllMagicData::Exists()) {
        NetSender::RequestMagicInfo();
        NetSender::RequestMagicRewardList();
        return;
    }
    AllMagicData::inst()->msgMagicRewardList = record;
    EventCenter::Trigger(Events::MAGIC_REWARDS_LIST);
}

void OnMsgMagicSlotResultHandle(std::shared_ptr<const MsgMagicSlotResult> record) {
    // Without a state there is no draw count or position list to update, so the result is dropped.
    if (!AllMagicData::Exists()) return Log::Warning("A draw of the magic box came before its state");
    AllMagicData::inst()->msgMagicSlotResult = record;
    EventCenter::Trigger(Events::MAGIC_SLOT_RESULT);
}

}  // namespace

void InitMagicBoxHandlers() {
    EventCenter::Listen(Events::MAGIC_CLICK_OPEN, &ChangeIsClickOpenBtn);
    NetCenter::Listen(Messages::game_get_magicbox_info, OnMsgMagicQuestUpdate);
    NetCenter::Listen(Messages::game_get_magicbox_rewards, OnMsgMagicRewardInfoQuest);
    NetCenter::Listen(Messages::game_magicbox_slot, OnMsgMagicSlotResultHandle);
}

}  // namespace Fish
