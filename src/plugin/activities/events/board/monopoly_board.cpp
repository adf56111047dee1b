/*
 * Draws the board from the shared MonopolyData and plays each roll of the dice on it. MonopolyMap
 * rebuilds the pieces when it is enabled and on each successful map message, and records in
 * mapMoveType which cells launch a rocket or start a ladder. MonopolyBoard takes press, release
 * and the move reply in that order, then walks move_list entry by entry, with moveStep as the
 * cursor and the same index into move_rewards. A reward window halts the walk until its button is
 * clicked. MoveOver or Recover then hands the roll control back.
 */
#include "plugin/activities/events/board/monopoly_board.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "plugin/activities/events/board/monopoly.h"
#include "plugin/activities/events/board/monopoly_reward.h"
#include "plugin/config/activity_rows.h"
#include "plugin/config/config.h"
#include "plugin/config/item_id.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/messages/monopoly_records.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/weapons/fire/logic.h"

namespace Fish {
namespace {

constexpr const char* kBundle = "ui_monopoly";
constexpr const char* kAtlas = "atlas_monopoly";
constexpr float kHalfCellY = MonopolyData::sy / 2;
// Time per cell. Move builds each hop from two halves of 0.15 s, so the three figures have to
// change together or the hops drift away from the cells.
constexpr float kStepSeconds = 0.3f;
constexpr float kLadderSeconds = 1.5f;
constexpr float kRocketTurnSeconds = 2;
constexpr float kRocketSpeed = 200;  // Board units a second.
constexpr float kPauseSeconds = 0.5f;
// A gap this small is left alone, so the view rests instead of creeping after the piece.
constexpr float kFollowDeadZone = 20;
constexpr float kFollowRate = 0.03f;  // Of the gap, each frame.
// Heights of the piece's inner node within chessRoot: the top of a hop, and where it stands
// between hops.
constexpr float kHopTop = 30, kHopRest = -35;

int Dice() { return HandlerPlayerProperty::inst()->GetItemCount(ItemId::MONOPOLY_DICE); }

/// The angle about z that turns a node's up axis along `direction`.
float UpAlong(Vec2 direction) { return std::atan2(-direction.x, direction.y) * 180 / std::numbers::pi_v<float>; }

float Distance(Vec2 a, Vec2 b) { return (b - a).Length(); }

/// Destroying waits for the frame's end: the old pieces leave at once, so that the new ones are found by name.
void Empty(const Ref<Node>& root) {
    if (!root) return;
    for (const Ref<Node>& child : root->Children()) {
        child->SetParent(nullptr);
        Destroy(child);
    }
}

}  // namespace

// Cells count from 1 in a winding path from the bottom row up, around a centre at the origin. With
// 10 columns, cell 10 ends row 0 at column 9, and cell 11 has r = 1, c = 0, so it is turned to
// column 9 and sits right above it.
Vec2 MonopolyMap::GetPt(int cell) {
    const float cols = MonopolyData::col, rows = MonopolyData::row;
    // Cell 0 is the start square off the board. It works out to one cell width left of cell 1, at
    // the same height.
    if (cell == 0) return {-MonopolyData::sx * (cols - (cols - 1) / 2), kHalfCellY * (1 - rows)};
    const int i = cell - 1;
    const int r = i / MonopolyData::col, c = i % MonopolyData::col;
    const int column = r % 2 == 1 ? MonopolyData::col - 1 - c : c;
    return {(column - cols / 2) * MonopolyData::sx + MonopolyData::sx / 2,
            (r - rows / 2) * MonopolyData::sy + kHalfCellY};
}

// A chest at either end of a ladder or slide keeps its full size; elsewhere it shrinks to three
// quarters.
Vec3 MonopolyMap::GetRewardScale(int cell) {
    for (const auto& [from, to] : MonopolyData::transfers) {
        if (from == cell || to == cell) return {1, 1, 1};
    }
    return {0.75f, 0.75f, 0.75f};
}

void MonopolyMap::Describe(Class<MonopolyMap>& c) {
    c.Field("bgRoot", &MonopolyMap::bgRoot)
        .Field("mapRoot", &MonopolyMap::mapRoot)
        .Field("itemRoot", &MonopolyMap::itemRoot)
        .Field("content", &MonopolyMap::content)
        .Method("InitMap", &MonopolyMap::InitMap)
        .Method("OnClickClose", &MonopolyMap::OnClickClose)
        .Static("InitFakeData", &MonopolyMap::InitFakeData)
        .Static("GetPt", &MonopolyMap::GetPt);
}

// Listening comes before the request, so no map message raised from here on is missed.
void MonopolyMap::OnEnable() {
    EventCenter::Listen(Events::EVT_MONOPOLY_MAP, {this, &MonopolyMap::OnMap});
    NetSender::SendFishMsg("game", "monopoly_task_notify");
    // The window shows the board when the first map has come, so the view draws what that map said.
    if (MonopolyData::missionId > 0) InitMap();
}

void MonopolyMap::OnDisable() { EventCenter::Ignore(Events::EVT_MONOPOLY_MAP, {this, &MonopolyMap::OnMap}); }

// A failed reply leaves the drawn board as it is.
void MonopolyMap::OnMap(std::shared_ptr<MsgMonopolyMap> record) {
    if (record->code == 0) InitMap();
}

// Builds the whole board anew, so it can run again for the same level or a new one without
// doubling pieces. It needs missionId, pointers, rewards, transfers and finalPos to be filled in
// first.
void MonopolyMap::InitMap() {
    Empty(bgRoot);
    Empty(mapRoot);
    Empty(itemRoot);
    // MonopolyBoard::MoveNext steers by this table. Entries left from the level before would send
    // the piece off by rocket or ladder from the wrong cells.
    mapMoveType.clear();
    const auto level = Config::GetConfigMonopoly(MonopolyData::missionId);
    // An unknown level leaves an empty board and an empty table.
    if (!level) return Log::Warning("The board game has no level {0}", MonopolyData::missionId);
    Log::Info("Assets/UI/Image/monopoly/{0}", level->bg);
    Asset::LoadPrefab(bgRoot, kBundle, level->bg);
    if (const Ref<Node> art = Asset::LoadPrefab(mapRoot, kBundle, level->map); art && content) {
        // This size is the height ContentTarget scrolls within; the extra 100 units lengthen the
        // scroll range beyond the art.
        content->SetSizeDelta(art->Size() + Vec2{0, 100});
    }
    for (int cell : MonopolyData::pointers) {
        const Ref<Node> rocket = Asset::LoadPrefab(itemRoot, kBundle, "pointer");
        if (!rocket) continue;
        // PointerMove finds the rocket by this name to hide it during the flight, so both places
        // must build it alike.
        rocket->SetName("pointer_" + std::to_string(cell));
        rocket->SetAnchoredPosition(GetPt(cell));
        // Reached once the rocket has loaded. A cell without one stays out of the table, and
        // MoveNext slides the piece from there instead.
        mapMoveType[cell] = kRocket;
    }
    for (int cell : MonopolyData::rewards) {
        const Ref<Node> chest = Asset::LoadPrefab(itemRoot, kBundle, "reward");
        if (!chest) continue;
        chest->SetAnchoredPosition(GetPt(cell));
        if (const Ref<Image> image = chest->GetInChildren<Image>()) {
            image->sprite = Asset::LoadSprite(kAtlas, level->gift_image);
            image->GetNode()->SetLocalScale(GetRewardScale(cell));
        }
    }
    for (const auto& [from, to] : MonopolyData::transfers) {
        PlaceLadder(from, to, level->transfer_left_image, level->transfer_right_image);
        // Set after the rockets, so a cell listed in both moves as a ladder.
        mapMoveType[from] = kLadder;
    }
    if (const Ref<Node> prize = Asset::LoadPrefab(itemRoot, kBundle, "final_reward")) {
        prize->SetAnchoredPosition(GetPt(MonopolyData::finalPos));
    }
}

// Both shapes hang from their upper end: a ladder from `to`, a slide from `from`. The length is
// measured in cell widths, so a span of three widths stretches the body by 3.
void MonopolyMap::PlaceLadder(int from, int to, const std::string& leftImage, const std::string& rightImage) const {
    const Vec2 pa = GetPt(from), pb = GetPt(to);
    const float dy = pb.y - pa.y, d = Distance(pa, pb);
    const float stretch = d / MonopolyData::sx;
    if (dy > 0) {
        const Ref<Node> ladder = Asset::LoadPrefab(itemRoot, kBundle, "transfer_up");
        if (!ladder) return;
        ladder->SetAnchoredPosition(pb);
        ladder->SetLocalEuler({0, 0, UpAlong(pb - pa)});
        // The node's up axis runs from the lower cell to the upper, so -d is the lower cell
        // itself. The foot stops 20 units short of it: at d = 300 it sits at -280.
        if (const Ref<Node> bottom = ladder->Find("Icon_bottom")) bottom->SetAnchoredPosition({0, 20 - d});
        if (const Ref<Node> body = ladder->Find("scale_root")) body->SetLocalScale({1, stretch, 1});
        return;
    }
    // A drop straight down counts as right.
    const bool left = pb.x - pa.x < 0;
    const Ref<Node> slide = Asset::LoadPrefab(itemRoot, kBundle, left ? "transfer_down_left" : "transfer_down_right");
    if (!slide) return;
    // The level's own art is for real descents; a transfer along one row keeps the picture of the
    // prefab.
    if (dy < 0) {
        if (const Ref<Image> image = slide->GetInChildren<Image>()) {
            image->sprite = Asset::LoadSprite(kAtlas, left ? leftImage : rightImage);
        }
    }
    slide->SetAnchoredPosition(pa);
    // Up points back from `to` to `from`, so the slide's down axis leads to the cell where the
    // piece lands.
    slide->SetLocalEuler({0, 0, UpAlong(pa - pb)});
    // The slide grows along its length only.
    if (const Ref<Node> body = slide->Find("scale_root")) {
        const Vec3 scale = body->LocalScale();
        body->SetLocalScale({scale.x, scale.y * stretch, scale.z});
    }
}

void MonopolyMap::OnClickClose() { Destroy(GetNode()); }

// Fills the shared data with a fixed level and draws nothing itself. The positive missionId is
// what lets OnEnable build the board from it.
void MonopolyMap::InitFakeData() {
    MonopolyData::pointers = {30};
    MonopolyData::rewards = {5, 8, 18, 21, 28, 31, 39, 44, 55, 59};
    MonopolyData::transfers = {{27, 8}, {59, 21}, {22, 43}, {35, 58}, {3, 25}, {12, 31}, {7, 16}};
    MonopolyData::finalPos = 60;
    MonopolyData::chessIndex = 1;
    MonopolyData::missionId = 1;
}

void MonopolyBoard::Describe(Class<MonopolyBoard>& c) {
    c.Field("chessRoot", &MonopolyBoard::chessRoot)
        .Field("chess", &MonopolyBoard::chess)
        .Field("boardTran", &MonopolyBoard::boardTran)
        .Field("content", &MonopolyBoard::content)
        .Field("view", &MonopolyBoard::view)
        .Field("mask", &MonopolyBoard::mask)
        .Field("monopoly", &MonopolyBoard::monopoly)
        .Field("chessImage", &MonopolyBoard::chessImage)
        .Field("button", &MonopolyBoard::button)
        .Field("diceImage", &MonopolyBoard::diceImage)
        .Field("diceMaskImage", &MonopolyBoard::diceMaskImage)
        .RuntimeField("moveStep", &MonopolyBoard::moveStep)
        .RuntimeField("canMove", &MonopolyBoard::canMove)
        .RuntimeField("canClick", &MonopolyBoard::canClick)
        .Method("OnBtnPointDown", &MonopolyBoard::OnBtnPointDown)
        .Method("OnBtnPointUp", &MonopolyBoard::OnBtnPointUp)
        .Method("OnBtnLevel", &MonopolyBoard::OnBtnLevel)
        .Method("OnItemLess", &MonopolyBoard::OnItemLess);
}

void MonopolyBoard::OnEnable() {
    if (diceImage) diceAnimator = diceImage->GetNode()->Get<Animator>();
    EventCenter::Listen(Events::EVT_MONOPOLY_MAP, {this, &MonopolyBoard::OnMap});
    EventCenter::Listen(Events::EVT_MONOPOLY_SPIN_END, {this, &MonopolyBoard::OnSpinEnd});
    if (MonopolyData::missionId > 0) PlacePiece();
}

// These sounds are otherwise stopped by later steps of a move, which may not come once the board
// is disabled.
void MonopolyBoard::OnDisable() {
    EventCenter::Ignore(Events::EVT_MONOPOLY_MAP, {this, &MonopolyBoard::OnMap});
    EventCenter::Ignore(Events::EVT_MONOPOLY_SPIN_END, {this, &MonopolyBoard::OnSpinEnd});
    Audio::StopEffect("activity_monopoly_rocket");
    Audio::StopEffect("activity_monopoly_shake");
    Audio::StopEffect("activity_monopoly_stepjump");
}

void MonopolyBoard::OnMap(std::shared_ptr<MsgMonopolyMap> record) {
    if (record->code == 0) PlacePiece();
}

// Puts the piece on the cell of chessIndex and jumps the view there, without the slow follow of
// FitContentPos.
void MonopolyBoard::PlacePiece() {
    if (!chessRoot) return;
    const Vec2 at = MonopolyMap::GetPt(MonopolyData::chessIndex);
    Tween::AnchoredMove(chessRoot, at, 0.6f);
    // As the last sibling the piece is drawn over the others under the same parent.
    chessRoot->SetAsLastSibling();
    Utils::SetHeadSprite(Me::headUrl, chessImage);
    chessRoot->SetAnchoredPosition(at);
    FitContentPosImmediately();
}

// The board's content hangs from the top of its view: at 0 the view shows the content's top, and it scrolls down as
// far as the content reaches below the view.
float MonopolyBoard::ContentTarget(float chessY) const {
    // `H / 2 - chessY` is the piece's distance below the content's top, and taking off h / 2
    // centres it in the view. With H = 1000, h = 600, scale 1 and the piece at -400, that gives
    // 600, clamped to 400, where the content's bottom meets the view's.
    if (!content || !view) return 0;
    const float scale = content->LocalScale().y;
    // The view's height is brought into the content's own units; the result is scaled back on
    // return. A scale of zero counts as 1 to avoid dividing by it.
    const float h = view->Size().y / (scale > 0 ? scale : 1);
    const float H = content->Size().y;
    const float y = H / 2 - chessY - h / 2;
    // The inner max keeps the upper bound from falling below 0 when the content is shorter than
    // the view, since clamp needs ordered bounds.
    return std::clamp(y, 0.0f, std::max(0.0f, H - h)) * scale;
}

void MonopolyBoard::FitContentPosImmediately() {
    if (!content) return;
    const Vec2 at = content->AnchoredPosition();
    content->SetAnchoredPosition({at.x, ContentTarget(MonopolyMap::GetPt(MonopolyData::chessIndex).y)});
}

// Follows the piece while tweens move it. A gap of 100 closes by 3 units in the first frame and by
// less each time after, until it is within 20.
void MonopolyBoard::FitContentPos() {
    if (!content || !chessRoot) return;
    const Vec2 at = content->AnchoredPosition();
    const float gap = at.y - ContentTarget(chessRoot->AnchoredPosition().y);
    if (std::abs(gap) <= kFollowDeadZone) return;
    content->SetAnchoredPosition({at.x, at.y - kFollowRate * gap});
}

void MonopolyBoard::OnUpdate() { FitContentPos(); }

void MonopolyBoard::OpenGetDice() const { Asset::LoadPrefab(GetNode(), kBundle, "monopoly_get_dice"); }

// canMove and canClick together hold the state of a roll: both true is idle, canMove false alone
// is pressed and shaking, both false is sent and playing. ShowRollControl returns to idle.
void MonopolyBoard::OnBtnPointDown() {
    if (!canMove) return;
    // canMove stays true here, so the release that follows is ignored.
    if (Dice() < 1) return OpenGetDice();
    canMove = false;
    if (button) {
        const Ref<Node> node = button->GetNode();
        Tween::Sequence(node).Append(Tween::Scale(node, 1.1f, 0.05f)).Append(Tween::Scale(node, 0.0f, 0.2f));
    }
    if (diceImage) {
        diceImage->GetNode()->SetActive(true);
        Tween::Scale(diceImage->GetNode()->Parent(), 1.0f, 0.2f);
    }
    Audio::PlayEffect("activity_monopoly_shake");
}

// Counts once, and only after an accepted press.
void MonopolyBoard::OnBtnPointUp() {
    if (!canClick || canMove) return;
    // The dice are counted again, as the number may have changed while the button was held.
    if (Dice() < 1) return Recover();
    canClick = false;
    NetSender::SendFishMsg("game", "monopoly_move");
}

// Takes the reply to a roll. Each path that does not lead to StartWalk has to go through Recover,
// or both flags stay false and the button stays dead.
void MonopolyBoard::OnSpinEnd(std::shared_ptr<MsgMonopolyMove> record) {
    if (record->code != 0) {
        // Any failure code offers more dice, whatever its reason.
        OpenGetDice();
        return Recover();
    }
    // A walk needs at least its start and the cell the dice lead to.
    if (MonopolyData::move_list.size() < 2) {
        Log::Warning("The board game's move has a path of {0} cells", MonopolyData::move_list.size());
        return Recover();
    }
    // Stays up through the throw and the walk; AfterStep or Recover takes it down.
    if (mask) mask->SetActive(true);
    Log::Info("diceAnimator.Play:{0}", MonopolyData::spin_num);
    // The clip is chosen by the number thrown: 4 plays "shot_4".
    if (diceAnimator) diceAnimator->Play("shot_" + std::to_string(MonopolyData::spin_num));
    Audio::StopEffect("activity_monopoly_shake");
    Audio::PlayEffect("activity_monopoly_throwdice");
    // The second's wait lets the throw be seen before StartWalk hides the dice.
    Tween::Sequence(GetNode()).AppendInterval(1).AppendCallback({this, &MonopolyBoard::StartWalk});
}

void MonopolyBoard::StartWalk() {
    if (diceImage) diceImage->GetNode()->SetActive(false);
    if (diceMaskImage) diceMaskImage->GetNode()->SetActive(false);
    Move();
}

// Ends a roll that will not walk: undoes what the press and the reply showed, then frees the
// control.
void MonopolyBoard::Recover() {
    Audio::StopEffect("activity_monopoly_shake");
    if (diceImage) diceImage->GetNode()->SetActive(false);
    if (mask) mask->SetActive(false);
    ShowRollControl();
}

void MonopolyBoard::ShowRollControl() {
    // Entry 0 of move_list is the start, so entry 1 is the first arrival and the first that can
    // carry a reward.
    moveStep = 1;
    canMove = canClick = true;
    if (button) {
        const Ref<Node> node = button->GetNode();
        Tween::Sequence(node).Append(Tween::Scale(node, 1.1f, 0.3f)).Append(Tween::Scale(node, 1.0f, 0.1f));
    }
    if (diceMaskImage) diceMaskImage->GetNode()->SetActive(true);
}

// Index `entry` matches move_list. An entry out of range or without rewards gives null, so callers
// need a single test. The pointer leads into shared data and is not for keeping.
const MonopolyData::Rewards* MonopolyBoard::RewardsAt(int entry) const {
    if (entry < 0 || entry >= std::ssize(MonopolyData::move_rewards)) return nullptr;
    const MonopolyData::Rewards& list = MonopolyData::move_rewards[entry];
    return list.empty() ? nullptr : &list;
}

// Plays the dice's own walk, from entry 0 to entry 1, cell by cell in either direction. Three
// sequences run side by side: chessRoot travels, while the inner node stretches and hops.
void MonopolyBoard::Move() {
    seq.Kill();
    moveJumpScaleseq.Kill();
    moveJumpPosseq.Kill();
    const int last = MonopolyData::row * MonopolyData::col;
    // A start of -1 is allowed because the first hop then goes to cell 0; GetPt is not asked for
    // the start itself.
    const int start = std::clamp(MonopolyData::move_list[0], -1, last);
    const int end = std::clamp(MonopolyData::move_list[1], 0, last);
    const int step = end >= start ? 1 : -1;
    const int cells = std::abs(end - start);
    Audio::PlayEffect("activity_monopoly_stepjump");
    Tween::Sequence(GetNode())
        .AppendInterval(cells * kStepSeconds)
        .AppendCallback({this, [] { Audio::StopEffect("activity_monopoly_stepjump"); }});
    // Each sequence opens with 0.1 s, the time of the first squash, so that all three enter the
    // first hop together.
    seq = Tween::Sequence(chessRoot).AppendInterval(0.1f);
    moveJumpScaleseq = Tween::Sequence(chess).Append(Tween::Scale(chess, Vec3{1.1f, 0.9f, 1}, 0.1f));
    moveJumpPosseq = Tween::Sequence(chess).AppendInterval(0.1f);
    const float x = chess ? chess->AnchoredPosition().x : 0;
    // The test looks one step back so that `end` is included: from 3 to 6 it visits 4, 5, 6, and
    // from 6 to 4 it visits 5, 4. With equal ends it adds no hop.
    for (int cell = start + step; cell - step != end; cell += step) {
        seq.Append(Tween::AnchoredMove(chessRoot, MonopolyMap::GetPt(cell), kStepSeconds).Ease(EaseType::SineOut));
        moveJumpScaleseq.Append(Tween::Scale(chess, Vec3{0.9f, 1.1f, 1}, 0.15f).Ease(EaseType::QuadOut))
            .Append(Tween::Scale(chess, Vec3{1.1f, 0.9f, 1}, 0.15f).Ease(EaseType::QuadIn));
        moveJumpPosseq.Append(Tween::AnchoredMove(chess, {x, kHopTop}, 0.15f).Ease(EaseType::QuadOut))
            .Append(Tween::AnchoredMove(chess, {x, kHopRest}, 0.15f).Ease(EaseType::QuadIn));
    }
    moveJumpScaleseq.Append(Tween::Scale(chess, Vec3{1, 1, 1}, 0.3f));
    seq.AppendInterval(0.2f).AppendCallback({this, &MonopolyBoard::AfterStep});
}

// The mask goes, but canMove and canClick are still false, so no new roll can start during
// rewards, ladders or rockets.
void MonopolyBoard::AfterStep() {
    if (mask) mask->SetActive(false);
    RewardsAt(moveStep) ? GetReward() : MoveStepOver();
}

// With move_list {18, 22, 43} the walk ends on 22 at moveStep 1. Entry 2 remains, so MoveNext
// takes the ladder to 43; at moveStep 2 nothing is left and 43 becomes chessIndex.
void MonopolyBoard::MoveStepOver() {
    if (moveStep + 1 < std::ssize(MonopolyData::move_list)) return MoveNext();
    // Written at the end of the path, so until then PlacePiece would put the piece back on its old
    // cell.
    MonopolyData::chessIndex = MonopolyData::move_list.back();
    MoveOver();
}

// The cell the piece stands on decides how it travels on. It is read before the cursor advances;
// afterwards moveStep names the destination, as TransferMove, PointerMove and RewardsAt expect.
void MonopolyBoard::MoveNext() {
    const int cell = MonopolyData::move_list[moveStep];
    ++moveStep;
    const auto kind = MonopolyMap::mapMoveType.find(cell);
    if (kind != MonopolyMap::mapMoveType.end() && kind->second == MonopolyMap::kRocket) return PointerMove();
    // A cell that moves nothing is the server's mistake; the piece slides on as on a ladder.
    if (kind == MonopolyMap::mapMoveType.end()) Log::Warning("The board game's cell {0} moves nothing", cell);
    TransferMove();
}

// Slides the piece in a fixed time whatever the distance; a transfer along one row sounds like a
// step down.
void MonopolyBoard::TransferMove() {
    const Vec2 from = MonopolyMap::GetPt(MonopolyData::move_list[moveStep - 1]);
    const Vec2 to = MonopolyMap::GetPt(MonopolyData::move_list[moveStep]);
    Audio::PlayEffect(to.y > from.y ? "activity_monopoly_stepup" : "activity_monopoly_stepdown");
    seq.Kill();
    seq = Tween::Sequence(chessRoot)
              .Append(Tween::AnchoredMove(chessRoot, to, kLadderSeconds))
              .AppendInterval(kPauseSeconds)
              .AppendCallback({this, [this] { RewardsAt(moveStep) ? GetReward() : MoveStepOver(); }});
}

void MonopolyBoard::PointerMove() {
    const int start = MonopolyData::move_list[moveStep - 1];
    const Vec2 from = MonopolyMap::GetPt(start), to = MonopolyMap::GetPt(MonopolyData::move_list[moveStep]);
    Audio::PlayEffect("activity_monopoly_rocket");
    seq.Kill();
    // The path relies on the name given in InitMap and on the pieces lying under a node called
    // "item".
    const Ref<Node> rocket = boardTran ? boardTran->Find("item/pointer_" + std::to_string(start)) : nullptr;
    if (rocket) rocket->SetActive(false);
    const Ref<Node> effect = Asset::LoadPrefab(boardTran, kBundle, "pointer_effect");
    if (!effect) return MoveStepOver();
    effect->SetAnchoredPosition(rocket ? rocket->AnchoredPosition() : from);
    // Flight time grows with distance: 600 units take 3 s.
    const float flight = Distance(from, to) / kRocketSpeed;
    // The effect turns towards the target first. Insert then starts its flight at the moment the
    // turn ends, alongside the piece's own move, so the two travel together.
    seq = Tween::Sequence(chessRoot)
              .Append(Tween::LocalRotate(effect, {0, 0, UpAlong(to - from)}, kRocketTurnSeconds))
              .Append(Tween::AnchoredMove(chessRoot, to, flight))
              .Insert(kRocketTurnSeconds, Tween::AnchoredMove(effect, to, flight))
              .AppendInterval(kPauseSeconds)
              .AppendCallback({this, [this, rocket, effect] {
                                   Audio::StopEffect("activity_monopoly_rocket");
                                   // The board's own rocket returns for later visits to the cell.
                                   if (rocket) rocket->SetActive(true);
                                   if (effect) Destroy(effect);
                                   RewardsAt(moveStep) ? GetReward() : MoveStepOver();
                               }});
}

// Shows what the current entry won and leaves the rest of the move to the window's button.
void MonopolyBoard::GetReward() {
    const MonopolyData::Rewards* found = RewardsAt(moveStep);
    if (!found) return MoveStepOver();
    // A copy, because the click handlers run later, when move_rewards may hold another roll.
    const MonopolyData::Rewards list = *found;
    const Ref<Node> under = monopoly ? monopoly->GetNode() : GetNode();
    // The type of the first reward alone decides between the level's finish window and an ordinary
    // one.
    if (list.front().type > MonoPolyRewardItem::kRatio) {
        const Ref<MonopolyFinalReward> finish =
            Asset::LoadPrefab<MonopolyFinalReward>(under, kBundle, "monopoly_finish");
        if (!finish) return MoveOver();
        finish->Init(false, list);
        // Finishing a level ends the move through MoveOver and not MoveStepOver: no further entry
        // is walked and chessIndex is not written here. The next level's map is requested instead.
        const auto toNextBoard = [this](const Ref<Node>& window) {
            NetSender::SendFishMsg("game", "monopoly_map");
            Destroy(window);
            OnBtnLevel();
            MoveOver();
        };
        finish->button->onClick.Add(
            {this, [this, finish, list, under, toNextBoard] {
                 // Mission ids count from 1, so with five prize lists mission 5 is the last. It
                 // shows a second finish window with the final prize, and toNextBoard waits for
                 // that window's click.
                 if (MonopolyData::missionId == std::ssize(MonopolyData::mission_rewards)) {
                     const auto last = Asset::LoadPrefab<MonopolyFinalReward>(under, kBundle, "monopoly_finish");
                     Destroy(finish->GetNode());
                     if (!last) return MoveOver();
                     last->Init(true, MonopolyData::finalRewards);
                     last->button->onClick.Add({this, [last, toNextBoard] {
                                                    toNextBoard(last->GetNode());
                                                    // The final prize is checked on this second click;
                                                    // the level's own list was checked on the first.
                                                    Monopoly::CheckRewardGangZhu(MonopolyData::finalRewards);
                                                }});
                 } else {
                     toNextBoard(finish->GetNode());
                 }
                 Monopoly::CheckRewardGangZhu(list);
             }});
        return;
    }
    const Ref<MonopolyReward> reward = Asset::LoadPrefab<MonopolyReward>(under, kBundle, "monopoly_reward");
    if (!reward) return MoveStepOver();
    reward->InitRewardPanel(list);
    reward->button->onClick.Add({this, [this, reward, list] {
                                     Monopoly::CheckRewardGangZhu(list);
                                     Destroy(reward->GetNode());
                                     // The walk resumes here, on the click, with the next entry or
                                     // the end of the move.
                                     MoveStepOver();
                                     EventCenter::Trigger(Events::EVT_MONOPOLY_ADDITION_CHANGE);
                                 }});
}

// Common end of a played move: refreshes the tasks, frees the roll control, and offers dice if
// that roll used the last one.
void MonopolyBoard::MoveOver() {
    NetSender::SendFishMsg("game", "monopoly_task_notify");
    ShowRollControl();
    if (Dice() < 1) OpenGetDice();
}

void MonopolyBoard::OnBtnLevel() {
    Asset::LoadPrefab(monopoly ? monopoly->GetNode() : GetNode(), kBundle, "monopoly_level");
}

// The prompt gets the node it hangs under as boardView, so that it can close the whole window and
// not just itself.
void MonopolyBoard::OnItemLess(bool forced) {
    Log::Info("OnItemLess");
    const Ref<Node> under = monopoly ? monopoly->GetNode() : GetNode();
    if (const Ref<MonopolyLessItem> prompt =
            Asset::LoadPrefab<MonopolyLessItem>(under, kBundle, "monopoly_less_item")) {
        prompt->forced = forced;
        prompt->boardView = under;
    }
}

void MonopolyRollControl::Describe(Class<MonopolyRollControl>& c) { c.Field("board", &MonopolyRollControl::board); }

// Press and release are passed on separately, since the dice shake while the button is held and
// are thrown when it is let go.
void MonopolyRollControl::OnPointerDown(const PointerEvent&) {
    if (board) board->OnBtnPointDown();
}

void MonopolyRollControl::OnPointerUp(const PointerEvent&) {
    if (board) board->OnBtnPointUp();
}

void MonopolyLessItem::Describe(Class<MonopolyLessItem>& c) {
    c.Field("forced", &MonopolyLessItem::forced)
        .OptionalField("boardView", &MonopolyLessItem::boardView)
        .Method("OnBtnEnterRoom", &MonopolyLessItem::OnBtnEnterRoom)
        .Method("OnBtnClose", &MonopolyLessItem::OnBtnClose);
}

// At a table, closing the board is enough to return to the game; from the lobby a room has to be
// entered. In other scenes nothing happens.
void MonopolyLessItem::OnBtnEnterRoom() {
    Log::Info(forced ? "enterRoomForece" : "enterRoom");
    if (Global::currentScene == "game") {
        if (boardView) Destroy(boardView);
    } else if (Global::currentScene == "lobby") {
        Logic::EnterRoom(0, true);
    }
}

void MonopolyLessItem::OnBtnClose() {
    Destroy(GetNode());
    // Refusing a forced prompt closes the board as well. The fields can still be read here because
    // destruction waits for the frame's end.
    if (forced && boardView) Destroy(boardView);
}

void RegisterMonopolyBoard() { Register<MonopolyMap, MonopolyBoard, MonopolyRollControl, MonopolyLessItem>(); }

}  // namespace Fish
