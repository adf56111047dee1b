/*
 * Runs a stacking game in which a swinging mascot drops boxes onto a tower. The drop button raises
 * a put-down event; the model lets the box fall, judges it and answers with a success or a fail
 * event, which the ladder and the window listen to. Score, height and the permission to drop live
 * in one shared StackUp object that outlives the window, so each game has to reset them.
 * StackUpCollider raises the same two events from physics contacts instead. Heights are kept in
 * design units and divided by kUnit for the field.
 */
#include "plugin/minigames/small_games/stack_up/stack_up.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/frame.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "plugin/config/config.h"
#include "plugin/core/events/minigame_events.h"
#include "plugin/core/util/utils.h"

namespace Fish {
namespace {

constexpr float kUnit = 100;  // Design units in one unit of the field.
constexpr float kFallSeconds = 0.5f;
constexpr float kScrollSeconds = 1;
constexpr float kContactSeconds = 1;
constexpr float kFallOffSeconds = 0.6f;
constexpr float kFallOffDepth = 4;  // Units below the ground: out of the page.
constexpr float kGrip = 0.06f;      // How far the mascot's claws reach down over the top of the box it carries.

StackUp& Game() { return *StackUp::inst(); }

}  // namespace

// The rules

void StackUp::Describe(Class<StackUp>& c) {
    c.StaticProperty("inst", &inst)
        .RuntimeField("curScore", &StackUp::curScore)
        .RuntimeField("curHeight", &StackUp::curHeight)
        .RuntimeField("isCanPutDown", &StackUp::isCanPutDown)
        .RuntimeField("rewardList", &StackUp::rewardList)
        .RuntimeField("boxIdList", &StackUp::boxIdList)
        .Method("GetScoreByHeight", &StackUp::GetScoreByHeight)
        .Method("SetScore", &StackUp::SetScore)
        .Method("InitRewardDict", &StackUp::InitRewardDict)
        .Method("GetBoxId", &StackUp::GetBoxId)
        .Method("SetCurHeight", &StackUp::SetCurHeight)
        .Method("SetMoveHeight", &StackUp::SetMoveHeight);
}

// Built on first use and kept until the program ends, so closing the window does not clear the
// game's state.
const std::shared_ptr<StackUp>& StackUp::inst() {
    static const auto game = std::make_shared<StackUp>();
    return game;
}

// Adds to the current score the worth of each line strictly below the height; a tower that just
// reaches a line does not earn it. Worths are running sums, so with rewards 1, 2, 3 the lines are
// worth 1, 3, 6, and a landing above two lines adds 1 + 3 = 4.
float StackUp::GetScoreByHeight(float height) const {
    float score = curScore;
    for (const auto& [line, reward] : rewardDict)
        if (line < height) score += reward;
    return score;
}

// Not repeatable: each call adds the passed lines again, so it must run once per landed box.
void StackUp::SetScore() {
    curScore = GetScoreByHeight(curHeight);
    EventCenter::Trigger(Events::EVT_DDL_SET_SCORE);
}

void StackUp::InitRewardDict() {
    for (size_t i = 0; i < rewardList.size(); ++i)
        rewardDict[bottomSpace + heightSpacing * static_cast<float>(i)] = LineWorth(i);
}

// An index past the end gives the sum of the whole list.
float StackUp::LineWorth(size_t line) const {
    float sum = 0;
    for (size_t i = 0; i <= line && i < rewardList.size(); ++i) sum += static_cast<float>(rewardList[i]);
    return sum;
}

void StackUp::SetCurHeight(int boxId) {
    const float height = boxHeightDict.at(boxId);
    curHeight += height;
    Log::Info(Format("boxId:{0}", boxId));
    Log::Info(Format("boxHeightDict[boxId]:{0}", height));
    Log::Info(Format("SetCurHeightAndScore:{0}", curHeight));
}

void StackUp::SetMoveHeight() { moveHieght = boxHeightDict.at(boxIdx); }

void StackUp::NewGame() {
    curScore = 0;
    curHeight = 0;
    isCanPutDown = false;
}

// The field

void StackUpModel::Describe(Class<StackUpModel>& c) {
    c.Field("mascot_node", &StackUpModel::mascot_node)
        .OptionalField("mascot", &StackUpModel::mascot)
        .Field("move_root", &StackUpModel::move_root)
        .Field("move_root_box", &StackUpModel::move_root_box)
        .Field("boxes", &StackUpModel::boxes)
        .RuntimeField("usedBox", &StackUpModel::usedBox)
        .RuntimeField("isSuccess", &StackUpModel::isSuccess)
        .RuntimeField("tBoxIndex", &StackUpModel::tBoxIndex);
}

void StackUpModel::OnEnable() { EventCenter::Listen(Events::EVT_DDL_PUT_DOWN, {this, &StackUpModel::OnPutDown}); }

void StackUpModel::OnDisable() { EventCenter::Ignore(Events::EVT_DDL_PUT_DOWN, {this, &StackUpModel::OnPutDown}); }

void StackUpModel::OnStart() {
    StackUp& game = Game();
    // The shared object may still hold the table from an earlier window.
    if (game.rewardDict.empty()) game.InitRewardDict();
    // Seen from the front, a box's depth is its y scale and its height its z scale.
    for (size_t kind = 0; kind < boxes.size() && kind < game.boxScaler.size(); ++kind) {
        const Vec3 scale = game.boxScaler[kind];
        // The entries of boxes are templates: scaled here once, hidden, and cloned by MakeBox.
        boxes[kind]->SetLocalScale({scale.x, scale.z, scale.y});
        boxes[kind]->SetActive(false);
    }
    // Taken before the tower first scrolls, so that Restart can bring the root back.
    groundY_ = move_root->LocalPosition().y;
    Swing();
    Begin();
}

// Tweens are stopped before their nodes are moved or destroyed; otherwise a fall or scroll from
// the last game could still act on the new one. tBoxIndex must be 0 again before Begin, which
// picks the base box by it.
void StackUpModel::Restart() {
    Tween::KillAll(mascot_node);
    Tween::KillAll(move_root);
    for (const Ref<Node>& box : usedBox) {
        Tween::KillAll(box);
        Destroy(box);
    }
    usedBox.clear();
    tBoxIndex = 0;
    isSuccess = false;
    const Vec3 root = move_root->LocalPosition();
    move_root->SetLocalPosition({root.x, groundY_, root.z});
    const Vec3 mascotAt = mascot_node->LocalPosition();
    mascot_node->SetLocalPosition({0, mascotAt.y, mascotAt.z});
    Swing();
    Begin();
}

// The endless loop is built paused, and a lead-in of one second first brings the mascot to -1.5.
// The loop runs from there to 1 and back, so it ends where it starts and repeats without a jump.
void StackUpModel::Swing() {
    const StackUp& game = Game();
    mascotMove = Tween::Sequence(mascot_node)
                     .Append(Tween::LocalMoveX(mascot_node, 1, game.move_duration))
                     .Append(Tween::LocalMoveX(mascot_node, -1.5f, game.move_duration))
                     .Loops(Tween::kForever)
                     .Pause();
    Tween::LocalMoveX(mascot_node, -1.5f, 1).OnComplete({this, [this] { mascotMove.Play(); }});
}

// The base box is placed, not dropped, yet it counts for height and score like a landed one.
// NewGame has to come first, as it zeroes both, and dropping is allowed last, once a box hangs
// from the mascot.
void StackUpModel::Begin() {
    StackUp& game = Game();
    game.NewGame();
    const Ref<Node> base = MakeBox(game.GetBoxId(tBoxIndex), move_root_box);
    base->SetLocalPosition({0, 0, 0});
    game.curHeight += game.boxHeightList.at(game.GetBoxId(tBoxIndex) - 1);
    game.SetScore();
    ++tBoxIndex;
    Carry(game.GetBoxId(tBoxIndex));
    game.isCanPutDown = true;
}

// Kinds count from 1, the templates from 0. The newest box is last in usedBox, which is how
// OnPutDown and OnLanded find the one in play.
Ref<Node> StackUpModel::MakeBox(int kind, const Ref<Node>& parent) {
    const Ref<Node> box = boxes.at(kind - 1)->Clone(parent);
    box->SetName("box" + std::to_string(usedBox.size() + 1));
    box->SetLocalPosition({0, 0, 0});
    box->SetActive(true);
    usedBox.push_back(box);
    return box;
}

// The box hangs from the mascot's origin, and the mascot holds it by its top, however tall the box is.
void StackUpModel::Carry(int kind) {
    const Ref<Node> box = MakeBox(kind, mascot_node);
    if (!mascot) return;
    const float top = box->LocalRect().Max().y * box->LocalScale().y;
    const float bottom = mascot->LocalRect().y * mascot->LocalScale().y;
    const Vec3 at = mascot->LocalPosition();
    // With the box's top at 0.5 and the mascot's lower edge 0.4 under its origin, the mascot goes
    // to 0.5 + 0.4 - 0.06 = 0.84, which puts that edge at 0.44, just 0.06 below the top.
    mascot->SetLocalPosition({at.x, top - bottom - kGrip, at.z});
}

void StackUpModel::OnPutDown() {
    if (usedBox.size() < 2) return;
    const Ref<Node> box = usedBox.back();
    const Ref<Node> below = usedBox[usedBox.size() - 2];
    // Moves the box from the mascot to the tower without shifting it on screen, so its local x can
    // be compared with that of the box below.
    box->SetParent(move_root_box, Keep::World);
    // curHeight does not include this box yet, so it is the top of the tower: 250 design units
    // make a target of 2.5.
    Tween::LocalMoveY(box, Game().curHeight / kUnit, kFallSeconds).OnComplete({this, &StackUpModel::OnLanded});
    // Decided at release, as the fall changes only y, but acted on at landing. The box holds if
    // its centre is off by less than half the x scale of the one below: under 1 for a scale of 2.
    isSuccess = std::abs(box->LocalPosition().x - below->LocalPosition().x) < 0.5f * below->LocalScale().x;
}

void StackUpModel::OnLanded() {
    StackUp& game = Game();
    if (!isSuccess) {
        if (mascot) Tween::PauseAll(mascot);
        // The missed box does not hang in the air: it drops past the ground and out of the page.
        const Ref<Node> box = usedBox.back();
        // The box is only hidden; it stays in usedBox, and Restart destroys it. isCanPutDown stays
        // false, so the drop button does nothing until a new game.
        Tween::LocalMoveY(box, -kFallOffDepth, kFallOffSeconds).OnComplete({this, [box] { box->SetActive(false); }});
        EventCenter::Trigger(Events::EVT_DDL_FAIL);
        return;
    }
    if (tBoxIndex >= static_cast<int>(game.boxIdList.size())) return;
    Tween::LocalMoveY(move_root, move_root->LocalPosition().y - game.moveHieght / kUnit, kScrollSeconds);
    // tBoxIndex still points to the box that has just landed, so its height is added before the
    // index moves on.
    game.curHeight += game.boxHeightList.at(game.GetBoxId(tBoxIndex) - 1);
    game.SetScore();
    ++tBoxIndex;
    // The last box raises no success event, so the ladder does not scroll for it; the window shows
    // the result instead.
    if (tBoxIndex < static_cast<int>(game.boxIdList.size())) {
        Carry(game.GetBoxId(tBoxIndex));
        game.isCanPutDown = true;
        EventCenter::Trigger(Events::EVT_DDL_SUCCESS);
    } else if (const Ref<StackUpMain> main = GetNode()->GetInParent<StackUpMain>()) {
        main->ShowResult(true);
    }
}

// The ladder

void StackUpScoreItem::Describe(Class<StackUpScoreItem>& c) {
    c.Field("labReward", &StackUpScoreItem::labReward)
        .Field("line", &StackUpScoreItem::line)
        .Method("SetReward", &StackUpScoreItem::SetReward)
        .Method("PlayLineAnimation", &StackUpScoreItem::PlayLineAnimation);
}

void StackUpScoreItem::SetReward(int reward) { labReward->text = Utils::GetGainNumberString(reward); }

void StackUpScoreItem::PlayLineAnimation() {
    Tween::Sequence(line->GetNode())
        .Append(Tween::Fade(line->GetNode(), 0, 0.5f))
        .Append(Tween::Fade(line->GetNode(), 1, 0.5f))
        .Loops(Tween::kForever);
}

void StackUpPlayView::Describe(Class<StackUpPlayView>& c) {
    c.Field("labTotalScore", &StackUpPlayView::labTotalScore)
        .Field("scoreItem", &StackUpPlayView::scoreItem)
        .Field("scoretrans", &StackUpPlayView::scoretrans)
        .Method("OnBtnStart", &StackUpPlayView::OnBtnStart);
}

void StackUpPlayView::OnCreate() {
    const StackUp& game = Game();
    ladderY_ = scoretrans->LocalPosition().y;
    labTotalScore->text = Utils::GetGainNumberString(static_cast<int64_t>(game.curScore));
    scoreItem->SetActive(false);
    for (size_t i = 0; i < game.rewardList.size(); ++i) {
        const Ref<Node> copy = scoreItem->Clone(scoretrans);
        copy->SetName("line" + std::to_string(i + 1));
        // The same formula as the keys in InitRewardDict, which keeps the drawn lines at the
        // heights where the score counts them; change both together.
        copy->SetLocalPosition({0, game.bottomSpace + game.heightSpacing * static_cast<float>(i), 0});
        copy->SetActive(true);
        // A line shows what passing it adds at each landing, so that the ladder rises as the score does.
        copy->Get<StackUpScoreItem>()->SetReward(static_cast<int>(game.LineWorth(i)));
    }
}

void StackUpPlayView::OnEnable() {
    EventCenter::Listen(Events::EVT_DDL_SUCCESS, {this, &StackUpPlayView::OnSuccess});
    EventCenter::Listen(Events::EVT_DDL_SET_SCORE, {this, &StackUpPlayView::OnSetScore});
}

void StackUpPlayView::OnDisable() {
    EventCenter::Ignore(Events::EVT_DDL_SUCCESS, {this, &StackUpPlayView::OnSuccess});
    EventCenter::Ignore(Events::EVT_DDL_SET_SCORE, {this, &StackUpPlayView::OnSetScore});
}

void StackUpPlayView::OnBtnStart() {
    StackUp& game = Game();
    if (!game.isCanPutDown) return;
    EventCenter::Trigger(Events::EVT_DDL_PUT_DOWN);
    // Blocks a second drop while the box falls. Clearing it after the event does no harm, because
    // OnLanded sets it again only when the fall is over.
    game.isCanPutDown = false;
}

// A scroll still running would pull the ladder away from its start again, so it is stopped first.
void StackUpPlayView::Reset() {
    Tween::KillAll(scoretrans);
    const Vec3 at = scoretrans->LocalPosition();
    scoretrans->SetLocalPosition({at.x, ladderY_, at.z});
    OnSetScore();
}

void StackUpPlayView::OnSuccess() {
    // The ladder is laid out in design units, so it moves by the full height where the field's
    // root moves by a hundredth of it, both over the same second.
    Tween::LocalMoveY(scoretrans, scoretrans->LocalPosition().y - Game().moveHieght, kScrollSeconds);
}

void StackUpPlayView::OnSetScore() {
    labTotalScore->text = Utils::GetGainNumberString(static_cast<int64_t>(Game().curScore));
}

// The contact timer

void StackUpCollider::Describe(Class<StackUpCollider>& c) { c.OptionalField("rigidbody", &StackUpCollider::rigidbody); }

void StackUpCollider::OnTriggerEnter2D(const Ref<engine::Collider2D>& other) {
    Log::Info(other->GetNode()->Name());
    // Each new contact restarts the wait, so at most one Landed is pending.
    Schedule::Cancel({this, &StackUpCollider::Landed});
    Schedule::After(kContactSeconds, {this, &StackUpCollider::Landed});
    timing_ = true;
}

void StackUpCollider::OnTriggerExit2D(const Ref<engine::Collider2D>& other) {
    Log::Info(other->GetNode()->Name());
    // Losing contact within the second is a fail. Once Landed has run, or before a first contact,
    // leaving means nothing.
    if (!timing_) return;
    Schedule::Cancel({this, &StackUpCollider::Landed});
    DestroyComponent(this);
    EventCenter::Trigger(Events::EVT_DDL_FAIL);
}

void StackUpCollider::Landed() {
    timing_ = false;
    EventCenter::Trigger(Events::EVT_DDL_SUCCESS);
    // Without its body and this component the box takes no further part in the contact test.
    if (rigidbody) DestroyComponent(rigidbody);
    DestroyComponent(this);
}

// The window

void StackUpMain::Describe(Class<StackUpMain>& c) {
    c.Field("model", &StackUpMain::model)
        .Field("view", &StackUpMain::view)
        .Field("play", &StackUpMain::play)
        .Field("rule", &StackUpMain::rule)
        .OptionalField("buy", &StackUpMain::buy)
        .OptionalField("result", &StackUpMain::result)
        .OptionalField("drop", &StackUpMain::drop)
        .OptionalField("again", &StackUpMain::again)
        .Method("OnBtnAgain", &StackUpMain::OnBtnAgain)
        .Method("OnBtnstart", &StackUpMain::OnBtnstart)
        .Method("OnBtnClose", &StackUpMain::OnBtnClose);
}

void StackUpMain::OnBtnstart() {
    rule->SetActive(false);
    play->SetActive(true);
}

void StackUpMain::OnBtnClose() { Destroy(GetNode()); }

void StackUpMain::OnEnable() { EventCenter::Listen(Events::EVT_DDL_FAIL, {this, &StackUpMain::OnFail}); }

void StackUpMain::OnDisable() { EventCenter::Ignore(Events::EVT_DDL_FAIL, {this, &StackUpMain::OnFail}); }

void StackUpMain::ShowResult(bool stacked) {
    SetActive(buy, true);
    // Without a result label the method stops here, so the drop and again buttons are not swapped
    // either.
    if (!result) return;
    result->GetNode()->SetActive(true);
    result->text = Config::StrFormat(stacked ? "string_stack_up_done" : "string_stack_up_over",
                                     Utils::GetGainNumberString(static_cast<int64_t>(Game().curScore)));
    if (drop && again) {
        drop->SetActive(false);
        again->SetActive(true);
    }
}

void StackUpMain::OnBtnAgain() {
    SetActive(buy, false);
    if (result) result->GetNode()->SetActive(false);
    if (drop) drop->SetActive(true);
    if (again) again->SetActive(false);
    // The order matters: the score is cleared first so that Reset writes a zero, and the model
    // restarts last, since its base box sets the score and updates the label again.
    Game().NewGame();
    if (const Ref<StackUpPlayView> playView = view->Get<StackUpPlayView>()) playView->Reset();
    model->Restart();
}

namespace {

/// Hands a press on a part of the game to the game's window.
void ToMain(const Component& part, void (StackUpMain::*press)()) {
    if (const Ref<StackUpMain> main = part.GetNode()->GetInParent<StackUpMain>()) ((*main).*press)();
}

}  // namespace

void StackUpRuleView::Describe(Class<StackUpRuleView>& c) {
    c.Method("OnBtnstart", &StackUpRuleView::OnBtnstart).Method("OnBtnClose", &StackUpRuleView::OnBtnClose);
}

void StackUpRuleView::OnBtnstart() { ToMain(*this, &StackUpMain::OnBtnstart); }

void StackUpRuleView::OnBtnClose() { ToMain(*this, &StackUpMain::OnBtnClose); }

void StackUpView::Describe(Class<StackUpView>& c) {
    c.OptionalField("scrollView", &StackUpView::scrollView)
        .Method("OnBtnstart", &StackUpView::OnBtnstart)
        .Method("OnBtnClose", &StackUpView::OnBtnClose);
}

void StackUpView::OnBtnstart() { ToMain(*this, &StackUpMain::OnBtnstart); }

void StackUpView::OnBtnClose() { ToMain(*this, &StackUpMain::OnBtnClose); }

void StackUpBuyView::Describe(Class<StackUpBuyView>& c) {
    c.Method("OnBtnstart", &StackUpBuyView::OnBtnstart).Method("OnBtnClose", &StackUpBuyView::OnBtnClose);
}

// Unlike the start buttons of the other views, this one begins a new round rather than opening the
// play page.
void StackUpBuyView::OnBtnstart() { ToMain(*this, &StackUpMain::OnBtnAgain); }

void StackUpBuyView::OnBtnClose() { ToMain(*this, &StackUpMain::OnBtnClose); }

}  // namespace Fish
