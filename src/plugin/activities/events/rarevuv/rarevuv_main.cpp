/*
 * Runs the corsair map: it builds the cells from the shared GameRarevuvData, moves the boat and
 * shows what an arrival brings. A press on the move button sends a request and the reply comes
 * back as an event; the compass then spins to the direction, unless the move is a teleport, and a
 * routine sails the boat. DealNodeAction ends the move by acting on the cell reached.
 * moveInFlight_ stays up from the request to that point and keeps a second request out. Reward
 * panels credit their entries while they fill in, so showing one also changes what the player
 * owns.
 */
#include "plugin/activities/events/rarevuv/rarevuv_main.h"

#include <cmath>
#include <numbers>

#include "engine/base/format.h"
#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/config/config.h"
#include "plugin/config/item_rows.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/event_center.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/requests/corsair_requests.h"

namespace Fish {
namespace {

constexpr char kAtlas[] = "atlas_game_rarevuv";
constexpr Vec2 kButtonBelow{0, -80}, kButtonBeside{140, 0};
// Cells count from 0, so with 35 of them the last row runs from 28 to 34.
constexpr int kFirstCellOfLastRow = 28;
constexpr float kRewardY = -12;

GameRarevuvData& Data() { return GameRarevuvData::inst(); }

// A null node gives a null button, so a caller can pass in a lookup that found nothing and test
// just the result.
Ref<Button> ButtonOf(const Ref<Node>& node) { return node ? node->Get<Button>() : nullptr; }

/// Runs an action on the node and waits for its last step. An action's first step counts no time, so a wait of its
/// duration would end before it has taken the boat all the way, and the step left over would push on afterwards.
Wait Run(const Ref<Node>& node, ActionPtr action) {
    // The action has to be started first: the next statement moves it into the wait, which then
    // asks it whether it is done.
    RunAction(node, action);
    return Until([action = std::move(action)] { return action->IsDone(); });
}

}  // namespace

// The compass.

void RarevuvCompass::Describe(Class<RarevuvCompass>& c) {
    c.Field("needleTran", &RarevuvCompass::needleTran)
        .OptionalField("rarevuvMain", &RarevuvCompass::rarevuvMain)
        .OptionalField("rotateNumber", &RarevuvCompass::rotateNumber)
        .OptionalField("rotateTime", &RarevuvCompass::rotateTime)
        .OptionalField("interiaAngle", &RarevuvCompass::interiaAngle)
        .RuntimeField("dstAngle", &RarevuvCompass::dstAngle)
        .RuntimeField("isRotate", &RarevuvCompass::isRotate)
        .RuntimeField("timer", &RarevuvCompass::timer);
}

// Left, (-1, 0), gives atan2(1, 0), which is 90 degrees. Right, (1, 0), gives -90, which the last
// line turns into 270.
float RarevuvCompass::AngleOf(Vec2 dir) {
    // The up axis turned by a counter-clockwise angle a points at (-sin a, cos a).
    const float degrees = static_cast<float>(std::atan2(-dir.x, dir.y) * 180 / std::numbers::pi);
    return degrees < 0 ? degrees + 360 : degrees;
}

void RarevuvCompass::Init(Vec2 dir) {
    // The target holds the overshoot too. For a move to the right it is 270 + 1090 = 1360; the
    // settle then swings back ten degrees to 1350, which is 270 after three full turns.
    dstAngle = {0, 0, AngleOf(dir) + kExtraTurn};
    // The timed spin counts its angle from 0, so a needle left at the last move's direction has to
    // go back there first.
    needleTran->SetLocalEuler({0, 0, 0});
    StartRotate();
}

void RarevuvCompass::StartRotate() {
    // While this is false OnFixedUpdate leaves the needle alone. Were it still true from an
    // earlier spin, the wobble and the spin would both set the angle.
    isRotate = false;
    timer = 0;
    StopAllActions(needleTran);
    // The two swings cancel out, so the needle is back at 0 when the last step hands it to
    // OnFixedUpdate.
    RunAction(needleTran, GAction::Sequence(GAction::RotateBy(0.3f, -15)->Ease(EaseType::QuadOut),
                                            GAction::CallFunc({this, [] { Audio::PlayEffect("rarevuv_xuanzhuan"); }}),
                                            GAction::RotateBy(0.2f, 15)->Ease(EaseType::QuadIn),
                                            GAction::CallFunc({this, [this] { isRotate = true; }})));
}

// At t = 0.5 the needle has already covered three quarters of the way, 1020 of 1360 degrees, and
// its speed falls to nothing at t = 1, where the settle takes over.
float RarevuvCompass::CalcAngleSlerp(float t) const {
    const float e = 1 - (t - 1) * (t - 1);
    return dstAngle.z * e;
}

void RarevuvCompass::OnFixedUpdate() {
    if (!isRotate) return;
    timer += FrameClock::kFixedStep;
    if (timer <= kSpinSeconds) {
        needleTran->SetLocalEuler({0, 0, CalcAngleSlerp(timer / kSpinSeconds)});
        return;
    }
    // A fixed step rarely falls on the very end of the spin, so the target is set outright. The
    // settle turns by relative amounts and would carry a leftover error into the final direction.
    needleTran->SetLocalEuler({0, 0, dstAngle.z});
    isRotate = false;
    timer = 0;
    OnFinishRotateEffect();
}

// The swings of -15, 7.5 and -2.5 add up to -10, the overshoot held in kExtraTurn, so a change to
// one needs a change to the other. The needle then rests for a second before the boat sails.
void RarevuvCompass::OnFinishRotateEffect() {
    RunAction(needleTran, GAction::Sequence(GAction::RotateBy(0.35f, -15)->Ease(EaseType::QuadInOut),
                                            GAction::RotateBy(0.25f, 7.5f)->Ease(EaseType::QuadInOut),
                                            GAction::RotateBy(0.15f, -2.5f)->Ease(EaseType::QuadOut),
                                            GAction::DelayTime(1), GAction::CallFunc({this, &RarevuvCompass::Finish})));
}

void RarevuvCompass::Finish() {
    // The move runs as a routine of the map, not of the compass, so switching this node off next
    // does not cut it short.
    if (rarevuvMain) rarevuvMain->OnFinishCompass();
    GetNode()->SetActive(false);
}

// The reward panel.

void RarevuvReward::Describe(Class<RarevuvReward>& c) {
    c.Field("item1", &RarevuvReward::item1)
        .Field("item2", &RarevuvReward::item2)
        .Field("item3", &RarevuvReward::item3)
        .Field("smallReward", &RarevuvReward::smallReward)
        .Field("bigReward", &RarevuvReward::bigReward)
        .Field("closeBtn", &RarevuvReward::closeBtn)
        .Method("OnClickClose", &RarevuvReward::OnClickClose);
}

// An item with no picture to show gets the coin picture and an empty count, so its number is not
// read as an amount of coins.
void RarevuvReward::GetRewardIcon(const MsgCommonItem& item, const Ref<Image>& icon, const Ref<Text>& text) {
    const std::string count = "x" + Utils::GetGainNumberString(item.itemCount);
    std::shared_ptr<Sprite> sprite;
    bool known = true;
    switch (item.itemId) {
        case 101: sprite = Asset::LoadSprite(kAtlas, "haidao_coin"); break;
        case 102: sprite = Asset::LoadSprite("atlas_icon", "icon_diamond4"); break;
        case 103: sprite = Asset::LoadSprite("atlas_icon", "icon_medal"); break;
        case 3104: sprite = Asset::LoadSprite("atlas_icon", "icon_fury_none"); break;
        case 3559: sprite = Asset::LoadSprite(kAtlas, "haidao_icon_zhinanzhen_l@2x"); break;
        default:
            if (const auto row = Config::GetItem(item.itemId)) {
                sprite = Asset::LoadSprite("atlas_icon", row->icon);
            } else {
                known = false;
            }
    }
    // This covers a picture that did not load as well as an id without a config row.
    if (!sprite) known = false;
    if (icon) icon->sprite = sprite ? sprite : Asset::LoadSprite(kAtlas, "haidao_coin");
    if (text) text->text = known ? count : "";
}

void RarevuvReward::Fill(const Ref<Node>& entry, const MsgCommonItem& item) {
    const Ref<Node> icon = entry->Find("icon");
    const Ref<Node> num = entry->Find("num");
    GetRewardIcon(item, icon ? icon->Get<Image>() : nullptr, num ? num->Get<Text>() : nullptr);
    // The credit is given here, so filling an entry twice for the same item would credit it twice.
    HandlerPlayerProperty::inst()->AddItem(item.itemId, static_cast<int>(item.itemCount));
}

// The layout is widened step by step: one entry sits at the centre, two at -113 and 113, three at
// -155, 0 and 180. Each later block moves the entries already placed and fills just the new one,
// which keeps each credit to one. Entries after the third are neither shown nor credited, and an
// empty list leaves the panel with its art alone.
void RarevuvReward::InitItem(const std::vector<MsgCommonItem>& items) {
    Audio::PlayEffect("reward");
    if (!items.empty()) {
        item1->SetAnchoredPosition({0, kRewardY});
        if (items[0].itemId != 101) {
            if (const Ref<Node> icon = item1->Find("icon")) {
                if (const Ref<Image> image = icon->Get<Image>(); image && image->sprite) image->SetNativeSize();
            }
        }
        Fill(item1, items[0]);
        item2->SetActive(false);
        item3->SetActive(false);
    } else {
        item1->SetActive(false);
        item2->SetActive(false);
        item3->SetActive(false);
    }
    if (items.size() >= 2) {
        item2->SetActive(true);
        item1->SetAnchoredPosition({-113, kRewardY});
        item2->SetAnchoredPosition({113, kRewardY});
        Fill(item2, items[1]);
    }
    if (items.size() >= 3) {
        item3->SetActive(true);
        item1->SetAnchoredPosition({-155, kRewardY});
        item2->SetAnchoredPosition({0, kRewardY});
        item3->SetAnchoredPosition({180, kRewardY});
        Fill(item3, items[2]);
    }
    // The art follows the cell the boat is on, not the items. GetReward therefore sets it by hand
    // for the grand total, which can open after the position has changed.
    const bool big = data->pos == RarevuvMain::kDestinationCell;
    bigReward->SetActive(big);
    smallReward->SetActive(!big);
}

void RarevuvReward::OnClickClose() {
    Audio::PlayEffect("window_hide");
    Destroy(GetNode());
}

// The map.

void RarevuvMain::Describe(Class<RarevuvMain>& c) {
    c.Field("rarevuvCompass", &RarevuvMain::rarevuvCompass)
        .Field("mapNodesGo", &RarevuvMain::mapNodesGo)
        .Field("boat", &RarevuvMain::boat)
        .Field("boatImage", &RarevuvMain::boatImage)
        .Field("moveBtn", &RarevuvMain::moveBtn)
        .Field("boatSprite", &RarevuvMain::boatSprite)
        .Field("counterText", &RarevuvMain::counterText)
        .Field("gainText", &RarevuvMain::gainText)
        .Field("dailyRewardSlider", &RarevuvMain::dailyRewardSlider)
        .Field("dailyRewardtext", &RarevuvMain::dailyRewardtext)
        .Field("levelSprites", &RarevuvMain::levelSprites)
        .Field("levelImage", &RarevuvMain::levelImage)
        .Method("OnClickMove", &RarevuvMain::OnClickMove)
        .Method("DealTransmitPos", &RarevuvMain::DealTransmitPos)
        .Method("OnClickRule", &RarevuvMain::OnClickRule)
        .Method("OnClickLevel", &RarevuvMain::OnClickLevel)
        .Method("OnClickDaily", &RarevuvMain::OnClickDaily)
        .Method("OnClickClose", &RarevuvMain::OnClickClose);
}

void RarevuvMain::OnCreate() {
    mapNodes.clear();
    // A node's place in this list is the cell number that CellItem and CellPosition look up, so
    // mapNodesGo has to be in cell order. The name of the node just fills in code.
    for (const Ref<Node>& node : mapNodesGo) mapNodes.push_back({node, ParseInt(node->Name()), 0});
    // A wrong count is logged and the map still opens, since the lookups check their range against
    // the real size.
    if (mapNodes.size() != GameRarevuvData::kCells) {
        Log::Warning("The corsair map's template has {0} cells", mapNodes.size());
    }
    // Finish reports through this link; without it the needle would stop and the boat would not
    // sail.
    rarevuvCompass->rarevuvMain = this;
    rarevuvCompass->GetNode()->SetActive(false);
    NetSender::RarevuvUpdateMap();
    // These two fill the labels from the data already at hand, without waiting for the map's
    // reply.
    RefreshCounter();
    OnEventDailyReward();
    EventCenter::Trigger(Events::SPECIAL_GAME_MUSIC_BGN, std::string(kMusic));
}

void RarevuvMain::OnEnable() {
    EventCenter::Listen(Events::EVT_RAREVUV_UPDATE_MAP, {this, &RarevuvMain::OnEventUpdateMap});
    EventCenter::Listen(Events::EVT_RAREVUV_MOVE, {this, &RarevuvMain::OnEventMove});
    EventCenter::Listen(Events::EVT_RAREVUV_MOVE_REFUSED, {this, &RarevuvMain::OnEventMoveRefused});
    EventCenter::Listen(Events::EVT_RAREVUV_NOTIFY_DAILY_REWARD, {this, &RarevuvMain::OnEventDailyReward});
    EventCenter::Listen(Events::EVT_RAREVUV_ITEM_CHANGE, {this, &RarevuvMain::RefreshCounter});
    EventCenter::Listen(Events::EVT_ITEM_INFO_CHG, {this, &RarevuvMain::RefreshCounter});
}

// Takes back each pair of event and handler that OnEnable registered, so a listener added there
// needs its line here as well.
void RarevuvMain::OnDisable() {
    EventCenter::Ignore(Events::EVT_RAREVUV_UPDATE_MAP, {this, &RarevuvMain::OnEventUpdateMap});
    EventCenter::Ignore(Events::EVT_RAREVUV_MOVE, {this, &RarevuvMain::OnEventMove});
    EventCenter::Ignore(Events::EVT_RAREVUV_MOVE_REFUSED, {this, &RarevuvMain::OnEventMoveRefused});
    EventCenter::Ignore(Events::EVT_RAREVUV_NOTIFY_DAILY_REWARD, {this, &RarevuvMain::OnEventDailyReward});
    EventCenter::Ignore(Events::EVT_RAREVUV_ITEM_CHANGE, {this, &RarevuvMain::RefreshCounter});
    EventCenter::Ignore(Events::EVT_ITEM_INFO_CHG, {this, &RarevuvMain::RefreshCounter});
}

void RarevuvMain::OnUpdate() {
    float& left = Data().dailyRewardLeftSeconds;
    // The countdown stops at the first value below zero, so it can end slightly negative: 0.01
    // left and a frame of 0.016 give -0.006.
    if (left >= 0) left -= FrameClock::Delta();
}

void RarevuvMain::RefreshCounter() {
    counterText->text = std::to_string(HandlerPlayerProperty::inst()->GetItemCount(Data().itemId));
}

// Gives null for a number outside the map and for a cell without an item, and the callers then do
// nothing.
Ref<Node> RarevuvMain::CellItem(int cell) const {
    if (cell < 0 || cell >= static_cast<int>(mapNodes.size())) return nullptr;
    const Ref<Node>& node = mapNodes[cell].tran;
    return node && node->ChildCount() > 0 ? node->Child(0) : nullptr;
}

// An unknown cell gives the boat's own place, so a move to it stays put and still runs to its end.
// The result is a local position that is set on the boat as it is, so the boat and the cells must
// share one coordinate space.
Vec3 RarevuvMain::CellPosition(int cell) const {
    if (cell < 0 || cell >= static_cast<int>(mapNodes.size())) {
        Log::Warning("The corsair map has no cell {0}", cell);
        return boat->LocalPosition();
    }
    return mapNodes[cell].tran->LocalPosition();
}

// Windows opened through here share the opening sound. The fight and the reward panel are loaded
// directly, and the reward panel plays its own.
Ref<Node> RarevuvMain::Place(const char* prefab) {
    Audio::PlayEffect("window_show");
    return Asset::LoadPrefab(GetNode(), kBundle, prefab);
}

void RarevuvMain::InitMap() {
    for (size_t i = 0; i < mapNodes.size(); ++i) {
        mapNode& cell = mapNodes[i];
        if (cell.tran->ChildCount() > 0) {
            const Ref<Node> old = cell.tran->Child(0);
            // The old item is detached before it is destroyed, so Child(0), which CellItem reads,
            // is the new one even if the old node lives on for a while.
            old->SetParent({});
            Destroy(old);
        }
        cell.item = Data().CellCode(static_cast<int>(i));
        const std::string prefab = GameRarevuvData::CellTemplate(cell.item);
        if (!prefab.empty()) Asset::LoadPrefab(cell.tran, kBundle, prefab);
    }
}

void RarevuvMain::OnEventUpdateMap() {
    GameRarevuvData& data = Data();
    InitMap();
    boat->SetLocalPosition(CellPosition(data.pos));
    // A fight that is not over opens again when a map arrives with the boat still on the pirate's
    // cell.
    if (data.CellCode(data.pos) == GameRarevuvData::kPirate && !data.isOver) OpenHuntingGame();
    if (const auto index = data.MissionIndex(); index && *index < static_cast<int>(levelSprites.size())) {
        levelImage->sprite = levelSprites[*index];
    }
    gainText->text = Utils::GetGainNumberString(data.totalGain);
    // This has to follow InitMap, which has just replaced the items; an item shrunk before that
    // would come back at full size.
    HideMapItem(data.pos);
    DealButtonPos();
    // A map that comes while no move is on its way ends whatever waited.
    if (!moveInFlight_) ShowMoveButton(true);
}

void RarevuvMain::OpenHuntingGame() { Asset::LoadPrefab(GetNode(), kBundle, "hunting_game"); }

// The item is shrunk over one second and kept, so that ShowMapItem can grow it again once the boat
// leaves.
void RarevuvMain::HideMapItem(int cell) {
    if (const Ref<Node> item = CellItem(cell)) RunAction(item, GAction::ScaleTo(1, 0, 0, 1));
}

void RarevuvMain::ShowMapItem(int cell) {
    if (const Ref<Node> item = CellItem(cell)) RunAction(item, GAction::ScaleTo(1, 1, 1, 1));
}

// Cell 27 puts the button 80 below, cell 28 puts it 140 to the side.
void RarevuvMain::DealButtonPos() {
    const Vec2 at = Data().pos < kFirstCellOfLastRow ? kButtonBelow : kButtonBeside;
    moveBtn->SetLocalPosition({at.x, at.y, 0});
}

void RarevuvMain::ShowMoveButton(bool shown) { moveBtn->SetActive(shown); }

void RarevuvMain::OnClickMove() {
    const GameRarevuvData& data = Data();
    if (moveInFlight_) return;
    // Leaving a teleport cell needs no item, so a player who has run out is still carried on from
    // there.
    const bool teleport = data.CellCode(data.pos) == GameRarevuvData::kTeleport;
    if (HandlerPlayerProperty::inst()->GetItemCount(data.itemId) < 1 && !teleport) {
        const Ref<Node> message = Place("rarevuv_message_lessitem");
        if (const Ref<Button> stay = ButtonOf(message->FindDescendant("stay"))) {
            stay->onClick.Add({message, [message] {
                                   Audio::PlayEffect("window_hide");
                                   Destroy(message);
                               }});
        }
        if (const Ref<Button> leave = ButtonOf(message->FindDescendant("leave"))) {
            // This handler belongs to the map, as it closes the map too; the one for staying
            // belongs to the message, which is all it removes.
            leave->onClick.Add({this, [this, message] {
                                    Audio::PlayEffect("window_hide");
                                    Destroy(message);
                                    CloseMap();
                                }});
        }
        return;
    }
    // From here further presses are turned away until the move ends, is refused or turns out to be
    // of an unknown kind.
    moveInFlight_ = true;
    NetSender::RarevuvMove();
    ShowMoveButton(false);
    Audio::PlayEffect("window_show");
}

void RarevuvMain::DealTransmitPos() { OnClickMove(); }

// A refused move ends as an arrival would: the button is back and the boat stays.
void RarevuvMain::OnEventMoveRefused() {
    moveInFlight_ = false;
    ShowMoveButton(true);
    DealButtonPos();
}

void RarevuvMain::OnEventMove() {
    // A teleport has no direction to show, so it skips the compass. Other moves wait for
    // OnFinishCompass.
    if (Data().moveType == GameRarevuvData::kTeleportMove) return MoveToNext();
    RefreshCounter();
    rarevuvCompass->GetNode()->SetActive(true);
    rarevuvCompass->Init(Data().dir);
}

void RarevuvMain::OnFinishCompass() { MoveToNext(); }

void RarevuvMain::MoveToNext() {
    // The item of the cell being left was shrunk when the boat came, and grows back as it sails.
    ShowMapItem(Data().prePos);
    switch (Data().moveType) {
        case GameRarevuvData::kNormal: StartRoutine(MoveNormal()); break;
        case GameRarevuvData::kAcross: StartRoutine(MoveAcross()); break;
        case GameRarevuvData::kTeleportMove: StartRoutine(MoveTransmit()); break;
        default:
            Log::Warning("The corsair map cannot show a move of kind {0}", Data().moveType);
            // With the flag down the next map update brings the button back; left up, it would
            // block later presses.
            moveInFlight_ = false;
            break;
    }
}

// A move straight up or down has dir.x of 0 and keeps the side the boat last faced. The second
// picture is for moves with an upward part, the first for the rest.
void RarevuvMain::BoatDirController() {
    const Vec2 dir = Data().dir;
    const Ref<Node> picture = boatImage->GetNode();
    if (dir.x > 0) picture->SetLocalScale({1, 1, 1});
    if (dir.x < 0) picture->SetLocalScale({-1, 1, 1});
    if (boatSprite.size() >= 2) boatImage->sprite = boatSprite[dir.y > 0 ? 1 : 0];
}

Routine RarevuvMain::MoveNormal() {
    BoatDirController();
    const Vec3 to = CellPosition(Data().nextPos);
    co_await Run(boat, GAction::MoveTo(kStepSeconds, to));
    DealNodeAction();
}

// Sails out over one edge and in from the opposite one. With a direction of (1, 0) and a target at
// x = -300, the boat goes 100 to the right, jumps to -400 and sails 100 to the right again.
Routine RarevuvMain::MoveAcross() {
    BoatDirController();
    const Vec2 out = Data().dir * kAcrossDistance;
    co_await Run(boat, GAction::MoveBy(kStepSeconds, out));
    const Vec3 to = CellPosition(Data().nextPos);
    boat->SetLocalPosition({to.x - out.x, to.y - out.y, to.z});
    co_await Run(boat, GAction::MoveBy(kStepSeconds, out));
    // The legs are relative moves, so the exact place is set at the end and small errors do not
    // add up over many crossings.
    boat->SetLocalPosition(to);
    DealNodeAction();
}

Routine RarevuvMain::MoveTransmit() {
    ShowMoveButton(false);
    co_await Run(boat, GAction::ScaleTo(kStepSeconds, 0, 0, 1));
    // The jump happens at scale 0, where it cannot be seen.
    boat->SetLocalPosition(CellPosition(Data().nextPos));
    co_await Run(boat, GAction::ScaleTo(kStepSeconds, 1, 1, 1));
    DealNodeAction();
}

// The boat has sailed to nextPos while the lookups here go by pos, so the two must name the same
// cell by now. Cells without a case of their own still refresh the gain, the item and the button.
void RarevuvMain::DealNodeAction() {
    GameRarevuvData& data = Data();
    // This must come before the teleport branch below: OnClickMove returns at once while the flag
    // is up, and the boat would be stuck on the teleport.
    moveInFlight_ = false;
    const int code = data.CellCode(data.pos);
    switch (code) {
        case GameRarevuvData::kPirate: OpenHuntingGame(); break;
        case GameRarevuvData::kGoldSmall:
        case GameRarevuvData::kGoldMiddle:
        case GameRarevuvData::kGoldBig: GetMoney(); break;
        case GameRarevuvData::kCompass: GetCompass(); break;
        case GameRarevuvData::kItem: GetItem(); break;
        case GameRarevuvData::kDestination: ArriveDistination(); break;
        default: break;
    }
    gainText->text = Utils::GetGainNumberString(data.totalGain);
    HideMapItem(data.pos);
    DealButtonPos();
    // A teleport sails on at once, and the button waits for the arrival after it.
    if (code == GameRarevuvData::kTeleport) return OnClickMove();
    ShowMoveButton(true);
}

void RarevuvMain::GetMoney() {
    if (!Data().rewardItems.empty()) GetReward();
}

void RarevuvMain::GetCompass() {
    if (!Data().rewardItems.empty()) GetReward();
}

void RarevuvMain::GetItem() {
    if (!Data().rewardItems.empty()) GetReward();
}

// The level's prize replaces whatever rewardItems held. A level without a prize is logged and
// shows no panel, but the next map is still asked for.
void RarevuvMain::ArriveDistination() {
    GameRarevuvData& data = Data();
    const auto gain = data.LevelGain(data.mission);
    if (!gain) {
        Log::Warning("The corsair map has no prize for level {0}", data.mission);
    } else {
        data.rewardItems = {MsgCommonItem(101, *gain)};
        GetReward();
    }
    // Asked for last, so the panel has already read the position and the level just finished
    // before a reply can change them.
    NetSender::RarevuvUpdateMap();
}

void RarevuvMain::GetReward() {
    GameRarevuvData& data = Data();
    const Ref<Node> panel = Asset::LoadPrefab(GetNode(), kBundle, "rarevuv_reward");
    const Ref<RarevuvReward> reward = panel->Get<RarevuvReward>();
    reward->InitItem(data.rewardItems);
    if (data.pos != kDestinationCell) return;
    // Kept by value for the close handler, since mission may belong to the next level by the time
    // the player closes the panel.
    const bool lastLevel = data.mission == GameRarevuvData::kLevels;
    const Ref<Button> close = ButtonOf(reward->closeBtn);
    if (!close) return;
    // Closing the prize of an ordinary level leads to the level window. After the last level a
    // second panel with the total gain comes in between, and its own close button leads on.
    close->onClick.Add({this, [this, lastLevel] {
                            if (!lastLevel) return OnClickLevel();
                            const Ref<Node> total = Asset::LoadPrefab(GetNode(), kBundle, "rarevuv_reward");
                            const Ref<RarevuvReward> grand = total->Get<RarevuvReward>();
                            grand->InitItem({MsgCommonItem(101, Data().totalGain)});
                            grand->bigReward->SetActive(true);
                            grand->smallReward->SetActive(false);
                            if (const Ref<Button> next = ButtonOf(grand->closeBtn)) {
                                next->onClick.Add({this, &RarevuvMain::OnClickLevel});
                            }
                        }});
}

void RarevuvMain::OnEventDailyReward() {
    const GameRarevuvData& data = Data();
    dailyRewardSlider->fillAmount = DailyProgress(data.dailyRewardDayUseCount, data.dailyRewardTotalCount);
    // The label shows both numbers uncapped, so 12 uses against a total of 10 read 12/10.
    dailyRewardtext->text = Format("{0}/{1}", data.dailyRewardDayUseCount, data.dailyRewardTotalCount);
}

void RarevuvMain::OnClickRule() {
    const Ref<Node> rules = Place("rarevuv_rule_game");
    if (const Ref<Button> close = ButtonOf(rules->FindDescendant("ok"))) {
        close->onClick.Add({rules, [rules] {
                                Audio::PlayEffect("window_hide");
                                Destroy(rules);
                            }});
    }
}

void RarevuvMain::OnClickLevel() { Place("rarevuv_level"); }

void RarevuvMain::OnClickDaily() { Place("rarevuv_treasure"); }

void RarevuvMain::OnClickClose() {
    Audio::PlayEffect("window_hide");
    CloseMap();
}

// Both ways out, the close button and leaving from the message, go through here so that the music
// started in OnCreate is ended under the same name.
void RarevuvMain::CloseMap() {
    EventCenter::Trigger(Events::SPECIAL_GAME_MUSIC_END, std::string(kMusic));
    Destroy(GetNode());
}

}  // namespace Fish
