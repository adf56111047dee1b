/*
 * Keeps the forced tutorial's current step in one shared manager and moves it on either from a
 * server message or locally, through the nextID of the current step's record. Scene nodes register
 * their steps through GuideGetInfo, which reads the config row and has the manager store it and
 * put a controller on the GuideRoot's holder. A step has to be registered before it is looked up,
 * since a failed lookup while the tutorial's table runs opens the end of the tutorial. ReportStep
 * sends the step to the server, whose reply reaches SetGuideStep through a message handler.
 */
#include "plugin/tutorial/guide/guide_manager.h"

#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/game_single_mode.h"
#include "plugin/config/config.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/messages/game_data_records.h"
#include "plugin/messages/task_records.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/progress_requests.h"
#include "plugin/tutorial/guide/guide_root.h"
#include "plugin/tutorial/guide/guide_steps.h"

namespace Fish {
namespace {

constexpr int kFishGameId = 28;

std::string ParentName(const Ref<Node>& node) { return node->Parent() ? node->Parent()->Name() : std::string(); }

void OnMsgGameData(const MsgGameData& record) { GuideManager::inst()->SetGameData(record); }

void OnMsgCommitGuideMission(const MsgGuideStep& record) {
    // Records for other users are passed over, so they cannot move this player's step.
    if (record.userId == Me::userId) GuideManager::inst()->SetGuideStep(record.next_mission_id);
}

}  // namespace

// The three enums are cast straight from the row's numbers, so their enumerator values must keep
// matching the config table. Flags count as set only when they are exactly 1, and roleSprite and
// maskType keep their defaults.
GuideInfo GuideInfo::From(const Config::ConfigGuideInfo& row, const Ref<Node>& node) {
    return {
        .guideID = row.guideId,
        .trans = node,
        .guideText = row.guideText,
        .startEvent = row.startEvent,
        .clickEvent = row.clickEvent,
        .showType = static_cast<ShowType>(row.showType),
        .clickType = static_cast<ClickType>(row.clickType),
        .isShowBG = row.isShowBG == 1,
        .isShowText = row.isShowText == 1,
        .nextID = row.nextId,
        .dialogDir = static_cast<DialogDir>(row.dialogDir),
        .delayTime = row.delayTime,
        .showFinger = row.showFinger == 1,
        .textBgSize = {300, 100},
    };
}

void GuideManager::Describe(Class<GuideManager>& c) {
    c.StaticProperty("inst", &inst)
        .RuntimeField("guideStepId", &GuideManager::guideStepId)
        .RuntimeField("isIgnoreCheckHand", &GuideManager::isIgnoreCheckHand)
        .RuntimeField("isShowSkipButton", &GuideManager::isShowSkipButton)
        .Method("IsSkipForceGuide", &GuideManager::IsSkipForceGuide)
        .Method("SetGuideStep", &GuideManager::SetGuideStep)
        .Method("CheckGuideStep", &GuideManager::CheckGuideStep)
        .Method("IsHaveGuideInfo", &GuideManager::IsHaveGuideInfo)
        .Method("ClearDict", &GuideManager::ClearDict);
}

const std::shared_ptr<GuideManager>& GuideManager::inst() {
    static const auto manager = std::make_shared<GuideManager>();
    return manager;
}

void GuideManager::SetGameData(const MsgGameData& record) {
    if (record.gameId != kFishGameId) return;
    const auto& data = record.gdata;
    // This stores the step without showing it. A value of 0 makes IsSkipForceGuide true.
    guideStepId = data.is_need_new_user_guide_v3;
    isShowSkipButton = data.is_user_guide_fast_forward;
    GameSingleMode::gold = data.new_user_guide_chip;
    GameSingleMode::diamond = data.new_user_guide_diamond;
}

// A reply that arrives after the tutorial's table has gone only moves the state: there is no step to show there.
void GuideManager::SetGuideStep(int stepId) {
    guideStepId = stepId;
    if (!Game::isSingleMode) return;
    if (stepId != 0)
        CheckGuideStep("SetGuideStep");
    else
        OpenGuideEnd();
}

void GuideManager::CheckGuideStep(const std::string&) {
    // Without a GuideRoot nothing is shown, but guideStepId keeps its value.
    if (const Ref<GuideRoot> root = GuideRoot::Instance()) root->SetDataById(guideStepId);
}

// A miss has a side effect, as it opens the end while the tutorial's table runs, so use
// IsHaveGuideInfo for a mere test. The map does not move its entries on insertion, so the pointer
// holds until ClearDict.
const GuideInfo* GuideManager::GetGuideInfo(int stepId) {
    if (const auto found = guideInfoDict.find(stepId); found != guideInfoDict.end()) return &found->second;
    if (stepId == 0) Log::Warning("没有这个教程 - {0}", stepId);
    if (Game::isSingleMode) OpenGuideEnd();
    return nullptr;
}

void GuideManager::AddGuideInfoDict(int stepId, const Config::ConfigGuideInfo& row, const Ref<Node>& node) {
    // The first node to register a step keeps it; a second one is logged and dropped.
    if (IsHaveGuideInfo(stepId)) {
        Log::Error("{0}的guideID-{1}重复,物体位于{2}", node->Name(), stepId, ParentName(node));
        return;
    }
    const GuideInfo& info = guideInfoDict.emplace(stepId, GuideInfo::From(row, node)).first->second;
    if (const Ref<GuideRoot> root = GuideRoot::Instance()) CreateStepController(root->scriptObj, stepId, info);
}

void GuideManager::CreateStepController(const Ref<Node>& holder, int stepId, const GuideInfo& info) {
    if (!holder) return;
    if (const Ref<GuideStepBase> step = AddStepController(holder, stepId)) step->Init(info);
}

// Changes the step on the client alone and sends nothing to the server. If the record of step
// 50010 has nextID 50011, guideStepId becomes 50011 and that step is shown.
bool GuideManager::AdvanceLocally() {
    const GuideInfo* info = GetGuideInfo(guideStepId);
    if (!info) return false;
    guideStepId = info->nextID;
    CheckGuideStep("AdvanceLocally");
    return true;
}

// Sends the step but leaves guideStepId as it is; the id changes when the reply arrives.
void GuideManager::ReportStep() const {
    const auto& shown = HandlerPlayerProperty::inst();
    NetSender::SyncGuideStep(guideStepId, shown->gold, shown->diamond);
}

// The id is read at the time of the call, so reporting before or after AdvanceLocally files the
// event under different steps.
void GuideManager::Report(int eventId) const { BI::ReportBi(eventId, {{"guideStepId", guideStepId}}); }

void GuideGetInfo::Describe(Class<GuideGetInfo>& c) {
    c.Field("guideID", &GuideGetInfo::guideID)
        .Field("setActive", &GuideGetInfo::setActive)
        .Method("Init", &GuideGetInfo::Init);
}

// Init and OnStart both lead here. A step that is already registered returns at once, and the
// node's active state is then left alone.
void GuideGetInfo::SetGuideInfo() {
    const auto& manager = GuideManager::inst();
    if (manager->IsHaveGuideInfo(guideID)) return;
    if (guideID == 0) {
        Log::Error("{0}的guideId为0,请在面板上赋值，物体位于{1}", GetNode()->Name(), ParentName(GetNode()));
        return;
    }
    // An id without a config row is not registered, yet the node still takes its setActive state
    // below.
    if (const auto row = Config::GetConfigGuideInfo(guideID)) manager->AddGuideInfoDict(guideID, *row, GetNode());
    GetNode()->SetActive(setActive);
}

void OpenGuideEnd() { UIPopup::Load("ui_guide", "force_guide_end", false); }

void InitGuideHandlers() {
    NetCenter::Listen(Messages::game_data, OnMsgGameData);
    NetCenter::Listen(Messages::game_commit_user_guide_mission, OnMsgCommitGuideMission);
}

}  // namespace Fish
